/*
 * Runs a loose ball from its start push to its single outcome. Contacts arrive through the
 * CollisionComponent that Init finds among the children; collisions go on to the virtual
 * OnCollisionEnterEvent, triggers are handled only for fire. Both paths, like bombs, finish
 * through BallOutSide, where isOutBound and isComplete shut out a second report. DisableBall
 * builds on the collision path: a matching live ball makes it hide, create its replacement and
 * pass its listeners on.
 */
#include "pieces/Ball.h"

#include <cmath>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "flow/FxManager.h"
#include "pieces/Liquider.h"
#include "pieces/ObjectHelpers.h"
#include "platform/tweens/Shortcuts.h"

using pieces::OnLayer;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Component::CollisionComponent;

namespace Pellar_Tavlin::Common {

void RegisterBallTypeNames(engine::ComponentRegistry& registry) {
  using E = EBallType;
  registry.Enum<E>({{"BALL_COIN", E::BALL_COIN}, {"BALL_SHIP", E::BALL_SHIP}, {"BALL_COAL", E::BALL_COAL},
                    {"BALL_ROCK", E::BALL_ROCK}, {"BALL_WOOD", E::BALL_WOOD}, {"BALL_WATER", E::BALL_WATER},
                    {"BALL_FIRE", E::BALL_FIRE}, {"BALL_FOOD", E::BALL_FOOD}, {"BALL_CLOTHE", E::BALL_CLOTHE},
                    {"BALL_LIFE_BOUY", E::BALL_LIFE_BOUY}, {"BALL_KEY", E::BALL_KEY},
                    {"BALL_PUZZLE", E::BALL_PUZZLE}, {"BALL_CANDY", E::BALL_CANDY}, {"BALL_ICE", E::BALL_ICE},
                    {"BALL_BAG", E::BALL_BAG}, {"BALL_NONE", E::BALL_NONE}, {"BALL_DIRY", E::BALL_DIRY},
                    {"BALL_SMOKE", E::BALL_SMOKE}, {"BALL_SOCK", E::BALL_SOCK}, {"BALL_PRESENT", E::BALL_PRESENT},
                    {"BALL_SNOW_MAN", E::BALL_SNOW_MAN}, {"BALL_PAPER_TOILET", E::BALL_PAPER_TOILET},
                    {"BALL_BURSTING", E::BALL_BURSTING}, {"BALL_NAIL", E::BALL_NAIL}, {"BALL_ROSE", E::BALL_ROSE},
                    {"BALL_RING_BOX", E::BALL_RING_BOX}, {"BALL_TEDDY_BEAR", E::BALL_TEDDY_BEAR},
                    {"BALL_PIGGY", E::BALL_PIGGY}, {"BALL_GIFT_CANDY", E::BALL_GIFT_CANDY}});
}

}  // namespace Pellar_Tavlin::Common

namespace {

// The drop a fire contact belongs to: the Liquider among go's parents when go is on the fire layer.
Liquider* FireDrop(const SceneObject* go) {
  // The layer test comes first, so contacts off the fire layer never cost a search through the
  // parents.
  if (!OnLayer(go, Constant::LAYER_FIRE)) return nullptr;
  return go->GetComponentInParent<Liquider>(true);
}

}  // namespace

void Ball::Fields(engine::FieldTable<Ball>& t) {
  t.Field("type", &Ball::type)
      .Field("model", &Ball::model)
      .Field("isActive", &Ball::isActive, true)
      .Field("listSprite", &Ball::listSprite)
      .Field("soundImpact", &Ball::soundImpact)
      .Field("soundCollection", &Ball::soundCollection)
      .Field("fxCollection", &Ball::fxCollection)
      .Field("fx", &Ball::fx)
      .Field("rig", &Ball::rig)
      .Field("collision", &Ball::collision)
      .Field("isOutBound", &Ball::isOutBound)
      .Field("isComplete", &Ball::isComplete)
      .Field("isVibration", &Ball::isVibration);
}

void Ball::Awake() { Init(); }

void Ball::Init() {
  // Both searches replace whatever Fields loaded into rig and collision. A missing body or relay
  // is tolerated: the ball then gets no pushes, or hears no contacts.
  rig = GetComponentInChildren<engine::Rigidbody2D>(true);
  collision = GetComponentInChildren<CollisionComponent>(true);
  if (CollisionComponent* relay = collision.get()) {
    relay->actionCollisionEnter += engine::Action<SceneObject*>::Bind(this, &Ball::OnCollisionRelay);
    relay->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &Ball::OnTriggerRelay);
  }
}

