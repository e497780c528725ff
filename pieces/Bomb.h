// Bomb: a level piece that goes off once, when something enters its trigger area, a thief touches it
// or another bomb's blast reaches it. After one cycle of its fuse animation it destroys the pieces
// inside the explosion circle that no wall shields, pushes those inside the wider vibration circle
// away, sets off the bombs in that circle and hides its body. It is the one piece that breaks a
// container (IHavoc).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "pieces/CollisionComponent.h"
#include "pieces/IBomber.h"
#include "pieces/IHavoc.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"

// What a blast asks of the world: the colliders inside a circle and the first hit of a ray. The
// physics world answers unless a bomb is given another source.
class BlastQuery {
 public:
  virtual ~BlastQuery() = default;
  // Colliders on the mask's layers overlapping the circle, in the world's order.
  virtual std::vector<engine::Collider2D*> Overlap(engine::Vector2 center, float radius, int32_t mask) = 0;
  // The point where the ray first hits a collider on the mask's layers, or nothing.
  virtual std::optional<engine::Vector2> Ray(engine::Vector2 origin, engine::Vector2 direction, float length,
                                             int32_t mask) = 0;
};

class Bomb : public engine::Behaviour, public IHavoc {
 public:
  static constexpr const char* kFuseAnimation = "animation";
  static constexpr int32_t kFuseTrack = 1;
  static constexpr float kShieldRayLength = 10.0f;
  // Camera shake of a blast on a classic level.
  static constexpr float kShakeDuration = 0.5f, kShakeStrength = 0.5f, kShakeRandomness = 3.0f;
  static constexpr int kShakeVibrato = 18;

  engine::Ref<skeleton::SkeletonAnimation> skeleton;
  float radiusExplosion = 4.0f;
  float radiusVabration = 6.0f;
  float force = 5.0f;
  engine::Ref<engine::Collider2D> collider2d;  // the body: its bounds centre is the blast's centre
  engine::LayerMask explodeMask;
  engine::LayerMask noExplodeMask;  // walls: they shield and never set the bomb off
  engine::Ref<engine::SceneObject> effect;
  bool isLeverActivated = false;
  float offset = 0.3f;  // how far from the centre the shielding ray starts
  bool _exploded = false;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  // Declared for listeners of the exploded pieces; not raised.
  engine::Action<const std::vector<IBomber*>&> ActionExplosion;
  // Raised after the push with the pieces pushed.
  engine::Action<const std::vector<IBomber*>&> ActionVibration;

  // Where the blast looks; null means the physics world.
  std::shared_ptr<BlastQuery> query;

  static void Fields(engine::FieldTable<Bomb>& t);

  engine::Vector3 ExplosionCenter() const;
  bool IsLeverActivated() const { return isLeverActivated; }

  // Starts the fuse loop, listens to the trigger relay and hides the effect.
  void Awake() override;
  void OnDestroy() override;

  void OntriggerEnter(engine::SceneObject* go);
  // Colliders on a wall layer or the "Rope" layer never set the bomb off.
  void TriggerEnter2D(engine::Collider2D* other);
  virtual void CheckCollision(engine::Collider2D* collision);
  // One-shot: restarts the fuse; the blast follows when that cycle completes. Later calls do nothing.
  virtual void DoExplode();

 private:
  struct Hit {
    IBomber* bomber;
    engine::Ref<engine::Component> carrier;  // the component that offers IBomber
  };
  void OnFuseComplete(skeleton::TrackEntry* entry);
  // The blast itself; runs once whatever the animation does after it.
  void Explode();
  BlastQuery& Query();
  std::vector<Hit> Bombers(const std::vector<engine::Collider2D*>& colliders) const;
  bool Shielded(const Hit& hit, engine::Vector3 center);

  bool blasted_ = false;
};
