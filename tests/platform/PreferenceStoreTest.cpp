#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/ScratchFolder.h"
#include "support/StoredResults.h"

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

int errorCount(const RecordingLog& log) {
  int count = 0;
  for (const auto& [level, line] : log.lines) count += level == "error";
  return count;
}

// Runs SQL on a database file without the store, to build files the store did not write.
void runSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path.empty());
    dir = folder.path;
    path = (dir / "prefs.db").string();
  }

  // Files in the folder whose names start with the store's set-aside prefix.
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().starts_with("prefs.db.damaged-"))
        found.push_back(entry.path());
    return found;
  }

  const ScratchFolder folder{"prefs-test"};
  fs::path dir;
  std::string path;
  RecordingLog log;
};

TEST_F(PreferenceStoreTest, ValuesSurviveCloseAndReopen) {
  const std::string record = "17,900,05/03/2021 18:42";
  const std::string accented = std::string("été\0naïf", 10);
  {
    PreferenceStore store(path, log);
    store.setInt("lastIndex", 1);
    store.setString("0", record);
    store.setString("accents", accented);
    store.setInt("negative", -2147483647 - 1);
  }
  PreferenceStore store(path, log);
  EXPECT_EQ(store.getInt("lastIndex", 0), 1);
  EXPECT_EQ(store.getString("0", "vacio"), record);
  EXPECT_EQ(store.getString("accents", ""), accented);
  EXPECT_EQ(store.getInt("negative", 0), -2147483647 - 1);
  EXPECT_FALSE(store.setAsidePath());
  EXPECT_EQ(errorCount(log), 0);
}

TEST_F(PreferenceStoreTest, KindsAndDefaults) {
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    std::int32_t intRead;
    std::string textRead;
    bool present;
  };
  const std::vector<Case> cases = {
      {"absent", [](PreferenceStore&) {}, -1, "vacio", false},
      {"int", [](PreferenceStore& s) { s.setInt("k", 42); }, 42, "vacio", true},
      {"text", [](PreferenceStore& s) { s.setString("k", "42"); }, -1, "42", true},
      {"empty text", [](PreferenceStore& s) { s.setString("k", ""); }, -1, "", true},
      {"int then text",
       [](PreferenceStore& s) {
         s.setInt("k", 7);
         s.setString("k", "siete");
       },
       -1, "siete", true},
      {"text then int",
       [](PreferenceStore& s) {
         s.setString("k", "siete");
         s.setInt("k", 7);
       },
       7, "vacio", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path);
    {
      PreferenceStore store(path, log);
      c.write(store);
    }
    PreferenceStore store(path, log);
    EXPECT_EQ(store.getInt("k", -1), c.intRead);
    EXPECT_EQ(store.getString("k", "vacio"), c.textRead);
    EXPECT_EQ(store.hasKey("k"), c.present);
  }
  EXPECT_EQ(errorCount(log), 0);
}

TEST_F(PreferenceStoreTest, AllListsEveryKeyWithItsKind) {
  PreferenceStore store(path, log);
  store.setInt("lastIndex", 2);
  store.setString("0", "17,900,05/03/2021 18:42");
  store.setString("1", "20,600,06/03/2021 09:05");
  const std::map<std::string, PreferenceStore::Value> expected = {
      {"lastIndex", 2}, {"0", "17,900,05/03/2021 18:42"}, {"1", "20,600,06/03/2021 09:05"}};
  EXPECT_EQ(store.all(), expected);
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreForGood) {
  {
    PreferenceStore store(path, log);
    store.setInt("lastIndex", 2);
    store.setString("0", "a");
    store.setString("1", "b");
    store.deleteAll();
    EXPECT_TRUE(store.all().empty());
    store.setString("0", "c");
  }
  PreferenceStore store(path, log);
  EXPECT_EQ(store.getInt("lastIndex", 0), 0);
  EXPECT_EQ(store.all(), (std::map<std::string, PreferenceStore::Value>{{"0", "c"}}));
}

