/*
 * Shows one of three pictures at a time, closed, key or open, and steps through them in a
 * coroutine that ends by hiding the whole latch.
 */
#include "pieces/DoorLatch.h"

#include "data/AudioManager.h"
#include "pieces/ObjectHelpers.h"

using pieces::Show;
using engine::SceneObject;

void DoorLatch::Fields(engine::FieldTable<DoorLatch>& t) {
  t.Field("LockClose", &DoorLatch::LockClose).Field("LockSpoon", &DoorLatch::LockSpoon).Field("LockOpen", &DoorLatch::LockOpen);
}

void DoorLatch::Init() {
  Show(LockClose, true);
  Show(LockOpen, false);
  Show(LockSpoon, false);
}

engine::Vector3 DoorLatch::PosLock() const {
  const SceneObject* key = LockSpoon.get();
  return key ? key->transform()->position() : transform()->position();
}

void DoorLatch::Unlock(const Pellar_Tavlin::Data::Sound& soundKey) {
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(&soundKey);
  // A coroutine cannot be started on an inactive object, so a hidden latch stops here.
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(UnlockRoutine());
}

engine::Coroutine DoorLatch::UnlockRoutine() {
  engine::Ref<DoorLatch> self(this);
  Show(LockClose, false);
  Show(LockSpoon, true);
  co_await engine::WaitForSeconds(kKeyTurn);
  // The latch may be destroyed during a wait, so self is tested after each one. The waits of 0.5
  // and 0.4 seconds hide it 0.9 seconds after the start.
  if (!self) co_return;
  Show(LockSpoon, false);
  Show(LockOpen, true);
  co_await engine::WaitForSeconds(kOpenShown);
  if (DoorLatch* me = self.get()) me->gameObject()->SetActive(false);
}
