/*
 * Translates event kinds to member names and back, and registers them, all from one table, so the
 * three agree on spelling.
 */
#include "live/EEventType.h"

#include <array>
#include <utility>

namespace Pellar_Tavlin::Data {

namespace {
// EVENT_NONE has to stay first, because EventTypeName falls back to entry 0. Names are compared
// exactly, so EVENT_VALETINE must be written just as it stands here.
constexpr std::array<std::pair<const char*, EEventType>, 8> kMembers{{
    {"EVENT_NONE", EEventType::EVENT_NONE},
    {"EVENT_THANKS_GIVING", EEventType::EVENT_THANKS_GIVING},
    {"EVENT_NOEL", EEventType::EVENT_NOEL},
    {"EVENT_LUNA_NEW_YEAR", EEventType::EVENT_LUNA_NEW_YEAR},
    {"EVENT_VALETINE", EEventType::EVENT_VALETINE},
    {"EVENT_EASTER", EEventType::EVENT_EASTER},
    {"EVENT_FATHER_DAY", EEventType::EVENT_FATHER_DAY},
    {"EVENT_HALLOWEEN", EEventType::EVENT_HALLOWEEN},
}};
}  // namespace

EEventType EventTypeFromName(std::string_view name) {
  for (const auto& [member, type] : kMembers)
    if (name == member) return type;
  return EEventType::EVENT_NONE;
}

std::string_view EventTypeName(EEventType type) {
  for (const auto& [member, value] : kMembers)
    if (value == type) return member;
  return kMembers[0].first;
}

void RegisterEventTypes(engine::ComponentRegistry& registry) {
  // The entries are listed by hand: a kind added to kMembers must be added here too, or templates
  // cannot name it.
  registry.Enum<EEventType>({kMembers[0], kMembers[1], kMembers[2], kMembers[3], kMembers[4], kMembers[5],
                             kMembers[6], kMembers[7]});
}

}  // namespace Pellar_Tavlin::Data
