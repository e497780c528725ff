/*
 * Draws a name by setting its text first and its style second. The current and random variants
 * only differ in which catalogue entry they hand to UpdateText.
 */
#include "live/TextUI.h"

#include "data/GameData.h"
#include "live/TextResource.h"

namespace Pellar_Tavlin::UI {

void TextUI::Fields(engine::FieldTable<TextUI>& t) { t.Ref("txtModel", &TextUI::txtModel).Ref("effect", &TextUI::effect); }

void TextUI::UpdateText(const std::string& text, const Data::TextData* style) {
  if (engine::Label* label = txtModel.get()) label->text(text);
  UpdateModel(style);
}

void TextUI::UpdateModel(const Data::TextData* style) {
  if (!style) return;
  if (engine::Label* label = txtModel.get()) label->color = style->color;
  if (engine::Image* glow = effect.get()) {
    glow->color = style->color;
    glow->gameObject()->SetActive(style->isEffect);
  }
}

void TextUI::UpdateTextCurrent(const std::string& text) {
  // An id missing from the normal list yields null, so the new name appears in the previous
  // colour.
  UpdateText(text, Data::TextResource::Instance().GetDataByGuid(Data::GameData::TextID()));
}

void TextUI::UpdateTextRandom(const std::string& text) {
  UpdateText(text, Data::TextResource::Instance().GetRandomText());
}

}  // namespace Pellar_Tavlin::UI
