/*
 * Runs a pull as a small state machine over three flags. Move passes a touch through isClick and
 * isMove, tells the ActionClick listeners and starts the slide. The slide ends either in
 * OnMovePinCompleted, which sets isMoved for good, or in OnCollisionPin, whose MoveBack clears
 * isMove on arrival so that the pin can be pulled again. Init has to run first, as it connects the
 * contact relay and stores the rest position.
 */
#include "pieces/PinNormal.h"

#include <cmath>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "flow/FxManager.h"
#include "live/RoyalPassGame.h"
#include "platform/tweens/Shortcuts.h"
#include "ui/SkinPinResources.h"

using engine::Vector3;

void PinNormal::Fields(engine::FieldTable<PinNormal>& t) {
  t.Inherit<Pin>()
      .Field("disMax", &PinNormal::disMax, 20.0f)
      .Field("stickMoveType", &PinNormal::stickMoveType)
      .Field("isBonus", &PinNormal::isBonus)
      .Field("collision", &PinNormal::collision)
      .Field("isMoveBack", &PinNormal::isMoveBack)
      .Field("isClick", &PinNormal::isClick)
      .Field("isMoved", &PinNormal::isMoved)
      .Field("timeNextPlayWait", &PinNormal::timeNextPlayWait, 0.25f);
}

void PinNormal::Awake() { Init(); }

void PinNormal::Init() {
  if (!collision) collision = GetComponentInChildren<Pellar_Tavlin::Component::CollisionComponent>(true);
  if (auto* relay = collision.get())
    relay->actionCollisionEnter2D += engine::Action<const engine::Collision2D&>::Bind(this, &PinNormal::OnCollisionPin);
  else
    engine::Log::Warning("Pin '" + gameObject()->name() + "': no CollisionComponent among its children; it is never blocked");
  // Read once in world space, so a blocked pin returns to this point even if its parent has moved
  // since.
  if (engine::SceneObject* m = model.get()) posDefaut = m->transform()->position();
  waitTime = timeNextPlayWait;
  UpdateSkin();
}

void PinNormal::OnDisable() {
  // A stopped wait never reaches the line that clears isClick, so the flag is cleared here;
  // otherwise the pin would refuse touches after being enabled again.
  coroutine.Stop();
  isClick = false;
}

engine::Coroutine PinNormal::ClickWait() {
  engine::Ref<PinNormal> self(this);
  const float seconds = waitTime;
  co_await engine::WaitForSeconds(seconds);
  if (PinNormal* me = self.get()) me->isClick = false;
}

void PinNormal::Move(Vector3 /*newPos*/) {
  if (isMoved || isClick) return;
  isClick = true;
  coroutine = StartCoroutine(ClickWait());
  // A touch during a slide still starts a new click wait but no second slide.
  if (isMove) return;
  isMove = true;
  engine::Ref<PinNormal> self(this);
  // Both flags are already set, so a listener that calls Move again is turned away.
  ActionClick(this);
  // A listener may have destroyed the pin or its model.
  if (!self || !model) return;
  StartSlide();
}

void PinNormal::StartSlide() {
  engine::Transform* m = model->transform();
  tweens::DOKill(m);
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioPinMove();
  // The slide starts from the model's present place. With disMax 20 and speed 10 it takes 2 s;
  // fabs keeps the time positive when disMax is negative.
  const Vector3 target = m->position() - m->right() * disMax;
  engine::Ref<PinNormal> self(this);
  tweens::DOMove(m, target, std::fabs(disMax) / speed).OnComplete([self] {
    if (PinNormal* me = self.get()) me->OnMovePinCompleted();
  });
}

void PinNormal::OnMovePinCompleted() {
  Pellar_Tavlin::Data::RoyalPassGame::UpdatePullThePin(1);
  // isMove stays true after completion; isMoved is what shuts out later touches and contacts.
  isMoved = true;
  ActionMoveCompleted(this);
}

void PinNormal::OnCollisionPin(const engine::Collision2D& hit) {
  engine::SceneObject* other = hit.gameObject();
  if (!other || other->layer() != engine::LayerMask::NameToLayer(Pellar_Tavlin::Common::Constant::LAYER_PIN)) return;
  // isMove is still true on the way back, so a new contact then can restart the return.
  if (!isMove || isMoved) return;
  auto* relay = collision.get();
  engine::SpriteRenderer* sprite = SR();
  if (!relay || !sprite) return;
  const engine::Vector2 point = relay->ContactPointCollision();
  // Measured from the rest position to the contact, not to the model. With a sprite 3 wide, a
  // contact 2 away blocks the pin and one 4 away is ignored.
  const float d = engine::Vector2(point.x - posDefaut.x, point.y - posDefaut.y).magnitude();
  if (d > sprite->localBounds().size().x) return;
  if (FxManager* fx = FxManager::Instance()) fx->CreateFxTouch(Vector3(point.x, point.y, 0.0f), true);
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioPinStuck();
  MoveBack(d);
}

void PinNormal::MoveBack(float distance) {
  engine::SceneObject* m = model.get();
  if (!m) return;
  isMoveBack = true;
  tweens::DOKill(m->transform());
  engine::Ref<PinNormal> self(this);
  // The time comes from the contact's distance: 2 units at speed 10 give 0.4 s.
  tweens::DOMove(m->transform(), posDefaut, 2.0f * distance / speed).OnComplete([self] {
    if (PinNormal* me = self.get()) me->isMove = false;
  });
}

void PinNormal::UpdateModel(const engine::SpriteRef& icon) {
  if (engine::SpriteRenderer* s = SR()) s->sprite = icon;
}

void PinNormal::UpdateSkin() {
  auto& skins = Pellar_Tavlin::Data::SkinPinResources::Instance();
  Pellar_Tavlin::Data::SkinPinData* skin = skins.GetSkinCurrent();
  // Runs ahead of the bonus test, so a bonus pin also hands back an expired rental. The current
  // skin is fetched again because the return may change it.
  if (skin && skin->IsRentCache() && !skin->IsRent()) {
    skin->ReturnRent();
    skin = skins.GetSkinCurrent();
  }
  if (isBonus) return;
  // Without a current skin (or one without a picture) the pin keeps the sprite it was made with.
  if (skin && skin->icon) UpdateModel(skin->icon);
}
