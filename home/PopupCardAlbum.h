// PopupCardAlbum: the album book: the cards of the album on show in order, owned or missing, with
// copy counts and new marks, a tap-to-enlarge detail, page flips to the next or previous unlocked
// album (wrapping around; a flip tapped during a flip is ignored), and the button that spends a home
// card on a missing card. An album found complete and not yet rewarded is rewarded once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Sound.h"
#include "home/CardDetail.h"
#include "home/CardItem.h"
#include "ui/PopupBase.h"
#include "ui/ProcessUI.h"

namespace l10n {
class Localize;
}

namespace Pellar_Tavlin::UI {

class PopupCardAlbum : public PopupBase {
 public:
  std::function<void()> _actionClose;
  std::shared_ptr<const engine::Template> _cardItemPrefab;
  std::vector<engine::Ref<CardItem>> _listCardItem;
  engine::Ref<engine::Transform> _containBoard;
  engine::Ref<engine::SceneObject> _btnNext, _btnPrev;
  engine::Ref<engine::Label> _txtName;
  engine::Ref<l10n::Localize> _txtNameLocalize;
  engine::Ref<engine::Label> _txtCoinReward;
  engine::Ref<ButtonActive> _btnExchange;
  int32_t _numAlbum = 0;
  int32_t _orderCurrent = 0;
  bool _cantClickFlipPage = true;  // flips are accepted
  engine::Ref<CardDetail> _objCardDetail;
  engine::Ref<engine::Transform> _objFlipPageLeft, _objFlipPageRight;
  float _timeFlipPage = 0.3f;
  float _pageLeftEndX = -4.5f;   // world x the left page flips to
  float _pageRightEndX = 0.5f;   // world x the right page flips to
  engine::Ref<engine::SceneObject> _objTitle;
  Data::Sound _soundInsertAlbum;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupCardAlbum>& t);
  void Initialize(std::function<void()> actionClose);
  void ShowCard(const std::string& idAlbum);
  void ShowCard(int32_t order);
  void SetUpData(const Data::CardAlbum* album);
  void SelectOneCard(const Data::CardData* card);
  void ShowNextAlbum();
  void ShowPreviouAlbum();
  void ShowPopupShop();
  void ShowPopupWinCard();
  // Closes, then runs the close callback.
  void Back();

 protected:
  void OnCreate() override;

 private:
  void ClearCards();
  void StartFlip(engine::Transform* page);
  engine::Vector3 _leftDefault, _rightDefault;
};

}  // namespace Pellar_Tavlin::UI
