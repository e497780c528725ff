// BrainLevelAsset: the answer marks and sounds that the riddles of many brain levels share. Riddle
// components name it by its resources path ("Brain/BrainLevelAsset") in their levelAsset field.
#pragma once

#include <memory>

#include "data/Sound.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset {
 public:
  static constexpr const char* path = "Brain/BrainLevelAsset";
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  TemplatePtr wrongObject;      // the wrong mark for objects in the level's world space
  TemplatePtr correctObject;    // the correct mark in world space
  TemplatePtr wrongObjectUI;    // the wrong mark for objects on a level canvas
  TemplatePtr correctObjectUI;  // the correct mark on a level canvas
  Data::Sound audioCorrect;
  Data::Sound audioWrong;

  static void Fields(engine::FieldTable<BrainLevelAsset>& t);
};

// Fields of type std::shared_ptr<const BrainLevelAsset> read a resources path through the catalogue
// database (Catalogues::Database).
void RegisterBrainLevelAssetKind(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Control
