// ObjMoveUI: slides a UI element off screen in one direction and back, to clear the screen for an
// animation.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/tweens/Ease.h"

namespace Game_Base::Control {

enum class EMoveType { MOVE_UP = 0, MOVE_DOWN = 1, MOVE_LEFT = 2, MOVE_RIGHT = 3 };

class ObjMoveUI : public engine::Behaviour {
 public:
  EMoveType moveType = EMoveType::MOVE_UP;
  float distane = 500.0f;
  float time = 0.5f;
  tweens::Ease ease = tweens::Ease::InBack;
  engine::Vector2 positionDefaut;

  static void Fields(engine::FieldTable<ObjMoveUI>& t);

  // Takes the resting position.
  void Awake() override;
  // Slides distane units away; the UI-moving flag is set until it ends.
  void Move(std::function<void()> actionCompleted);
  // Slides back to rest in half the time.
  void MoveBack();
  // Back to rest at once.
  void Defaut();

 private:
  engine::RectTransform* Rect() const;
  bool _known = false;
};

}  // namespace Game_Base::Control
