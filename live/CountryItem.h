// CountryItem: one row of the country list: its name and flag; a press makes it the chosen country
// and hides the list.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "widgets/UniButton.h"

namespace Pellar_Tavlin::UI {

class CountryItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> txtCountry;
  engine::Ref<engine::Image> imgFlag;
  int32_t index = 0;
  engine::Ref<Skyloom::UniUI::UniButton> btnClick;
  std::function<void()> _actionHide;

  static void Fields(engine::FieldTable<CountryItem>& t);
  void Awake() override;
  void Initialize(const std::string& countryName, const engine::SpriteRef& flag, int32_t index,
                  std::function<void()> actionHide);
  // Makes this row the chosen country, then hides the list.
  void UpdateDisplay();
};

}  // namespace Pellar_Tavlin::UI
