// Sound: a clip with its play volume, the record every feature hands to the audio manager; and
// AudioResource, the game's table of named sounds (settings data).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/media/Audio.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

struct Sound {
  std::shared_ptr<engine::AudioClip> audioClip;
  float volume = 1.0f;

  static void Fields(engine::FieldTable<Sound>& t);
};

class AudioResource {
 public:
  using Sound = Data::Sound;

  Sound audioButtonClick;
  Sound audioButtonClickStartGame;
  Sound audioCoinMove;
  Sound audioBGGameMenu;
  Sound audioBGGameMenuDecor;
  Sound audioBGGamePlay;
  Sound audioBGGamePlay1;
  Sound audioBGGamePlayXMas;
  Sound audioBGGameIntro;
  Sound audioBGGamePlayMission;
  Sound audioGameWin;
  Sound audioGameLose;
  Sound audioPinMove;
  Sound audioPinStuck;
  Sound audioBombBreak;
  Sound audioFireSmail;
  Sound audioFireBig;
  Sound audioUpgradeDecor;
  Sound audioUnlockDecor;
  Sound audioNewSkin;
  Sound audioUnlockSkin;
  Sound audioUnlockBox;
  Sound audioGetEggPiece;
  Sound audioBuilding;
  Sound audioBuildCompleted;
  Sound audioRoomBuildCompleted;
  Sound audioOpenNewRoom;
  Sound audioButtonUpgradePet;

  static void Fields(engine::FieldTable<AudioResource>& t);

  // The table's field names in order; each is also the name of the game's own sound for it
  // (assets/sounds/<field>.json).
  static const std::vector<std::string>& EntryNames();
  Sound* Entry(const std::string& name);
  // True when no entry has a clip (a table nobody filled in).
  bool Empty() const;
  // Gives every entry without a clip the game sound of its name, when that sound can be found.
  void FillFromGameSounds();
};

// A sound by name: the clip table first, then the registry's "sound" assets.
std::shared_ptr<engine::AudioClip> FindGameSound(const std::string& name);

}  // namespace Pellar_Tavlin::Data
