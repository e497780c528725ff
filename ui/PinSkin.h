// Shows the worn pin skin's list picture in an image (the skin screen's pin preview).
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::Data {

class PinSkin : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;

  // The worn pin skin's picture; when no pin skin is worn (or the worn id names none) the image
  // keeps what it shows.
  void UpdateSkin();
  // Puts the picture into the image at the picture's own size.
  void View(const engine::SpriteRef& picture);

  static void Fields(engine::FieldTable<PinSkin>& t) { t.Field("model", &PinSkin::model); }
};

}  // namespace Pellar_Tavlin::Data
