// The app's screen fit on the real screens: the match factor by aspect ratio and model, and its
// refresh every frame.

#include <gtest/gtest.h>

#include "platform/CanvasScaler.h"
#include "shell/ScreenFit.h"
#include "support/TestApp.h"

TEST(ScreenFitRule, FactorFollowsAspectAndModel) {
  struct Case {
    int w, h;
    const char* model;
    float factor;
  } cases[] = {
      {1080, 1920, "Desktop", 0.55f}, {1536, 2048, "Desktop", 0.8f},
      {1536, 2048, "iPad8,1", 0.8f},  {2048, 1536, "iPad8,1", 1.0f},
      {2048, 1536, "Pixel 7", 0.55f}, {1000, 1200, "Desktop", 0.8f},
      {1000, 1400, "Desktop", 0.55f}, {1000, 1400, "iPad", 1.0f},
      {1920, 1080, "Desktop", 0.55f}, {1000, 1200, "ipad", 0.8f},
      {1000, 1000, "my iPad", 1.0f},
  };
  for (auto c : cases)
    EXPECT_EQ(ScreenFit::matchFactor(c.w, c.h, c.model), c.factor)
        << c.w << "x" << c.h << " " << c.model;
}

TEST(ScreenFitRule, FitsWhenAScreenOpensAndRefitsEveryFrame) {
  TestApp app;
  app.open("Home");
  auto* scaler = app.runtime.root("Canvas")->get<CanvasScaler>();
  EXPECT_FLOAT_EQ(scaler->match(), 0.55f);

  app.device.width = 2048;
  app.device.height = 1536;
  app.device.modelName = "iPad13,4";
  app.frame();
  EXPECT_FLOAT_EQ(scaler->match(), 1.0f);
  scaler->setMatch(0.3f);
  app.frame();  // written again even when nothing changed
  EXPECT_FLOAT_EQ(scaler->match(), 1.0f);
}
