// ContainerGhost: the locked door of a three-stage classic level, with a ghost growing beside it.
// Each stage brings a key that flies into the next latch still shown; the level map then unlocks
// that latch (GotoProgress2, GotoProgress3, and Correct for the third), an unlocked latch disappears
// shortly after, and the third opens the door so the character escapes. It counts nothing and shows
// no percentage; its right and wrong looks are the open door and the swollen ghost, and neither
// changes its state.
#pragma once

#include <vector>

#include "pieces/Container.h"
#include "pieces/DoorLatch.h"
#include "pieces/GhostInProgress.h"

class ContainerGhost : public Container {
 public:
  // A key's flight into its latch.
  static constexpr float kKeyFlight = 0.4f;
  // After the last latch is unlocked, the door opens this much later; the character then runs
  // through it for kEscapeRun, ending this far from the closed door's position.
  static constexpr float kDoorOpen = 1.0f;
  static constexpr float kEscapeRun = 1.0f;
  static constexpr float kEscapeStep = 1.0f;
  static inline const engine::Vector3 kEscapeEnd{0.5f, -3.0f, 0.0f};
  // The door's sprites are drawn at this order while it opens and closes.
  static constexpr int kDoorOrder = 8;

  engine::Ref<engine::SceneObject> openDoor, closeDoor;
  std::vector<engine::Ref<DoorLatch>> ListDoorLatch;  // three, in unlocking order
  engine::Ref<GhostInProgress> ghost;
  Sound soundUnlockKey, soundUnlockDoor;

  static void Fields(engine::FieldTable<ContainerGhost>& t);

  // Before the first frame: the door closed, the ghost at its start, every latch closed.
  void Start() override;

  // Unlock the first / second latch and grow the ghost; a missing latch is skipped.
  void GotoProgress2();
  void GotoProgress3();

  // Only a key of ballType that is not yet complete: it flies into the first latch still shown,
  // then is reported complete and hidden. Nothing when every latch is gone.
  void OnTriggerEnterCheckEvent(engine::SceneObject* go) override;
  // Unlocks the third latch, opens the door and lets the character escape through it.
  void Correct() override;
  // The ghost swells.
  void OnBallWrong() override;

 private:
  DoorLatch* Latch(std::size_t index) const;
  void OpenDoor();
};
