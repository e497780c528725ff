/*
 * Ties each sound's name to its field in AudioResource through one table of member pointers. Field
 * registration, the name list, lookup by name, the emptiness test and the filling of missing clips
 * all walk that table, so they agree on names and order. FindGameSound supplies a clip by the same
 * name, first from the clips already known and then through the registered asset loader.
 */
#include "data/Sound.h"

#include <utility>

namespace Pellar_Tavlin::Data {
namespace {

using Member = Sound AudioResource::*;

// A new sound field needs a row here, or it is neither registered, found by name nor filled. The
// table is built on first use and then shared.
const std::vector<std::pair<std::string, Member>>& Entries() {
  static const std::vector<std::pair<std::string, Member>> entries = {
      {"audioButtonClick", &AudioResource::audioButtonClick},
      {"audioButtonClickStartGame", &AudioResource::audioButtonClickStartGame},
      {"audioCoinMove", &AudioResource::audioCoinMove},
      {"audioBGGameMenu", &AudioResource::audioBGGameMenu},
      {"audioBGGameMenuDecor", &AudioResource::audioBGGameMenuDecor},
      {"audioBGGamePlay", &AudioResource::audioBGGamePlay},
      {"audioBGGamePlay1", &AudioResource::audioBGGamePlay1},
      {"audioBGGamePlayXMas", &AudioResource::audioBGGamePlayXMas},
      {"audioBGGameIntro", &AudioResource::audioBGGameIntro},
      {"audioBGGamePlayMission", &AudioResource::audioBGGamePlayMission},
      {"audioGameWin", &AudioResource::audioGameWin},
      {"audioGameLose", &AudioResource::audioGameLose},
      {"audioPinMove", &AudioResource::audioPinMove},
      {"audioPinStuck", &AudioResource::audioPinStuck},
      {"audioBombBreak", &AudioResource::audioBombBreak},
      {"audioFireSmail", &AudioResource::audioFireSmail},
      {"audioFireBig", &AudioResource::audioFireBig},
      {"audioUpgradeDecor", &AudioResource::audioUpgradeDecor},
      {"audioUnlockDecor", &AudioResource::audioUnlockDecor},
      {"audioNewSkin", &AudioResource::audioNewSkin},
      {"audioUnlockSkin", &AudioResource::audioUnlockSkin},
      {"audioUnlockBox", &AudioResource::audioUnlockBox},
      {"audioGetEggPiece", &AudioResource::audioGetEggPiece},
      {"audioBuilding", &AudioResource::audioBuilding},
      {"audioBuildCompleted", &AudioResource::audioBuildCompleted},
      {"audioRoomBuildCompleted", &AudioResource::audioRoomBuildCompleted},
      {"audioOpenNewRoom", &AudioResource::audioOpenNewRoom},
      {"audioButtonUpgradePet", &AudioResource::audioButtonUpgradePet},
  };
  return entries;
}

}  // namespace

void Sound::Fields(engine::FieldTable<Sound>& t) {
  t.Field("audioClip", &Sound::audioClip);
  t.Field("volume", &Sound::volume, 1.0f);
}

void AudioResource::Fields(engine::FieldTable<AudioResource>& t) {
  // The table's name is also the field name under which the scene data is read, so renaming a row
  // changes both.
  for (const auto& [name, member] : Entries()) t.Field(name, member);
}

const std::vector<std::string>& AudioResource::EntryNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& entry : Entries()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

Sound* AudioResource::Entry(const std::string& name) {
  // The match is exact, including case. The pointer leads into this object and is valid only as
  // long as the object lives.
  for (const auto& [entryName, member] : Entries())
    if (entryName == name) return &(this->*member);
  return nullptr;
}

bool AudioResource::Empty() const {
  for (const auto& entry : Entries())
    if ((this->*entry.second).audioClip) return false;
  return true;
}

void AudioResource::FillFromGameSounds() {
  for (const auto& [name, member] : Entries()) {
    Sound& sound = this->*member;
    // A clip that is already set is kept, and the volume is not touched. A sound that cannot be
    // found stays without a clip, so a later call tries it again.
    if (!sound.audioClip) sound.audioClip = FindGameSound(name);
  }
}

std::shared_ptr<engine::AudioClip> FindGameSound(const std::string& name) {
  if (auto known = engine::AudioClips::Find(name)) return known;
  const auto* kind = engine::ComponentRegistry::Shared().FindAssetKind<engine::AudioClip>();
  // Either the asset kind or its load function may be absent; both cases read as no such sound.
  if (!kind || !kind->load) return nullptr;
  try {
    return kind->load(name);
  } catch (const std::exception&) {
    // A loader failure becomes null, so one bad sound does not stop FillFromGameSounds from
    // reaching the rest.
    return nullptr;
  }
}

}  // namespace Pellar_Tavlin::Data