TEST_F(PreferenceStoreTest, TransactionKeepsAllItsWrites) {
  {
    PreferenceStore store(path, log);
    store.transaction([&] {
      const int k = store.getInt("lastIndex", 0);
      store.setString(std::to_string(k), "17,900,05/03/2021 18:42");
      // Folded into the outer transaction.
      store.transaction([&] { store.setInt("lastIndex", k + 1); });
      EXPECT_EQ(store.getInt("lastIndex", 0), k + 1);
    });
  }
  PreferenceStore store(path, log);
  EXPECT_EQ(store.getInt("lastIndex", 0), 1);
  EXPECT_EQ(store.getString("0", "vacio"), "17,900,05/03/2021 18:42");
  EXPECT_EQ(errorCount(log), 0);
}

TEST_F(PreferenceStoreTest, ThrowingTransactionKeepsNoneAndRethrows) {
  {
    PreferenceStore store(path, log);
    store.setInt("lastIndex", 3);
    EXPECT_THROW(store.transaction([&] {
      store.setString("3", "record");
      store.deleteAll();
      store.transaction([&] { store.setInt("lastIndex", 4); });
      throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(errorCount(log), 1);
    // The store goes on working after the rollback.
    store.setString("after", "yes");
  }
  PreferenceStore store(path, log);
  EXPECT_EQ(store.all(),
            (std::map<std::string, PreferenceStore::Value>{{"lastIndex", 3}, {"after", "yes"}}));
}

TEST_F(PreferenceStoreTest, CaughtNestedThrowUndoesOnlyTheNestedWrites) {
  {
    PreferenceStore store(path, log);
    store.transaction([&] {
      store.setString("outer", "kept");
      try {
        store.transaction([&] {
          store.setString("inner", "undone");
          throw std::runtime_error("inner");
        });
      } catch (const std::runtime_error&) {
      }
      store.setString("outer2", "kept");
    });
  }
  PreferenceStore store(path, log);
  EXPECT_EQ(store.all(),
            (std::map<std::string, PreferenceStore::Value>{{"outer", "kept"}, {"outer2", "kept"}}));
}

TEST_F(PreferenceStoreTest, RefusedWritesAreLoggedNotThrownAndKeepNothing) {
  PreferenceStore store(path, log);
  store.setInt("lastIndex", 1);
  // Another connection holds the write lock, so every write of the store is refused.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_NO_THROW(store.setInt("lastIndex", 2));
  EXPECT_NO_THROW(store.transaction([&] {
    store.setString("1", "record");
    store.setInt("lastIndex", 2);
  }));
  EXPECT_GE(errorCount(log), 2);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(store.all(), (std::map<std::string, PreferenceStore::Value>{{"lastIndex", 1}}));
  store.setInt("lastIndex", 3);
  EXPECT_EQ(store.getInt("lastIndex", 0), 3);
}

// What lay at the store's path before it was opened, and how to make it.
struct DamagedCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

class DamagedStoreTest : public PreferenceStoreTest,
                         public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsSetAsideIntactAndAnEmptyStoreIsUsed) {
  GetParam().make(path);
  const bool wasDirectory = fs::is_directory(path);
  const std::string before = wasDirectory || !fs::exists(path) ? "" : readBytes(path);
  const std::string walBefore = fs::exists(path + "-wal") ? readBytes(path + "-wal") : "";
  std::string aside;
  {
    PreferenceStore store(path, log);
    ASSERT_TRUE(store.setAsidePath());
    aside = *store.setAsidePath();
    EXPECT_TRUE(aside.starts_with(path + ".damaged-")) << aside;
    if (wasDirectory) {
      EXPECT_EQ(readBytes(fs::path(aside) / "note.txt"), "mes notes");
    } else {
      // Not EXPECT_EQ: a mismatch would print kilobytes of binary.
      EXPECT_TRUE(readBytes(aside) == before) << "the set-aside file differs from the original";
    }
    if (!walBefore.empty()) {
      EXPECT_TRUE(readBytes(aside + "-wal") == walBefore) << "the set-aside log differs";
    }
    EXPECT_EQ(errorCount(log), 1);
    EXPECT_TRUE(store.all().empty());
    store.setInt("lastIndex", 1);
    store.setString("0", "17,900,05/03/2021 18:42");
  }
  // The fresh store is a real file, kept across a restart.
  PreferenceStore store(path, log);
  EXPECT_FALSE(store.setAsidePath());
  EXPECT_EQ(store.getInt("lastIndex", 0), 1);
  EXPECT_EQ(store.getString("0", "vacio"), "17,900,05/03/2021 18:42");
  // One set aside: the file and, if it had any, its side files under the same name.
  for (const fs::path& file : asideFiles()) EXPECT_TRUE(file.string().starts_with(aside)) << file;
}

INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"Garbage",
                    [](const fs::path& p) {
                      writeBytes(p, "this is not a database\n\x01\x02\xff");
                      writeBytes(fs::path(p.string() + "-wal"), "stale log bytes");
                    }},
        DamagedCase{"ZeroPage", [](const fs::path& p) { writeBytes(p, std::string(4096, '\0')); }},
        DamagedCase{"ForeignDatabase",
                    [](const fs::path& p) {
                      runSql(p, "CREATE TABLE scores(x); INSERT INTO scores VALUES (20);");
                    }},
        DamagedCase{"ForeignDatabaseWithLiveLog",
                    [](const fs::path& p) {
                      // Copied while its writer is open, so the log holds frames not yet in
                      // the file: opening must neither merge nor delete them.
                      const fs::path source = p.string() + ".source";
                      sqlite3* db = nullptr;
                      ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
                      ASSERT_EQ(sqlite3_exec(db,
                                             "PRAGMA journal_mode = WAL; CREATE TABLE t(x);"
                                             "INSERT INTO t VALUES (1);",
                                             nullptr, nullptr, nullptr),
                                SQLITE_OK);
                      fs::copy_file(source, p);
                      fs::copy_file(source.string() + "-wal", p.string() + "-wal");
                      sqlite3_close(db);
                      fs::remove(source);
                    }},
        DamagedCase{"LogWithoutItsDatabase",
                    [](const fs::path& p) {
                      writeBytes(fs::path(p.string() + "-wal"), std::string(5000, '\x42'));
                    }},
        DamagedCase{"WrongColumns",
                    [](const fs::path& p) {
                      runSql(p,
                             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                             "PRAGMA user_version = 1;");
                    }},
        DamagedCase{"CorruptPages",
                    [](const fs::path& p) {
                      {
                        RecordingLog quiet;
                        PreferenceStore store(p.string(), quiet);
                        store.transaction([&] {
                          for (int i = 0; i < 2000; ++i)
                            store.setString(std::to_string(i), std::string(40, 'x'));
                        });
                      }
                      std::string bytes = readBytes(p);
                      ASSERT_GT(bytes.size(), 3 * 4096u);
                      for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
                      writeBytes(p, bytes);
                    }},
        DamagedCase{"DirectoryInTheWay",
                    [](const fs::path& p) {
                      fs::create_directory(p);
                      writeBytes(p / "note.txt", "mes notes");
                    }}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, SuccessiveSetAsidesNeverOverwriteEachOther) {
  std::vector<std::string> asides;
  for (const char* garbage : {"first garbage", "second garbage", "third garbage"}) {
    writeBytes(path, garbage);
    PreferenceStore store(path, log);
    ASSERT_TRUE(store.setAsidePath());
    asides.push_back(*store.setAsidePath());
  }
  EXPECT_NE(asides[0], asides[1]);
  EXPECT_NE(asides[1], asides[2]);
  EXPECT_NE(asides[0], asides[2]);
  EXPECT_EQ(readBytes(asides[0]), "first garbage");
  EXPECT_EQ(readBytes(asides[1]), "second garbage");
  EXPECT_EQ(readBytes(asides[2]), "third garbage");
}

