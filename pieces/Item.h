// Item: a thing the hero picks up on touching it (layer "Item"): it flies to the hero and its skin
// name is mixed into the hero's outfit.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class Item : public engine::Behaviour {
 public:
  std::string skinName;
  float speed = 5.0f;

  static void Fields(engine::FieldTable<Item>& t);

  // Flies to where target is now, in distance / speed seconds, then runs actionCompleted (may be
  // empty). An earlier flight of the item is dropped; a speed that is not positive arrives at once;
  // no target runs actionCompleted where the item is. The flight goes on while the item is hidden
  // and ends with the item's object.
  void MoveToTarget(engine::Transform* target, std::function<void()> actionCompleted);

  const std::string& SkinName() const { return skinName; }
};
