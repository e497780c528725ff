/*
 * Shows one enlarged card with a spring animation, and in the derived class offers it for picking.
 * Initialize keeps the card's id, which Buy resolves again through CardResource.
 */
#include "home/CardDetail.h"

#include "home/CardResource.h"
#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::UI {

void CardDetail::Fields(engine::FieldTable<CardDetail>& t) {
  t.Ref("_imgCard", &CardDetail::_imgCard).Ref("_content", &CardDetail::_content).Ref("btnClose", &CardDetail::btnClose);
}

void CardDetail::Awake() {
  // The resting scale is taken once here, so reopening in mid-animation cannot adopt a half-grown
  // size.
  if (engine::Transform* c = _content.get()) scaleContentDefaut = c->localScale();
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &CardDetail::Close));
}

void CardDetail::Initialize(const Data::CardData* card) {
  cardData = card ? card->_id : std::string();
  if (engine::Transform* c = _content.get()) {
    // SetTarget below ties the sequence to this transform, which lets this kill find it on the
    // next opening. A resting scale of 2 starts at 1.9, peaks at 2.1 and settles at 2.
    tweens::DOKill(c);
    c->localScale(scaleContentDefaut * 0.95f);
    tweens::NewSequence()
        .Append(tweens::DOScale(c, scaleContentDefaut * 1.05f, 0.25f).SetEase(tweens::Ease::InBack))
        .Append(tweens::DOScale(c, scaleContentDefaut, 0.1f))
        .SetTarget(c);
  }
  if (engine::Image* img = _imgCard.get()) {
    img->sprite = card ? card->_image : nullptr;
    if (card && card->_image) img->SetNativeSize();
  }
}

void CardDetail::Close() { gameObject()->SetActive(false); }

void WinCardDetail::Fields(engine::FieldTable<WinCardDetail>& t) {
  t.Inherit<CardDetail>();
  t.Ref("btnBuy", &WinCardDetail::btnBuy);
}

void WinCardDetail::Awake() {
  // The base call records the resting scale and wires the close button.
  CardDetail::Awake();
  if (ButtonBase* b = btnBuy.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &WinCardDetail::Buy));
}

void WinCardDetail::Buy() {
  const Data::CardData* card = cardData.empty() ? nullptr : Data::CardResource::Instance().GetCardById(cardData);
  // An unknown card skips the action, but the panel still hides.
  if (auto action = ActionBuy; action && card) action(card);
  gameObject()->SetActive(false);
}

}  // namespace Pellar_Tavlin::UI
