// CountrySelect: the country chooser: shows the chosen country's name and flag and opens or closes
// the list. It starts on the US entry, whatever was stored; the code on show is what the sign-in
// form stores. isDown is true while the list is open: the list hidden in any way (a choice, the
// form's set-up) clears it, so the next press of the chooser always opens the list.
#pragma once

#include <string>
#include <vector>

#include "live/CountryResources.h"
#include "live/CountryView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "widgets/UniButton.h"

namespace Pellar_Tavlin::UI {

class CountrySelect : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> txtCountry;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<CountryView> viewContry;
  engine::Ref<Skyloom::UniUI::UniButton> btnSelect;  // wired to View
  bool isDown = false;
  std::vector<Data::Country> countries;
  int32_t indexCountry = -1;

  static void Fields(engine::FieldTable<CountrySelect>& t);
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // Makes the list's rows and hides the list.
  void Initialize();
  void UpdateDisplay(int32_t index);
  // Opens the list when it is closed, closes it when open.
  void View();
  const std::string& countryCodeSelect() const { return _countryCodeSelect; }

 private:
  void OnListHidden() { isDown = false; }

  std::string _countryCodeSelect;
};

}  // namespace Pellar_Tavlin::UI
