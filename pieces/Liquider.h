// Liquider: what makes a ball a liquid drop. Where the trigger of one drop meets a drop of another
// liquid, the drop tries its own reactions in order: an entry answers the other drop's layer, leaves
// its obj at this drop's place, shows its fx where the two meet and, unless told otherwise, removes the
// drop. A drop reacts at most once in its life. The pairings are data in the drop templates.
// PoisonLiquid makes a poison drop wander in a direction it changes now and then.
#pragma once

#include <memory>
#include <vector>

#include "pieces/Ball.h"
#include "pieces/CollisionComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"

// One reaction of a drop.
struct LiquidCollision {
  engine::LayerMask layer;                    // the other liquid's layers that it answers
  std::shared_ptr<const engine::Template> obj;  // left at this drop's place; stays in the level
  std::shared_ptr<const engine::Template> fx;   // shown where the two drops meet
  bool isNotDestroy = true;                   // the drop survives the reaction
  bool isMelt = false;                        // a removed drop is hidden without counting as lost

  static void Fields(engine::FieldTable<LiquidCollision>& t);

  engine::LayerMask Layer() const { return layer; }
  const std::shared_ptr<const engine::Template>& Obj() const { return obj; }
  const std::shared_ptr<const engine::Template>& Fx() const { return fx; }
  bool IsNotDestroy() const { return isNotDestroy; }
  bool IsMelt() const { return isMelt; }
};

class Liquider : public engine::Behaviour {
 public:
  std::vector<LiquidCollision> liquidCollisons;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  engine::Ref<::Ball> ball;
  bool isChange = false;

  static void Fields(engine::FieldTable<Liquider>& t);

  // Finds the relay among its children and the drop among its parents, and listens to the trigger.
  // A fire drop also keeps fire drops from touching one another (each would burn the other).
  void Awake() override;
  void OnDestroy() override;

  ::Ball* Ball() const { return ball.get(); }
  bool IsChange() const { return isChange; }
  void IsChange(bool value) { isChange = value; }

  // The reaction rule for an object entering the trigger; nothing when go is no other drop.
  void OnLiquidEnter(engine::SceneObject* go);

 private:
  void React(const LiquidCollision& entry, ::Ball* own, ::Ball* other);
};

// A poison drop's wander: its velocity is set anew every frame to direction x speed x the fixed step,
// so a wall bump never turns it; the direction changes 1 s after the first frame and every 3 s after.
class PoisonLiquid : public engine::Behaviour {
 public:
  // The wander speed scales with this step rather than the frame time, so it stays about 0.83 units
  // a second at speed 50 whatever the frame rate.
  static constexpr float kStep = 1.0f / 60.0f;

  float timeNext = 1.0f;
  float speed = 50.0f;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Vector2 direction = engine::Vector2(0.0f, 1.0f);

  static void Fields(engine::FieldTable<PoisonLiquid>& t);

  void Start() override;
  void Update() override;

 private:
  void PickDirection();
};
