/*
 * Settles what a touch means for the box: fire and ice end it at once, while a taker is given a
 * callback and ends it later, both ways meeting in Die.
 */
#include "pieces/BoxGift.h"

#include "data/Constant.h"
#include "flow/FxManager.h"
#include "pieces/IBoxGifter.h"
#include "pieces/ObjectHelpers.h"

using engine::SceneObject;
using pieces::OnLayer;
using Pellar_Tavlin::Common::Constant;

void BoxGift::Fields(engine::FieldTable<BoxGift>& t) {
  t.Inherit<Element>();
}

void BoxGift::Die() {
  Element::Die();
  gameObject()->SetActive(false);
}

void BoxGift::OnTriggerEnterEvent(SceneObject* go) {
  Element::OnTriggerEnterEvent(go);
  if (!go) return;
  if (OnLayer(go, Constant::LAYER_FIRE) || OnLayer(go, Constant::LAYER_ICE)) {
    if (FxManager* fx = FxManager::Instance()) fx->CreateFireEvaporation(transform()->position(), false, true);
    Die();
    return;
  }
  if (!OnLayer(go, Constant::LAYER_THEIF) && !OnLayer(go, Constant::LAYER_ENEMY)) return;
  IBoxGifter* gifter = go->GetComponentInChildren<IBoxGifter>(true);
  if (!gifter) return;
  // The taker reports back when its taking is over; the box is lost then.
  gifter->ActionCollectCompleted() = engine::Action<>::Bind(this, &BoxGift::OnCollected);
  // Runs after the callback is set, so a taker that finishes within this very call still reports
  // back. The assignment replaces whatever callback the taker held before.
  gifter->CollectBox();
}

void BoxGift::OnCollected() { Die(); }
