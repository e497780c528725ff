/*
 * Keeps a fireplace effect in step with the DecorItem on the same object: on when the item's fade
 * starts, and set from its level when the item is initialised. Awake must find the item before
 * OnEnable can subscribe.
 */
#include "home/DecorHiter.h"

namespace Pellar_Tavlin::Data {

void DecorHiter::Fields(engine::FieldTable<DecorHiter>& t) { t.Ref("fxFirePlace", &DecorHiter::fxFirePlace); }

void DecorHiter::Awake() { decorItem = GetComponent<DecorItem>(); }

void DecorHiter::OnEnable() {
  DecorItem* item = decorItem.get();
  if (!item) return;
  const auto on = engine::Action<>::Bind(this, &DecorHiter::FireOn);
  const auto init = engine::Action<>::Bind(this, &DecorHiter::OnItemInit);
  // Removing before adding keeps one subscription if OnEnable runs again.
  item->ActionStartFade -= on;
  item->ActionStartFade += on;
  item->ActionInit -= init;
  item->ActionInit += init;
}

void DecorHiter::OnDisable() {
  DecorItem* item = decorItem.get();
  if (!item) return;
  item->ActionStartFade -= engine::Action<>::Bind(this, &DecorHiter::FireOn);
  item->ActionInit -= engine::Action<>::Bind(this, &DecorHiter::OnItemInit);
}

void DecorHiter::FireOn() {
  if (engine::SceneObject* fx = fxFirePlace.get()) fx->SetActive(true);
}

void DecorHiter::OnItemInit() {
  DecorItem* item = decorItem.get();
  const DecorData* d = item ? item->Data() : nullptr;
  // Level 0 means not yet rebuilt, so the fire stays off, as it does without data.
  if (engine::SceneObject* fx = fxFirePlace.get()) fx->SetActive(d && d->Level() > 0);
}

}  // namespace Pellar_Tavlin::Data
