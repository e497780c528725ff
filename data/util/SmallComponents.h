// Small components designers put on scene objects: a canvas scaler that follows the screen's aspect,
// a random sprite, an endless scale pulse, and the markers of text settings that hold unique ids.
#pragma once

#include <vector>

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/math/Vector3.h"

namespace Pellar_Tavlin::Common {

// Matches the canvas height on screens squarer than 0.6 (width / height) and the width otherwise.
class ReszieUI : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<ReszieUI>& t);

  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Camera> cam;
  float aspect = 0.0f;  // the aspect last applied

  void Awake() override;
  void Update() override;

 private:
  void Apply(float cameraAspect);
};

// Shows one sprite of the list, picked with the engine's random generator when created.
class RandomSprite : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<RandomSprite>& t);

  std::vector<engine::SpriteRef> sprites;
  engine::Ref<engine::SpriteRenderer> sr;

  void Awake() override;
};

// An endless back-and-forth pulse between the rest scale and `scale` times it, 0.5 s each way.
class Scale : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<Scale>& t);

  float scale = 1.15f;
  bool isAuto = true;
  engine::Vector3 scaleDefaut{1.0f, 1.0f, 1.0f};  // replaced by the scale at creation

  void Awake() override;
  // true starts a pulse (running ones are kept); false stops every tween of the transform and puts
  // the rest scale back.
  void PlayScale(bool isPlay);
};

// Markers for text settings that hold a unique id (the upper-case one for ids kept in upper case).
// They carry no behaviour.
struct GUIDAttribute {};
struct GUIDUpperCaseAttribute : GUIDAttribute {};

}  // namespace Pellar_Tavlin::Common
