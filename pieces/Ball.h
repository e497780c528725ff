// Ball: the loose physics piece a classic level counts (coins, coal, rocks, liquid drops, ...). A ball
// reports exactly one outcome in its life, completed or out, and nothing after it. It knocks when it
// hits ground or another ball fast, burns on fire drops, gets one random push before its first frame
// and answers bomb blasts (IBomber). DisableBall is the dormant kind that a live ball of its own kind
// wakes: it is replaced by a live ball that reports to the dormant one's listeners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/Sound.h"
#include "pieces/CollisionComponent.h"
#include "pieces/IBomber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/math/Random.h"

namespace Pellar_Tavlin::Common {

enum class EBallType {
  BALL_COIN = 0, BALL_SHIP = 1, BALL_COAL = 2, BALL_ROCK = 3, BALL_WOOD = 4, BALL_WATER = 5, BALL_FIRE = 6,
  BALL_FOOD = 7, BALL_CLOTHE = 8, BALL_LIFE_BOUY = 9, BALL_KEY = 10, BALL_PUZZLE = 11, BALL_CANDY = 12,
  BALL_ICE = 13, BALL_BAG = 14, BALL_NONE = 15, BALL_DIRY = 16, BALL_SMOKE = 17, BALL_SOCK = 18,
  BALL_PRESENT = 19, BALL_SNOW_MAN = 20, BALL_PAPER_TOILET = 21, BALL_BURSTING = 22, BALL_NAIL = 23,
  BALL_ROSE = 24, BALL_RING_BOX = 25, BALL_TEDDY_BEAR = 26, BALL_PIGGY = 27, BALL_GIFT_CANDY = 28,
};

// Member names for templates and the asset checker.
void RegisterBallTypeNames(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Common

class Ball : public engine::Behaviour, public IBomber {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;
  using Sound = Pellar_Tavlin::Data::Sound;

  // A knock sounds only above this speed (world units per second); exactly this speed is silent.
  static constexpr float kImpactSpeed = 8.0f;
  // MoveToTarget never pulls a ball in slower than this.
  static constexpr float kMoveSpeedMin = 15.0f;
  // The push every ball gets before its first frame: a random vector in the unit circle times this.
  static constexpr float kStartPush = 5.0f;

  Pellar_Tavlin::Common::EBallType type = Pellar_Tavlin::Common::EBallType::BALL_COIN;
  engine::Ref<engine::SpriteRenderer> model;
  bool isActive = true;
  std::vector<engine::SpriteRef> listSprite;
  Sound soundImpact;
  Sound soundCollection;
  TemplatePtr fxCollection;
  engine::Ref<engine::SceneObject> fx;
  engine::Ref<engine::Rigidbody2D> rig;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  bool isOutBound = false;
  bool isComplete = false;
  bool isVibration = false;
  engine::Action<Ball*> ActionBallOut;
  engine::Action<Ball*> ActionBallCompleted;

  static void Fields(engine::FieldTable<Ball>& t);

  // IBomber.
  engine::SceneObject* GameObj() override { return gameObject(); }
  // Hides the ball; the bomb applies the out step itself.
  void Explosion() override;
  // Pushes the ball away from center with force; nothing when center is the ball's own position.
  void Vibration(engine::Vector3 center, float force) override;

  // Finds the body and relay among the children and listens to the relay's contacts.
  void Awake() override;
  // The one push before the first frame.
  void Start() override;
  // Stops listening to the relay.
  void OnDestroy() override;

  // The one-outcome steps: each raises its event only when the ball has reported neither outcome;
  // otherwise it does nothing. A listener that calls either again is ignored.
  void BallOutSide();
  void BallComplete();

  // Pulls the body to pos at the ball's speed (at least kMoveSpeedMin); actionCompleted (may be empty)
  // runs on arrival. Without a body it runs at once.
  virtual void MoveToTarget(engine::Vector3 pos, std::function<void()> actionCompleted = {});
  // The same at a given speed with a braking curve; a speed that is not positive and finite arrives at once.
  virtual void MoveToTarget(engine::Vector3 pos, float speed, std::function<void()> actionCompleted);
  // The collision rule: the knock, and burning on a fire drop. Kinds extend it.
  virtual void OnCollisionEnterEvent(engine::SceneObject* go);

  // Shows or hides the ball according to isActive.
  void Active();
  // A random picture from listSprite; nothing when there is no model or no picture.
  void UpdateModel();

  Pellar_Tavlin::Common::EBallType Type() const { return type; }
  engine::Rigidbody2D* Rig() const { return rig.get(); }
  Pellar_Tavlin::Component::CollisionComponent* Collision() const { return collision.get(); }
  const Sound& SoundCollection() const { return soundCollection; }
  const TemplatePtr& FxCollection() const { return fxCollection; }
  engine::SceneObject* Fx() const { return fx.get(); }
  bool IsOutBound() const { return isOutBound; }
  void IsOutBound(bool value) { isOutBound = value; }
  bool IsComplete() const { return isComplete; }
  void IsComplete(bool value) { isComplete = value; }
  bool IsVibration() const { return isVibration; }
  void IsVibration(bool value) { isVibration = value; }

 protected:
  // The creation step, run from Awake; kinds add their own after it.
  virtual void Init();

 private:
  void OnCollisionRelay(engine::SceneObject* go);
  void OnTriggerRelay(engine::SceneObject* go);
  void MoveBody(engine::Vector3 pos, float seconds, bool braking, std::function<void()> actionCompleted);
};

// A dormant ball woken by a live ball of its own kind carrying that kind's tag (coin, coal, candy and
// rose only). Waking hides it and makes a live ball from m_objChangePrefab in its place.
class DisableBall : public Ball {
 public:
  bool m_isChange = false;
  engine::Ref<Ball> m_objChange;
  TemplatePtr m_objChangePrefab;
  engine::Ref<engine::SceneObject> m_fxActive;
  Sound m_soundActive;

  static void Fields(engine::FieldTable<DisableBall>& t);

  void OnCollisionEnterEvent(engine::SceneObject* go) override;

 private:
  void Wake();
};
