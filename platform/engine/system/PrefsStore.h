// Storage backends of the prefs store: whatever holds the key-value pairs between runs.
// PlayerPrefs keeps the live values in memory and hands each frame's changes to one of these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Levels handed to the prefs log hook.
namespace PrefsLogLevel {
inline constexpr int Info = 0;
inline constexpr int Warning = 1;
inline constexpr int Error = 2;
}  // namespace PrefsLogLevel

// Sends a message to the hook set with PlayerPrefs::SetLogHook (stderr by default).
void PrefsLog(int level, const std::string& message);

// The three kinds a key can hold; the number is what the database stores.
enum class PrefKind : int32_t { Int = 0, Float = 1, String = 2 };

// One stored value; the variant index matches PrefKind.
using PrefValue = std::variant<int32_t, float, std::string>;
using PrefsMap = std::unordered_map<std::string, PrefValue>;

inline PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

// One key's change: a new value, or no value for a delete.
struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;
};

// Everything that changed since the last commit. clearAll empties the store before the changes apply.
struct PrefsBatch {
  bool clearAll = false;
  std::vector<PrefChange> changes;

  bool Empty() const { return !clearAll && changes.empty(); }
};

// Thrown by backends; PlayerPrefs catches it so game code never sees it.
class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  // Every stored pair. Throws PrefsError when the store cannot be read.
  virtual PrefsMap LoadAll() = 0;
  // Applies the whole batch or nothing. Throws PrefsError on failure.
  virtual void Write(const PrefsBatch& batch) = 0;
  // After a LoadAll: why no write can work although the values could be read (a store in a folder
  // that cannot be written), or empty when writes may work.
  virtual std::string WriteProblem() const { return {}; }
};

// Keeps the pairs in a shared Storage, so a test can close the store, look at what was written,
// reopen it, or make writes fail as a full disk would.
class MemoryPrefsBackend : public PrefsBackend {
 public:
  struct Storage {
    PrefsMap values;
    bool failWrites = false;
    int32_t writes = 0;  // batches applied
  };

  MemoryPrefsBackend();
  explicit MemoryPrefsBackend(std::shared_ptr<Storage> storage);

  PrefsMap LoadAll() override;
  void Write(const PrefsBatch& batch) override;
  const std::shared_ptr<Storage>& GetStorage() const { return storage; }

 private:
  std::shared_ptr<Storage> storage;
};

// One SQLite file in WAL mode (synchronous NORMAL), one row per key. The file opens on the first
// LoadAll or Write; anything at the path that is not a readable prefs database (damaged or foreign
// data, a folder, a pipe, a link to nothing) is renamed aside and a fresh store started, so the
// player's old data is never deleted. A new file is made readable by its user only (0600). A store
// that can be read but not written (its folder is read-only) is read, and WriteProblem says why.
class SqlitePrefsBackend : public PrefsBackend {
 public:
  explicit SqlitePrefsBackend(std::filesystem::path path);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  PrefsMap LoadAll() override;
  void Write(const PrefsBatch& batch) override;
  std::string WriteProblem() const override;

  const std::filesystem::path& Path() const { return path; }
  // Where a broken file was moved on open, if it was.
  const std::optional<std::filesystem::path>& MovedAside() const { return movedAside; }

 private:
  struct OpenResult;
  OpenResult TryOpen(PrefsMap& values, bool readOnly);
  void MoveAside(const std::string& reason);
  // Why what is at the path is no file SQLite should open, or empty (a file, a live link to one, or nothing).
  std::string OddEntry() const;
  // Creates the file empty with mode 0600 when nothing is there; throws PrefsError when it cannot.
  void CreateIfAbsent();
  void CloseDb();

  std::filesystem::path path;
  std::optional<std::filesystem::path> movedAside;
  std::string readOnlyReason;  // set when the store opened for reading only
  sqlite3* db = nullptr;
  sqlite3_stmt* upsertStmt = nullptr;
  sqlite3_stmt* deleteStmt = nullptr;
  sqlite3_stmt* beginStmt = nullptr;
  sqlite3_stmt* commitStmt = nullptr;
  sqlite3_stmt* clearStmt = nullptr;
};

}  // namespace engine
