/*
 * Carries the player's progress to and from the online backend by walking one table of snapshot
 * kinds. An export gathers a text for each kind and sends them in one map. An import fetches such
 * a map and hands it to ApplyUserData, which makes separate passes to check the texts, hold the
 * in-memory state and apply. Both requests report back through the caller's onDone.
 */
#include "data/BackupAdapter.h"

#include <exception>

#include "data/GameData.h"
#include "platform/clients/OnlineBackendClient.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

std::vector<BackupSnapshot>& BackupAdapter::Snapshots() {
  // Built on the first call and returned by reference afterwards, so a replaced entry affects
  // exports and imports alike.
  static std::vector<BackupSnapshot> snapshots = GameSnapshots();
  return snapshots;
}

void BackupAdapter::UpdateUserInternalData(Done onDone) {
  std::map<std::string, std::string> data;
  for (const BackupSnapshot& s : Snapshots()) data[s.key] = s.take ? s.take() : std::string();
  clients::OnlineBackendClient::Instance().UpdateUserData(
      std::move(data),
      [onDone] {
        engine::Log::Info("Successfully updated user data");
        if (onDone) onDone(true);
      },
      [onDone](const clients::BackendError& error) {
        // Offline or signed out is a normal outcome here, not a fault of the game.
        engine::Log::Warning("Got error updating user data: " + error.GenerateErrorReport());
        if (onDone) onDone(false);
      });
}

void BackupAdapter::GetUserInternalData(Done onDone) {
  clients::OnlineBackendClient::Instance().GetUserData(
      [onDone](const std::map<std::string, std::string>& data) {
        engine::Log::Info("Got user data susscees ");
        const bool ok = ApplyUserData(data);
        if (onDone) onDone(ok);
      },
      [onDone](const clients::BackendError& error) {
        engine::Log::Warning("Got error retrieving user data: " + error.GenerateErrorReport());
        if (onDone) onDone(false);
      });
}

bool BackupAdapter::ApplyUserData(const std::map<std::string, std::string>& data) {
  // The text comes from outside: all of it is checked before the first write.
  for (const BackupSnapshot& s : Snapshots()) {
    const auto it = data.find(s.key);
    // A kind missing from the backup is no reason to refuse the rest.
    if (it == data.end()) continue;
    const std::string why = s.check ? s.check(it->second) : std::string();
    if (!why.empty()) {
      engine::Log::Warning("The backup is refused: " + s.key + ": " + why);
      return false;
    }
  }
  const engine::PrefsMap before = engine::PlayerPrefs::Snapshot();
  std::vector<std::function<void()>> putBack;
  // Held before the first write, while the in-memory state is still the one to go back to.
  for (const BackupSnapshot& s : Snapshots())
    if (s.hold && data.count(s.key))
      if (auto restore = s.hold()) putBack.push_back(std::move(restore));
  try {
    for (const BackupSnapshot& s : Snapshots()) {
      const auto it = data.find(s.key);
      if (it == data.end()) {
        engine::Log::Info(s.missingLog);
        continue;
      }
      if (s.apply) s.apply(it->second);
    }
    // Inside the try, so a throw here also undoes the applied snapshots.
    GameData::IsCheckRoomLevel(false);
  } catch (const std::exception& e) {
    // The store goes back first, because the held restores expect it to be restored already.
    engine::PlayerPrefs::Restore(before);
    for (const auto& restore : putBack) restore();
    engine::Log::Error(std::string("The backup could not be applied, the progress is as it was: ") + e.what());
    return false;
  }
  return true;
}

}  // namespace Pellar_Tavlin::Data
