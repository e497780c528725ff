#include "platform/engine/system/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// Long enough to ride out another connection's commit, short enough not to stall a frame for long.
constexpr int BusyTimeoutMs = 100;

bool IsCorruptCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Finalizes on scope exit.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Resets a cached statement on scope exit, so a failed step never leaves it busy.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const int bytes = sqlite3_column_bytes(stmt, column);
  return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // The text outlives the step, so SQLite need not copy it.
  sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// "file:<path>?immutable=1" with the characters a URI reserves escaped.
std::string ImmutableUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

// ---- MemoryPrefsBackend ----

MemoryPrefsBackend::MemoryPrefsBackend() : storage(std::make_shared<Storage>()) {}

MemoryPrefsBackend::MemoryPrefsBackend(std::shared_ptr<Storage> shared)
    : storage(shared ? std::move(shared) : std::make_shared<Storage>()) {}

PrefsMap MemoryPrefsBackend::LoadAll() { return storage->values; }

void MemoryPrefsBackend::Write(const PrefsBatch& batch) {
  if (storage->failWrites) throw PrefsError("memory prefs store refused the write");
  if (batch.clearAll) storage->values.clear();
  for (const PrefChange& change : batch.changes) {
    if (change.value)
      storage->values.insert_or_assign(change.key, *change.value);
    else
      storage->values.erase(change.key);
  }
  ++storage->writes;
}

// ---- SqlitePrefsBackend ----

struct SqlitePrefsBackend::OpenResult {
  bool ok = false;
  bool corrupt = false;  // the file is there but is no readable prefs database
  std::string message;
};

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file) : path(std::move(file)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() { CloseDb(); }

void SqlitePrefsBackend::CloseDb() {
  for (sqlite3_stmt** stmt : {&upsertStmt, &deleteStmt, &beginStmt, &commitStmt, &clearStmt}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db) sqlite3_close(db);
  db = nullptr;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::TryOpen(PrefsMap& values, bool readOnly) {
  CloseDb();
  values.clear();
  auto failure = [&](int rc, const std::string& step) {
    OpenResult result;
    result.corrupt = IsCorruptCode(rc);
    result.message = step + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return result;
  };
  auto corrupt = [](const std::string& message) {
    OpenResult result;
    result.corrupt = true;
    result.message = message;
    return result;
  };

  // The file exists by now (CreateIfAbsent), so SQLite never creates one with its own permissions.
  // Read-only opens treat the file as unchanging: in a folder that cannot be written SQLite could not
  // make the shared-memory file a journaled store needs, and nothing else may write there either.
  const std::string uri = readOnly ? ImmutableUri(path) : std::string();
  int rc = readOnly ? sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                    : sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return failure(rc, "open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, BusyTimeoutMs);
  // Closing would otherwise checkpoint a stale WAL into a broken file before it goes aside.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Nothing may write to the file before it has passed these checks: a broken file goes aside
  // exactly as it was found. The first read is also where a file that is no database shows itself.
  {
    Statement check;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check.stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return failure(rc, "integrity check");
    const std::string verdict = ColumnText(check.stmt, 0);
    if (verdict != "ok") return corrupt("integrity check: " + verdict);
  }
  // A prefs table with other columns belongs to something else.
  int32_t columns = 0;
  {
    Statement info;
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info.stmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "table info");
    int32_t ours = 0;
    while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
      const std::string column = ColumnText(info.stmt, 1);
      ++columns;
      if (column == "key" || column == "kind" || column == "value") ++ours;
    }
    if (rc != SQLITE_DONE) return failure(rc, "table info");
    if (columns > 0 && ours != 3) return corrupt("its prefs table has other columns");
  }

  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  if (!readOnly) {
    {
      Statement mode;
      rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode.stmt, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_step(mode.stmt);
      if (rc != SQLITE_ROW) return failure(rc, "journal mode");
      if (ColumnText(mode.stmt, 0) != "wal")
        PrefsLog(PrefsLogLevel::Warning,
                 "prefs store: " + path.string() + " cannot use WAL mode, using " + ColumnText(mode.stmt, 0));
    }
    if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
      return failure(sqlite3_errcode(db), "synchronous");
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs ("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(sqlite3_errcode(db), "create table");
  }

  if (!readOnly || columns > 0) {
    Statement select;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "read");
    int32_t unknownKinds = 0;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
      std::string key = ColumnText(select.stmt, 0);
      switch (sqlite3_column_int(select.stmt, 1)) {
        case static_cast<int>(PrefKind::Int):
          values.insert_or_assign(std::move(key),
                                  PrefValue(static_cast<int32_t>(sqlite3_column_int64(select.stmt, 2))));
          break;
        case static_cast<int>(PrefKind::Float): {
          // SQLite stores NaN as NULL.
          const float value = sqlite3_column_type(select.stmt, 2) == SQLITE_NULL
                                  ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(sqlite3_column_double(select.stmt, 2));
          values.insert_or_assign(std::move(key), PrefValue(value));
          break;
        }
        case static_cast<int>(PrefKind::String):
          values.insert_or_assign(std::move(key), PrefValue(ColumnText(select.stmt, 2)));
          break;
        default:
          ++unknownKinds;
      }
    }
    if (rc != SQLITE_DONE) return failure(rc, "read");
    if (unknownKinds > 0)
      PrefsLog(PrefsLogLevel::Warning, "prefs store: " + path.string() + " has " +
                                           std::to_string(unknownKinds) + " rows of unknown kind, skipped");
  }

  if (!readOnly) {
    rc = sqlite3_prepare_v3(db,
                            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsertStmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "prepare");
    rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &deleteStmt,
                            nullptr);
    if (rc != SQLITE_OK) return failure(rc, "prepare");
    for (auto [stmt, sql] : {std::pair{&beginStmt, "BEGIN IMMEDIATE"}, std::pair{&commitStmt, "COMMIT"},
                             std::pair{&clearStmt, "DELETE FROM prefs"}}) {
      rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
      if (rc != SQLITE_OK) return failure(rc, "prepare");
    }
  }

  OpenResult result;
  result.ok = true;
  return result;
}