TEST_F(PreferenceStoreTest, EmptyFileIsTakenAsANewStore) {
  writeBytes(path, "");
  PreferenceStore store(path, log);
  EXPECT_FALSE(store.setAsidePath());
  store.setInt("lastIndex", 5);
  EXPECT_EQ(store.getInt("lastIndex", 0), 5);
  EXPECT_EQ(errorCount(log), 0);
}

TEST_F(PreferenceStoreTest, MissingFoldersAreCreated) {
  const std::string deep = (dir / "a" / "b" / "prefs.db").string();
  {
    PreferenceStore store(deep, log);
    store.setInt("lastIndex", 1);
  }
  EXPECT_TRUE(fs::is_regular_file(deep));
  PreferenceStore store(deep, log);
  EXPECT_EQ(store.getInt("lastIndex", 0), 1);
}

TEST_F(PreferenceStoreTest, UncreatableStoreRefusesWritesAndSaysWhy) {
  // A plain file where the store's folder should be: no one, not even root, can create it. A
  // store kept only in memory would show results that are gone at the next start: every
  // write is refused instead, and the store says so.
  writeBytes(dir / "blocker", "keep me");
  const std::string blocked = (dir / "blocker" / "prefs.db").string();
  PreferenceStore store(blocked, log);
  EXPECT_GE(errorCount(log), 1);
  EXPECT_FALSE(store.setAsidePath());
  EXPECT_EQ(store.writeBlock(), PreferenceStore::WriteBlock::unavailable);
  EXPECT_FALSE(store.transaction([&] {
    store.setInt("lastIndex", 1);
    store.setString("0", "17,900,05/03/2021 18:42");
  }));
  EXPECT_FALSE(store.setInt("lastIndex", 1));
  EXPECT_EQ(store.getInt("lastIndex", 0), 0);
  EXPECT_EQ(store.getString("0", "vacio"), "vacio");
  EXPECT_FALSE(store.deleteAll());
  EXPECT_TRUE(store.all().empty());
  EXPECT_EQ(readBytes(dir / "blocker"), "keep me");
}

