// PinMove: a lift on a straight rail. Each accepted touch sends it to the rail's other end; a touch
// while it travels is ignored, so a held finger sends it back and forth. A trip takes the rail's
// drawn width divided by speed. The first lift of the normal game shows a pointing hand until any
// lift is touched.
#pragma once

#include "pieces/Pin.h"

class PinMove : public Pin {
 public:
  engine::Ref<engine::Rigidbody2D> parent;  // the moving part
  engine::Ref<engine::SpriteRenderer> ray;  // the rail, along its own up axis; its drawn height is its length
  float offsetX = 0.0f;  // stop points' distance from the rail's centre line, against its right axis
  float offsetY = 0.0f;  // stop points' distance inside the rail's ends
  bool isBottom = false;  // at or heading for the end against the rail's up axis
  float sizeY = 3.0f;
  float rotZ = 0.0f;
  float sizePin = 3.0f;
  engine::Ref<engine::SceneObject> hand;

  PinMove() { type = EPinTpye::PIN_MOVE; }

  static void Fields(engine::FieldTable<PinMove>& t);

  void Start() override;
  void OnDisable() override;
  void Move(engine::Vector3 newPos) override;

  // The world position of the stop point isBottom names; the rail's own position without a rail.
  engine::Vector3 PointCurrent() const;
  // Layout steps for authoring: rail length, pin width and lift rotation, then the lift to its stop.
  void UpdateSize();
  void UpdateModelPosition();

 private:
  void HideHandForGood();
};
