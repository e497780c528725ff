/*
 * Slides a UI element away from its resting position and back with tweens. Awake records the rest
 * position that the other moves are measured from, so it has to run first.
 */
#include "ui/ObjMoveUI.h"

#include "data/GameData.h"
#include "platform/tweens/Tweens.h"

namespace Game_Base::Control {

using Pellar_Tavlin::Data::GameData;

void ObjMoveUI::Fields(engine::FieldTable<ObjMoveUI>& t) {
  t.Field("moveType", &ObjMoveUI::moveType)
      .Field("distane", &ObjMoveUI::distane, 500.0f)
      .Field("time", &ObjMoveUI::time, 0.5f)
      .Field("ease", &ObjMoveUI::ease, tweens::Ease::InBack);
}

engine::RectTransform* ObjMoveUI::Rect() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void ObjMoveUI::Awake() {
  if (engine::RectTransform* r = Rect()) {
    positionDefaut = r->anchoredPosition();
    _known = true;
  }
}

void ObjMoveUI::Move(std::function<void()> actionCompleted) {
  engine::RectTransform* r = Rect();
  if (!r) return;
  // Ends any slide still running, so two tweens never write the position together.
  tweens::DOKill(r);
  GameData::IsUIMoving(true);
  // One axis is replaced and the other stays where it is now. Measuring from rest keeps repeated
  // calls from adding up: rest y = 100 and distance 500 give 600 each time.
  engine::Vector2 target = r->anchoredPosition();
  switch (moveType) {
    case EMoveType::MOVE_UP: target.y = positionDefaut.y + distane; break;
    case EMoveType::MOVE_DOWN: target.y = positionDefaut.y - distane; break;
    case EMoveType::MOVE_LEFT: target.x = positionDefaut.x - distane; break;
    case EMoveType::MOVE_RIGHT: target.x = positionDefaut.x + distane; break;
  }
  tweens::DOAnchorPos(r, target, time).SetEase(ease).OnComplete([done = std::move(actionCompleted)] {
    // Cleared before the callback, so a new Move started there keeps its own flag set.
    GameData::IsUIMoving(false);
    if (done) done();
  });
}

void ObjMoveUI::MoveBack() {
  engine::RectTransform* r = Rect();
  if (!r) return;
  tweens::DOKill(r);
  tweens::DOAnchorPos(r, positionDefaut, time * 0.5f).SetEase(ease);
}

void ObjMoveUI::Defaut() {
  engine::RectTransform* r = Rect();
  // Until Awake has recorded a rest position, there is nowhere to return to.
  if (!r || !_known) return;
  tweens::DOKill(r);
  GameData::IsUIMoving(false);
  r->anchoredPosition(positionDefaut);
}

}  // namespace Game_Base::Control
