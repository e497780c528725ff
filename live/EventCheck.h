// The timed events' soundness, for the asset checker: every scheduled event of the scenes' event
// managers has a start and an end that read as day-month-year, every scheduled kind has stages, and
// every stage has an id no other stage uses (it names the stage's stored claim flag) and gives a
// skin that its person's outfit catalogue has.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "live/EventManager.h"

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

class EventResource;

// The skin names the stages may give: the mother's and the daughter's outfit catalogues.
struct EventSkinNames {
  std::set<std::string> mother;
  std::set<std::string> daughter;
};

// The scenes whose managers hold the schedule, by build index and name.
inline constexpr struct {
  int index;
  const char* name;
} kEventScenes[] = {{0, "Loading"}, {1, "Menu"}};

// "" when sound; otherwise one line naming the file, the entry and the fault. scheduleFile and
// stagesFile name the files the schedule and the stages were read from.
std::string CheckEventSchedule(const std::vector<EventItem>& listEvent, const std::string& scheduleFile,
                               const EventResource& stages, const std::string& stagesFile, const EventSkinNames& skins);

// One scene's schedule: the file and object it was read from, and its events.
struct EventSchedule {
  std::string where;  // "<scene file>: <object name>"
  std::vector<EventItem> listEvent;
};

// The listEvent of every event manager among the root objects of the scenes above, in scene order
// (a scene the folder lacks schedules nothing); "" or the first read error, naming file and key.
std::string LoadEventSchedules(engine::AssetDatabase& db, std::vector<EventSchedule>& out);

// The stage catalogue and the two outfit catalogues of the database, then the schedule of every
// event manager in the scenes above; "" when all are sound, else the first fault.
std::string CheckEventAssets(engine::AssetDatabase& db);

}  // namespace Pellar_Tavlin::Data
