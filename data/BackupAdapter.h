// BackupAdapter: copies the player's progress to the online backend as one update of the snapshot
// keys, and brings it back. An import takes nothing on trust: every present snapshot is checked
// before anything is written, any rejected one rejects the whole import, and the snapshots are
// applied together in one frame, the store put back as it was if applying fails.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Pellar_Tavlin::Data {

// One snapshot kind, in the order snapshots are written and read.
struct BackupSnapshot {
  std::string key;         // its key in the per-user data
  std::string missingLog;  // the log line of an import without it
  std::function<std::string()> take;                            // its text from the game state now
  std::function<std::string(const std::string& text)> check;    // why it cannot be applied, "" when it can
  std::function<void(const std::string& text)> apply;           // writes it into the game state
  std::function<void()> reload;  // reads its state back from the store after a failed import
};

class BackupAdapter {
 public:
  using Done = std::function<void(bool ok)>;

  BackupAdapter() = delete;

  // The snapshot kinds, in key order.
  static std::vector<BackupSnapshot>& Snapshots();

  // Export: every snapshot taken now, sent as one update. onDone(true) once the backend confirmed it.
  static void UpdateUserInternalData(Done onDone);
  // Import: the whole per-user data fetched, checked and applied. onDone(false) when the fetch failed
  // or a snapshot was rejected (nothing changed then); onDone(true) after the present ones applied.
  static void GetUserInternalData(Done onDone);

  // Checks and applies a fetched data map as the import does; false (nothing changed) when a snapshot
  // is rejected or applying failed.
  static bool ApplyUserData(const std::map<std::string, std::string>& data);
};

}  // namespace Pellar_Tavlin::Data
