/*
 * Keeps one process-wide preference store: a cache in memory that answers reads, plus a set of
 * changed keys and a clear flag that a commit turns into one batch for the backend. Setters and
 * deletes touch just the cache and these marks, and CommitLocked drops the marks once the backend
 * has taken the batch. Opening or closing a store first commits to the old backend, then replaces
 * the cache, marks and problem text. One recursive mutex guards this state; helpers ending in
 * Locked expect the caller to hold it.
 */
#include "platform/engine/system/PlayerPrefs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// Cache = what the backend holds plus the pending changes (dirty keys, clearAll).
struct State {
  // Recursive so a log hook that reads a pref while a commit reports does not deadlock.
  std::recursive_mutex mutex;
  std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
  PrefsMap cache;
  // Holds keys only; the value is looked up in the cache at commit time. A dirty key with no cache
  // entry stands for a deletion.
  std::unordered_set<std::string> dirty;
  bool clearAll = false;
  bool failing = false;  // inside a streak of failed commits
  std::string saveProblem;  // why the open store cannot save, empty when it can
  bool opening = false;     // a backend is loading; its log reports may call back in
  PlayerPrefs::LogHook hook;
};

// A function-local static is built on first use, so the store also works when called from another
// file's static initializer.
State& GetState() {
  static State state;
  return state;
}

void DefaultLog(int level, const std::string& message) {
  const char* tag = level >= PrefsLogLevel::Error ? "error" : level == PrefsLogLevel::Warning ? "warning" : "info";
  std::fprintf(stderr, "%s: %s\n", tag, message.c_str());
}

template <typename T>
void Set(const std::string& key, T value) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  // The variant compares kind before value, so int 1 over float 1.0 counts as a change. NaN is
  // unequal to itself and is marked dirty on each call.
  PrefValue next(std::move(value));
  // Writing the value a key already holds changes nothing to commit.
  if (const auto it = s.cache.find(key); it != s.cache.end() && it->second == next) return;
  s.cache.insert_or_assign(key, std::move(next));
  s.dirty.insert(key);
}

template <typename T>
T Get(const std::string& key, T defaultValue) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  const auto it = s.cache.find(key);
  if (it == s.cache.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

bool CommitLocked(State& s) {
  if (!s.clearAll && s.dirty.empty()) return true;
  // Changes made while a store opens wait for it, rather than going to the store being replaced.
  if (s.opening) return false;
  PrefsBatch batch;
  batch.clearAll = s.clearAll;
  batch.changes.reserve(s.dirty.size());
  for (const std::string& key : s.dirty) {
    const auto it = s.cache.find(key);
    // SetInt("a", 1) followed by DeleteKey("a") leaves "a" dirty but uncached, so it goes out as
    // nullopt and the backend erases it.
    batch.changes.push_back({key, it == s.cache.end() ? std::nullopt : std::optional<PrefValue>(it->second)});
  }
  std::string error;
  try {
    s.backend->Write(batch);
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  if (!error.empty()) {
    if (!s.failing)
      PrefsLog(PrefsLogLevel::Warning, "prefs store: commit failed, " + std::to_string(batch.changes.size()) +
                                           " changes kept for the next one: " + error);
    s.failing = true;
    return false;
  }
  // The marks go only after Write has returned. A failed batch is therefore rebuilt from the cache
  // next time, with any newer values in place of the old ones.
  s.dirty.clear();
  s.clearAll = false;
  if (s.failing) PrefsLog(PrefsLogLevel::Info, "prefs store: commits work again");
  s.failing = false;
  return true;
}

// Writes a log hook made while a backend loaded are newer than what the backend holds.
void KeepWritesMadeDuringLoad(const State& s, PrefsMap& loaded) {
  // Clear first, then the keys, in the order a backend applies a batch. With {a=1, b=2} loaded, a
  // hook that called DeleteAll and then set b=5 leaves {b=5}. The marks stay set, so the next
  // commit carries these writes to the new backend.
  if (s.clearAll) loaded.clear();
  for (const std::string& key : s.dirty) {
    const auto it = s.cache.find(key);
    if (it != s.cache.end()) loaded.insert_or_assign(key, it->second);
    else loaded.erase(key);
  }
}

// Commits, then leaves an empty in-memory store behind.
void CloseLocked(State& s) {
  if (!CommitLocked(s))
    PrefsLog(PrefsLogLevel::Warning,
             "prefs store: closing with " + std::to_string(s.dirty.size()) + " changes that could not be saved");
  // Pending changes are dropped even if the commit failed; marks left here would be written into
  // whichever store opens next.
  s.backend = std::make_unique<MemoryPrefsBackend>();
  s.cache.clear();
  s.dirty.clear();
  s.clearAll = false;
  s.failing = false;
  s.saveProblem.clear();
}

}  // namespace

void PrefsLog(int level, const std::string& message) {
  State& s = GetState();
  PlayerPrefs::LogHook hook;
  {
    // Copying the hook lets it call SetLogHook without destroying the function that is running.
    // Callers may still hold the mutex while the hook runs, which is why the lock must be
    // recursive.
    std::lock_guard lock(s.mutex);
    hook = s.hook;
  }
  if (hook)
    hook(level, message);
  else
    DefaultLog(level, message);
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.cache.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  // A key missing from the cache is missing from the backend too: nothing to record.
  if (s.cache.erase(key) != 0) s.dirty.insert(key);
}

void PlayerPrefs::DeleteAll() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.cache.clear();
  // The clear covers earlier changes. Keys set afterwards become dirty again and are written after
  // it.
  s.dirty.clear();
  s.clearAll = true;
}

