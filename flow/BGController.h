// BGController: the random backdrop behind the level. The level HUD asks for a new one each time a
// level map is shown.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::Control {

class BGController : public engine::Behaviour {
 public:
  std::vector<engine::SpriteRef> imgBgs;
  engine::Ref<engine::Image> backGround;

  static void Fields(engine::FieldTable<BGController>& t);

  // The image on this object.
  void Awake() override;
  // Puts a randomly drawn backdrop on the image: an index from 0 up to but excluding count - 1, so
  // with two or more sprites the last one is never drawn. Nothing changes without sprites or image.
  void UpdateBG();
};

}  // namespace Pellar_Tavlin::Control
