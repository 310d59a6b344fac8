// The answer review's detail panel says the item's line with its accepted forms, slower with
// its "lent" toggle, which is the viewer's own setting.

#include <gtest/gtest.h>

#include "model/SpeechSettings.h"
#include "platform/Toggle.h"
#include "timedtest/TestFixture.h"

namespace {

struct ReviewSpeech : TestScreen {
  Object* speaker() { return app.find("Canvas/DetailPanel/Card/Header/Speaker"); }
  // Opens an item's detail panel as a square's tap does.
  void detail(int i) {
    if (test().detailPanel->activeSelf()) {
      ASSERT_TRUE(app.tap(app.find("Canvas/DetailPanel/Card/Close")));
    }
    test().showReview();
    ASSERT_TRUE(app.tap(test().reviewSquareParent->child(static_cast<std::size_t>(i))));
    ASSERT_TRUE(test().detailPanel->activeSelf());
  }
};

TEST_F(ReviewSpeech, TheDetailPanelSaysTheItemsLineWithItsAcceptedForms) {
  open();
  handIn();
  detail(5);  // [ils/elles] [sont]
  ASSERT_NE(speaker(), nullptr);
  ASSERT_TRUE(app.tap(speaker()));
  detail(9);  // [j'] [ai été]
  ASSERT_TRUE(app.tap(speaker()));
  ASSERT_EQ(app.speech.spoken.size(), 2u);
  EXPECT_EQ(app.speech.spoken[0].text, "ils sont");
  EXPECT_EQ(app.speech.spoken[1].text, "j'ai été");
  EXPECT_FLOAT_EQ(app.speech.spoken[1].speed, Speech::kNormalSpeed);
  EXPECT_TRUE(app.sound.played.size() == 1) << "only the grade's clip";
}

TEST_F(ReviewSpeech, LentInThePanelIsTheViewersSettingAndSlowsTheAnswer) {
  SpeechSettings(app.store).setSlow(true);
  open();
  handIn();
  detail(0);
  ASSERT_NE(test().lentToggle, nullptr);
  EXPECT_TRUE(test().lentToggle->isOn());
  ASSERT_TRUE(app.tap(speaker()));
  ASSERT_TRUE(app.tap(&test().lentToggle->object()));
  EXPECT_FALSE(SpeechSettings(app.store).slow());
  ASSERT_TRUE(app.tap(speaker()));
  ASSERT_EQ(app.speech.spoken.size(), 2u);
  EXPECT_EQ(app.speech.spoken[0].text, "je suis");
  EXPECT_FLOAT_EQ(app.speech.spoken[0].speed, Speech::kSlowSpeed);
  EXPECT_FLOAT_EQ(app.speech.spoken[1].speed, Speech::kNormalSpeed);
}

}  // namespace
