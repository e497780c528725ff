// ContainerGhost: the locked door of a three-stage classic level. Each stage the player completes
// unlocks one of its latches (the level map calls GotoProgress2 and GotoProgress3); an unlocked latch
// disappears shortly after, so the next key goes to the next latch.
#pragma once

#include <vector>

#include "pieces/Container.h"

class ContainerGhost : public Container {
 public:
  // Seconds an unlocked latch stays in sight.
  static constexpr float kLatchHide = 0.9f;

  std::vector<engine::Ref<engine::SceneObject>> ListDoorLatch;  // three, in unlocking order
  Sound soundUnlockKey;

  static void Fields(engine::FieldTable<ContainerGhost>& t);

  // Unlock the first / second latch; a missing latch is skipped.
  void GotoProgress2() { Unlock(0); }
  void GotoProgress3() { Unlock(1); }

 private:
  void Unlock(std::size_t index);
};
