// Dresses an egg view in the skin of one pet's egg ("Egg1" for pet 0). An egg the view's skeleton has
// no skin for keeps its current look, with a warning naming the skin.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/system/Log.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Pellar_Tavlin::UI {

inline std::string EggSkinName(int32_t eggId) { return "Egg" + std::to_string(eggId + 1); }

inline void SetEggSkin(skeleton::SkeletonGraphic* view, int32_t eggId) {
  if (!view) return;
  if (!view->IsValid()) view->Initialize(false);
  skeleton::Skeleton* skel = view->Skeleton();
  if (!skel) return;
  const std::string name = EggSkinName(eggId);
  if (!skel->Data().FindSkin(name)) {
    engine::Log::Warning("egg view " + view->gameObject()->name() + ": no skin '" + name + "'");
    return;
  }
  skel->SetSkin(name);
  skel->SetSlotsToSetupPose();
  view->Advance(0.0f);
}

}  // namespace Pellar_Tavlin::UI
