/*
 * Trades home cards for missing album cards. Initialize leads through UpdateUI and ShowCard to
 * SetUpData, which either fills the board or closes the picker. A press on a place goes to
 * SelectCard, which opens the detail view; its buy action reaches OnBuyCard, which changes the
 * counts and has the card announced. The callback given to that announcement runs UpdateUI again,
 * so the board is rebuilt from the new counts. Picks are kept by id and looked up when needed.
 */
#include "home/PopupWinCard.h"

#include "data/GameData.h"
#include "home/CardResource.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void WinCardItem::Fields(engine::FieldTable<WinCardItem>& t) {
  t.Ref("model", &WinCardItem::model)
      .Ref("modeDefault", &WinCardItem::modeDefault)
      .Ref("btnSellect", &WinCardItem::btnSellect)
      .Ref("scale", &WinCardItem::scale);
}

void WinCardItem::Awake() {
  if (engine::SceneObject* o = btnSellect.get())
    if (ButtonBase* b = o->GetComponent<ButtonBase>())
      b->onClick.AddListener(engine::Action<>::Bind(this, &WinCardItem::Sellect));
}

void WinCardItem::Init(const Data::CardData* card) {
  cardData = card ? card->_id : std::string();
  if (engine::Image* m = model.get()) {
    m->gameObject()->SetActive(card != nullptr);
    m->sprite = card ? card->_image : nullptr;
    // Only a real picture can give a native size, so a card without one keeps the size the image
    // had.
    if (card && card->_image) m->SetNativeSize();
  }
  if (engine::SceneObject* o = btnSellect.get()) o->SetActive(card != nullptr);
  if (engine::SceneObject* o = modeDefault.get()) o->SetActive(card == nullptr);
  if (Common::Scale* s = scale.get()) s->PlayScale(card != nullptr);
}

void WinCardItem::Sellect() {
  const Data::CardData* card = cardData.empty() ? nullptr : Data::CardResource::Instance().GetCardById(cardData);
  // Works on a copy of the callback, so it stays valid even if the call replaces this place's own.
  // An empty place, or an id the catalogue does not find, does nothing.
  if (auto action = ActionSellect; action && card) action(card);
}

void PopupWinCard::Fields(engine::FieldTable<PopupWinCard>& t) {
  t.Inherit<PopupBase>();
  t.Field("_cardItemPrefab", &PopupWinCard::_cardItemPrefab)
      .Ref("_containBoard", &PopupWinCard::_containBoard)
      .Ref("_objCardDetail", &PopupWinCard::_objCardDetail)
      .Ref("btnClose", &PopupWinCard::btnClose);
}

void PopupWinCard::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupWinCard::Back));
}

void PopupWinCard::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  _cardDataSellect.clear();
  // Counts down so that the indices still to visit stay right even if a destroyed child leaves the
  // parent at once.
  if (engine::Transform* c = _containBoard.get())
    for (int i = c->childCount() - 1; i >= 0; --i) engine::Destroy(c->GetChild(i)->gameObject());
  UpdateUI();
}

void PopupWinCard::UpdateUI() {
  if (WinCardDetail* d = _objCardDetail.get()) d->gameObject()->SetActive(false);
  ShowCard(GameData::IdCardAlbumSelect());
}

void PopupWinCard::ShowCard(const std::string& idAlbum) { SetUpData(Data::CardResource::Instance().GetCardAlbumById(idAlbum)); }

void PopupWinCard::SetUpData(const Data::CardAlbum* album) {
  _listCardItem.clear();
  const std::vector<const Data::CardData*> missing = album ? album->GetCardNotCollect() : std::vector<const Data::CardData*>{};
  // An unknown album counts as having nothing missing. This can already happen during Initialize,
  // so the close callback may run before Initialize returns.
  if (missing.empty() || !GameData::IsHaveHomeCard()) {
    Back();
    return;
  }
  engine::Transform* board = _containBoard.get();
  if (!board || !_cardItemPrefab) {
    engine::Log::Error("PopupWinCard: no _containBoard or _cardItemPrefab on " + gameObject()->name());
    return;
  }
  for (int i = board->childCount() - 1; i >= 0; --i) engine::Destroy(board->GetChild(i)->gameObject());
  for (size_t i = 0; i < album->listCardData.size(); ++i) {
    engine::SceneObject* obj = engine::Instantiate(_cardItemPrefab, board->gameObject());
    WinCardItem* place = obj ? obj->GetComponent<WinCardItem>() : nullptr;
    if (!place) {
      engine::Log::Error("PopupWinCard: the template in _cardItemPrefab has no WinCardItem at its root");
      return;
    }
    // With 9 cards in the album and 4 missing, places 0 to 3 get a card and this handler, and
    // places 4 to 8 are set up empty.
    if (i < missing.size()) place->ActionSellect = [self = engine::Ref<PopupWinCard>(this)](const Data::CardData* c) {
      if (PopupWinCard* p = self.get()) p->SelectCard(c);
    };
    place->Init(i < missing.size() ? missing[i] : nullptr);
    _listCardItem.push_back(place);
  }
}

void PopupWinCard::SelectCard(const Data::CardData* card) {
  if (!card) return;
  _cardDataSellect = card->_id;
  WinCardDetail* detail = _objCardDetail.get();
  if (!detail) return;
  detail->ActionBuy = [self = engine::Ref<PopupWinCard>(this)](const Data::CardData* c) {
    if (PopupWinCard* p = self.get()) p->OnBuyCard(c);
  };
  detail->gameObject()->SetActive(true);
  detail->Initialize(card);
}

void PopupWinCard::OnBuyCard(const Data::CardData* card) {
  const Data::CardData* picked =
      _cardDataSellect.empty() ? nullptr : Data::CardResource::Instance().GetCardById(_cardDataSellect);
  // The card to add comes from the id SelectCard stored. Without a pick, or without a home card,
  // nothing is spent.
  if (!picked || !GameData::IsHaveHomeCard()) return;
  // Both counts change before the announcement opens, so the rebuild that follows sees the new
  // state: after the last home card is spent, SetUpData closes the picker instead of filling it.
  GameData::HomeCardCount(GameData::HomeCardCount() - 1);
  picked->NumCurrent(picked->NumCurrent() + 1);
  engine::Ref<PopupWinCard> self = this;
  GamePopup::Instance()->ShowPopupNewCard(const_cast<Data::CardData*>(card ? card : picked), [self] {
    if (PopupWinCard* p = self.get()) p->UpdateUI();
  });
}

void PopupWinCard::Back() {
  Close();
  // Copied before the call because the callback may lead back to Initialize, which replaces
  // actionClose.
  if (auto action = actionClose) action();
}

void PopupNewCard::Fields(engine::FieldTable<PopupNewCard>& t) {
  t.Inherit<PopupBase>();
  t.Ref("model", &PopupNewCard::model).Ref("btnClose", &PopupNewCard::btnClose);
}

void PopupNewCard::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewCard::Back));
}

void PopupNewCard::Initialize(const Data::CardData* card, std::function<void()> close) {
  actionClose = std::move(close);
  _cardId = card ? card->_id : std::string();
  // Without a card the image keeps its earlier picture, while _cardId is already empty.
  if (engine::Image* m = model.get(); m && card) {
    m->sprite = card->_image;
    if (card->_image) m->SetNativeSize();
  }
}

void PopupNewCard::Back() {
  Close();
  if (auto action = actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
