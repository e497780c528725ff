// EEventType: the kinds of timed event. A kind's member name is part of its event's stored keys, and
// each event popup view shows one kind.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

enum class EEventType : int32_t {
  EVENT_NONE = 0,
  EVENT_THANKS_GIVING = 1,
  EVENT_NOEL = 2,
  EVENT_LUNA_NEW_YEAR = 3,
  EVENT_VALETINE = 4,
  EVENT_EASTER = 5,
  EVENT_FATHER_DAY = 6,
  EVENT_HALLOWEEN = 7,
};

// The kind whose member name is `name`; EVENT_NONE for a name that is no kind's.
EEventType EventTypeFromName(std::string_view name);
// The member name of a kind ("EVENT_NOEL"); "EVENT_NONE" for a value that is no member.
std::string_view EventTypeName(EEventType type);
// Lets templates name the kinds by member name.
void RegisterEventTypes(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Data
