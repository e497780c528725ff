/*
 * Shows one card album at a time and turns pages between albums. Initialize resets the view and
 * opens the album last selected in GameData; both ShowCard forms find an album, let SetUpData
 * rebuild the board and store the selection, which the shop and win-card callbacks use to redraw.
 * _cantClickFlipPage is true while a flip may start: StartFlip clears it and the end of the page
 * tween sets it again. Showing an album can also complete it and open the reward popup.
 */
#include "home/PopupCardAlbum.h"

#include "data/AudioManager.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "platform/l10n/Localize.h"
#include "platform/tweens/Tweens.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void PopupCardAlbum::Fields(engine::FieldTable<PopupCardAlbum>& t) {
  t.Inherit<PopupBase>();
  t.Field("_cardItemPrefab", &PopupCardAlbum::_cardItemPrefab)
      .Ref("_containBoard", &PopupCardAlbum::_containBoard)
      .Ref("_btnNext", &PopupCardAlbum::_btnNext)
      .Ref("_btnPrev", &PopupCardAlbum::_btnPrev)
      .Ref("_txtName", &PopupCardAlbum::_txtName)
      .Ref("_txtCoinReward", &PopupCardAlbum::_txtCoinReward)
      .Ref("_btnExchange", &PopupCardAlbum::_btnExchange)
      .Ref("_objCardDetail", &PopupCardAlbum::_objCardDetail)
      .Ref("_objFlipPageLeft", &PopupCardAlbum::_objFlipPageLeft)
      .Ref("_objFlipPageRight", &PopupCardAlbum::_objFlipPageRight)
      .Field("_timeFlipPage", &PopupCardAlbum::_timeFlipPage, 0.3f)
      .Field("_pageLeftEndX", &PopupCardAlbum::_pageLeftEndX, -4.5f)
      .Field("_pageRightEndX", &PopupCardAlbum::_pageRightEndX, 0.5f)
      .Ref("_objTitle", &PopupCardAlbum::_objTitle)
      .Field("_soundInsertAlbum", &PopupCardAlbum::_soundInsertAlbum)
      .Ref("btnClose", &PopupCardAlbum::btnClose);
}

void PopupCardAlbum::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCardAlbum::Back));
  auto bindObj = [this](const engine::Ref<engine::SceneObject>& o, void (PopupCardAlbum::*m)()) {
    if (engine::SceneObject* obj = o.get())
      if (ButtonBase* b = obj->GetComponent<ButtonBase>()) b->onClick.AddListener(engine::Action<>::Bind(this, m));
  };
  bindObj(_btnNext, &PopupCardAlbum::ShowNextAlbum);
  bindObj(_btnPrev, &PopupCardAlbum::ShowPreviouAlbum);
  if (ButtonActive* e = _btnExchange.get())
    if (ButtonBase* b = e->gameObject()->GetComponent<ButtonBase>())
      b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCardAlbum::ShowPopupWinCard));
  // The flip tweens leave the pages away from their places, so the starting positions are kept
  // here and restored before each flip.
  if (engine::Transform* l = _objFlipPageLeft.get()) _leftDefault = l->position();
  if (engine::Transform* r = _objFlipPageRight.get()) _rightDefault = r->position();
}

void PopupCardAlbum::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  if (!_txtNameLocalize && _txtName) _txtNameLocalize = _txtName->gameObject()->GetComponent<l10n::Localize>();
  _numAlbum = GameData::NumCardAlbumCurrent();
  // True allows a flip; setting it here frees a popup that was closed in the middle of one.
  _cantClickFlipPage = true;
  ClearCards();
  if (engine::SceneObject* o = _btnNext.get()) o->SetActive(_numAlbum > 1);
  if (engine::SceneObject* o = _btnPrev.get()) o->SetActive(_numAlbum > 1);
  if (CardDetail* d = _objCardDetail.get()) d->gameObject()->SetActive(false);
  ShowCard(GameData::IdCardAlbumSelect());
}

void PopupCardAlbum::ShowCard(const std::string& idAlbum) {
  const Data::CardAlbum* album = Data::CardResource::Instance().GetCardAlbumById(idAlbum);
  SetUpData(album);
  if (album) GameData::IdCardAlbumSelect(album->_id);
}

void PopupCardAlbum::ShowCard(int32_t order) {
  const Data::CardAlbum* album = Data::CardResource::Instance().GetCardAlbumByOrder(order);
  SetUpData(album);
  if (album) GameData::IdCardAlbumSelect(album->_id);
}

void PopupCardAlbum::ClearCards() {
  _listCardItem.clear();
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the board at
  // once. All children go, not just those in _listCardItem.
  if (engine::Transform* board = _containBoard.get())
    for (int i = board->childCount() - 1; i >= 0; --i) engine::Destroy(board->GetChild(i)->gameObject());
}

