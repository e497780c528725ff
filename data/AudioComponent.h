// AudioComponent: a sound player owned by one scene object (a piece, a cut scene) with an audio
// source of its own; the same clip asked for again within a short guard time is dropped.
#pragma once

#include <optional>

#include "data/Sound.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/Engine.h"

namespace Pellar::Drumo::Component {

using Pellar_Tavlin::Data::Sound;

class AudioComponent : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<AudioComponent>& t);

  engine::Ref<engine::AudioSource> audioSource;  // scene data
  float timeNextPlayWait = 0.25f;
  bool isLoop = false;
  std::optional<Sound> soundCurrent;
  // Made when the component awakes, from timeNextPlayWait at that moment.
  std::optional<engine::WaitForSeconds> waitTime;
  engine::CoroutineHandle waitRoutine;

  void Awake() override;
  void OnDisable() override;

  // Per-object effect with the repeat guard; ignored for an absent sound or clip, or while the object
  // is inactive in the scene.
  void PlaySound(const Sound* sound);
  void PlaySound(const Sound& sound) { PlaySound(&sound); }
  // Looping music on the object's source, only when music is on.
  void PlaySoundBackGround(const Sound* sound);
  void PlaySoundBackGround(const Sound& sound) { PlaySoundBackGround(&sound); }
  void Reset();
  void Pause();
  void Resume();
  void Stop();

 private:
  engine::Coroutine WaitRelease(engine::WaitForSeconds wait);
};

}  // namespace Pellar::Drumo::Component
