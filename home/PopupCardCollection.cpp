/*
 * Rebuilds the whole grid from listCardAlbum, one row template for every three albums, then
 * exchanges extra copies and redraws the counters. SetupDisplay is the single route for this:
 * Initialize, the callback given to each cover and the one given to the shop all run it. The
 * listener that Initialize puts on ActionHomeCardChange stays until OnDisable and touches only the
 * counters, not the grid. Callbacks handed out hold a Ref and test it before use, since they can
 * fire after the popup is gone.
 */
#include "home/PopupCardCollection.h"

#include "data/GameData.h"
#include "home/CardResource.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void PopupCardCollection::Fields(engine::FieldTable<PopupCardCollection>& t) {
  t.Inherit<PopupBase>();
  t.Field("_albumGroupItemPrefab", &PopupCardCollection::_albumGroupItemPrefab)
      .Ref("_containBoard", &PopupCardCollection::_containBoard)
      .Ref("processHomeCard", &PopupCardCollection::processHomeCard)
      .Ref("txtHomeCardCount", &PopupCardCollection::txtHomeCardCount)
      .Ref("btnClose", &PopupCardCollection::btnClose)
      .Ref("btnShop", &PopupCardCollection::btnShop)
      .Ref("btnInfo", &PopupCardCollection::btnInfo)
      .Ref("btnToken", &PopupCardCollection::btnToken)
      .Ref("btnTutorial", &PopupCardCollection::btnTutorial);
}

void PopupCardCollection::OnCreate() {
  auto bind = [this](const engine::Ref<ButtonBase>& b, void (PopupCardCollection::*m)()) {
    if (ButtonBase* button = b.get()) button->onClick.AddListener(engine::Action<>::Bind(this, m));
  };
  bind(btnClose, &PopupCardCollection::Back);
  bind(btnShop, &PopupCardCollection::ShowPopupShop);
  bind(btnInfo, &PopupCardCollection::ShowCardInfo);
  bind(btnToken, &PopupCardCollection::ShowPopupCardToken);
  bind(btnTutorial, &PopupCardCollection::ShowPopupWindCard);
}

void PopupCardCollection::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  GameData::IsNewAlbumUnlock(false);
  SetupDisplay();
  const auto update = engine::Action<>::Bind(this, &PopupCardCollection::UpdateHomeCardUI);
  // Removing before adding leaves a single subscription when Initialize runs twice without
  // OnDisable in between. This relies on two Bind results for the same object and method comparing
  // equal, as does the removal in OnDisable.
  GameData::ActionHomeCardChange -= update;
  GameData::ActionHomeCardChange += update;
}

void PopupCardCollection::OnDisable() {
  GameData::ActionHomeCardChange -= engine::Action<>::Bind(this, &PopupCardCollection::UpdateHomeCardUI);
}

void PopupCardCollection::SetupDisplay() {
  _listAlbumItem.clear();
  engine::Transform* board = _containBoard.get();
  // Counting down keeps the remaining indices valid whether a destroyed child leaves its parent at
  // once or later.
  if (board)
    for (int i = board->childCount() - 1; i >= 0; --i) engine::Destroy(board->GetChild(i)->gameObject());
  const std::vector<Data::CardAlbum>& albums = Data::CardResource::Instance().listCardAlbum;
  if (board && !_albumGroupItemPrefab && !albums.empty())
    engine::Log::Error("PopupCardCollection: no _albumGroupItemPrefab on " + gameObject()->name());
  // Rounds up so a partly filled last row is still made: 7 albums give (7 + 2) / 3 = 3 rows, none
  // give 0.
  const size_t rows = (albums.size() + 2) / 3;
  for (size_t r = 0; r < rows && board && _albumGroupItemPrefab; ++r) {
    engine::SceneObject* row = engine::Instantiate(_albumGroupItemPrefab, board->gameObject());
    if (!row) break;
    std::vector<AlbumItem*> places = row->GetComponentsInChildren<AlbumItem>(true);
    for (size_t k = 0; k < places.size(); ++k) {
      const size_t index = r * 3 + k;
      // With 7 albums the third row shows index 6 and hides 7 and 8. The k < 3 test matters if a
      // template holds more places: a fourth in row 0 would have index 3 and repeat the first
      // album of row 1.
      places[k]->gameObject()->SetActive(index < albums.size() && k < 3);
      if (index >= albums.size() || k >= 3) continue;
      _listAlbumItem.push_back(places[k]);
      engine::Ref<PopupCardCollection> self = this;
      places[k]->Initialize(&albums[index], [self] {
        if (PopupCardCollection* p = self.get()) p->SetupDisplay();
      });
    }
  }
  UpdateHomeCard();
}

void PopupCardCollection::UpdateHomeCard() {
  for (const Data::CardAlbum& a : Data::CardResource::Instance().listCardAlbum)
    for (const Data::CardData& c : a.listCardData) Data::CardResource::ExchangeExtraCopies(c);
  UpdateHomeCardUI();
}

void PopupCardCollection::UpdateHomeCardUI() {
  if (ProcessHomeCard* bar = processHomeCard.get()) bar->Init();
  if (engine::Label* l = txtHomeCardCount.get()) l->text(std::to_string(GameData::HomeCardCount()));
}

void PopupCardCollection::Back() {
  Data::CardResource::Instance().SetupCardNew();
  Close();
  // Runs a copy, so the function stays alive even if the callback sets _actionClose again through
  // Initialize or destroys this popup.
  if (auto action = _actionClose) action();
}

void PopupCardCollection::ShowCardInfo() { GamePopup::Instance()->ShowPopupCardInfo(); }

void PopupCardCollection::ShowPopupShop() {
  engine::Ref<PopupCardCollection> self = this;
  GamePopup::Instance()->ShowPopupShop([self] {
    if (PopupCardCollection* p = self.get()) p->SetupDisplay();
  }, 0.0f);
}

void PopupCardCollection::ShowPopupCardToken() { GamePopup::Instance()->ShowPopupCardToken(nullptr); }

void PopupCardCollection::ShowPopupWindCard() { GamePopup::Instance()->ShowPopupWinCardTutorial(nullptr); }

}  // namespace Pellar_Tavlin::UI
