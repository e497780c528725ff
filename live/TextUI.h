// TextUI: a name drawn in a profile name style: the style's colour on the label and on the glow behind
// it, the glow shown exactly for styles that ask for it.
#pragma once

#include "live/ProfleData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class TextUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> txtModel;
  engine::Ref<engine::Image> effect;  // the glow behind the label

  static void Fields(engine::FieldTable<TextUI>& t);

  // Applies the style to the label and the glow; a missing style leaves both as they were.
  void UpdateModel(const Data::TextData* style);
};

}  // namespace Pellar_Tavlin::UI