std::string SqlitePrefsBackend::OddEntry() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(path, ec);
  if (ec || !fs::exists(link)) return {};
  if (fs::is_symlink(link)) {
    const fs::file_status target = fs::status(path, ec);
    if (ec || !fs::exists(target)) return "it is a link to nothing";
    if (!fs::is_regular_file(target)) return "it is a link to something that is not a file";
    return {};
  }
  if (fs::is_directory(link)) return "it is a folder";
  if (!fs::is_regular_file(link)) return "it is not a regular file";
  return {};
}

void SqlitePrefsBackend::CreateIfAbsent() {
  if (Exists(path)) return;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    const int error = errno;
    if (error == EEXIST) return;  // made by someone else in between: open what is there
    throw PrefsError("cannot create " + path.string() + ": " + std::strerror(error));
  }
  ::close(fd);
}

std::string SqlitePrefsBackend::WriteProblem() const {
  if (readOnlyReason.empty()) return {};
  return path.string() + " can be read but not written (" + readOnlyReason + ")";
}

void SqlitePrefsBackend::MoveAside(const std::string& reason) {
  CloseDb();
  const std::string base = path.string() + ".corrupt-" + TimeStamp();
  std::string aside = base;
  for (int32_t n = 2; Exists(aside) || Exists(aside + "-wal"); ++n) aside = base + "-" + std::to_string(n);

  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec)
    throw PrefsError("cannot move unreadable " + path.string() + " (" + reason + ") to " + aside + ": " +
                     ec.message());
  // The journal files travel with it: a stale WAL next to a fresh file would be replayed into it.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = path.string() + suffix;
    if (!Exists(side)) continue;
    std::filesystem::rename(side, aside + suffix, ec);
    if (ec) throw PrefsError("cannot move " + side + " to " + aside + suffix + ": " + ec.message());
  }
  movedAside = aside;
  PrefsLog(PrefsLogLevel::Warning, "prefs store: " + path.string() + " could not be read (" + reason +
                                       "); moved it to " + aside + " and started a fresh store");
}

PrefsMap SqlitePrefsBackend::LoadAll() {
  readOnlyReason.clear();
  // A folder, a pipe or a dangling link where the file should be is set aside like a broken file.
  // Opening a pipe would block, and a dangling link would make SQLite create its target elsewhere.
  if (std::string odd = OddEntry(); !odd.empty()) MoveAside(odd);
  CreateIfAbsent();
  PrefsMap values;
  OpenResult result = TryOpen(values, false);
  if (!result.ok && result.corrupt) {
    MoveAside(result.message);
    CreateIfAbsent();
    result = TryOpen(values, false);
  }
  if (!result.ok) {
    // The file may still be readable where it cannot be written (a read-only folder): keep the
    // player's progress on screen and say that it cannot be saved.
    const std::string readWrite = result.message;
    PrefsMap readable;
    if (TryOpen(readable, true).ok) {
      readOnlyReason = readWrite;
      return readable;
    }
    CloseDb();
    throw PrefsError("cannot open " + path.string() + ": " + readWrite);
  }
  return values;
}

void SqlitePrefsBackend::Write(const PrefsBatch& batch) {
  if (batch.Empty()) return;
  if (!db) LoadAll();
  if (!readOnlyReason.empty()) throw PrefsError("cannot write " + WriteProblem());

  // Every statement is prepared once at open; a commit only binds and steps.
  auto step = [this](sqlite3_stmt* stmt) {
    ResetOnExit reset{stmt};
    if (sqlite3_step(stmt) != SQLITE_DONE) throw PrefsError(sqlite3_errmsg(db));
  };
  // A single change is a transaction of its own; more are wrapped in one.
  const bool wrap = batch.clearAll || batch.changes.size() > 1;
  try {
    if (wrap) step(beginStmt);
    if (batch.clearAll) step(clearStmt);
    for (const PrefChange& change : batch.changes) {
      sqlite3_stmt* stmt = change.value ? upsertStmt : deleteStmt;
      ResetOnExit reset{stmt};
      BindText(stmt, 1, change.key);
      if (change.value) {
        const PrefValue& value = *change.value;
        sqlite3_bind_int(stmt, 2, static_cast<int>(KindOf(value)));
        if (const auto* i = std::get_if<int32_t>(&value))
          sqlite3_bind_int(stmt, 3, *i);
        else if (const auto* f = std::get_if<float>(&value))
          sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        else
          BindText(stmt, 3, std::get<std::string>(value));
      }
      if (sqlite3_step(stmt) != SQLITE_DONE) throw PrefsError(sqlite3_errmsg(db));
    }
    if (wrap) step(commitStmt);
  } catch (const std::exception& e) {
    // Some errors (a full disk) roll the transaction back by themselves.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw PrefsError("cannot write " + path.string() + ": " + e.what());
  }
}

}  // namespace engine
