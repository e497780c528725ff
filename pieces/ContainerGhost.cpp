/*
 * Runs a door with latches, a ghost and the player's escape. Accepted balls fly to the first latch
 * still shown, while the progress calls unlock latches 0 and 1 and move the ghost on. Correct
 * unlocks latch 2, then opens the door after a delay and sends the player through it; OnBallWrong
 * hands the loss to the ghost.
 */
#include "pieces/ContainerGhost.h"

#include "data/Constant.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tweens/Shortcuts.h"

using pieces::Show;
using engine::SceneObject;
using engine::Vector3;

namespace {

void DrawAt(const engine::Ref<SceneObject>& obj, int order) {
  if (SceneObject* o = obj.get())
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

}  // namespace

void ContainerGhost::Fields(engine::FieldTable<ContainerGhost>& t) {
  t.Inherit<Container>()
      .Field("openDoor", &ContainerGhost::openDoor)
      .Field("closeDoor", &ContainerGhost::closeDoor)
      .Field("ListDoorLatch", &ContainerGhost::ListDoorLatch)
      .Field("ghost", &ContainerGhost::ghost)
      .Field("soundUnlockKey", &ContainerGhost::soundUnlockKey)
      .Field("soundUnlockDoor", &ContainerGhost::soundUnlockDoor);
}

void ContainerGhost::Start() {
  Show(openDoor, false);
  Show(closeDoor, true);
  if (GhostInProgress* g = ghost.get()) g->Init();
  for (const auto& ref : ListDoorLatch)
    if (DoorLatch* latch = ref.get()) latch->Init();
}

// Null for an index past the list or for an empty entry, so callers skip a latch the level doesn't
// have.
DoorLatch* ContainerGhost::Latch(std::size_t index) const {
  return index < ListDoorLatch.size() ? ListDoorLatch[index].get() : nullptr;
}

void ContainerGhost::GotoProgress2() {
  if (DoorLatch* latch = Latch(0)) latch->Unlock(soundUnlockKey);
  if (GhostInProgress* g = ghost.get()) g->GotoProgress2();
}

void ContainerGhost::GotoProgress3() {
  if (DoorLatch* latch = Latch(1)) latch->Unlock(soundUnlockKey);
  if (GhostInProgress* g = ghost.get()) g->GotoProgress3();
}

void ContainerGhost::OnTriggerEnterCheckEvent(SceneObject* go) {
  if (!pieces::OnLayer(go, Pellar_Tavlin::Common::Constant::LAYER_BALL)) return;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  if (!ball || ball->type != ballType || ball->isComplete) return;
  // A latch being unlocked is still shown, so a key that comes meanwhile goes there too.
  DoorLatch* free = nullptr;
  // List order decides: if latch 0 is hidden and 1 and 2 are shown, the ball flies to 1.
  for (const auto& ref : ListDoorLatch) {
    DoorLatch* latch = ref.get();
    if (latch && latch->gameObject()->activeSelf()) {
      free = latch;
      break;
    }
  }
  if (!free) return;
  engine::Ref<Ball> key(ball);
  tweens::DOMove(ball->transform(), free->PosLock(), kKeyFlight).OnComplete([key] {
    Ball* k = key.get();
    if (!k) return;
    k->BallComplete();
    // The ref is read again because completing the ball may have destroyed it.
    if (Ball* still = key.get()) still->gameObject()->SetActive(false);
  });
}

void ContainerGhost::Correct() {
  if (DoorLatch* latch = Latch(2)) latch->Unlock(soundUnlockDoor);
  engine::Ref<ContainerGhost> self(this);
  // The delay leaves the last latch time to unlock before the doors are swapped. It runs on this
  // container, so disabling the container drops the opening.
  After(kDoorOpen, [self] {
    if (ContainerGhost* me = self.get()) me->OpenDoor();
  });
}

void ContainerGhost::OpenDoor() {
  Show(closeDoor, false);
  Show(openDoor, true);
  DrawAt(openDoor, kDoorOrder);
  PlayerController* runner = LevelPlayer();
  // Without an active player the door just stays open, since only the end of the run closes it.
  if (!runner) return;
  runner->RunEscapeGhost();
  engine::Transform* at = runner->transform();
  at->position(at->position() + Vector3(kEscapeStep, 0.0f, 0.0f));
  const SceneObject* door = closeDoor.get();
  // The closed door is hidden by now but still marks where the run ends; without one, the
  // container's own position is used.
  const Vector3 end = (door ? door->transform()->position() : transform()->position()) + kEscapeEnd;
  engine::Ref<ContainerGhost> self(this);
  tweens::DOMove(at, end, kEscapeRun).OnComplete([self] {
    ContainerGhost* me = self.get();
    if (!me) return;
    Show(me->closeDoor, true);
    DrawAt(me->closeDoor, kDoorOrder);
    Show(me->openDoor, false);
  });
}

// The ghost alone plays the loss; the container's own wrong step isn't run.
void ContainerGhost::OnBallWrong() {
  if (GhostInProgress* g = ghost.get()) g->GotoLose();
}
