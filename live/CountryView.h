// CountryView: the country list: one row per catalogue country, made once, inside content. A row's
// press hides the list; onHide tells the chooser, so its open flag follows the list.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"

namespace Pellar_Tavlin::UI {

class CountryView : public engine::Behaviour {
 public:
  std::shared_ptr<const engine::Template> countryItem;
  engine::Ref<engine::Transform> content;
  int32_t indexCountry = 0;  // the index the next row gets
  engine::Action<> onHide{engine::EventName{"onHide"}};  // after every Hide

  static void Fields(engine::FieldTable<CountryView>& t);
  void Initialize() { InstanceItemContry(); }
  // Makes the rows, in catalogue order, unless content holds rows already.
  void InstanceItemContry();
  void Show();
  // Hides the list (also when already hidden), then runs onHide.
  void Hide();
};

}  // namespace Pellar_Tavlin::UI
