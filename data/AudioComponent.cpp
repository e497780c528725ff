#include "data/AudioComponent.h"

#include "data/GameData.h"

namespace Pellar::Drumo::Component {

using Pellar_Tavlin::Data::GameData;

void AudioComponent::Fields(engine::FieldTable<AudioComponent>& t) {
  t.Ref("audioSource", &AudioComponent::audioSource);
  t.Field("timeNextPlayWait", &AudioComponent::timeNextPlayWait, 0.25f);
}

void AudioComponent::Awake() { waitTime = engine::WaitForSeconds(timeNextPlayWait); }

void AudioComponent::OnDisable() {
  soundCurrent.reset();
  isLoop = false;
  if (waitRoutine.IsValid()) StopCoroutine(waitRoutine);
  waitRoutine = {};
}

engine::Coroutine AudioComponent::WaitRelease(engine::WaitForSeconds wait) {
  engine::Ref<AudioComponent> self(this);
  co_await wait;
  if (AudioComponent* me = self.get()) me->Reset();
}

void AudioComponent::PlaySound(const Sound* sound) {
  if (!sound || !sound->audioClip || !gameObject()->activeInHierarchy()) return;
  if (soundCurrent && soundCurrent->audioClip == sound->audioClip) {
    isLoop = true;
  } else {
    isLoop = false;
    soundCurrent = *sound;
  }
  const bool repeat = isLoop;
  if (!waitTime) waitTime = engine::WaitForSeconds(timeNextPlayWait);
  waitRoutine = StartCoroutine(WaitRelease(*waitTime));
  if (!repeat && GameData::AudioStatus())
    if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(sound->audioClip, sound->volume);
}

void AudioComponent::PlaySoundBackGround(const Sound* sound) {
  if (!sound || !sound->audioClip || !GameData::MusicStatus()) return;
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  source->clip(sound->audioClip);
  source->volume(sound->volume);
  source->loop(true);
  source->Play();
}

void AudioComponent::Reset() {
  soundCurrent.reset();
  isLoop = false;
}

void AudioComponent::Pause() {
  engine::AudioSource* source = audioSource.get();
  if (source && source->isPlaying()) source->Pause();
}

void AudioComponent::Resume() {
  if (engine::AudioSource* source = audioSource.get()) source->UnPause();
}

void AudioComponent::Stop() {
  if (engine::AudioSource* source = audioSource.get()) source->Stop();
}

}  // namespace Pellar::Drumo::Component