constexpr std::size_t kPage = 4096;

// What happened to a cleanly closed store's file before it was opened again.
struct LaterDamageCase {
  const char* name;
  std::function<void(std::string& bytes)> damage;
};

class DamageAfterCleanCloseTest : public PreferenceStoreTest,
                                  public ::testing::WithParamInterface<LaterDamageCase> {};

// A clean close lets the next opening skip reading the whole file: a file changed since must
// still be set aside before a single record is read from it, with the notice for the learner.
TEST_P(DamageAfterCleanCloseTest, IsSetAsideBeforeAnyRecordIsRead) {
  writeStoredResults(path, 2000);
  ASSERT_TRUE(fs::exists(path + ".clean-close")) << "a clean close leaves its seal";
  std::string bytes = readBytes(path);
  ASSERT_GT(bytes.size(), 8 * kPage);
  GetParam().damage(bytes);
  writeBytes(path, bytes);

  PreferenceStore store(path, log);
  ASSERT_TRUE(store.setAsidePath());
  EXPECT_TRUE(readBytes(*store.setAsidePath()) == bytes) << "the damaged file is kept as found";
  EXPECT_EQ(store.unreportedSetAsides(), std::vector<std::string>{*store.setAsidePath()});
  EXPECT_EQ(errorCount(log), 1);
  EXPECT_EQ(store.getInt("lastIndex", -1), -1);
  EXPECT_EQ(store.getString("7", "vacio"), "vacio");
  EXPECT_TRUE(store.all().empty());
}

INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, DamageAfterCleanCloseTest,
    ::testing::Values(
        LaterDamageCase{"RecordPageOverwritten",
                        [](std::string& b) {
                          // The second half of a page of records.
                          for (std::size_t i = 5 * kPage + kPage / 2; i < 6 * kPage; ++i)
                            b[i] = static_cast<char>(i * 13);
                        }},
        LaterDamageCase{"PageOfZeros",
                        [](std::string& b) { std::fill_n(b.begin() + 3 * kPage, kPage, '\0'); }},
        LaterDamageCase{"LastPageOfZeros",
                        [](std::string& b) { std::fill(b.end() - kPage, b.end(), '\0'); }},
        LaterDamageCase{"CutAtAPage",
                        [](std::string& b) { b.resize(b.size() / kPage / 2 * kPage); }},
        LaterDamageCase{"CutMidPage", [](std::string& b) { b.resize(b.size() - kPage - 100); }},
        LaterDamageCase{"SchemaPageOverwritten",
                        [](std::string& b) { std::fill_n(b.begin() + 100, 200, '\x7f'); }}),
    [](const ::testing::TestParamInfo<LaterDamageCase>& info) { return info.param.name; });

