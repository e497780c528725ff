// CardDetail: the enlarged card of the album book and the home-card picker's confirmation. It springs
// open (0.95 of its scale, up to 1.05, back) and shows the card's picture; Close hides it.
#pragma once

#include <functional>
#include <string>

#include "home/CardData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class CardDetail : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _imgCard;
  engine::Ref<engine::Transform> _content;
  engine::Vector3 scaleContentDefaut = engine::Vector3::one();  // taken at creation
  engine::Ref<ButtonBase> btnClose;
  std::string cardData;  // the card shown, by id

  static void Fields(engine::FieldTable<CardDetail>& t);
  void Awake() override;
  void Initialize(const Data::CardData* card);
  void Close();
};

// WinCardDetail: the confirmation of a home-card pick; Buy hands the card to ActionBuy and hides.
class WinCardDetail : public CardDetail {
 public:
  engine::Ref<ButtonBase> btnBuy;
  std::function<void(const Data::CardData*)> ActionBuy;

  static void Fields(engine::FieldTable<WinCardDetail>& t);
  void Awake() override;
  void Buy();
};

}  // namespace Pellar_Tavlin::UI
