/*
 * Places an object at its start in Awake, then sends it off with one tween in Start, which
 * measures the distance from that place.
 */
#include "pieces/MoveBar.h"

#include "platform/tweens/Shortcuts.h"

void MoveBar::Fields(engine::FieldTable<MoveBar>& t) {
  t.Field("go", &MoveBar::go)
      .Field("startPoint", &MoveBar::startPoint)
      .Field("endPoint", &MoveBar::endPoint)
      .Field("speed", &MoveBar::speed, 1.0f)
      .Field("isLoop", &MoveBar::isLoop)
      .Field("ease", &MoveBar::ease, tweens::Ease::InBack)
      .Field("type", &MoveBar::type, tweens::LoopType::Yoyo);
}

void MoveBar::Awake() {
  if (go && startPoint) go->transform()->position(startPoint->transform()->position());
}

void MoveBar::Start() {
  if (!go || !endPoint) return;
  engine::Transform* moved = go->transform();
  const engine::Vector3 to = endPoint->transform()->position();
  const float distance = (to - moved->position()).magnitude();
  // 6 units at speed 2 take 3 s; when looping, that is the time of one pass, and -1 repeats it
  // without end.
  const float duration = speed > 0.0f ? distance / speed : 0.0f;
  tweens::Tweener run = tweens::DOMove(moved, to, duration).SetEase(ease);
  if (isLoop) run.SetLoops(-1, type);
}
