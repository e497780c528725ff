// PlayScreenTransition: the full-screen curtain the play screens run between levels. The skeleton's
// "animation" plays once on track 0 at normal speed (a scene leave may have frozen it); action runs
// once at its "Open" event, when the curtain covers the screen and the level can change behind it,
// and actionCompleted once when it ends. Without the animation both run at once, with a warning
// naming the owner.
#pragma once

#include <functional>
#include <string_view>

#include "platform/skeleton/SkeletonGraphic.h"

namespace Pellar_Tavlin::UI {

void PlayScreenTransition(skeleton::SkeletonGraphic* graphic, std::function<void()> action,
                          std::function<void()> actionCompleted, std::string_view owner);

}  // namespace Pellar_Tavlin::UI
