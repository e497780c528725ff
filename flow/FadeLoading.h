// FadeLoading: a spinning loading cover for an image. Its model copies the covered image's sprite and
// size, and its icon turns once a second for as long as the object lives.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::Control {

class FadeLoading : public engine::Behaviour {
 public:
  // The image to cover; when empty, the first image on this object or its parents.
  engine::Ref<engine::Image> imgTarget;
  engine::Ref<engine::Image> model;
  engine::Ref<engine::Transform> icon;

  static void Fields(engine::FieldTable<FadeLoading>& t);

  void Start() override;
};

}  // namespace Pellar_Tavlin::Control
