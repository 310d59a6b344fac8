// Twenty-question runs of both stages played in drive mode at several seeds, always tapping the
// right answer: every question offers three options that read differently, one of them the
// right answer, and the run is won with every life.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/DriveClient.h"
#include "support/DriveReadings.h"

TEST(FairOptionsFlow, EveryOptionOfARunReadsDifferentlyAndTheRightOneIsAlwaysThere) {
  for (int mode : {0, 1})
    for (const char* seed : {"3", "13", "24"}) {
      SCOPED_TRACE(std::string(mode == 0 ? "flat" : "mountain") + " seed " + seed);
      DriveClient app({"--seed", seed});
      ASSERT_EQ(app.send("tap @openTraining"), "ok");
      ASSERT_EQ(app.send("tap @pickStyle(" + std::to_string(mode) + ")"), "ok");
      ASSERT_EQ(app.send("tap @pickCount(20)"), "ok");
      ASSERT_EQ(app.send("tap @confirmChoice"), "ok");
      ASSERT_EQ(app.send("frame"), "ok");
      for (int question = 0; question < 20; ++question) {
        SCOPED_TRACE(question);
        const std::string correct = stageAnswer(app);
        std::set<std::string> captions;
        int right = 0;
        for (int i = 1; i <= 3; ++i) {
          const std::string caption =
              app.value("get optionLabels[" + std::to_string(i - 1) + "] text");
          EXPECT_TRUE(captions.insert(caption).second) << "shown twice: " << caption;
          if (caption == correct) right = i;
        }
        ASSERT_NE(right, 0) << "the right answer " << correct << " is not offered";
        ASSERT_EQ(app.send("tap optionLabels[" + std::to_string(right - 1) + "]"), "ok");
        EXPECT_EQ(app.value("get verdictLabel text"), "\"Bravo\u00A0!\"");
        ASSERT_EQ(app.send("tap continueButton"), "ok");
        ASSERT_EQ(app.send("frame"), "ok");
      }
      EXPECT_EQ(app.value("get endPanel shown"), "true");
      EXPECT_EQ(app.value("get endTitleLabel text"), "\"Bravo\u00A0!\"");
      EXPECT_EQ(app.value("get hearts[3] picture"), "\"heart-full\"");
      EXPECT_EQ(app.quit(), 0);
    }
}
