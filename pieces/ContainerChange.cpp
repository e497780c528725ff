/*
 * Registers change beside the inherited fields; behaviour stays the plain container's.
 */
#include "pieces/ContainerChange.h"

void ContainerChange::Fields(engine::FieldTable<ContainerChange>& t) {
  t.Inherit<Container>().Field("change", &ContainerChange::change);
}
