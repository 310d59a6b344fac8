// Drive mode's log hands each line over once, and keeps a bounded number between two `log`
// commands, saying how many it dropped.

#include <gtest/gtest.h>

#include <string>

#include "app/DriveLog.h"

TEST(DriveLog, EachLineIsHandedOverOnceInOrderWhateverItsLevel) {
  DriveLog log;
  log.info("one");
  log.warning("one and a half");
  log.error("two");
  auto lines = log.take();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], DriveLog::Line("info", "one"));
  EXPECT_EQ(lines[1], DriveLog::Line("warning", "one and a half"));
  EXPECT_EQ(lines[2], DriveLog::Line("error", "two"));
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(log.lastLine(), "two");  // still there for the start-up failure message
  log.info("three");
  lines = log.take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].second, "three");
}

TEST(DriveLog, LinesNobodyAsksForAreBoundedAndTheDropIsSaid) {
  struct Case {
    std::size_t written, handed, dropped;
  };
  for (const Case& c :
       {Case{DriveLog::kKept, DriveLog::kKept, 0},
        Case{DriveLog::kKept + 1, DriveLog::kKept + 1, 1},
        Case{3 * DriveLog::kKept + 7, DriveLog::kKept + 1, 2 * DriveLog::kKept + 7}}) {
    SCOPED_TRACE(c.written);
    DriveLog log;
    for (std::size_t i = 0; i < c.written; ++i) log.info("line " + std::to_string(i));
    auto lines = log.take();
    ASSERT_EQ(lines.size(), c.handed);
    if (c.dropped) {
      EXPECT_EQ(lines[0], DriveLog::Line("info", std::to_string(c.dropped) +
                                                     " older log lines dropped unread"));
      EXPECT_EQ(lines[1].second, "line " + std::to_string(c.dropped));  // the oldest kept
    }
    EXPECT_EQ(lines.back().second, "line " + std::to_string(c.written - 1));
    EXPECT_TRUE(log.take().empty());  // the count starts again
  }
}
