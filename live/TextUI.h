// TextUI: a name drawn in a profile name style: the style's colour on the label and on the glow behind
// it, the glow shown exactly for styles that ask for it. A missing style leaves colour and glow as they
// were.
#pragma once

#include <string>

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

  // The label shows text, drawn in the style.
  void UpdateText(const std::string& text, const Data::TextData* style);
  // Applies the style to the label and the glow.
  void UpdateModel(const Data::TextData* style);
  // In the player's current style.
  void UpdateTextCurrent(const std::string& text);
  // In a random style, as other players' names are drawn.
  void UpdateTextRandom(const std::string& text);
};

}  // namespace Pellar_Tavlin::UI
