// CheckVisionComponent: a character's sight along two horizontal rays, a low and a high one above
// its feet, for something it may walk to (an unfinished IObjectChecker) or for an object with a
// given tag.
#pragma once

#include <string>

#include "pieces/IObjectChecker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Component {

class CheckVisionComponent : public engine::Behaviour {
 public:
  float distane = 10.0f;  // length of the side rays
  engine::LayerMask layerMark;
  float offsetBottom = 0.15f;  // heights of the two rays above the position, along the own up axis
  float offsetTop = 1.0f;

  static void Fields(engine::FieldTable<CheckVisionComponent>& t);

  Interface::IObjectChecker* CheckVisionRight() { return CheckVision(true); }
  Interface::IObjectChecker* CheckVisionLeft() { return CheckVision(false); }
  // Looks along the world's right or left: the low ray first, then the high one. Returns the first
  // ray's hit when it carries an unfinished IObjectChecker, else the high ray's, else null.
  Interface::IObjectChecker* CheckVision(bool isRight);
  // One low ray along the object's own right axis, dis long: the hit object when it has the tag,
  // else null (also when something else stands in front of it).
  engine::SceneObject* CheckVision(float dis, const std::string& tag);
  void Stop() {}

 private:
  Interface::IObjectChecker* Look(float height, engine::Vector2 direction);
};

}  // namespace Pellar_Tavlin::Component
