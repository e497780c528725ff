// PopupWinCard: spends a home card on a missing card of the album on show. One pulsing place per
// missing card in album order, then empty places up to the album's size; a pick asks for
// confirmation, then announces the card. The picker closes (running its callback) as soon as the
// album has nothing missing or no home card is left.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/util/SmallComponents.h"
#include "home/CardDetail.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class WinCardItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<engine::SceneObject> modeDefault;  // the empty-place look
  engine::Ref<engine::SceneObject> btnSellect;
  engine::Ref<Common::Scale> scale;
  std::function<void(const Data::CardData*)> ActionSellect;
  std::string cardData;  // by id; empty for an empty place

  static void Fields(engine::FieldTable<WinCardItem>& t);
  void Awake() override;
  // With a card: its picture, the select button and the pulse; without: the empty look only.
  void Init(const Data::CardData* card);
  void Sellect();
};

class PopupWinCard : public PopupBase {
 public:
  std::function<void()> actionClose;
  std::shared_ptr<const engine::Template> _cardItemPrefab;
  engine::Ref<engine::Transform> _containBoard;
  engine::Ref<WinCardDetail> _objCardDetail;
  std::vector<engine::Ref<WinCardItem>> _listCardItem;
  std::string _cardDataSellect;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupWinCard>& t);
  void Initialize(std::function<void()> actionClose);
  void UpdateUI();
  void ShowCard(const std::string& idAlbum);
  void SetUpData(const Data::CardAlbum* album);
  void SelectCard(const Data::CardData* card);
  void OnBuyCard(const Data::CardData* card);
  // Closes, then runs the close callback.
  void Back();

 protected:
  void OnCreate() override;
};

// PopupNewCard: announces the card a home card bought.
class PopupNewCard : public PopupBase {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<ButtonBase> btnClose;
  std::function<void()> actionClose;
  std::string _cardId;

  static void Fields(engine::FieldTable<PopupNewCard>& t);
  void Initialize(const Data::CardData* card, std::function<void()> actionClose);
  void Back();

 protected:
  void OnCreate() override;
};

// PopupWinCardTutorial: explains home cards; all its content is authored.
class PopupWinCardTutorial : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnClose;
  std::function<void()> actionClose;

  static void Fields(engine::FieldTable<PopupWinCardTutorial>& t) {
    t.Inherit<PopupBase>();
    t.Ref("btnClose", &PopupWinCardTutorial::btnClose);
  }
  void Initialize(std::function<void()> close) { actionClose = std::move(close); }
  void Back() {
    Close();
    if (auto action = actionClose) action();
  }

 protected:
  void OnCreate() override {
    if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupWinCardTutorial::Back));
  }
};

}  // namespace Pellar_Tavlin::UI
