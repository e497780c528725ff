/*
 * Lets liquid drops react when they meet, and makes poison wander. A child's trigger relay calls
 * OnLiquidEnter, which finds the other drop, picks a matching entry from this drop's list and
 * hands it to React. The isChange flag, kept per drop, closes a drop to further reactions, so both
 * drops of one meeting can each react once by their own lists.
 */
#include "pieces/Liquider.h"

#include "data/Constant.h"
#include "flow/FxManager.h"
#include "platform/engine/physics/Physics2D.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Component::CollisionComponent;

void LiquidCollision::Fields(engine::FieldTable<LiquidCollision>& t) {
  t.Field("layer", &LiquidCollision::layer)
      .Field("obj", &LiquidCollision::obj)
      .Field("fx", &LiquidCollision::fx)
      .Field("isNotDestroy", &LiquidCollision::isNotDestroy, true)
      .Field("isMelt", &LiquidCollision::isMelt);
}

void Liquider::Fields(engine::FieldTable<Liquider>& t) {
  t.Field("liquidCollisons", &Liquider::liquidCollisons)
      .Field("collision", &Liquider::collision)
      .Field("ball", &Liquider::ball)
      .Field("isChange", &Liquider::isChange);
}

void Liquider::Awake() {
  collision = GetComponentInChildren<CollisionComponent>(true);
  ball = GetComponentInParent<::Ball>(true);
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &Liquider::OnLiquidEnter);
  else
    engine::Log::Warning("Liquider '" + gameObject()->name() + "': no CollisionComponent among its children; it never reacts");
  const ::Ball* drop = ball.get();
  if (drop && drop->gameObject()->CompareTag(Constant::TAG_FIRE)) {
    const int32_t fire = engine::LayerMask::NameToLayer(Constant::LAYER_FIRE);
    // The ignore rule belongs to the physics layers, not to this drop, so the first fire drop sets
    // it for all and later ones skip it.
    if (fire >= 0 && !engine::Physics2D::GetIgnoreLayerCollision(fire, fire))
      engine::Physics2D::IgnoreLayerCollision(fire, fire);
  }
}

void Liquider::OnDestroy() {
  // The relay holds a callback bound to this object, so it is taken off before the object goes.
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &Liquider::OnLiquidEnter);
}

void Liquider::OnLiquidEnter(SceneObject* go) {
  if (!go) return;
  const Liquider* other = go->GetComponentInParent<Liquider>(true);
  if (!other) return;
  ::Ball* own = ball.get();
  ::Ball* otherBall = other->ball.get();
  if (!own || !otherBall || own == otherBall) return;
  const int32_t layer = go->layer();
  engine::Ref<Liquider> self(this);
  engine::Ref<::Ball> otherRef(otherBall);
  // Index loop: a reaction may spawn objects, but this list is never changed while the rule runs.
  for (std::size_t i = 0; i < liquidCollisons.size(); ++i) {
    const LiquidCollision& entry = liquidCollisons[i];
    // Each layer of the mask in ascending order; only go's own layer can match, and only once.
    const int32_t mask = entry.layer.value();
    // The range test comes first because shifting by a negative or too large count is undefined.
    // Layer 4 gives bit 16, so a mask of 48 matches and a mask of 32 does not.
    if (layer < 0 || layer > 31 || !(mask & (1 << layer))) continue;
    if (isChange) return;
    React(entry, own, otherRef.get());
    if (!self) return;
  }
}

void Liquider::React(const LiquidCollision& entry, ::Ball* own, ::Ball* other) {
  engine::Ref<::Ball> ownRef(own);
  // BallOutSide may remove the drop, so it is reached through this reference afterwards; both
  // positions are likewise read before anything changes.
  const Vector3 here = own->transform()->position();
  const Vector3 there = other ? other->transform()->position() : here;
  FxManager* fxManager = FxManager::Instance();
  if (fxManager && entry.fx) fxManager->CreateObject(entry.fx, (here + there) * 0.5f, true);
  // Set even when there is no effects manager, and before the drop is removed, so a trigger raised
  // during removal finds it already spent.
  isChange = true;
  if (!entry.isNotDestroy) {
    if (!entry.isMelt) own->BallOutSide();
    if (::Ball* drop = ownRef.get()) drop->gameObject()->SetActive(false);
  }
  if (fxManager && entry.obj) fxManager->CreateFx(entry.obj, here, false, 0.0f);
}

void PoisonLiquid::Fields(engine::FieldTable<PoisonLiquid>& t) {
  t.Field("timeNext", &PoisonLiquid::timeNext, 1.0f)
      .Field("speed", &PoisonLiquid::speed, 50.0f)
      .Field("rb", &PoisonLiquid::rb)
      .Field("direction", &PoisonLiquid::direction);
}

void PoisonLiquid::Start() {
  rb = GetComponentInParent<engine::Rigidbody2D>(true);
  PickDirection();
}

void PoisonLiquid::PickDirection() {
  const float degrees = static_cast<float>(engine::Random::Range(-360, 360));
  // Turns the up vector about z: 0 degrees keeps (0, 1), 180 gives (0, -1). The length stays 1, so
  // speed alone sets the pace.
  const Vector3 up = engine::Quaternion::Euler(0.0f, 0.0f, degrees) * Vector3(0.0f, 1.0f, 0.0f);
  direction = engine::Vector2(up.x, up.y);
}

void PoisonLiquid::Update() {
  if (engine::Rigidbody2D* body = rb.get()) body->velocity(direction * speed * kStep);
  timeNext -= engine::Time::deltaTime();
  if (timeNext <= 0.0f) {
    // The timer restarts at 3 rather than adding 3, so a frame's overshoot is dropped and not
    // carried into the next stretch.
    timeNext = 3.0f;
    PickDirection();
  }
}
