// Spider: a trap that hurts whoever walks into it: the hero (layer "Player") or the daughter (layer
// "Target"). Fire kills it a moment after it touches. SpiderAttack is the kind that strikes with an
// animation and can itself be killed by ice, stones, blasts and the hero's broom.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/CollisionComponent.h"
#include "pieces/IBomber.h"
#include "pieces/Trap.h"

enum class ESpiderType : int32_t { SPIDER_NORMAL = 0, SPIDER_ATTACK = 1 };

class Spider : public Trap {
 public:
  ESpiderType type = ESpiderType::SPIDER_NORMAL;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  bool isDie = false;

  static void Fields(engine::FieldTable<Spider>& t);

  void Awake() override;
  void OnDestroy() override;

  virtual void OnTriggerEnterEvent(engine::SceneObject* go);
  virtual void Idle() {}
  virtual void DieFire();
  // Once: hides the whole spider.
  virtual void Die();
  // Runs actionCompleted at once (the plain spider has no strike).
  virtual void Attack(std::function<void()> actionCompleted);

  ESpiderType Type() const { return type; }
};

class SpiderAttack : public Spider, public IBomber {
 public:
  engine::Ref<engine::SceneObject> center;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  std::string idle = "idle", dieFire = "dieFire", dieIce = "dieIce", die = "die", attack = "attack";

  static void Fields(engine::FieldTable<SpiderAttack>& t);

  void OnTriggerEnterEvent(engine::SceneObject* go) override;
  void Idle() override;
  void DieFire() override;
  void Attack(std::function<void()> actionCompleted) override;
  using Spider::Die;
  // Once: hides the relay's object, plays anim and moves the spider to the layer "Die".
  void Die(const std::string& anim, bool loop);
  void DieNormal();
  void DieIce();

  engine::SceneObject* GameObj() override { return center ? center.get() : gameObject(); }
  void Explosion() override { DieFire(); }
  void Vibration(engine::Vector3, float) override {}
};
