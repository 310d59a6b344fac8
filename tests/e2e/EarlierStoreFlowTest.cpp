// A learner's store written by an earlier build, before the code took its English names
// (fixtures/earlier-store/prefs.db: two hand-ins of that build, then its viewer's "lent" turned
// on), opens in this one with its history and its choices as they were: the names changed,
// the keys and records did not.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/DriveClient.h"
#include "support/ScratchFolder.h"

TEST(EarlierStoreFlow, AStoreFromBeforeTheRenameShowsItsHistoryAndKeepsItsChoices) {
  const ScratchFolder store("earlier-store");
  ASSERT_FALSE(store.path.empty());
  std::filesystem::copy_file(
      std::string(TEMPORA_SOURCE_DIR) + "/tests/e2e/fixtures/earlier-store/prefs.db",
      store.path / "prefs.db");
  DriveClient app({"--store", store.path.string()});
  const std::string before =
      R"({"0":"0,600,20/11/2026 09:15","1":"0,900,01/12/2026 17:40","lastIndex":2,"speech.slow":1})";
  ASSERT_EQ(app.value("prefs"), before);

  ASSERT_EQ(app.send("tap @openResults"), "ok");
  ASSERT_EQ(app.value("scene"), "\"Results\"");
  ASSERT_EQ(app.value("get rowParent children"), "2");
  EXPECT_EQ(app.value("get rowParent/0.dateLabel text"), "\"01/12/2026 17:40\"");
  EXPECT_EQ(app.value("get rowParent/0.durationLabel text"), "\"15 MINUTES\"");
  EXPECT_EQ(app.value("get rowParent/0.scoreLabel text"), "\"0/20\"");
  EXPECT_EQ(app.value("get rowParent/1.dateLabel text"), "\"20/11/2026 09:15\"");
  EXPECT_EQ(app.value("get averageLabels[0] text"), "\"0,0/20\"");
  EXPECT_EQ(app.value("get averageLabels[1] text"), "\"0,0/20\"");

  // The viewer's "lent" is still on, read from the same key.
  ASSERT_EQ(app.send("tap @goHome"), "ok");
  ASSERT_EQ(app.send("tap @openReference"), "ok");
  ASSERT_EQ(app.send("tap @goToVerbs(0)"), "ok");
  ASSERT_EQ(app.send("tap @goToVerb"), "ok");
  ASSERT_EQ(app.value("scene"), "\"VerbViewer\"");
  EXPECT_EQ(app.value("get lentToggle on"), "true");
  // Reading the store rewrote nothing.
  EXPECT_EQ(app.value("prefs"), before);
}