// Damage done to the file while the store is open (pages the store already read are in its
// memory) keeps the seal off: the next opening checks the whole file and sets it aside.
TEST_F(PreferenceStoreTest, DamageWhileOpenIsFoundAtTheNextOpening) {
  writeStoredResults(path, 2000);
  std::string damaged;
  {
    PreferenceStore store(path, log);
    ASSERT_EQ(store.getInt("lastIndex", 0), 2000);
    ASSERT_EQ(store.all().size(), 2001u);
    damaged = readBytes(path);
    std::fill_n(damaged.begin() + 2 * kPage, 2 * kPage, '\0');
    writeBytes(path, damaged);
  }
  EXPECT_FALSE(fs::exists(path + ".clean-close"));
  PreferenceStore store(path, log);
  ASSERT_TRUE(store.setAsidePath());
  EXPECT_TRUE(readBytes(*store.setAsidePath()) == damaged);
  EXPECT_TRUE(store.all().empty());
}

// Each clean close of a store of some size leaves a seal for the file as it stands: a session
// that only read keeps the one it found, a session that wrote makes a new one.
TEST_F(PreferenceStoreTest, EveryCleanCloseLeavesASealForTheFileAsItStands) {
  writeStoredResults(path, 2000);
  const std::string first = readBytes(path + ".clean-close");
  ASSERT_FALSE(first.empty());
  {
    PreferenceStore store(path, log);
    EXPECT_EQ(store.getInt("lastIndex", 0), 2000);
  }
  EXPECT_EQ(readBytes(path + ".clean-close"), first);
  {
    PreferenceStore store(path, log);
    store.setInt("lastIndex", 2001);
  }
  const std::string second = readBytes(path + ".clean-close");
  EXPECT_NE(second, first);
  EXPECT_FALSE(second.empty());
  PreferenceStore store(path, log);
  EXPECT_EQ(store.getInt("lastIndex", 0), 2001);
  EXPECT_EQ(errorCount(log), 0);

  // A store of a few pages is checked whole at each opening: it costs less than a seal.
  const std::string small = (dir / "small.db").string();
  writeStoredResults(small, 10);
  EXPECT_FALSE(fs::exists(small + ".clean-close"));
}

// The seal proves itself: one left from an earlier close, beside a file that a writer which
// does not seal has changed since, costs only the full check, and the file reads as it is.
TEST_F(PreferenceStoreTest, StaleSealNeitherHidesNorInventsDamage) {
  writeStoredResults(path, 2000);
  const std::string seal = readBytes(path + ".clean-close");
  ASSERT_FALSE(seal.empty());
  runSql(path, "UPDATE preferences SET value = 11 WHERE key = 'lastIndex'");
  writeBytes(path + ".clean-close", seal);
  {
    PreferenceStore store(path, log);
    EXPECT_FALSE(store.setAsidePath());
    EXPECT_EQ(store.getInt("lastIndex", 0), 11);
  }
  // A seal cut short or of another kind is no seal.
  for (const std::string& broken : {seal.substr(0, seal.size() / 2), std::string("garbage\n")}) {
    writeBytes(path + ".clean-close", broken);
    PreferenceStore store(path, log);
    EXPECT_FALSE(store.setAsidePath());
    EXPECT_EQ(store.getInt("lastIndex", 0), 11);
  }
  EXPECT_EQ(errorCount(log), 0);
}

}  // namespace

// A host that copies the store elsewhere to make it durable copies it exactly when this moved.
TEST_F(PreferenceStoreTest, ChangeCountMovesWithEveryCommittedWriteAndNeverWithReads) {
  PreferenceStore store(path, log);
  struct Case {
    const char* what;
    std::function<void()> act;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"setInt", [&] { store.setInt("lastIndex", 3); }, true},
      {"setString", [&] { store.setString("0", "17,900,05/03/2021 18:42"); }, true},
      {"reads",
       [&] { (void)store.getInt("lastIndex", 0), (void)store.all(), (void)store.hasKey("0"); },
       false},
      {"transaction",
       [&] {
         store.transaction([&] {
           store.setInt("a", 1);
           store.setInt("b", 2);
         });
       },
       true},
      {"deleteAll", [&] { store.deleteAll(); }, true},
  };
  for (const Case& c : cases) {
    const std::int64_t before = store.changeCount();
    c.act();
    EXPECT_EQ(store.changeCount() != before, c.moves) << c.what;
  }
}
