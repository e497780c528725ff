/*
 * Registers Trap's single flag under its own name.
 */
#include "pieces/Trap.h"

void Trap::Fields(engine::FieldTable<Trap>& t) {
  t.Field("isActack", &Trap::isActack);
}
