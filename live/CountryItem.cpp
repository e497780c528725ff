/*
 * Shows one country and turns a press on it into the player's choice. Awake ties the button to
 * UpdateDisplay, which uses the index and the hide callback that Initialize stored.
 */
#include "live/CountryItem.h"

#include "data/GameData.h"

namespace Pellar_Tavlin::UI {

void CountryItem::Fields(engine::FieldTable<CountryItem>& t) {
  t.Ref("txtCountry", &CountryItem::txtCountry)
      .Ref("imgFlag", &CountryItem::imgFlag)
      .Field("index", &CountryItem::index)
      .Ref("btnClick", &CountryItem::btnClick);
}

void CountryItem::Awake() {
  if (auto* b = btnClick.get()) {
    const auto handler = engine::Action<>::Bind(this, &CountryItem::UpdateDisplay);
    b->onClick.AddListenerOnce(handler);
  }
}

void CountryItem::Initialize(const std::string& countryName, const engine::SpriteRef& flag, int32_t index,
                             std::function<void()> actionHide) {
  if (auto* l = txtCountry.get()) l->text(countryName);
  if (auto* i = imgFlag.get()) {
    i->sprite = flag;
    i->enabled(flag != nullptr);  // a country without a flag shows no blank box
  }
  this->index = index;
  _actionHide = std::move(actionHide);
}

void CountryItem::UpdateDisplay() {
  // Stored before hiding, so whatever the callback runs already finds the new choice. The callback
  // is copied so that it survives being replaced while it runs.
  Data::GameData::IndexCountryCurrent(index);
  if (auto hide = _actionHide) hide();
}

}  // namespace Pellar_Tavlin::UI
