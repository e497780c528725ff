/*
 * Moves a physics body between two stop points worked out from a rail sprite, and retires a
 * pointing hand through a flag in GameData. Move flips isBottom and asks PointCurrent for the
 * destination, the same calculation the layout methods use to place the lift. isMove is held from
 * the accepted touch until the tween completes, which is what refuses touches during a trip.
 */
#include "pieces/PinMove.h"

#include "data/GameData.h"
#include "flow/FxManager.h"
#include "platform/tweens/Shortcuts.h"

using Pellar_Tavlin::Data::GameData;

void PinMove::Fields(engine::FieldTable<PinMove>& t) {
  t.Inherit<Pin>()
      .Field("parent", &PinMove::parent)
      .Field("ray", &PinMove::ray)
      .Field("offsetX", &PinMove::offsetX)
      .Field("offsetY", &PinMove::offsetY)
      .Field("isBottom", &PinMove::isBottom)
      .Field("sizeY", &PinMove::sizeY, 3.0f)
      .Field("rotZ", &PinMove::rotZ)
      .Field("sizePin", &PinMove::sizePin, 3.0f)
      .Field("hand", &PinMove::hand);
}

void PinMove::Start() {
  if (GameData::IsPlayNormalGame && !GameData::IsClickPinMove()) {
    if (engine::Rigidbody2D* body = parent.get())
      hand = FxManager::Instance()->CreateHand(body->transform()->position(), false);
  }
}

void PinMove::HideHandForGood() {
  GameData::IsClickPinMove(true);
  if (engine::SceneObject* h = hand.get()) h->SetActive(false);
}

void PinMove::OnDisable() {
  // Disabling a lift that has a hand sets the same flag as touching it, so lifts started later
  // show no hand.
  if (GameData::IsPlayNormalGame && !GameData::IsClickPinMove() && hand) HideHandForGood();
}

engine::Vector3 PinMove::PointCurrent() const {
  const engine::SpriteRenderer* rail = ray.get();
  if (!rail) return transform()->position();
  const engine::Transform* rt = rail->transform();
  // Local bounds leave out the scale, hence the factor. A rail 3 high at scale 1 with offsetY 0.5
  // gives 1.5 - 0.5 = 1 from the centre.
  const float along = rail->localBounds().size().y * 0.5f * rt->localScale().y - offsetY;
  const engine::Vector3 up = isBottom ? rt->up() * -1.0f : rt->up();
  return rt->position() + up * along - rt->right() * offsetX;
}

void PinMove::Move(engine::Vector3 /*newPos*/) {
  if (isMove) return;
  engine::Rigidbody2D* body = parent.get();
  // Tested before isMove is set; otherwise a lift without a body or rail would stay locked, as no
  // tween would release it.
  if (!body || !ray) return;
  isMove = true;
  if (!GameData::IsClickPinMove() && hand) HideHandForGood();
  // The flip comes first because PointCurrent reads isBottom to pick the end.
  isBottom = !isBottom;
  const engine::Vector3 to = PointCurrent();
  // Rail length plays no part: a width of 1 at speed 4 takes 0.25 s on a short or a long rail.
  const float duration = ray->localBounds().size().x / speed;
  engine::Ref<PinMove> self(this);
  tweens::DOMove(body, engine::Vector2(to.x, to.y), duration).OnComplete([self] {
    if (PinMove* me = self.get()) me->isMove = false;
  });
}

void PinMove::UpdateSize() {
  if (engine::SpriteRenderer* rail = ray.get()) {
    const engine::Vector3 drawn = rail->localBounds().size();
    rail->drawMode = engine::SpriteDrawMode::Sliced;
    rail->size = engine::Vector2(drawn.x, sizeY);
  }
  if (engine::SpriteRenderer* pin = SR()) {
    const engine::Vector3 drawn = pin->localBounds().size();
    pin->drawMode = engine::SpriteDrawMode::Sliced;
    pin->size = engine::Vector2(sizePin, drawn.y);
  }
  if (engine::Rigidbody2D* body = parent.get()) body->transform()->localEulerAngles(engine::Vector3(0.0f, 0.0f, rotZ));
  // Comes last because PointCurrent reads the rail bounds that were just resized.
  UpdateModelPosition();
}

void PinMove::UpdateModelPosition() {
  if (engine::Rigidbody2D* body = parent.get()) body->transform()->position(PointCurrent());
}
