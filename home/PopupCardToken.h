// PopupCardToken: the token rate of each star class and the progress towards the next home card.
// CardTokenItemUI is one authored row of the rate table.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "home/ProcessHomeCard.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class CardTokenItemUI : public engine::Behaviour {
 public:
  int32_t cardStar = 1;
  engine::Ref<engine::Image> cardIcon;
  engine::Ref<engine::Label> txtCardToken;

  static void Fields(engine::FieldTable<CardTokenItemUI>& t) {
    t.Field("cardStar", &CardTokenItemUI::cardStar, 1)
        .Ref("cardIcon", &CardTokenItemUI::cardIcon)
        .Ref("txtCardToken", &CardTokenItemUI::txtCardToken);
  }
  // The class's icon and "x" with its tokens per extra copy ("x0" for a class without a rate).
  void UpdateUI();
};

class PopupCardToken : public PopupBase {
 public:
  engine::Ref<ProcessHomeCard> processHomeCard;
  std::vector<engine::Ref<CardTokenItemUI>> listItem;
  engine::Ref<ButtonBase> btnClose;
  std::function<void()> _actionClose;

  static void Fields(engine::FieldTable<PopupCardToken>& t);
  void Initialize(std::function<void()> actionClose);
  void UpdateUI();
  // Closes, then runs the close callback.
  void Back();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
