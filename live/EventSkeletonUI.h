// EventSkeletonUI: a skeletal figure that wears the running event's costume: at creation it dresses
// the figure in the skin named for the event's kind, or in its default skin when no event runs,
// events are switched off, or the kind has no costume.
#pragma once

#include <string>

#include "live/EEventType.h"
#include "pieces/SkinComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::UI {

class EventSkeletonUI : public engine::Behaviour {
 public:
  engine::Ref<SkinComponent> skin;
  std::string skinDefault;
  std::string skinNoel;
  std::string skinThankGiVing;
  std::string skinEaster;
  std::string skinHaloween;
  std::string skinLunaNewYear;

  static void Fields(engine::FieldTable<EventSkeletonUI>& t);

  void Awake() override;
  // Wears the skin of the running event's kind (skinDefault otherwise) and nothing else.
  void UpdateSkinCurrent();
  // The skin name for that kind; skinDefault for kinds without a costume.
  const std::string& SkinFor(Data::EEventType kind) const;
};

}  // namespace Pellar_Tavlin::UI