void Ball::OnDestroy() {
  // Removes the same two bindings that Init added, so a relay that outlives the ball does not call
  // into it.
  if (CollisionComponent* relay = collision.get()) {
    relay->actionCollisionEnter -= engine::Action<SceneObject*>::Bind(this, &Ball::OnCollisionRelay);
    relay->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &Ball::OnTriggerRelay);
  }
}

void Ball::Start() {
  // The random vector is at most 1 long, so the push has a strength between 0 and 5 in any
  // direction.
  if (engine::Rigidbody2D* body = rig.get()) body->AddForce(engine::Random::insideUnitCircle() * kStartPush);
}

void Ball::BallOutSide() {
  if (isOutBound || isComplete) return;
  // The flag goes up before the event, so a listener that calls back into either outcome step
  // meets the guard above. BallComplete keeps the same order.
  isOutBound = true;
  ActionBallOut(this);
}

void Ball::BallComplete() {
  if (isOutBound || isComplete) return;
  isComplete = true;
  ActionBallCompleted(this);
}

void Ball::Explosion() { gameObject()->SetActive(false); }

void Ball::Vibration(Vector3 center, float force) {
  engine::Rigidbody2D* body = rig.get();
  if (!body) return;
  const Vector3 v = transform()->position() - center;
  // The direction is v divided by its length: a ball 3 right of and 4 above the centre, pushed
  // with force 10, gets (6, 8). The length also counts z, so a difference in depth makes the push
  // in the plane smaller.
  const float length = v.magnitude();
  // Dividing by a length near zero would give a huge or undefined push, so a ball at the centre
  // gets a zero force.
  if (length > 0.00001f) body->AddForce(Vector2(v.x / length, v.y / length) * force);
  else body->AddForce(Vector2(0.0f, 0.0f));
}

// The relay is bound to this plain method, which forwards to the virtual one so that overrides
// such as DisableBall's run.
void Ball::OnCollisionRelay(SceneObject* go) { OnCollisionEnterEvent(go); }

void Ball::OnCollisionEnterEvent(SceneObject* go) {
  if (!go) return;
  if (OnLayer(go, Constant::LAYER_GROUND) || OnLayer(go, Constant::LAYER_BALL)) {
    const engine::Rigidbody2D* body = rig.get();
    if (body && body->velocity().magnitude() > kImpactSpeed)
      Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(&soundImpact);
  }
  // Burning is tested apart from the knock. The ball hides before it reports, so listeners find it
  // already inactive; one that already had an outcome still hides but reports nothing.
  if (FireDrop(go)) {
    gameObject()->SetActive(false);
    BallOutSide();
  }
}

void Ball::OnTriggerRelay(SceneObject* go) {
  Liquider* fire = FireDrop(go);
  // A ball tagged as fire itself passes through fire drops unharmed.
  if (!fire || gameObject()->CompareTag(Constant::TAG_FIRE)) return;
  // The steam appears halfway between the two: a ball at (2, 4) and a drop at (0, 0) give (1, 2).
  // Without a drop ball it appears at this ball's position.
  Vector3 at = transform()->position();
  if (Ball* drop = fire->Ball()) at = (at + drop->transform()->position()) * 0.5f;
  if (FxManager* fxManager = FxManager::Instance()) fxManager->CreateFireEvaporation(at, true, true);
  gameObject()->SetActive(false);
  BallOutSide();
}

void Ball::MoveToTarget(Vector3 pos, std::function<void()> actionCompleted) {
  const engine::Rigidbody2D* body = rig.get();
  const float v = body ? body->velocity().magnitude() : 0.0f;
  // The current speed is used when it is above the minimum: at speed 20, a distance of 30 takes
  // 1.5 seconds, while at speed 3 the minimum of 15 applies and it takes 2 seconds.
  const float s = v > kMoveSpeedMin ? v : kMoveSpeedMin;
  MoveBody(pos, (transform()->position() - pos).magnitude() / s, false, std::move(actionCompleted));
}

void Ball::MoveToTarget(Vector3 pos, float speed, std::function<void()> actionCompleted) {
  // A zero, negative or non-finite speed would give an endless or undefined move: arrive at once.
  const float d = (transform()->position() - pos).magnitude();
  const float seconds = (speed > 0.0f && std::isfinite(speed)) ? d / speed : 0.0f;
  MoveBody(pos, seconds, true, std::move(actionCompleted));
}

