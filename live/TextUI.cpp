#include "live/TextUI.h"

namespace Pellar_Tavlin::UI {

void TextUI::Fields(engine::FieldTable<TextUI>& t) { t.Ref("txtModel", &TextUI::txtModel).Ref("effect", &TextUI::effect); }

void TextUI::UpdateModel(const Data::TextData* style) {
  if (!style) return;
  if (engine::Label* label = txtModel.get()) label->color = style->color;
  if (engine::Image* glow = effect.get()) {
    glow->color = style->color;
    glow->gameObject()->SetActive(style->isEffect);
  }
}

}  // namespace Pellar_Tavlin::UI
