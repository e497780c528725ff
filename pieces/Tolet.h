// Tolet: a toilet the hero walks to; an element with nothing of its own.
#pragma once

#include "pieces/Element.h"

class Tolet : public Element {
 public:
  static void Fields(engine::FieldTable<Tolet>& t);
};
