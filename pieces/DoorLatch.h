// DoorLatch: one latch of the ghost's door. It shows closed until it is unlocked; then the key turns
// in it, it opens, and a moment later it disappears, which is how the next key finds the next latch.
#pragma once

#include "data/Sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class DoorLatch : public engine::Behaviour {
 public:
  // The key stays turned in the latch this long, then the open latch shows this long before the
  // latch disappears.
  static constexpr float kKeyTurn = 0.5f;
  static constexpr float kOpenShown = 0.4f;

  engine::Ref<engine::SceneObject> LockClose;  // the closed latch
  engine::Ref<engine::SceneObject> LockSpoon;  // the key in the latch
  engine::Ref<engine::SceneObject> LockOpen;   // the open latch

  static void Fields(engine::FieldTable<DoorLatch>& t);

  // Closed: only LockClose shown.
  void Init();
  // Where a key goes into this latch (the key's picture, else the latch itself), in world units.
  engine::Vector3 PosLock() const;
  // Plays soundKey, turns the key, opens, then hides the latch. A hidden latch only plays the sound.
  void Unlock(const Pellar_Tavlin::Data::Sound& soundKey);

 private:
  engine::Coroutine UnlockRoutine();
};
