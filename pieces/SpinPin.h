// SpinPin: a bar that turns all the time, at speed degrees per second. A press reverses the turning
// once however long it is held, and raises ActionChangeRotation; the touch marker shows while the
// press lasts.
#pragma once

#include <vector>

#include "pieces/Pin.h"

class SpinPin : public Pin {
 public:
  bool isRight = true;  // turning towards positive angles
  engine::Ref<engine::SceneObject> tap;
  std::vector<engine::Ref<engine::SpriteRenderer>> listPinSprite;
  float length = 0.0f;  // drawn width of the bars, for authoring
  float angle = 0.0f;   // degrees
  int32_t diretion = 1;
  engine::Action<SpinPin*> ActionChangeRotation;

  static void Fields(engine::FieldTable<SpinPin>& t);

  void Start() override;
  void Update() override;

  void Move(engine::Vector3 newPos) override;
  void Sellect(engine::Vector3 pos) override;
  void UnSellect() override;

  // Reverses the turning without the press guard.
  void ChangeRotation();
  // Turns the body to angle degrees.
  void Rotation(float value);
  // Layout steps for authoring.
  void UpdateRotation() { diretion = isRight ? 1 : -1; }
  void UpdateSize();

 private:
  void Reverse();
  void ShowTap(bool show);
};
