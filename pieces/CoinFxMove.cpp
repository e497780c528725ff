/*
 * Starts a coin burst on request and leaves its sound to a coroutine, after moving the target and
 * the burst to their places.
 */
#include "pieces/CoinFxMove.h"

#include "data/AudioManager.h"

void CoinFxMove::Fields(engine::FieldTable<CoinFxMove>& t) {
  t.Field("coinfly", &CoinFxMove::coinfly)
      .Field("TargetCoin", &CoinFxMove::TargetCoin)
      .Field("soundFx", &CoinFxMove::soundFx);
}

void CoinFxMove::Awake() {
  if (engine::ParticleSystem* coins = coinfly.get()) coins->gameObject()->SetActive(false);
}

void CoinFxMove::MoveCoinToBGProgress(engine::Vector3 PosStart, engine::Vector3 PosTarget) {
  if (engine::SceneObject* target = TargetCoin.get()) target->transform()->position(PosTarget);
  if (engine::ParticleSystem* coins = coinfly.get()) {
    coins->transform()->position(PosStart);
    coins->gameObject()->SetActive(true);
    coins->Play();
  }
  // On an object inactive in the scene no coroutine is started, so no chime follows.
  if (gameObject()->activeInHierarchy()) StartCoroutine(SoundLater());
}

engine::Coroutine CoinFxMove::SoundLater() {
  // The component may be destroyed during the 1.4 s wait, so it is reached through the Ref
  // afterwards and not through this.
  engine::Ref<CoinFxMove> self(this);
  co_await engine::WaitForSeconds(kSoundDelay);
  if (CoinFxMove* me = self.get()) Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(&me->soundFx);
}
