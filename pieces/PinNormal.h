// PinNormal: the ordinary pull-out pin. A touch pulls it once: its model slides disMax back along its
// own right axis at speed and the pull completes. While it slides, a contact with another pin within
// the sprite's width of the rest position sends it back to rest at half speed; it may then be pulled
// again. After each accepted touch a short click wait refuses further touches. It wears the player's
// pin skin unless it is a bonus pin.
#pragma once

#include "pieces/CollisionComponent.h"
#include "pieces/Pin.h"
#include "platform/engine/render/Sprite.h"

class PinNormal : public Pin {
 public:
  float disMax = 20.0f;  // slide length in world units; negative slides along the right axis
  Pellar_Tavlin::Common::EStickMoveType stickMoveType = Pellar_Tavlin::Common::EStickMoveType::SICK_NONE;
  bool isBonus = false;      // keeps its own sprite instead of the player's pin skin
  engine::Vector3 posDefaut;  // the model's world position at creation: the rest position
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  engine::Action<PinNormal*> ActionMoveCompleted;  // a slide completed
  engine::Action<PinNormal*> ActionClick;          // a pull started
  bool isMoveBack = false;  // set by a block, never cleared
  bool isClick = false;     // during the click wait
  bool isMoved = false;     // a pull completed (final)
  float timeNextPlayWait = 0.25f;
  engine::CoroutineHandle coroutine;  // the running click wait
  float waitTime = 0.0f;              // the click wait's length, fixed at creation

  static void Fields(engine::FieldTable<PinNormal>& t);

  // Runs the creation step.
  void Awake() override;
  // Stops the click wait; the pin accepts the next touch once enabled again.
  void OnDisable() override;

  // Starts a pull (the touch point is not used): once per pull, at most one accepted touch per click
  // wait; a completed pin ignores every touch.
  void Move(engine::Vector3 newPos) override;

  // Sets the drawn sprite.
  void UpdateModel(const engine::SpriteRef& icon);
  // Wears the player's current pin skin (handing back a rented skin whose time is up first). Without
  // a current skin, or as a bonus pin, the pin keeps its own sprite.
  virtual void UpdateSkin();
  virtual void OnMovePinCompleted();

  bool IsMoved() const { return isMoved; }
  Pellar_Tavlin::Common::EStickMoveType StickMoveType() const { return stickMoveType; }

 protected:
  // The creation step: listens to the relay's contacts, keeps the rest position, fixes the click
  // wait and wears the skin.
  virtual void Init();
  // The slide from where the model is, disMax back along its right axis; OnMovePinCompleted at the end.
  void StartSlide();

 private:
  void OnCollisionPin(const engine::Collision2D& collision);
  void MoveBack(float distance);
  engine::Coroutine ClickWait();
};
