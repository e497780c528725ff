#include "live/WinStreakItem.h"

namespace Pellar_Tavlin::Data {

void WinStreakItem::Collect() {
  data.Collect();
  if (engine::SceneObject* g = group.get()) g->SetActive(false);
  if (engine::SceneObject* c = collect.get()) c->SetActive(true);
}

}  // namespace Pellar_Tavlin::Data
