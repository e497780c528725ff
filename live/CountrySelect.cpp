/*
 * Keeps the name and flag on show in step with the country index held in GameData. Each Update
 * compares that index with the last one shown, so code that changes the index need not call this
 * class. Opening and closing goes through CountryView, whose onHide comes back here and clears
 * isDown. Awake has to run before Initialize, since it fills the list UpdateDisplay reads.
 */
#include "live/CountrySelect.h"

#include "data/GameData.h"

namespace Pellar_Tavlin::UI {

void CountrySelect::Fields(engine::FieldTable<CountrySelect>& t) {
  t.Ref("txtCountry", &CountrySelect::txtCountry)
      .Ref("imgFlag", &CountrySelect::imgFlag)
      .Ref("viewContry", &CountrySelect::viewContry)
      .Ref("btnSelect", &CountrySelect::btnSelect);
}

void CountrySelect::Awake() {
  const Data::CountryResources& catalogue = Data::CountryResources::Instance();
  countries = catalogue.GetCountries();
  Data::GameData::IndexCountryCurrent(catalogue.GetCountryIndexDefaut("US"));
  if (auto* b = btnSelect.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &CountrySelect::View));
  if (CountryView* view = viewContry.get()) view->onHide += engine::Action<>::Bind(this, &CountrySelect::OnListHidden);
}

void CountrySelect::OnDestroy() {
  // Takes back the handler Awake added, so a list that outlives the chooser does not call into it.
  if (CountryView* view = viewContry.get()) view->onHide -= engine::Action<>::Bind(this, &CountrySelect::OnListHidden);
}

void CountrySelect::Initialize() {
  if (CountryView* view = viewContry.get()) {
    view->InstanceItemContry();
    view->Hide();
  }
  Update();  // the chosen country shows from the first frame
}

void CountrySelect::Update() {
  const int32_t chosen = Data::GameData::IndexCountryCurrent();
  if (indexCountry == chosen) return;
  // Recorded before the display is tried, so an index outside the list is tried once and not on
  // every frame.
  indexCountry = chosen;
  UpdateDisplay(chosen);
}

void CountrySelect::UpdateDisplay(int32_t index) {
  // An index past the list (a catalogue without the US) shows nothing new.
  if (index < 0 || static_cast<std::size_t>(index) >= countries.size()) return;
  const Data::Country& c = countries[static_cast<std::size_t>(index)];
  if (auto* l = txtCountry.get()) l->text(c.countryName);
  _countryCodeSelect = Data::ToString(c.countryCode);
  if (auto* i = imgFlag.get()) {
    i->sprite = c.flag;
    i->enabled(c.flag != nullptr);  // a country without a flag shows no blank box
  }
}

void CountrySelect::View() {
  CountryView* view = viewContry.get();
  const bool wasDown = isDown;
  // Flipped before the view is called: Hide runs OnListHidden, which leaves isDown false, the same
  // value as the flip.
  isDown = !isDown;
  if (!view) return;
  if (wasDown) view->Hide();
  else view->Show();
}

}  // namespace Pellar_Tavlin::UI