void Ball::MoveBody(Vector3 pos, float seconds, bool braking, std::function<void()> actionCompleted) {
  engine::Rigidbody2D* body = rig.get();
  // The callback still runs without a body, so a caller waiting for the arrival is not left
  // hanging.
  if (!body) {
    if (actionCompleted) actionCompleted();
    return;
  }
  // Positions that are not finite can still yield a bad duration here. NaN compares false with
  // everything, so the sign test alone would let it through.
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  auto tween = tweens::DOMove(body, Vector2(pos.x, pos.y), seconds);
  if (braking) tween.SetEase(tweens::Ease::OutExpo);
  tween.OnComplete([done = std::move(actionCompleted)] {
    if (done) done();
  });
}

void Ball::Active() { gameObject()->SetActive(isActive); }

void Ball::UpdateModel() {
  engine::SpriteRenderer* m = model.get();
  if (!m || listSprite.empty()) return;
  // The count is the upper bound of the draw, and the empty list was turned away above because it
  // has no valid index. Each call draws afresh, so the same picture can come up twice running.
  const int32_t n = static_cast<int32_t>(listSprite.size());
  m->sprite = listSprite[static_cast<std::size_t>(engine::Random::Range(0, n))];
}

void DisableBall::Fields(engine::FieldTable<DisableBall>& t) {
  t.Inherit<Ball>()
      .Field("m_isChange", &DisableBall::m_isChange)
      .Field("m_objChange", &DisableBall::m_objChange)
      .Field("m_objChangePrefab", &DisableBall::m_objChangePrefab)
      .Field("m_fxActive", &DisableBall::m_fxActive)
      .Field("m_soundActive", &DisableBall::m_soundActive);
}

void DisableBall::OnCollisionEnterEvent(SceneObject* go) {
  // The base rule may report the ball out, and a listener may destroy it in response. The live
  // reference lets the next check notice that before any member is read.
  engine::Ref<DisableBall> self(this);
  Ball::OnCollisionEnterEvent(go);
  if (!self || !go || m_isChange) return;
  // Only a Ball on the touching object itself counts, not one on its parent. Equal type is not
  // enough either, since a DisableBall is also a Ball: the kind's tag is required too.
  const Ball* other = go->GetComponent<Ball>();
  if (!other || other->type != type) return;
  using E = Pellar_Tavlin::Common::EBallType;
  const char* tag = nullptr;
  switch (type) {
    case E::BALL_COIN: tag = Constant::TAG_COIN; break;
    case E::BALL_COAL: tag = Constant::TAG_COAL; break;
    case E::BALL_CANDY: tag = Constant::TAG_CANDY; break;
    case E::BALL_ROSE: tag = Constant::TAG_ROSE; break;
    default: return;
  }
  if (!go->CompareTag(tag)) return;
  Wake();
}

void DisableBall::Wake() {
  // Set before anything else, so a contact arriving while the swap runs cannot wake it twice. It
  // stays set when the template is missing, so waking is not tried again.
  m_isChange = true;
  // The live ball plays on in its place: the hidden dormant one is out of play without an outcome of
  // its own, so its contacts ending as it hides (the level's check-out zone) report nothing.
  isOutBound = true;
  gameObject()->SetActive(false);
  if (!m_objChangePrefab) {
    engine::Log::Warning("DisableBall '" + gameObject()->name() + "': no live ball template to wake into");
    return;
  }
  // The new ball takes the dormant one's position and parent, or no parent when there is none, but
  // starts unrotated.
  SceneObject* made = m_objChangePrefab->Instantiate(transform()->position(), engine::Quaternion::identity(),
                                                     gameObject()->transform()->parent() ? gameObject()->transform()->parent()->gameObject() : nullptr);
  if (!made) return;
  if (SceneObject* fxActive = m_fxActive.get()) {
    // Under the new ball the effect follows it, and does not stay hidden with the dormant object
    // if it sat below that.
    fxActive->transform()->SetParent(made->transform());
    fxActive->SetActive(true);
  }
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(&m_soundActive);
  Ball* live = made->GetComponentInChildren<Ball>(true);
  m_objChange = live;
  // A template without a Ball still leaves its object in the scene, but there is nothing to pass
  // the listeners to.
  if (!live) return;
  live->UpdateModel();
  // The live ball reports to whoever listened to the dormant one.
  live->ActionBallCompleted += ActionBallCompleted;
  live->ActionBallOut += ActionBallOut;
}
