#pragma once
// An SQLite connection, owned: closed when it goes. Keeps each statement it has prepared, by
// its SQL text, so a statement that runs on every read or write is compiled once.

#include <string>
#include <unordered_map>

#include "platform/SqliteStatement.h"

struct sqlite3;

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Opens `path` (":memory:" for a database that lives only in this process) with the
  // sqlite3_open_v2 flags. Returns an SQLite result code; on failure nothing stays open.
  int open(const std::string& path, int flags);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  sqlite3* handle() const { return db_; }

  // Runs SQL that needs no bound values and whose rows, if any, are not wanted.
  int exec(const char* sql);
  // The cached statement for `sql`, ready to bind and step.
  SqliteStatement::Use statement(const std::string& sql);

  // The last error of this connection, for the log.
  std::string lastError() const;

  // What SQLite keeps beside a database at PATH (PATH plus each of these): the write-ahead log,
  // its index and the rollback journal. They belong to the database and move with it.
  static constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, SqliteStatement> statements_;
};
