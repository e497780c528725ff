// PlayerController2: the hero of the hero levels. It walks by itself: every frame it looks left and
// right for something not yet done that rests on a surface, walks to the nearer one and then fights
// it, opens it, eats it, rescues it or picks it up. Pulled pins only open its way or give it a walking
// direction. Stones, bullets, fire, ice, poison, traps, spiders and enemies kill it; the hero level map
// makes it celebrate a win. Its pet mirrors its moods.
#pragma once

#include <functional>
#include <string>

#include "data/Config.h"
#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "pieces/CheckVisionComponent.h"
#include "pieces/CollisionComponent.h"
#include "pieces/EPlayerState.h"
#include "pieces/IBomber.h"
#include "pieces/IEnemy.h"
#include "pieces/IObjectChecker.h"
#include "pieces/IPicker.h"
#include "pieces/Pin.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/rx/Task.h"
#include "platform/skeleton/AnimationState.h"
#include "ui/EPeopleType.h"
#include "ui/PlayerSkin.h"

class Broom;
class DaughterController;
class PetController;
class Spider;

// clang-format off
#define NW_HERO_ANIMS(X)                                                                                \
  X(idle) X(idleBroom) X(winNormal1) X(winNormal2) X(winFood1) X(winFood2) X(winFoodChild1) X(winFoodChild2) \
  X(attack) X(open) X(pick) X(sweeping) X(walk) X(walkBroom) X(lose) X(loseFire) X(loseBomb) X(loseIce)      \
  X(losePoison) X(loseSpide) X(death) X(getCoin) X(loseKrampus)
#define NW_HERO_SOUNDS(X)                                                                               \
  X(soundWinNormal) X(soundWinFood) X(soundWinFoodChild) X(soundLoseNormal) X(soundLoseScare) X(soundLoseFire) \
  X(soundLoseEnemy) X(soundGetBroom) X(soundAttackByBroom) X(soundIdle) X(soundLoseKrampus)
// clang-format on

