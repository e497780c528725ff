/*
 * Init sets the bar's maximum before its value; after that, UpdateUI alone is enough whenever the
 * token count changes.
 */
#include "home/ProcessHomeCard.h"

#include "data/GameData.h"
#include "home/HomeCardDataResources.h"

namespace Pellar_Tavlin::UI {

void ProcessHomeCard::Init() {
  if (ProcessUI* bar = processUI.get())
    bar->Init(static_cast<float>(Data::HomeCardDataResources::Instance().CardTokenExchangeCount()));
  UpdateUI();
}

void ProcessHomeCard::UpdateUI() {
  if (ProcessUI* bar = processUI.get()) bar->UpdateUI(static_cast<float>(Data::GameData::CardTokenCount()));
}

}  // namespace Pellar_Tavlin::UI
