#include "pieces/ContainerGhost.h"

#include "data/AudioManager.h"

void ContainerGhost::Fields(engine::FieldTable<ContainerGhost>& t) {
  t.Inherit<Container>()
      .Field("ListDoorLatch", &ContainerGhost::ListDoorLatch)
      .Field("soundUnlockKey", &ContainerGhost::soundUnlockKey);
}

void ContainerGhost::Unlock(std::size_t index) {
  if (index >= ListDoorLatch.size() || !ListDoorLatch[index]) return;
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(&soundUnlockKey);
  engine::Ref<engine::SceneObject> latch = ListDoorLatch[index];
  After(kLatchHide, [latch] {
    if (engine::SceneObject* l = latch.get()) l->SetActive(false);
  });
}
