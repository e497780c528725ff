/*
 * Swaps both the playing and the lost look to their half stage together, so a later loss shows the
 * matching bouquet. The check rides on each label update.
 */
#include "pieces/ContainerFlower.h"

void ContainerFlower::Fields(engine::FieldTable<ContainerFlower>& t) {
  t.Inherit<Container>()
      .Field("bouqueEmpty", &ContainerFlower::bouqueEmpty)
      .Field("bouqueHalf", &ContainerFlower::bouqueHalf)
      .Field("bouqueLose", &ContainerFlower::bouqueLose)
      .Field("bouqueHalfLose", &ContainerFlower::bouqueHalfLose)
      .Field("_isChange", &ContainerFlower::_isChange)
      .Field("perActiveHalf", &ContainerFlower::perActiveHalf, 50);
}

void ContainerFlower::UpdateText(bool active) {
  Container::UpdateText(active);
  if (_isChange || countMax <= 0) return;
  // Cut, not rounded: with the default 50, 149 of 300 gives 49 and waits, while 150 gives 50 and
  // swaps.
  const int32_t reached = static_cast<int32_t>(static_cast<double>(count) / static_cast<double>(countMax) * 100.0);
  if (reached < perActiveHalf) return;
  _isChange = true;
  for (auto* off : {bouqueEmpty.get(), bouqueLose.get()})
    if (off) off->SetActive(false);
  for (auto* on : {bouqueHalf.get(), bouqueHalfLose.get()})
    if (on) on->SetActive(true);
}
