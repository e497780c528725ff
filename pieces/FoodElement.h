// FoodElement: food the hero walks to and eats: it flies to the hero's food point and completes on
// arrival. Fire or ice spoils it, which loses the level.
#pragma once

#include <functional>
#include <string>

#include "pieces/Element.h"
#include "ui/EPeopleType.h"

class FoodElement : public Element {
 public:
  Pellar_Tavlin::Common::EPeopleType peopleType = Pellar_Tavlin::Common::EPeopleType::PEOPLE_MOTHER;
  std::string skinName;
  float speed = 5.0f;
  engine::Ref<engine::SceneObject> objFollow;

  static void Fields(engine::FieldTable<FoodElement>& t);
  void OnTriggerEnterEvent(engine::SceneObject* go) override;
  // Flies to the current hero's food point; on arrival, unless already done, runs action and
  // completes.
  void Completed(std::function<void()> action);
  using Element::Completed;

  Pellar_Tavlin::Common::EPeopleType PeopleType() const { return peopleType; }
  const std::string& Skinname() const { return skinName; }

 private:
  static constexpr float kSpoilDelay = 0.5f;  // seconds from the touch of fire or ice to the spoil
  bool spoiling_ = false;                     // a spoil is on its way; later touches add none
};
