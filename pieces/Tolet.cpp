/*
 * Registers the fields Tolet inherits from Element and adds none.
 */
#include "pieces/Tolet.h"

void Tolet::Fields(engine::FieldTable<Tolet>& t) {
  t.Inherit<Element>();
}
