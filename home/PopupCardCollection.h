// PopupCardCollection: the grid of album covers, three to a row, with the token progress and the
// home cards held. Opening turns every extra copy into tokens; closing acknowledges the new-card
// marks the albums showed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "home/AlbumItem.h"
#include "home/ProcessHomeCard.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupCardCollection : public PopupBase {
 public:
  std::function<void()> _actionClose;
  std::shared_ptr<const engine::Template> _albumGroupItemPrefab;  // a row holding three covers
  std::vector<engine::Ref<AlbumItem>> _listAlbumItem;
  engine::Ref<engine::Transform> _containBoard;
  engine::Ref<ProcessHomeCard> processHomeCard;
  engine::Ref<engine::Label> txtHomeCardCount;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnShop, btnInfo, btnToken, btnTutorial;

  static void Fields(engine::FieldTable<PopupCardCollection>& t);
  void Initialize(std::function<void()> actionClose);
  void SetupDisplay();
  void UpdateHomeCard();
  void UpdateHomeCardUI();
  // Acknowledges the new marks seen, closes, then runs the close callback.
  void Back();
  void ShowCardInfo();
  void ShowPopupShop();
  void ShowPopupCardToken();
  void ShowPopupWindCard();

  void OnDisable() override;

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