void PlayerPrefs::Save() { Commit(); }

PrefsMap PlayerPrefs::Snapshot() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.cache;
}

void PlayerPrefs::Restore(const PrefsMap& values) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  for (auto it = s.cache.begin(); it != s.cache.end();) {
    if (values.count(it->first)) {
      ++it;
      continue;
    }
    // Mark the key before erasing, since the erase destroys the string it refers to.
    s.dirty.insert(it->first);
    it = s.cache.erase(it);
  }
  for (const auto& [key, value] : values) {
    // With a cache of {a=1, b=2} and a snapshot of {a=1, c=3}, b is removed, c is added and a
    // stays unmarked.
    if (const auto it = s.cache.find(key); it != s.cache.end() && it->second == value) continue;
    s.cache.insert_or_assign(key, value);
    s.dirty.insert(key);
  }
}

bool PlayerPrefs::Commit() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return CommitLocked(s);
}

bool PlayerPrefs::Open(std::unique_ptr<PrefsBackend> backend) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  CloseLocked(s);
  // A null backend still closes the old store and leaves the empty in-memory one running.
  if (!backend) return false;
  std::string error;
  // A scope guard, so the flag is also reset when LoadAll throws; left set, it would make
  // CommitLocked refuse every later change.
  struct Opening {
    State& s;
    explicit Opening(State& state) : s(state) { s.opening = true; }
    ~Opening() { s.opening = false; }
  };
  try {
    PrefsMap loaded;
    {
      Opening opening(s);
      loaded = backend->LoadAll();
    }
    KeepWritesMadeDuringLoad(s, loaded);
    s.cache = std::move(loaded);
    // Ask after LoadAll, which is where the SQLite backend finds out whether it can write, and
    // before the pointer is moved away.
    s.saveProblem = backend->WriteProblem();
    s.backend = std::move(backend);
    if (s.saveProblem.empty()) return true;
    PrefsLog(PrefsLogLevel::Warning, "prefs store: " + s.saveProblem + "; progress will not be saved");
    return false;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  // The state is settled before the report, so a hook that reads the store sees it as it stays.
  PrefsMap kept;
  KeepWritesMadeDuringLoad(s, kept);
  s.cache = std::move(kept);
  s.saveProblem = error;
  PrefsLog(PrefsLogLevel::Warning, "prefs store: " + error + "; running in memory, nothing will be saved");
  return false;
}

bool PlayerPrefs::OpenFile(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    CreatePrivateFolders(folder, ec);
    if (ec) {
      const std::string why = "cannot create " + folder.string() + ": " + ec.message();
      State& s = GetState();
      std::lock_guard lock(s.mutex);
      // Closing clears saveProblem, so the reason must be set afterwards.
      CloseLocked(s);
      s.saveProblem = why;
      PrefsLog(PrefsLogLevel::Warning, "prefs store: " + why + "; running in memory, nothing will be saved");
      return false;
    }
  }
  return Open(std::make_unique<SqlitePrefsBackend>(path));
}

std::string PlayerPrefs::SaveProblem() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  return s.saveProblem;
}

void CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& ec) {
  ec.clear();
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return;
  // Looking up a missing folder can itself set ec, which is no failure here.
  ec.clear();
  // Parents first; each folder made here is for its user only.
  const std::filesystem::path parent = folder.parent_path();
  // The root is its own parent, so this comparison ends the recursion.
  if (!parent.empty() && parent != folder) {
    CreatePrivateFolders(parent, ec);
    if (ec) return;
  }
  // EEXIST is accepted because another process may have made the folder since the check; the test
  // below still rejects a plain file of that name.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    ec = std::error_code(errno, std::generic_category());
    return;
  }
  if (!std::filesystem::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
}

void PlayerPrefs::UseInMemory() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  CloseLocked(s);
}

// Later calls still work, but on a store that lives in memory only.
void PlayerPrefs::Close() { UseInMemory(); }

void PlayerPrefs::SetLogHook(LogHook hook) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.hook = std::move(hook);
}

void PlayerPrefs::ResetForTests() { UseInMemory(); }

}  // namespace engine
