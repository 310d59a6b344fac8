#include "platform/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/Log.h"
#include "platform/SqliteDatabase.h"

namespace fs = std::filesystem;

namespace {

// Version of the table layout below, kept in the file's user_version.
constexpr int kSchemaVersion = 1;

// One row per key. The CHECK keeps kind and value in step, so a row can only ever be read back
// as the kind it was written as.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " value NOT NULL,"
    " CHECK ((kind = 'int' AND typeof(value) = 'integer')"
    "     OR (kind = 'text' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";

constexpr const char* kUpsert =
    "INSERT INTO preferences(key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kSideFiles = {"-wal", "-shm", "-journal"};

enum class OpenOutcome { ready, damaged, unavailable, busy };

struct OpenResult {
  OpenOutcome outcome;
  std::string reason;
};

OpenOutcome outcomeOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return OpenOutcome::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return OpenOutcome::busy;
    default:
      return OpenOutcome::unavailable;
  }
}

OpenResult failure(int rc, SqliteDatabase& db, const std::string& what) {
  return {outcomeOf(rc), what + ": " + sqlite3_errstr(rc) + " (" + db.lastError() + ")"};
}

bool anythingAt(const std::string& path) {
  std::error_code ec;
  // An error other than "not found" counts as present: moving it aside will then tell.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Why the files at `path` cannot be a store, judged without SQLite: SQLite would delete a
// write-ahead log that it finds beside a file that is empty or not a database.
std::optional<std::string> notAStore(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  const bool empty = ec || size == 0;
  if (empty) {
    const auto logSize = fs::file_size(path + "-wal", ec);
    if (!ec && logSize > 0) return "a write-ahead log without its database";
    return std::nullopt;
  }
  static constexpr char kHeader[] = "SQLite format 3";  // with its NUL: 16 bytes
  char header[sizeof kHeader] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;  // SQLite will say why it cannot open it
  in.read(header, sizeof header);
  if (in.gcount() != static_cast<std::streamsize>(sizeof header) ||
      !std::equal(header, header + sizeof header, kHeader))
    return "not a database file";
  return std::nullopt;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

struct PreferenceStore::Db {
  SqliteDatabase sql;
  // Transaction nesting: 0 outside any; the outermost owns the SQLite transaction.
  int depth = 0;
  // A write in the running transaction failed, so the whole of it must be rolled back.
  bool transactionFailed = false;

  // Checks that the open database is a healthy preference store (making it one if it is
  // brand new) and sets the durability settings.
  OpenResult prepare(bool inMemoryDb) {
    // Another process writing (a second copy of the app) is waited for briefly: the UI thread
    // waits.
    sqlite3_busy_timeout(sql.handle(), 1000);
    if (!inMemoryDb && sqlite3_db_readonly(sql.handle(), "main") == 1)
      return {OpenOutcome::unavailable, "the file can only be read"};
    // Only reads until the file is known to be a healthy store, so that a damaged file is set
    // aside exactly as it was found. The first read fails on a file that is not a database.
    {
      auto check = sql.statement("PRAGMA quick_check");
      int rc = check.step();
      if (rc != SQLITE_ROW) return failure(rc, sql, "quick_check");
      const std::string first = check.columnText(0);
      if (first != "ok") return {OpenOutcome::damaged, "quick_check: " + first};
      if ((rc = check.step()) != SQLITE_DONE) return failure(rc, sql, "quick_check");
    }

    int version = 0;
    int tables = 0;
    {
      auto pragma = sql.statement("PRAGMA user_version");
      if (const int rc = pragma.step(); rc != SQLITE_ROW) return failure(rc, sql, "user_version");
      version = static_cast<int>(pragma.columnInt(0));
      auto count = sql.statement("SELECT count(*) FROM sqlite_schema");
      if (const int rc = count.step(); rc != SQLITE_ROW) return failure(rc, sql, "schema");
      tables = static_cast<int>(count.columnInt(0));
    }
    if (version == 0 && tables == 0) {
      // Brand new: create the table in one transaction, so a stop half-way leaves a file that
      // is still brand new at the next opening.
      if (OpenResult settings = useDurableSettings(inMemoryDb);
          settings.outcome != OpenOutcome::ready)
        return settings;
      if (const int rc = sql.exec("BEGIN IMMEDIATE"); rc != SQLITE_OK)
        return failure(rc, sql, "create");
      const std::string create =
          std::string(kCreateTable) + "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
      if (const int rc = sql.exec(create.c_str()); rc != SQLITE_OK) {
        OpenResult result = failure(rc, sql, "create");
        sql.exec("ROLLBACK");
        return result;
      }
      if (const int rc = sql.exec("COMMIT"); rc != SQLITE_OK) {
        OpenResult result = failure(rc, sql, "create");
        sql.exec("ROLLBACK");
        return result;
      }
      return {OpenOutcome::ready, {}};
    }
    if (version != kSchemaVersion)
      return {OpenOutcome::damaged, "unknown layout version " + std::to_string(version)};
    auto columns = sql.statement("SELECT name FROM pragma_table_info('preferences') ORDER BY cid");
    std::string names;
    int rc;
    while ((rc = columns.step()) == SQLITE_ROW) names += columns.columnText(0) + ",";
    if (rc != SQLITE_DONE) return failure(rc, sql, "schema");
    if (names != "key,kind,value,")
      return {OpenOutcome::damaged, "the preferences table is not as expected"};
    return useDurableSettings(inMemoryDb);
  }

  // Each commit reaches the disk before it returns, and a stop mid-write never tears a record.
  OpenResult useDurableSettings(bool inMemoryDb) {
    if (!inMemoryDb) {
      auto mode = sql.statement("PRAGMA journal_mode = WAL");
      if (const int rc = mode.step(); rc != SQLITE_ROW) return failure(rc, sql, "journal mode");
    }
    if (const int rc = sql.exec("PRAGMA synchronous = FULL"); rc != SQLITE_OK)
      return failure(rc, sql, "synchronous mode");
    return {OpenOutcome::ready, {}};
  }

  OpenResult openFile(const std::string& path) {
    if (std::optional<std::string> reason = notAStore(path)) return {OpenOutcome::damaged, *reason};
    const int rc = sql.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK) return {outcomeOf(rc), std::string("open: ") + sqlite3_errstr(rc)};
    // Closing checkpoints the write-ahead log into the file and deletes the log: not wanted on
    // a file that may yet prove damaged and be set aside as found.
    sqlite3_db_config(sql.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    OpenResult result = prepare(false);
    if (result.outcome != OpenOutcome::ready) {
      sql.close();
      return result;
    }
    sqlite3_db_config(sql.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
  }

  void openInMemory(Log& log) {
    if (sql.open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK) {
      const OpenResult result = prepare(true);
      if (result.outcome == OpenOutcome::ready) return;
      log.error("PreferenceStore: cannot prepare an in-memory store: " + result.reason);
    } else {
      log.error("PreferenceStore: cannot open an in-memory store");
    }
    // Every read gives its default and every write is logged: the app still runs.
    sql.close();
  }

  // Binds `key` and steps to the first row; false when there is none. A failing read gives the
  // caller its default, like an absent key, and is logged.
  bool readRow(SqliteStatement::Use& select, const std::string& key, Log& log) {
    int rc = select.bind(1, key);
    if (rc == SQLITE_OK) rc = select.step();
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE && sql.isOpen()) logFailure(log, "reading \"" + key + "\"", rc);
    return false;
  }

  void logFailure(Log& log, const std::string& what, int rc) {
    log.error("PreferenceStore: " + what + " failed: " + sqlite3_errstr(rc) + " (" +
              sql.lastError() + ")");
  }

  // True when a write may go ahead; a write inside a transaction that has already failed (or
  // that SQLite ended on an error) must not land on its own.
  bool mayWrite(Log& log, const std::string& key) {
    if (!sql.isOpen()) {
      log.error("PreferenceStore: no store, value for \"" + key + "\" not kept");
      return false;
    }
    if (depth > 0 && (transactionFailed || sqlite3_get_autocommit(sql.handle()))) {
      transactionFailed = true;
      log.error("PreferenceStore: transaction already failed, value for \"" + key + "\" not kept");
      return false;
    }
    return true;
  }

  // Ends the running transaction, if SQLite has not already ended it, keeping none of it.
  void rollBack() {
    depth = 0;
    if (sql.isOpen() && !sqlite3_get_autocommit(sql.handle())) sql.exec("ROLLBACK");
  }

  void writeFailed(Log& log, const std::string& what, int rc) {
    if (depth > 0) transactionFailed = true;
    logFailure(log, what, rc);
  }

  template <typename Bind>
  void write(Log& log, const std::string& key, const char* kind, Bind bindValue) {
    if (!mayWrite(log, key)) return;
    auto upsert = sql.statement(kUpsert);
    int rc = upsert.bind(1, key);
    if (rc == SQLITE_OK) rc = upsert.bind(2, std::string_view(kind));
    if (rc == SQLITE_OK) rc = bindValue(upsert);
    if (rc == SQLITE_OK) rc = upsert.step();
    if (rc != SQLITE_DONE) writeFailed(log, "writing \"" + key + "\"", rc);
  }
};

namespace {

struct SetAsideResult {
  // The name the store went to (its side files take the same name plus their suffix), once
  // anything has moved.
  std::optional<std::string> name;
  bool complete = false;  // the database and all its side files moved
};

// Moves the file at `path` and its side files to a name that nothing uses yet. Never deletes.
SetAsideResult setAside(const std::string& path, Log& log) {
  const std::string base = path + ".damaged-" + timestamp();
  std::string target = base;
  for (int n = 1;; ++n) {
    bool taken = anythingAt(target);
    for (const char* side : kSideFiles) taken = taken || anythingAt(target + side);
    if (!taken) break;
    target = base + "-" + std::to_string(n);
  }
  SetAsideResult result;
  std::error_code ec;
  if (anythingAt(path)) {
    fs::rename(path, target, ec);
    if (ec) {
      log.error("PreferenceStore: cannot move " + path + " aside: " + ec.message());
      return result;
    }
    result.name = target;
  }
  for (const char* side : kSideFiles) {
    if (!anythingAt(path + side)) continue;
    fs::rename(path + side, target + side, ec);
    if (!ec) result.name = target;
    if (ec) {
      // A side file left behind would be read as part of a new store at the same path.
      log.error("PreferenceStore: cannot move " + path + side + " aside: " + ec.message());
      return result;
    }
  }
  result.complete = true;
  return result;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& path, Log& log)
    : db_(std::make_unique<Db>()), path_(path), log_(log) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) log.error("PreferenceStore: cannot create " + parent.string() + ": " + ec.message());

  OpenResult result = db_->openFile(path);
  if (result.outcome == OpenOutcome::ready) return;

  if (result.outcome == OpenOutcome::busy) {
    // Another process holds the store: it is not damaged, so it stays where it is.
    log.error("PreferenceStore: " + path + " is in use (" + result.reason +
              "); using a store kept in memory only");
    db_->openInMemory(log);
    return;
  }
  bool present = anythingAt(path);
  for (const char* side : kSideFiles) present = present || anythingAt(path + side);
  if (!present) {
    log.error("PreferenceStore: cannot create " + path + " (" + result.reason +
              "); using a store kept in memory only");
    db_->openInMemory(log);
    return;
  }

  const SetAsideResult aside = setAside(path, log);
  setAside_ = aside.name;
  if (!aside.complete) {
    log.error("PreferenceStore: " + path + " cannot be used (" + result.reason +
              ") nor moved aside; using a store kept in memory only");
    db_->openInMemory(log);
    return;
  }
  log.error("PreferenceStore: " + path + " cannot be used (" + result.reason + "); set aside as " +
            *setAside_ + ", starting an empty store");

  result = db_->openFile(path);
  if (result.outcome == OpenOutcome::ready) return;
  log.error("PreferenceStore: cannot create " + path + " (" + result.reason +
            "); using a store kept in memory only");
  db_->openInMemory(log);
}

PreferenceStore::~PreferenceStore() = default;

std::int32_t PreferenceStore::getInt(const std::string& key, std::int32_t defaultValue) const {
  auto select = db_->sql.statement("SELECT value FROM preferences WHERE key = ?1 AND kind = 'int'");
  if (!db_->readRow(select, key, log_) || select.columnType(0) != SQLITE_INTEGER)
    return defaultValue;
  const std::int64_t value = select.columnInt(0);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return defaultValue;
  return static_cast<std::int32_t>(value);
}

std::string PreferenceStore::getString(const std::string& key,
                                       const std::string& defaultValue) const {
  auto select =
      db_->sql.statement("SELECT value FROM preferences WHERE key = ?1 AND kind = 'text'");
  if (!db_->readRow(select, key, log_) || select.columnType(0) != SQLITE_TEXT) return defaultValue;
  return select.columnText(0);
}

bool PreferenceStore::hasKey(const std::string& key) const {
  auto select = db_->sql.statement("SELECT 1 FROM preferences WHERE key = ?1");
  return db_->readRow(select, key, log_);
}

void PreferenceStore::setInt(const std::string& key, std::int32_t value) {
  db_->write(log_, key, "int",
             [value](SqliteStatement::Use& use) { return use.bind(3, std::int64_t{value}); });
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
  db_->write(log_, key, "text",
             [&value](SqliteStatement::Use& use) { return use.bind(3, std::string_view(value)); });
}

void PreferenceStore::deleteAll() {
  if (!db_->mayWrite(log_, "(every key)")) return;
  auto remove = db_->sql.statement("DELETE FROM preferences");
  if (const int rc = remove.step(); rc != SQLITE_DONE)
    db_->writeFailed(log_, "deleting every key", rc);
}

void PreferenceStore::transaction(const std::function<void()>& writes) {
  Db& db = *db_;
  if (db.depth > 0) {
    // Folded into the outer transaction, under a savepoint so that a caller who catches this
    // one's exception inside the outer one does not keep half of it.
    const std::string name = "nested" + std::to_string(db.depth);
    if (const int rc = db.sql.exec(("SAVEPOINT " + name).c_str()); rc != SQLITE_OK)
      db.writeFailed(log_, "opening a nested transaction", rc);
    ++db.depth;
    try {
      writes();
    } catch (...) {
      --db.depth;
      if (!sqlite3_get_autocommit(db.sql.handle())) {
        db.sql.exec(("ROLLBACK TO " + name).c_str());
        db.sql.exec(("RELEASE " + name).c_str());
      }
      log_.error("PreferenceStore: a nested transaction threw; its writes are undone");
      throw;
    }
    --db.depth;
    if (!db.transactionFailed) db.sql.exec(("RELEASE " + name).c_str());
    return;
  }

  db.transactionFailed = false;
  db.depth = 1;
  // Without a transaction the writes could land one by one: if none can begin, they are refused.
  if (const int rc = db.sql.isOpen() ? db.sql.exec("BEGIN IMMEDIATE") : SQLITE_CANTOPEN;
      rc != SQLITE_OK)
    db.writeFailed(log_, "starting a transaction", rc);
  try {
    writes();
  } catch (...) {
    db.rollBack();
    log_.error("PreferenceStore: a transaction threw; none of its writes is kept");
    throw;
  }
  if (db.transactionFailed) {
    db.rollBack();
    log_.error("PreferenceStore: a write in a transaction failed; none of its writes is kept");
    return;
  }
  db.depth = 0;
  if (const int rc = db.sql.exec("COMMIT"); rc != SQLITE_OK) {
    db.writeFailed(log_, "committing a transaction", rc);
    db.rollBack();
  }
}

std::int64_t PreferenceStore::changeCount() const {
  return db_->sql.isOpen() ? sqlite3_total_changes64(db_->sql.handle()) : 0;
}

std::map<std::string, PreferenceStore::Value> PreferenceStore::all() const {
  std::map<std::string, Value> values;
  auto select = db_->sql.statement("SELECT key, kind, value FROM preferences");
  int rc;
  while ((rc = select.step()) == SQLITE_ROW) {
    const std::string kind = select.columnText(1);
    if (kind == "int" && select.columnType(2) == SQLITE_INTEGER) {
      const std::int64_t value = select.columnInt(2);
      if (value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max())
        values.emplace(select.columnText(0), static_cast<std::int32_t>(value));
    } else if (kind == "text" && select.columnType(2) == SQLITE_TEXT) {
      values.emplace(select.columnText(0), select.columnText(2));
    }
  }
  if (rc != SQLITE_DONE && db_->sql.isOpen()) db_->logFailure(log_, "listing every key", rc);
  return values;
}

void PreferenceStore::forEachText(
    const std::function<void(const std::string& key, std::string&& text)>& visit) const {
  auto select = db_->sql.statement("SELECT key, value FROM preferences WHERE kind = 'text'");
  int rc;
  while ((rc = select.step()) == SQLITE_ROW)
    if (select.columnType(1) == SQLITE_TEXT) visit(select.columnText(0), select.columnText(1));
  if (rc != SQLITE_DONE && db_->sql.isOpen()) db_->logFailure(log_, "listing the texts", rc);
}
