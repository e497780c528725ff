// Trap: a hazard of the hero levels. Whoever walks into an object on the layer "Trap" that carries
// one dies; a Spider is a trap with its own reactions. isActack is level data nothing reads.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class Trap : public engine::Behaviour {
 public:
  bool isActack = false;

  static void Fields(engine::FieldTable<Trap>& t);

  bool IsAttack() const { return isActack; }
};
