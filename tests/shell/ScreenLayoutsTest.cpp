// Every screen of the app builds from its layout: nothing it names is unknown.

#include <gtest/gtest.h>

#include "app/ScreenTable.h"
#include "support/TestApp.h"

TEST(ScreenLayouts, EveryScreenLoads) {
  TestApp app;
  // Every screen of the table, each against its own file (RoutesTest checks the table against
  // the folder of layouts).
  EXPECT_EQ(app.context.screens.names().size(), std::size(kScreenNames));
  EXPECT_EQ(app.context.screens.preloadAll(), std::vector<std::string>{});
}
