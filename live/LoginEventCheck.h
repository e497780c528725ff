// The login event assets' soundness, for the asset checker: every event under resources/LoginEvent
// has dates that read as day-month-year with the start before the end, slot ids that are unique and
// not empty (they alone name the slots' stored flags), gifts naming a pin skin, frame or theme their
// catalogue has, and no more slots than the event screen has slot views.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

struct LoginEventData;
struct RoyalPassReferences;

// The resources folder of the event assets.
inline constexpr const char* kLoginEventFolder = "LoginEvent";
// The event screen's template.
inline constexpr const char* kLoginEventScreen = "popup_login_event";

// "" when sound; otherwise one line starting with file that names the entry and the fault.
std::string CheckLoginEvent(const LoginEventData& event, std::size_t slotViews, const RoyalPassReferences& refs,
                            const std::string& file);

// The number of slot views (listItem) of the event screen's template; "" or the error (naming the file).
std::string CountLoginEventSlotViews(engine::AssetDatabase& db, std::size_t& out);

// Every event asset of the database's resources/LoginEvent folder; "" when all are sound, else the
// first fault, starting with the event's file.
std::string CheckLoginEvents(engine::AssetDatabase& db);

}  // namespace Pellar_Tavlin::Data
