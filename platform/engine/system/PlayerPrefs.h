// The game's key-value preference store: per text key one int, float or string, as a phone keeps them.
// Writes land in memory at once and reach the backend on Commit (each frame, on pause, quit and Save).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "platform/engine/system/PrefsStore.h"

namespace engine {

// Creates folder and any missing parents with mode 0700; ec is set when it cannot.
void CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& ec);

class PlayerPrefs {
 public:
  using LogHook = std::function<void(int level, const std::string& message)>;

  PlayerPrefs() = delete;

  // A Get of a key holding another kind reads the default, as the phone store does.
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Commits now.
  static void Save();

  // Every value the store holds now, pending changes included.
  static PrefsMap Snapshot();
  // Puts back exactly the values of a snapshot: keys made since are removed, changed ones restored.
  // The next commit writes the difference.
  static void Restore(const PrefsMap& values);

  // Writes every change since the last commit in one batch. On failure the changes stay pending for
  // the next commit and a warning is logged once until a commit works again. Never throws.
  static bool Commit();

  // Commits and closes the current store, then loads the new backend. If it cannot be loaded, a
  // warning is logged, the store runs in memory and false is returned; if it loads but cannot be
  // written, its values are kept, a warning is logged and false is returned. Values written before
  // an Open belong to the store that was open then.
  static bool Open(std::unique_ptr<PrefsBackend> backend);
  // Opens a SQLite file, creating its folder (for its user only) if needed.
  static bool OpenFile(const std::filesystem::path& path);
  // Why the open store cannot save anything (it runs in memory, or reads a store it cannot write),
  // or empty when it can. The game tells the player; failures of single commits are not counted.
  static std::string SaveProblem();
  // Commits and closes the current store and continues on a fresh in-memory one.
  static void UseInMemory();
  // Same as UseInMemory; the name for shutting down.
  static void Close();

  // level is one of PrefsLogLevel; an empty hook restores the default (stderr).
  static void SetLogHook(LogHook hook);

  // Closes whatever is open and starts a fresh in-memory store. The log hook is kept.
  static void ResetForTests();
};

}  // namespace engine
