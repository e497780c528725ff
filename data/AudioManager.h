// AudioManager: the one sound player of the game. It owns four audio sources (plain effects, guarded
// effects, two music layers) and the sound table, plays effects and picks the menu and gameplay
// music. SettingManager turns the current music on or off from the player's setting.
#pragma once

#include <functional>
#include <optional>

#include "data/Singleton.h"
#include "data/Sound.h"
#include "platform/engine/media/Audio.h"

namespace Pellar_Tavlin::Control {

using Data::AudioResource;
using Data::Sound;

class AudioManager : public Pattern::Singleton<AudioManager> {
 public:
  static void Fields(engine::FieldTable<AudioManager>& t);

  // Scene data. A table left empty takes the game's own sounds; absent sources are made on this
  // object when it awakes.
  AudioResource audioResoures;
  engine::Ref<engine::AudioSource> audioSoure;
  engine::Ref<engine::AudioSource> audioSoureFx;
  engine::Ref<engine::AudioSource> audioSoureMusic;
  engine::Ref<engine::AudioSource> audioSoureMusic1;
  bool isPauseMusic = false;
  float timeWaitCurrent = 0.0f;
  bool canPlay = true;
  // A copy of the guarded effect played last (a copy, so a caller's record may die first).
  std::optional<Sound> soundCurrent;

  // What the menu music needs of decorating and live events; the home and live folders install
  // these at start-up. windowShown: whether the first room's "Window" item has been shown, none when
  // the room has no such item. runningEventSound: the running event's menu music, or nullptr.
  struct MenuMusicSources {
    std::function<std::optional<bool>()> windowShown;
    std::function<const Sound*()> runningEventSound;
  };
  static MenuMusicSources& MenuMusic();

  void Awake() override;
  void Update() override;

  // Plain effect on audioSoure; nothing for an absent sound (or clip) or with effects off.
  void PlayAudio(const Sound* sound);
  void PlayAudio(const Sound& sound) { PlayAudio(&sound); }
  // Guarded effect on audioSoureFx: the first request and one immediate repeat of a clip sound,
  // further repeats wait until half the clip has passed.
  void PlayAudioFx(const Sound* sound);
  void PlayAudioFx(const Sound& sound) { PlayAudioFx(&sound); }

  void PlayAudioButtonClick();
  void PlayAudioButtonClickStartGame();
  void PlayAudioCoinMove();
  void PlayAudioGameWin();
  void PlayAudioGameLose();
  void PlayAudioPinMove();
  void PlayAudioPinStuck();
  void PlayAudioBombBreak();
  void PlayAudioFireSmail();
  void PlayAudioFireBig();
  void PlayAudioNewSkin();
  void PlayAudioUnlockSkin();
  void PlayAudioUpgradeDecor();
  void PlayAudioUnlockDecor();
  void PlayAudioUnlockBox();
  void PlayAudioGetEggpPiece();
  void PlayAudioBuilding();
  void PlayAudioBuildCompleted();
  void PlayAudioRoomBuildCompleted();
  void PlayAudioOpenNewRoom();
  void PlayAudioButtonUpgradePet();

  // Music: sets clip, volume and looping, then starts (or resumes after PauseAudioMusic) only when
  // music is on.
  void PlayAudioBackGround(const Sound* sound);
  void PlayAudioBackGround(const Sound& sound) { PlayAudioBackGround(&sound); }
  void PlayAudioBackGround1(const Sound* sound);
  void PlayAudioBackGround1(const Sound& sound) { PlayAudioBackGround1(&sound); }
  void PlayAudioBackGroundGameMenu();
  void PlayAudioBackGroundGamePlay();

  void PauseAudioMusic();
  void PauseAudioMusic1();
  void PauseAuido();
  void PauseAuidoFx();
  void PlayMusic();
  void PauseMusic();

 private:
  void PlayBackGroundOn(engine::AudioSource* source, const Sound* sound);
  engine::Ref<engine::AudioSource> EnsureSource(engine::Ref<engine::AudioSource>& slot);
};

class SettingManager : public Pattern::Singleton<SettingManager> {
 public:
  void UpdateSetting();
  void SetupMuzic();
  // Effects read the audio switch at every play and vibration its own switch: nothing to apply.
  void SetupAudio() {}
  void SetupVibrate() {}
};

}  // namespace Pellar_Tavlin::Control
