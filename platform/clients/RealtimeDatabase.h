// The realtime key-value database stand-in: a tree of JSON values addressed by slash-separated
// paths ("GIFT_CODE/table/code"), kept in "realtime.db" (SQLite) in the data directory. Reads and
// writes answer on the main thread after the configured time; offline, or when the settings say so,
// they fail. Paths come from callers (and, through them, from players): they are checked, and only
// ever reach SQL as bound parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "platform/rx/Task.h"

struct sqlite3;

namespace clients {

struct DataSnapshot {
  std::string Key;         // the last path segment; empty for the root
  bool Exists = false;     // false when the path holds nothing
  json::Document Value;    // null when it holds nothing
};

class RealtimeDatabase : public std::enable_shared_from_this<RealtimeDatabase> {
 public:
  static constexpr const char* FileName = "realtime.db";

  static RealtimeDatabase& Instance();
  RealtimeDatabase() = default;
  ~RealtimeDatabase();
  RealtimeDatabase(const RealtimeDatabase&) = delete;
  RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

  // The value at path: a leaf, or the object built from everything below it.
  rx::Task<DataSnapshot> GetValueAsync(const std::string& path);
  // Replaces the value at path (null or an empty object removes it). Objects are stored as their
  // leaves, so a later write below the path changes only that part.
  rx::Task<void> SetValueAsync(const std::string& path, json::Document value);
  // Writes only when the path holds `expected` (nothing, when expected is empty); answers whether it
  // wrote. The test and the write are one step, so two callers cannot both win.
  rx::Task<bool> SetValueIfAsync(const std::string& path, std::optional<json::Document> expected,
                                 json::Document value);

  // The canonical form of a path: segments without the leading, trailing and doubled slashes. False
  // (with the reason) for a segment holding '.', '#', '$', '[', ']' or a control character.
  static bool NormalisePath(const std::string& path, std::string& out, std::string* error = nullptr);

 private:
  // Synchronous parts, run when the answer is due; they throw std::runtime_error on failure.
  void Open();
  std::optional<json::Document> Read(const std::string& path);
  void Write(const std::string& path, const json::Document& value);
  template <class F>
  void InTransaction(F&& f);
  void Exec(const char* sql);
  // Fails the caller's request when the stand-in is set to fail or the device is offline.
  static void CheckReachable();

  sqlite3* db_ = nullptr;
};

}  // namespace clients
