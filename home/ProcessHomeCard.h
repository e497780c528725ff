// ProcessHomeCard: the bar of card tokens towards the next home card (full at the home-card table's
// exchange count).
#pragma once

#include "platform/engine/Engine.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::UI {

class ProcessHomeCard : public engine::Behaviour {
 public:
  engine::Ref<ProcessUI> processUI;

  static void Fields(engine::FieldTable<ProcessHomeCard>& t) { t.Ref("processUI", &ProcessHomeCard::processUI); }
  // Sets the bar's maximum to the exchange count, then UpdateUI.
  void Init();
  // Shows the tokens held.
  void UpdateUI();
};

}  // namespace Pellar_Tavlin::UI
