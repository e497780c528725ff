/*
 * Redraws the rate table and the token bar each time Initialize runs; every row looks up its own
 * data from its cardStar, so the popup only loops over them.
 */
#include "home/PopupCardToken.h"

#include "home/CardInfoDataResources.h"
#include "home/HomeCardDataResources.h"

namespace Pellar_Tavlin::UI {

// Icon and rate come from two separate catalogues and can be missing independently: a class
// without info data loses its sprite but still shows its rate.
void CardTokenItemUI::UpdateUI() {
  if (engine::Image* icon = cardIcon.get()) {
    const Data::CardInfoData* info = Data::CardInfoDataResources::Instance().GetCardInfoDataByStar(cardStar);
    icon->sprite = info ? info->icon : nullptr;
  }
  const Data::HomeCardRewardData* rate = Data::HomeCardDataResources::Instance().GetCardRewardDataByStar(cardStar);
  if (engine::Label* l = txtCardToken.get()) l->text("x" + std::to_string(rate ? rate->RewardCount() : 0));
}

void PopupCardToken::Fields(engine::FieldTable<PopupCardToken>& t) {
  t.Inherit<PopupBase>();
  t.Ref("processHomeCard", &PopupCardToken::processHomeCard)
      .Field("listItem", &PopupCardToken::listItem)
      .Ref("btnClose", &PopupCardToken::btnClose);
}

void PopupCardToken::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCardToken::Back));
}

void PopupCardToken::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  UpdateUI();
}

void PopupCardToken::UpdateUI() {
  if (ProcessHomeCard* bar = processHomeCard.get()) bar->Init();
  for (const auto& row : listItem)
    if (CardTokenItemUI* r = row.get()) r->UpdateUI();
}

void PopupCardToken::Back() {
  Close();
  // The copy keeps the function alive if the callback replaces _actionClose or destroys the popup
  // while it runs.
  if (auto action = _actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
