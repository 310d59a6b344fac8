#include "platform/SqliteDatabase.h"

#include <sqlite3.h>

SqliteDatabase::~SqliteDatabase() {
  close();
}

int SqliteDatabase::open(const std::string& path, int flags) {
  close();
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // sqlite3_open_v2 hands back a handle even on failure; it only carries the message.
    sqlite3_close_v2(db);
    return rc;
  }
  sqlite3_extended_result_codes(db, 1);
  db_ = db;
  return SQLITE_OK;
}

void SqliteDatabase::close() {
  // Statements first: a connection with live statements does not close.
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int SqliteDatabase::exec(const char* sql) {
  if (!db_) return SQLITE_MISUSE;
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

SqliteStatement::Use SqliteDatabase::statement(const std::string& sql) {
  if (!db_) return SqliteStatement::Use(nullptr, SQLITE_MISUSE);
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size() + 1),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(raw);
      return SqliteStatement::Use(nullptr, rc);
    }
    found = statements_.emplace(sql, SqliteStatement(raw)).first;
  }
  return found->second.use(SQLITE_OK);
}

std::string SqliteDatabase::lastError() const {
  if (!db_) return "no database open";
  return sqlite3_errmsg(db_);
}
