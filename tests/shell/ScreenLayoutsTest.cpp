// Every screen of the app builds from its layout: nothing it names is unknown.

#include <gtest/gtest.h>

#include "support/TestApp.h"

TEST(ScreenLayouts, EveryScreenLoads) {
  TestApp app;
  EXPECT_EQ(app.context.screens.preloadAll(), std::vector<std::string>{});
  EXPECT_EQ(app.context.screens.names().size(), 12u);
}