class PlayerController2 : public engine::Behaviour,
                          public IBomber,
                          public Pellar_Tavlin::Interface::IObjectChecker {
 public:
  using Sound = Pellar_Tavlin::Data::Sound;
  using EPlayerState = Pellar_Tavlin::Common::EPlayerState;
  using EPeopleType = Pellar_Tavlin::Common::EPeopleType;
  using IObjectChecker = Pellar_Tavlin::Interface::IObjectChecker;
  using IEnemy = Pellar_Tavlin::Interface::IEnemy;
  using IPicker = Pellar_Tavlin::Interface::IPicker;

  EPlayerState state = EPlayerState::PLAYER_IDLE;
  engine::Ref<engine::Rigidbody2D> model;
  engine::Ref<engine::SceneObject> center;
  engine::Ref<engine::BoxCollider2D> boxCheck;
  Pellar_Tavlin::Data::PlayerModel playerModel;
  EPeopleType peopleType = EPeopleType::PEOPLE_MOTHER;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  engine::Ref<engine::Transform> foodTransform;
  engine::Ref<engine::SceneObject> neck;
  engine::Ref<PetController> pet;

  // Animation names; each defaults to its own field name.
#define NW_DECLARE_NAME(x) std::string x = #x;
  NW_HERO_ANIMS(NW_DECLARE_NAME)
#undef NW_DECLARE_NAME
#define NW_DECLARE_SOUND(x) Sound x;
  NW_HERO_SOUNDS(NW_DECLARE_SOUND)
#undef NW_DECLARE_SOUND

  engine::Action<> actionUpdateState;
  engine::Action<> actionPlayerDied;
  engine::Action<> actionMoveTeleport;
  bool isDieEnemy = false;
  engine::Ref<Pellar_Tavlin::Data::PlayerSkin> playerSkin;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  engine::Ref<Pellar_Tavlin::Component::CheckVisionComponent> checkVision;
  // Sightings are components that implement IObjectChecker; kept as component handles so that a
  // destroyed target reads null.
  engine::Ref<engine::Component> target, targetCheckRight, targetCheckLeft;
  engine::Ref<engine::SceneObject> objGroundJump, objCheck;
  engine::Ref<engine::Component> enemy;
  engine::Ref<engine::Component> pikcer;
  engine::Ref<Pin> stick;
  bool isGround = false, isRight = true, isMoveFindTarget = false, isMoveRight = true;
  bool isCollectCoin = false, canGetCoin = true;
  std::string win1, win2;
  Sound soundWin, soundLose;
  engine::Ref<engine::SceneObject> barrier;
  engine::Ref<::Broom> broom;
  bool isCompleted = false;
  engine::Action<> actionCompleted;
  engine::Ref<DaughterController> daughter;
  engine::Ref<engine::SceneObject> objFollow;
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};
  bool isHavePet = false;
  bool isMoveTeleport = false, isMoved = false;

  static void Fields(engine::FieldTable<PlayerController2>& t);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // IBomber: a blast is the bomb death; a push does nothing.
  engine::SceneObject* GameObj() override { return center ? center.get() : gameObject(); }
  void Explosion() override;
  void Vibration(engine::Vector3, float) override {}

  // IObjectChecker.
  bool CanMove() override;
  engine::Vector3 Position() override;
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }

  void Idle();
  void Move();
  void Jump();
  void MoveFindTarget(Pellar_Tavlin::Common::EStickMoveType stickType);
  void StopMove();
  void MoveFlip();
  // Also called by an enemy that attacks the hero; actionCompleted may be empty.
  void Attack(IEnemy* enemy, std::function<void()> actionCompleted);
  // After a blow: back to idle (unless celebrating) and at the same enemy again while it lives.
  // Nothing when dead; nothing calls it in the game.
  void OnAttackCompleted();
  void Pick(IPicker* picker);
  void OpenChest(std::function<void()> actionOpend);
  void GetCoin(std::function<void()> action);
  void Sweeping(std::function<void()> action);
  void Pick(std::function<void()> action);
  void OnPick();
  void PauseGetCoin();
  virtual void CollisionDaughter(DaughterController* daughter);
  void Victory();
  void Die(const std::string& dieAnim, bool loop);
  void DieNormal();
  void DieTrap();
  void DieEnemy();
  void DieIce();
  void DiePoison();
  virtual void DieFire();
  virtual void DieBomb();
  void DieImpact();
  void DieKrampus();
  void OnTakeDameSpider(Spider* spider);
  void UpdateSkinCurrent();
  void SetObjectFollow(engine::SceneObject* obj);
  bool CheckRight(engine::SceneObject* go);
  void ResetCheck();
  // Waits one frame, then runs action (when the hero still exists). The flag has no effect.
  engine::Coroutine IEWaitStateCompleted(std::function<void()> action, bool flag);

  EPlayerState State() const { return state; }
  EPeopleType PeopleType() const { return peopleType; }
  ::Broom* Broom() const;
  bool IsHavePet() const { return isHavePet; }
  bool IsDieEnemy() const { return isDieEnemy; }
  engine::Transform* FoodTrasform() const { return foodTransform.get(); }
  engine::BoxCollider2D* Collider() const { return boxCheck.get(); }
  engine::Action<>& ActionUpdateState() { return actionUpdateState; }
  engine::Action<>& ActionPlayerDied() { return actionPlayerDied; }
  engine::Action<>& ActionMoveTeleport() { return actionMoveTeleport; }
  bool IsMoveTeleport() const { return isMoveTeleport; }
  void IsMoveTeleport(bool value) { isMoveTeleport = value; }
  bool IsMoved() const { return isMoved; }
  void IsMoved(bool value) { isMoved = value; }

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;
  // The relay's contacts: a wall or a still pin on the walking side turns a walk in a set direction.
  // The exit handler is kept for levels that wire it; the hero itself listens only to enters.
  void OnRelayTriggerEnter(engine::SceneObject* go);
  void OnRelayTriggerExit(engine::SceneObject* go);

  // A blow lands this long after the swing starts.
  static constexpr float kBlowDelay = 0.25f;
  // Something of the layers "Stone" or "IceBlock" more than this far above, falling faster than
  // kCrushSpeed, crushes the hero; one not above it is ground.
  static constexpr float kCrushHeight = 1.0f;
  static constexpr float kCrushSpeed = 1.5f;
  // How far ahead a jump marker is seen, and how long a jump takes.
  static constexpr float kJumpLook = 0.75f;
  static constexpr float kJumpTime = 0.75f;
  // Coin pile: the collecting animation starts after kCoinPickDelay, the pile flies after
  // kCoinFlyDelay to a point kCoinFlyHeight above the hero at kCoinFlySpeed.
  static constexpr float kCoinPickDelay = 0.5f;
  static constexpr float kCoinFlyDelay = 1.0f;
  static constexpr float kCoinFlyHeight = 1.0f;
  static constexpr float kCoinFlySpeed = 3.0f;
  // A hero glued to an object hangs this far behind the follow point.
  static constexpr float kFollowShift = 0.25f;

 private:
  rx::Task<skeleton::TrackEntry*> Play(const std::string& name, bool loop);
  // Plays name once and runs then when it ends (not when the hero is gone).
  void PlayOnce(const std::string& name, std::function<void()> then);
  // Busy with something (PLAYER_PIKING) until the animation ends, then the action.
  void PlayBusy(const std::string& name, std::function<void()> action);
  // After a finished action: idle again, unless the hero died or celebrates meanwhile.
  void IdleAfter();
  void Flip();
  void Face(bool right);
  void MoveTargetLeft(engine::Component* t);
  void MoveTargetRight(engine::Component* t);
  void MoveToDirection();
  void MoveToTarget(engine::Component* t);
  void OnMoveTargetCompleted();
  void OnPicked();
  void CollectCoin(engine::SceneObject* ballObject);
  engine::Coroutine FlyPile(engine::Ref<engine::Component> touched);
  void OnTrap(engine::SceneObject* go);
  void OnItem(engine::SceneObject* go);
  void Crushed();
  bool Dead() const { return state == EPlayerState::PLAYER_DIE; }
  bool relayWired_ = false;
};
