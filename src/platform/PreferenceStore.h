#pragma once
// The preference store: integers and texts by key, kept on the device across restarts.
//
// Each write is committed before it returns (SQLite, WAL, synchronous FULL), so a value
// written before a crash or a power loss is there after it. A store that cannot be opened or
// is damaged never stops the app: its file is set aside under a new name (never deleted), the
// fact is logged, and an empty store is used.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class Log;

class PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  // Opens (creating if needed) the store file `path`. Never throws: see above.
  PreferenceStore(const std::string& path, Log& log);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A key that holds the other kind of value reads as absent.
  std::int32_t getInt(const std::string& key, std::int32_t defaultValue) const;
  std::string getString(const std::string& key, const std::string& defaultValue) const;
  bool hasKey(const std::string& key) const;
  void setInt(const std::string& key, std::int32_t value);
  void setString(const std::string& key, const std::string& value);
  void deleteAll();

  // Runs `writes` so that all of its writes land together or none does.
  void transaction(const std::function<void()>& writes);

  // Every key with its value (drive mode's `prefs`).
  std::map<std::string, Value> all() const;
  // Every key that holds a text, with its text, in one pass and without gathering them first:
  // for reading a long list of records quickly.
  void forEachText(
      const std::function<void(const std::string& key, std::string&& text)>& visit) const;

  // Grows with every row a write changed: a host that must copy the file elsewhere to make it
  // durable (a browser's IndexedDB) copies it when this moved.
  std::int64_t changeCount() const;

  // Where the damaged store was set aside at opening, if it was.
  const std::optional<std::string>& setAsidePath() const { return setAside_; }
  const std::string& path() const { return path_; }

 private:
  struct Db;
  std::unique_ptr<Db> db_;
  std::string path_;
  std::optional<std::string> setAside_;
  Log& log_;
};
