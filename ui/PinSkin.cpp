/*
 * Copies the worn pin record's list icon into the image, and does nothing when the image reference
 * is unset.
 */
#include "ui/PinSkin.h"

#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Data {

void PinSkin::UpdateSkin() {
  if (const SkinPinData* worn = SkinPinResources::Instance().GetSkinCurrent()) View(worn->IconUI());
}

void PinSkin::View(const engine::SpriteRef& picture) {
  engine::Image* image = model.get();
  if (!image) return;
  image->sprite = picture;
  image->SetNativeSize();
}

}  // namespace Pellar_Tavlin::Data
