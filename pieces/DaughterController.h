// DaughterController: the daughter a hero rescues in a hero level. She is a target of the level: the
// hero reaching her completes her. Stones, fire, ice, poison, traps, spiders and enemies kill her
// once, which breaks the target and loses the level. She also carries the pet egg the level awards:
// picked when she is made, shown at her win, given back when she is destroyed.
#pragma once

#include <cstdint>
#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/EPlayerState.h"
#include "pieces/IBomber.h"
#include "pieces/IObjectChecker.h"
#include "pieces/ITarget.h"
#include "pieces/Pin.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/PlayerSkin.h"

class Spider;

class DaughterController : public engine::Behaviour,
                           public Pellar_Tavlin::Interface::ITarget,
                           public Pellar_Tavlin::Interface::IObjectChecker,
                           public IBomber {
 public:
  using EPlayerState = Pellar_Tavlin::Common::EPlayerState;

  engine::Ref<engine::SceneObject> body, model;
  EPlayerState state = EPlayerState::PLAYER_IDLE;
  std::string idle = "idle", win = "win", lose = "lose", loseFire = "loseFire", loseIce = "loseIce",
              losePoison = "losePoison", loseSpider = "loseSpider", die = "die", dieKrampus = "dieKrampus";
  engine::Ref<engine::SceneObject> neck;
  engine::Ref<skeleton::SkeletonAnimation> skeEgg;
  engine::Ref<Pin> stick;
  bool isGround = false;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  engine::Ref<Pellar_Tavlin::Data::PlayerSkin> playerSkin;
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};
  bool isCompleted = false;
  engine::Action<> actionCompleted, actionBreak;
  engine::Ref<engine::SceneObject> objFollow;

  static void Fields(engine::FieldTable<DaughterController>& t);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // ITarget and IObjectChecker.
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }
  engine::Action<>& ActionBreak() override { return actionBreak; }
  bool CanMove() override;
  engine::Vector3 Position() override;
  // IBomber: a blast burns her; a push does nothing.
  engine::SceneObject* GameObj() override { return body ? body.get() : gameObject(); }
  void Explosion() override;
  void Vibration(engine::Vector3, float) override {}

  // Re-dresses her in the selected daughter skin.
  void UpdateSkin();
  void Win();
  void Lose();
  void LoseFire();
  void LoseIce();
  void LosePoison();
  void DieSpide();
  void Die();
  void DieKrampus();
  void Cry();
  void Idle();
  void Flip();
  void Completed();
  void SetObjectFollow(engine::SceneObject* obj);
  void OnTakeDameSpider(Spider* spider);

  bool IsRight();
  EPlayerState State() const { return state; }
  // The egg picked at creation (-1 for none).
  int32_t EggId() const { return eggId_; }

 private:
  // The one-shot deaths: PLAYER_DIE, the animation, ActionBreak and the layer "Die".
  void DieWith(const std::string& anim, bool loop);
  void Play(const std::string& anim, bool loop);

  int32_t eggId_ = -1;
};
