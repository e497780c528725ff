/*
 * Draws one card either as a chest result or as an album entry, and turns its spare copies into
 * tokens. Initialize resets the view and sets the mode, badges and click action; CheckExChange may
 * then convert the extras and schedule the matching visual change. The view keeps the card's id
 * and looks the record up when needed.
 */
#include "home/CardItem.h"

#include "flow/FxManager.h"
#include "home/CardResource.h"

namespace Pellar_Tavlin::UI {

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& obj, bool on) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(on);
}
}  // namespace

void CardItem::Fields(engine::FieldTable<CardItem>& t) {
  t.Ref("_image", &CardItem::_image)
      .Ref("_shine", &CardItem::_shine)
      .Ref("_imgNew", &CardItem::_imgNew)
      .Ref("_lockObj", &CardItem::_lockObj)
      .Ref("_activeObj", &CardItem::_activeObj)
      .Ref("_imgNum", &CardItem::_imgNum)
      .Ref("_txtNum", &CardItem::_txtNum)
      .Ref("_btnClick", &CardItem::_btnClick)
      .Ref("_groupExchange", &CardItem::_groupExchange)
      .Ref("_txtCardTokenCount", &CardItem::_txtCardTokenCount)
      .Field("_timeExchange", &CardItem::_timeExchange, 0.25f);
}

void CardItem::Awake() {
  if (ButtonBase* b = _btnClick.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &CardItem::Click));
}

const Data::CardData* CardItem::Data() const {
  return _cardId.empty() ? nullptr : Data::CardResource::Instance().GetCardById(_cardId);
}

void CardItem::Initialize(const Data::CardData* data, bool isOpenChest, int32_t numCard,
                          std::function<void(const Data::CardData*)> actionClick) {
  _cardId = data ? data->_id : std::string();
  _isOpenChest = isOpenChest;
  // Drops a token display still pending from the previous card, which would otherwise appear over
  // the new one.
  CancelInvoke("exchange");
  if (engine::Image* image = _image.get()) image->sprite = data ? data->_image : nullptr;
  SetShown(_imgNew, false);
  SetShown(_groupExchange, false);
  if (!data) return;
  if (isOpenChest) {
    _actionClick = nullptr;
    if (ButtonBase* b = _btnClick.get()) b->interactable(false);
    SetShown(_imgNum, false);
    // The flag is tested before it is set, so the mark shows on the first draw and not on later
    // ones.
    if (!data->IsFirstOpen()) {
      SetShown(_imgNew, true);
      data->IsFirstOpen(true);
    }
    // A single copy has no badge; three show "X3".
    if (numCard != 1) {
      SetShown(_imgNum, true);
      if (engine::Label* l = _txtNum.get()) l->text("X" + std::to_string(numCard));
    }
    SetShown(_shine, true);
  } else {
    _actionClick = std::move(actionClick);
    if (ButtonBase* b = _btnClick.get()) b->interactable(true);
    SetShown(_shine, false);
    if (engine::Label* l = _txtNum.get()) l->text("X" + std::to_string(data->NumCurrent()));
    SetShown(_imgNum, true);
    // The stored acknowledgement is left alone here; just the unsaved visit flag is raised.
    if (data->NumCurrent() == 1 && !data->IsCheckedNew()) {
      SetShown(_imgNew, true);
      data->IsCheckNewInCollection = true;
    }
  }
  // Runs last because it overrides the badge set above. In the album, 0 copies show the lock and 1
  // shows the card, both without a badge, while 3 keep "X3". A chest view keeps the badge chosen
  // from numCard.
  if (data->NumCurrent() <= 0) {
    SetShown(_lockObj, true);
    SetShown(_activeObj, false);
    if (!isOpenChest) SetShown(_imgNum, false);
  } else {
    SetShown(_lockObj, false);
    if (data->NumCurrent() == 1 && !isOpenChest) SetShown(_imgNum, false);
    SetShown(_activeObj, true);
  }
}

// The exchange happens at once and its token count is returned immediately; just the visual change
// waits for _timeExchange. Cancelling the delayed call therefore does not undo the exchange. With
// no card or no spare copy it returns 0 and schedules nothing.
int32_t CardItem::CheckExChange() {
  const Data::CardData* data = Data();
  if (!data || data->NumCurrent() <= 1) return 0;
  const int32_t tokens = Data::CardResource::ExchangeExtraCopies(*data);
  // The view may be destroyed during the delay, so the callback checks this reference first.
  engine::Ref<CardItem> self = this;
  Invoke("exchange", [self, tokens] {
    CardItem* item = self.get();
    if (!item) return;
    SetShown(item->_activeObj, false);
    SetShown(item->_groupExchange, true);
    if (engine::Label* l = item->_txtCardTokenCount.get()) l->text(std::to_string(tokens));
    // The sparkle comes from the scene's effect maker when it has one; a screen without it just
    // shows the token count.
    if (FxManager* fx = engine::FindObjectOfType<FxManager>(); fx && fx->fxUnlockDecor)
      fx->CreateFxUnlockDecor(item->transform()->position(), true);
  }, _timeExchange);
  return tokens;
}

void CardItem::Click() {
  // Chest views have no action, so a click on them ends here.
  if (!_actionClick) return;
  if (const Data::CardData* data = Data()) {
    auto action = _actionClick;  // the callback may re-initialise this view
    action(data);
  }
}

}  // namespace Pellar_Tavlin::UI
