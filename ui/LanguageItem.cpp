/*
 * Draws one language entry, applies its language when pressed, and finds entries by id. An entry
 * does not know the drop-down: it reports a press through ActionClick, which the owner sets.
 */
#include "ui/LanguageItem.h"

#include "platform/l10n/SetLanguage.h"

namespace Pellar_Tavlin::UI {

void LanguageData::Fields(engine::FieldTable<LanguageData>& t) {
  t.Field("id", &LanguageData::id).Field("icon", &LanguageData::icon).Field("countryName", &LanguageData::countryName);
}

void LanguageItem::Fields(engine::FieldTable<LanguageItem>& t) {
  t.Field("data", &LanguageItem::data)
      .Ref("iconCountry", &LanguageItem::iconCountry)
      .Ref("txtCountry", &LanguageItem::txtCountry)
      .Field("isView", &LanguageItem::isView)
      .Ref("i2SetLanguage", &LanguageItem::i2SetLanguage)
      .Ref("btnClick", &LanguageItem::btnClick);
}

void LanguageItem::Awake() {
  if (ButtonBase* b = btnClick.get()) {
    const auto handler = engine::Action<>::Bind(this, &LanguageItem::Click);
    b->onClick.AddListenerOnce(handler);
  }
}

void LanguageItem::Init() {
  if (engine::Image* i = iconCountry.get()) {
    i->sprite = data.Icon();
    // The sprite has to be set before this call, because the native size is taken from it.
    i->SetNativeSize();
  }
  if (engine::Label* l = txtCountry.get()) l->text(data.CountryName());
}

void LanguageItem::Click() {
  if (isView) return;
  // The language is switched before the callback runs, so the listener already sees the new one.
  // An entry without this link still reports its pick.
  if (l10n::SetLanguage* set = i2SetLanguage.get()) set->ApplyLanguage();
  // A copy: the callback may replace ActionClick (a new Init subscribes again).
  if (auto action = ActionClick) action(this);
}

bool LanguageItem::IsDefauLanguage() const {
  const l10n::SetLanguage* set = i2SetLanguage.get();
  // Without a link the answer is false, so such an entry is never taken as the running language.
  return set && set->IsCurrentLanguage();
}

void LanguageResource::Init() {
  for (const auto& item : items)
    if (LanguageItem* i = item.get()) i->Init();
}

LanguageItem* LanguageResource::GetDataByID(const std::string& id) const {
  LanguageItem* first = nullptr;
  for (const auto& item : items) {
    LanguageItem* i = item.get();
    if (!i) continue;
    // Remembered during the same pass as the fallback: with ids "a" and "b", asking for "c"
    // returns "a".
    if (!first) first = i;
    if (i->Data().ID() == id) return i;
  }
  return first;
}

}  // namespace Pellar_Tavlin::UI
