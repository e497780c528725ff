#include "pieces/FoodElement.h"

void FoodElement::Fields(engine::FieldTable<FoodElement>& t) {
  t.Inherit<Element>()
      .Field("peopleType", &FoodElement::peopleType)
      .Field("skinName", &FoodElement::skinName)
      .Field("speed", &FoodElement::speed)
      .Field("objFollow", &FoodElement::objFollow);
}

void FoodElement::OnTriggerEnterEvent(engine::SceneObject* go) { Element::OnTriggerEnterEvent(go); }
void FoodElement::Completed(std::function<void()>) {}
