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
  // Called before applying: gives what puts the kind's in-memory state back once the store has
  // been restored after a failed import (null when the kind lives in the store only).
  std::function<std::function<void()>()> hold;
};

class BackupAdapter {
 public:
  using Done = std::function<void(bool ok)>;

  BackupAdapter() = delete;

  // The snapshot kinds the import and export use, in key order; the game's eleven unless replaced.
  static std::vector<BackupSnapshot>& Snapshots();
  // The game's eleven kinds.
  static std::vector<BackupSnapshot> GameSnapshots();

  // The snapshots of the game state now, as the JSON text of their records.
  static std::string GetGameData();
  static std::string GetSkinData();
  static std::string GetDecorData();
  static std::string GetOtherData();
  static std::string GetPetData();
  static std::string GetCardData();
  static std::string GetLoginEventData();
  static std::string GetProfileData();
  static std::string GetRaceEventData();
  static std::string GetRoyalPassEventData();
  static std::string GetHomeCardData();

  // Write one snapshot into the game state. The text is read strictly and checked against the
  // installed game first; false, with a warning and nothing written, when it is refused.
  static bool UpdateGameData(const std::string& text);
  static bool UpdateSkinData(const std::string& text);
  static bool UpdateDecorData(const std::string& text);
  static bool UpdateOtherData(const std::string& text);
  static bool UpdatePetData(const std::string& text);
  static bool UpdateCardData(const std::string& text);
  static bool UpdateLoginEventData(const std::string& text);
  static bool UpdateProfileData(const std::string& text);
  static bool UpdateRaceEventData(const std::string& text);
  static bool UpdateRoyalPassEventData(const std::string& text);
  static bool UpdateHomeCardData(const std::string& text);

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
