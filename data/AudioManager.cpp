#include "data/AudioManager.h"

#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/Time.h"

namespace Pellar_Tavlin::Control {

using Data::GameData;

void AudioManager::Fields(engine::FieldTable<AudioManager>& t) {
  t.Field("dontDestroy", &AudioManager::dontDestroy);
  t.Field("audioResoures", &AudioManager::audioResoures);
  t.Ref("audioSoure", &AudioManager::audioSoure);
  t.Ref("audioSoureFx", &AudioManager::audioSoureFx);
  t.Ref("audioSoureMusic", &AudioManager::audioSoureMusic);
  t.Ref("audioSoureMusic1", &AudioManager::audioSoureMusic1);
}

AudioManager::MenuMusicSources& AudioManager::MenuMusic() {
  static MenuMusicSources sources;
  return sources;
}

engine::Ref<engine::AudioSource> AudioManager::EnsureSource(engine::Ref<engine::AudioSource>& slot) {
  if (!slot) {
    engine::AudioSource* made = gameObject()->AddComponent<engine::AudioSource>();
    made->playOnAwake(false);
    slot = made;
  }
  return slot;
}

void AudioManager::Awake() {
  Singleton::Awake();
  if (audioResoures.Empty()) audioResoures.FillFromGameSounds();
  EnsureSource(audioSoure);
  EnsureSource(audioSoureFx);
  EnsureSource(audioSoureMusic);
  EnsureSource(audioSoureMusic1);
}

void AudioManager::Update() {
  if (!soundCurrent || !soundCurrent->audioClip || canPlay) return;
  timeWaitCurrent += engine::Time::deltaTime();
  if (timeWaitCurrent > soundCurrent->audioClip->length() * 0.5f) {
    timeWaitCurrent = 0.0f;
    canPlay = true;
  }
}

void AudioManager::PlayAudio(const Sound* sound) {
  if (!sound || !sound->audioClip || !GameData::AudioStatus()) return;
  if (engine::AudioSource* source = audioSoure.get()) source->PlayOneShot(sound->audioClip, sound->volume);
}

void AudioManager::PlayAudioFx(const Sound* sound) {
  if (!sound || !sound->audioClip || !GameData::AudioStatus()) return;
  engine::AudioSource* source = audioSoureFx.get();
  if (soundCurrent && soundCurrent->audioClip == sound->audioClip) {
    if (!canPlay) return;
    canPlay = false;
  } else {
    canPlay = true;
    soundCurrent = *sound;
  }
  if (source) source->PlayOneShot(sound->audioClip, sound->volume);
}

void AudioManager::PlayAudioButtonClick() { PlayAudio(audioResoures.audioButtonClick); }
void AudioManager::PlayAudioButtonClickStartGame() { PlayAudio(audioResoures.audioButtonClickStartGame); }
void AudioManager::PlayAudioCoinMove() { PlayAudio(audioResoures.audioCoinMove); }
void AudioManager::PlayAudioGameWin() { PlayAudio(audioResoures.audioGameWin); }
void AudioManager::PlayAudioGameLose() { PlayAudio(audioResoures.audioGameLose); }
void AudioManager::PlayAudioPinMove() { PlayAudio(audioResoures.audioPinMove); }
void AudioManager::PlayAudioPinStuck() { PlayAudio(audioResoures.audioPinStuck); }
void AudioManager::PlayAudioBombBreak() { PlayAudioFx(audioResoures.audioBombBreak); }
void AudioManager::PlayAudioFireSmail() { PlayAudioFx(audioResoures.audioFireSmail); }
void AudioManager::PlayAudioFireBig() { PlayAudio(audioResoures.audioFireBig); }
void AudioManager::PlayAudioNewSkin() { PlayAudio(audioResoures.audioNewSkin); }
void AudioManager::PlayAudioUnlockSkin() { PlayAudio(audioResoures.audioUnlockSkin); }
void AudioManager::PlayAudioUpgradeDecor() { PlayAudio(audioResoures.audioUpgradeDecor); }
void AudioManager::PlayAudioUnlockDecor() { PlayAudio(audioResoures.audioUnlockDecor); }
void AudioManager::PlayAudioUnlockBox() { PlayAudio(audioResoures.audioUnlockBox); }
void AudioManager::PlayAudioGetEggpPiece() { PlayAudio(audioResoures.audioGetEggPiece); }
void AudioManager::PlayAudioBuilding() { PlayAudio(audioResoures.audioBuilding); }
void AudioManager::PlayAudioBuildCompleted() { PlayAudio(audioResoures.audioBuildCompleted); }
void AudioManager::PlayAudioRoomBuildCompleted() { PlayAudio(audioResoures.audioRoomBuildCompleted); }
void AudioManager::PlayAudioOpenNewRoom() { PlayAudio(audioResoures.audioOpenNewRoom); }
void AudioManager::PlayAudioButtonUpgradePet() { PlayAudio(audioResoures.audioButtonUpgradePet); }

void AudioManager::PlayBackGroundOn(engine::AudioSource* source, const Sound* sound) {
  if (!source) return;
  if (!sound) {
    engine::Log::Warning("AudioManager: no music to play");
    return;
  }
  source->clip(sound->audioClip);
  source->volume(sound->volume);
  source->loop(true);
  if (!GameData::MusicStatus() || !sound->audioClip) return;
  if (isPauseMusic) source->UnPause();
  else source->Play();
}

void AudioManager::PlayAudioBackGround(const Sound* sound) { PlayBackGroundOn(audioSoureMusic.get(), sound); }
void AudioManager::PlayAudioBackGround1(const Sound* sound) { PlayBackGroundOn(audioSoureMusic1.get(), sound); }

void AudioManager::PlayAudioBackGroundGameMenu() {
  isPauseMusic = false;
  const Sound* choice = &audioResoures.audioBGGameMenu;
  if (GameData::IsShowCutScene()) {
    MenuMusicSources& sources = MenuMusic();
    const std::optional<bool> windowShown = sources.windowShown ? sources.windowShown() : std::nullopt;
    const Sound* eventSound = nullptr;
    if (windowShown.has_value() && !*windowShown) {
      choice = &audioResoures.audioBGGameMenu;
    } else if (sources.runningEventSound && (eventSound = sources.runningEventSound()) != nullptr) {
      choice = eventSound;
    } else {
      choice = &audioResoures.audioBGGameMenuDecor;
    }
  }
  PlayAudioBackGround(choice);
  PauseAudioMusic1();
}

void AudioManager::PlayAudioBackGroundGamePlay() {
  if (!GameData::IsPlayNormalGame) {
    PlayAudioBackGround(audioResoures.audioBGGamePlayMission);
  } else if (GameData::IsNewGame() || (GameData::LevelCurrent() == 1 && !GameData::IsShowLevelTutorial())) {
    PlayAudioBackGround(audioResoures.audioBGGameIntro);
  } else {
    PlayAudioBackGround(audioResoures.audioBGGamePlay);
    PlayAudioBackGround1(audioResoures.audioBGGamePlay1);
  }
  isPauseMusic = false;
}

void AudioManager::PauseAudioMusic() {
  isPauseMusic = true;
  if (engine::AudioSource* s = audioSoureMusic.get()) s->Pause();
  if (engine::AudioSource* s = audioSoureMusic1.get()) s->Pause();
}

void AudioManager::PauseAudioMusic1() {
  engine::AudioSource* s = audioSoureMusic1.get();
  if (s && s->isPlaying()) s->clip(nullptr);
}

void AudioManager::PauseAuido() {
  engine::AudioSource* s = audioSoure.get();
  if (s && s->isPlaying()) s->Stop();
}

void AudioManager::PauseAuidoFx() {
  engine::AudioSource* s = audioSoureFx.get();
  if (s && s->isPlaying()) {
    soundCurrent.reset();
    s->Stop();
  }
}

void AudioManager::PlayMusic() {
  engine::AudioSource* s = audioSoureMusic.get();
  if (s && s->clip() && !s->isPlaying()) s->Play();
}

void AudioManager::PauseMusic() {
  engine::AudioSource* s = audioSoureMusic.get();
  if (s && s->isPlaying()) s->Pause();
}

void SettingManager::UpdateSetting() { SetupMuzic(); }

void SettingManager::SetupMuzic() {
  if (GameData::MusicStatus()) AudioManager::Instance()->PlayMusic();
  else AudioManager::Instance()->PauseMusic();
}

}  // namespace Pellar_Tavlin::Control
