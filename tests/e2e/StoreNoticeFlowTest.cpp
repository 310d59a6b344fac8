// The results screen played in drive mode on stores that cannot take results now, or that were
// set aside: the history shows with the notice, and the next start writes again once the cause
// is gone.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/DriveClient.h"
#include "support/ScratchFolder.h"
#include "support/SmallDisk.h"

namespace fs = std::filesystem;

namespace {

void runSql(const fs::path& db, const std::string& sql) {
  sqlite3* handle = nullptr;
  sqlite3_open(db.c_str(), &handle);
  sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(handle);
}

// Two results, kept by the app itself.
void keepTwoResults(const fs::path& store) {
  {
    DriveClient app({"--store", store.string()});
    app.quit();
  }
  runSql(store / "prefs.db",
         "INSERT INTO preferences VALUES ('0', 'text', '17,600,05/03/2021 18:42'),"
         " ('1', 'text', '12,900,06/03/2021 09:10'), ('lastIndex', 'int', 2);");
}

struct ResultsView {
  std::string rows;
  std::string notice;
  std::string noticeShown;
};

ResultsView openResults(DriveClient& app) {
  app.send("tap @openResults");
  return {app.value("get rowParent children"), app.value("get storeNoticeLabel text"),
          app.value("get storeNoticePanel shown")};
}

}  // namespace

TEST(StoreNoticeFlow, AStoreFromANewerVersionShowsItsHistoryAndWhyNothingIsKept) {
  const ScratchFolder store("notice-newer");
  keepTwoResults(store.path);
  runSql(store.path / "prefs.db", "PRAGMA user_version = 2");
  {
    DriveClient app({"--store", store.path.string()});
    ASSERT_EQ(app.value("scene"), "\"Home\"");
    const ResultsView view = openResults(app);
    EXPECT_EQ(view.rows, "2");
    EXPECT_EQ(view.noticeShown, "true");
    EXPECT_EQ(view.notice,
              "\"Tes résultats ont été enregistrés par une version plus récente de Tempora : tes "
              "nouveaux résultats ne peuvent pas être enregistrés.\"");
    EXPECT_EQ(app.quit(), 0);
  }
  runSql(store.path / "prefs.db", "PRAGMA user_version = 1");
  DriveClient app({"--store", store.path.string()});
  const ResultsView view = openResults(app);
  EXPECT_EQ(view.rows, "2");
  EXPECT_EQ(view.noticeShown, "false");
}

TEST(StoreNoticeFlow, ASetAsideHistoryIsToldOnceWithWhereItWent) {
  const ScratchFolder store("notice-aside");
  {
    std::ofstream garbage(store.path / "prefs.db", std::ios::binary);
    garbage << "not a store at all";
  }
  {
    // Set aside at this start; the learner looks at the results only in a later session.
    DriveClient app({"--store", store.path.string()});
    EXPECT_EQ(app.quit(), 0);
  }
  std::string aside;
  for (const auto& entry : fs::directory_iterator(store.path))
    if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside = entry.path();
  ASSERT_FALSE(aside.empty());
  {
    DriveClient app({"--store", store.path.string()});
    const ResultsView view = openResults(app);
    EXPECT_EQ(view.rows, "0");
    EXPECT_EQ(view.noticeShown, "true");
    // The path is laid out in lines cut after a "/".
    std::string joined = view.notice;
    for (std::size_t at; (at = joined.find("\\n")) != std::string::npos;) joined.erase(at, 2);
    EXPECT_EQ(joined, "\"Un ancien historique illisible a été mis de côté :" + aside + "\"");
    app.send("tap @goHome");
    EXPECT_EQ(openResults(app).noticeShown, "false");  // once
  }
  DriveClient app({"--store", store.path.string()});
  EXPECT_EQ(openResults(app).noticeShown, "false");
  std::ifstream kept(aside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a store at all");
}

TEST(StoreNoticeFlow, AFullDiskShowsTheHistoryAndWhyUntilItIsFreed) {
  const ScratchFolder folder("notice-full");
  SmallDisk disk(folder.path / "disk");
  if (!disk.mounted()) GTEST_SKIP() << disk.reason;
  const fs::path store = folder.path / "disk" / "store";
  keepTwoResults(store);
  disk.fill();
  {
    DriveClient app({"--store", store.string()});
    const ResultsView view = openResults(app);
    EXPECT_EQ(view.rows, "2");
    EXPECT_EQ(view.notice,
              "\"Plus d’espace libre : tes nouveaux résultats ne peuvent pas être "
              "enregistrés.\"");
  }
  disk.free();
  DriveClient app({"--store", store.string()});
  EXPECT_EQ(openResults(app).noticeShown, "false");
}