void PopupCardAlbum::SetUpData(const Data::CardAlbum* album) {
  if (engine::SceneObject* t = _objTitle.get()) t->SetActive(true);
  ClearCards();
  // The old cards are gone by now, while the name, the reward and _orderCurrent keep their values
  // from the last album shown.
  if (!album) return;
  if (l10n::Localize* name = _txtNameLocalize.get())
    name->SetTerm("Txt_CardAlbum_" + album->_name);
  else if (engine::Label* l = _txtName.get())
    l->text(album->_name);
  if (engine::Label* l = _txtCoinReward.get()) l->text(std::to_string(album->_coinValue));
  // The reward popup opens once per album: the flag is set before it is shown, so a redraw of the
  // same album does not open it again. The last test keeps an album without cards from completing.
  if (!album->IsComplete() && album->IsAllOwned() && !album->listCardData.empty()) {
    album->IsComplete(true);
    GamePopup::Instance()->ShowPopupCardReward(nullptr, const_cast<Data::CardAlbum*>(album));
  }
  _orderCurrent = album->_order;
  engine::Transform* board = _containBoard.get();
  if (board && !_cardItemPrefab) engine::Log::Error("PopupCardAlbum: no _cardItemPrefab on " + gameObject()->name());
  for (const Data::CardData& card : album->listCardData) {
    if (!board || !_cardItemPrefab) break;
    engine::SceneObject* obj = engine::Instantiate(_cardItemPrefab, board->gameObject());
    CardItem* view = obj ? obj->GetComponent<CardItem>() : nullptr;
    if (!view) break;
    engine::Ref<PopupCardAlbum> self = this;
    view->Initialize(&card, false, 1, [self](const Data::CardData* c) {
      if (PopupCardAlbum* p = self.get()) p->SelectOneCard(c);
    });
    _listCardItem.push_back(view);
  }
  if (ButtonActive* exchange = _btnExchange.get()) {
    // Runs after the completion step, so an album finished just now already loses its exchange
    // button.
    exchange->gameObject()->SetActive(!album->IsComplete());
    exchange->UpdateView(GameData::IsHaveHomeCard() && !album->IsComplete());
  }
}

void PopupCardAlbum::SelectOneCard(const Data::CardData* card) {
  CardDetail* detail = _objCardDetail.get();
  if (!detail || !card) return;
  detail->gameObject()->SetActive(true);
  detail->Initialize(card);
}

void PopupCardAlbum::StartFlip(engine::Transform* page) {
  Control::AudioManager::Instance()->PlayAudioFx(_soundInsertAlbum);
  ClearCards();
  // Blocks further flips even when the page is missing; both callers then run their done step
  // directly, which allows them again.
  _cantClickFlipPage = false;
  if (!page) return;
  page->gameObject()->SetActive(true);
  // ShowPreviouAlbum fades its page to alpha 0, so without this its next flip would be invisible.
  if (engine::Image* img = page->gameObject()->GetComponent<engine::Image>()) img->color = engine::Color::white();
}

void PopupCardAlbum::ShowNextAlbum() {
  if (!_cantClickFlipPage) return;
  engine::Transform* page = _objFlipPageLeft.get();
  if (engine::SceneObject* t = _objTitle.get()) t->SetActive(false);
  if (page) page->position(_leftDefault);
  StartFlip(page);
  // The next album is built at once, while the page is still moving. The last wraps to the first:
  // with 5 albums, order 5 gives 6, which is above 5, so order 1 is shown.
  ShowCard(_orderCurrent + 1 > _numAlbum ? 1 : _orderCurrent + 1);
  engine::Ref<PopupCardAlbum> self = this;
  auto done = [self] {
    PopupCardAlbum* p = self.get();
    if (!p) return;
    p->_cantClickFlipPage = true;
    if (engine::Transform* l = p->_objFlipPageLeft.get()) l->gameObject()->SetActive(false);
  };
  if (!page) {
    done();
    return;
  }
  tweens::DOMoveX(page, _pageLeftEndX, _timeFlipPage).OnComplete(done);
}

void PopupCardAlbum::ShowPreviouAlbum() {
  if (!_cantClickFlipPage) return;
  engine::Transform* page = _objFlipPageRight.get();
  if (page) page->position(_rightDefault);
  StartFlip(page);
  // Worked out now but shown only when the page has landed, so the board stays empty during the
  // move. Order 1 wraps to _numAlbum.
  const int32_t order = _orderCurrent <= 1 ? _numAlbum : _orderCurrent - 1;
  engine::Ref<PopupCardAlbum> self = this;
  auto done = [self, order] {
    PopupCardAlbum* p = self.get();
    if (!p) return;
    if (engine::Transform* r = p->_objFlipPageRight.get()) r->gameObject()->SetActive(false);
    p->_cantClickFlipPage = true;
    p->ShowCard(order);
  };
  if (!page) {
    done();
    return;
  }
  // InQuart starts slowly, so the page stays nearly opaque for the first part of the move and
  // fades towards the end.
  if (engine::Image* img = page->gameObject()->GetComponent<engine::Image>())
    tweens::DOFade(img, 0.0f, _timeFlipPage).SetEase(tweens::Ease::InQuart);
  tweens::DOMoveX(page, _pageRightEndX, _timeFlipPage).OnComplete(done);
}

void PopupCardAlbum::ShowPopupShop() {
  engine::Ref<PopupCardAlbum> self = this;
  GamePopup::Instance()->ShowPopupShop([self] {
    if (PopupCardAlbum* p = self.get()) p->ShowCard(GameData::IdCardAlbumSelect());
  }, 0.0f);
}

void PopupCardAlbum::ShowPopupWinCard() {
  engine::Ref<PopupCardAlbum> self = this;
  // The selected album is redrawn through ShowCard when the popup calls back, so cards gained
  // meanwhile appear and may complete the album.
  GamePopup::Instance()->ShowPopupWinCard([self] {
    if (PopupCardAlbum* p = self.get()) p->ShowCard(GameData::IdCardAlbumSelect());
  });
}

void PopupCardAlbum::Back() {
  Close();
  // Copied before the call, since the action may open this popup again and so replace _actionClose
  // while it runs.
  if (auto action = _actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
