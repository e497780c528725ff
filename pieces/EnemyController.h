// EnemyController: the enemy character of the hero levels. Depending on its kind it only waits to be
// killed (NORMAL), or looks left and right for a victim, walks up to it and strikes it (HIT) or
// shoots at it (GUN). The hero's broom, falling stones, bullets, fire, ice, poison, traps and blasts
// kill it. The named enemies are kinds of it that replace some of its steps.
#pragma once

#include <functional>
#include <string>

#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "pieces/CheckVisionComponent.h"
#include "pieces/EnemyEnums.h"
#include "pieces/IBomber.h"
#include "pieces/IEnemy.h"
#include "pieces/IObjectChecker.h"
#include "pieces/Pin.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

class PlayerController2;

class EnemyController : public engine::Behaviour,
                        public Pellar_Tavlin::Interface::IObjectChecker,
                        public Pellar_Tavlin::Interface::IEnemy,
                        public IBomber {
 public:
  using Sound = Pellar_Tavlin::Data::Sound;
  using EEnemyState = Pellar_Tavlin::Common::EEnemyState;
  using EEnemyType = Pellar_Tavlin::Common::EEnemyType;
  using EEnemyGender = Pellar_Tavlin::Common::EEnemyGender;
  using IObjectChecker = Pellar_Tavlin::Interface::IObjectChecker;

  EEnemyState state = EEnemyState::ENEMY_IDLE;
  EEnemyType type = EEnemyType::NORMAL;
  EEnemyGender gender = EEnemyGender::MALE;
  engine::Ref<engine::Rigidbody2D> model;
  engine::Ref<engine::SceneObject> center;
  std::string idle = "idle", run = "run", win = "win", win2 = "win2", lose = "lose", loseBomb = "loseBomb",
              loseIce = "loseIce", losePoison = "losePoison";
  Sound soundIdle, soundWin, soundLoseBomb, soundLose, soundAttack;
  float hp = 1.0f;
  float speed = 2.0f;
  float rangeSafe = 1.0f;
  float attackRange = 10.0f;
  engine::Ref<engine::Transform> pointAttack;
  std::shared_ptr<const engine::Template> bulletPrefab;
  std::string hit = "hit";
  engine::Ref<engine::SceneObject> effectBlast;
  bool isCompleted = false;
  engine::Action<> actionCompleted;
  engine::Ref<Pin> stick;
  bool isGround = false, isRight = true;
  engine::Ref<engine::BoxCollider2D> boxCheck;
  // Sightings and victims are components that implement IObjectChecker.
  engine::Ref<engine::Component> targetCheckRight, targetCheckLeft, target, targetMove;
  float range = 10.0f;
  engine::Ref<engine::SceneObject> bullet;
  engine::Ref<Pellar_Tavlin::Component::CheckVisionComponent> checkVision;
  engine::Ref<PlayerController2> player;
  std::string dieName;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  engine::Action<> actionDie;
  bool isMoveTeleport = false, isMoved = false;
  engine::Action<> actionBreak;  // never raised

  static void Fields(engine::FieldTable<EnemyController>& t);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

  // IObjectChecker.
  bool CanMove() override;
  engine::Vector3 Position() override;
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }
  // IEnemy.
  EEnemyState State() override { return state; }
  EEnemyType Type() override { return type; }
  float RangeSafe() override { return rangeSafe; }
  void DieNormal() override;
  void TakeDame(float dame) override;
  // IBomber: a blast is the bomb death; a push does nothing.
  engine::SceneObject* GameObj() override { return center ? center.get() : gameObject(); }
  void Explosion() override { DieBomb(); }
  void Vibration(engine::Vector3, float) override {}

  // The set-up run when the enemy is created (Awake calls it).
  virtual void SetUp();
  virtual void Attack(engine::Component* target);
  virtual void StartAttack();
  virtual void OnCollisionTarget(engine::Component* /*target*/) {}
  virtual void OnStartAttackAction();
  virtual void Win(std::function<void()> action);
  virtual void OnAttackCompleted();
  virtual void OnDieCompleted();

  void Idle();
  void Move();
  void Flip();
  void MoveToTarget(engine::Component* target);
  // The strike: unless already striking, ENEMY_ATTACK and hit once, then actionCompleted.
  void Attack(std::function<void()> actionCompleted);
  void OnStartTakeDame();
  void TakeDameCompleted() {}
  void DieBomb();
  void DieFire();
  void DieIce();
  void DiePoison();
  void Die(const std::string& dieAnim);

  float Speed() const { return speed; }
  void Speed(float value) { speed = value; }
  engine::Collider2D* Collider() const { return boxCheck.get(); }
  engine::Action<>& ActionDie() { return actionDie; }
  engine::Action<>& ActionBreak() { return actionBreak; }
  bool IsMoveTeleport() const { return isMoveTeleport; }
  void IsMoveTeleport(bool value) { isMoveTeleport = value; }
  bool IsMoved() const { return isMoved; }
  void IsMoved(bool value) { isMoved = value; }

 protected:
  void Play(const std::string& anim, bool loop);
  // Whether the game is in play (a scene without a game manager counts as in play).
  static bool GamePlaying();
  // The IObjectChecker of a sighting or victim; null for none.
  static IObjectChecker* Checker(engine::Component* c) { return dynamic_cast<IObjectChecker*>(c); }
  bool IsDead() const { return state == EEnemyState::ENEMY_DIE; }
  // Turns to the victim and walks to it while it is farther than reach in x; within reach the enemy
  // stops, and true when the victim is a new one: it becomes the target (the walk target cleared).
  bool Approach(engine::Component* victim, float reach);
  // For a taker of gift boxes: range is set for the victim (right beside a gift box, attackRange for
  // anybody else); false for any other level element, which such an enemy ignores.
  bool SetGifterRange(engine::Component* victim);

 private:
  // A death of the family: records dieAnim, and unless already dead plays the sound and dies.
  void DieWith(const std::string& dieAnim, const Sound& sound);
  void Fire();
};
