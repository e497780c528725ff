// CoinFxMove: the flight of coins from a level's container to the half of the backdrop being
// finished: a particle burst steered toward TargetCoin, and a chime as the coins land.
#pragma once

#include "data/Sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/ParticleSystem.h"

class CoinFxMove : public engine::Behaviour {
 public:
  static constexpr float kSoundDelay = 1.4f;

  engine::Ref<engine::ParticleSystem> coinfly;
  engine::Ref<engine::SceneObject> TargetCoin;
  Pellar_Tavlin::Data::Sound soundFx;

  static void Fields(engine::FieldTable<CoinFxMove>& t);

  // The coins start hidden.
  void Awake() override;
  // Places the target and the burst, plays it, and the chime kSoundDelay later.
  void MoveCoinToBGProgress(engine::Vector3 PosStart, engine::Vector3 PosTarget);

 private:
  engine::Coroutine SoundLater();
};
