// PinDrag: a pin the player drags along a drawn curve. While the press lasts the body follows the
// finger's closest point on the curve, at most speed along the curve per second (a finger within 0.1
// of the pin's place moves it there at once), turned along the curve and held at its ends.
#pragma once

#include <vector>

#include "pieces/PathCreator.h"
#include "pieces/Pin.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/LineRenderer.h"

class PinDrag : public Pin {
 public:
  engine::Ref<engine::SceneObject> pinModel;  // the drawn pin
  float offset = 0.5f;  // how far the drawn pin sits behind the body's point, against its right axis
  PathCreator pathCreator;
  engine::Ref<engine::LineRenderer> line;
  float width = 0.5f;  // of the drawn curve
  float sizePin = 2.0f;
  engine::Ref<engine::EdgeCollider2D> edgeCollider;
  engine::Ref<engine::SceneObject> headRay1;
  engine::Ref<engine::SceneObject> headRay2;
  bool isRight = false;  // starts at the curve's last point
  engine::Vector3 posCurrent;
  std::vector<engine::Vector2> listPos;  // the curve's vertex points

  PinDrag() { type = EPinTpye::PIN_DRAG; }

  static void Fields(engine::FieldTable<PinDrag>& t);

  // Samples the curve and keeps its vertex points. A template that left the line without points
  // gets the whole layout (line, collider, caps, pin size, start place) from the curve here.
  void Awake() override;

  void Move(engine::Vector3 newPos) override;
  void Sellect(engine::Vector3 pos) override;
  void UnSellect() override;

  // The distance along the curve of the body's place on it.
  float DistanceOnCurve() const;

  // Layout steps for authoring.
  void UpdateLine();
  void UpdateHeadRay();
  void UpdatePinSize();
  void UpdatePosDefault();

 private:
  // Puts the body at distance d along the curve, turned along it (held at the ends).
  void PlaceBody(float d, bool teleport);
};
