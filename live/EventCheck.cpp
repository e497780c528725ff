/*
 * Loads the stage catalogue, the two outfit catalogues and the schedules of the listed scenes,
 * then tests them against each other. CheckEventAssets drives the rest: the skin names are
 * gathered first because the stages are looked up in them, and each schedule found is then passed
 * to CheckEventSchedule with the same stages. Faults travel as strings, empty meaning none. Each
 * step returns at the first fault, so one run reports one fault, and an output argument counts
 * only when the returned string is empty.
 */
#include "live/EventCheck.h"

#include <filesystem>
#include <map>

#include "live/EventManager.h"
#include "live/EventResource.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/json/Json.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Data {

namespace {

template <class Catalogue>
std::string LoadSkinNames(engine::AssetDatabase& db, std::set<std::string>& out) {
  auto catalogue = db.Load<Catalogue>(Catalogue::path);
  if (!catalogue) {
    // A load can fail without a text of its own; the path is then rebuilt under the root's
    // resources folder so that the message still names a file.
    const std::string file =
        (std::filesystem::path(db.Root()) / "resources" / (std::string(Catalogue::path) + ".json")).string();
    return catalogue.error.empty() ? file + ": cannot read the file" : catalogue.error;
  }
  // Hats, shirts and shoes go into one set, so a stage may name a skin from any of the three
  // lists, and a name found in several is kept once.
  for (const auto* list :
       {&catalogue.value->listSkinHat, &catalogue.value->listSkinShirt, &catalogue.value->listSkinShoes})
    for (const auto& skin : *list) out.insert(skin.skinName);
  return {};
}

std::string StageFault(const EventGiftData& stage, const EventSkinNames& skins) {
  const std::set<std::string>* names = nullptr;
  const char* catalogue = "";
  // The person picks the set, so a name that only the daughter's catalogue has is a fault on a
  // mother's stage. The last branch returns, which leaves names non-null below.
  if (stage.peopleType == Common::EPeopleType::PEOPLE_MOTHER) {
    names = &skins.mother;
    catalogue = SkinResources::path;
  } else if (stage.peopleType == Common::EPeopleType::PEOPLE_DAUGHTER) {
    names = &skins.daughter;
    catalogue = SkinDaughterResources::path;
  } else {
    return "peopleType gives no skin (a stage gives the mother's or the daughter's)";
  }
  if (!names->count(stage.skinName)) return std::string("skinName '") + stage.skinName + "' is not in " + catalogue;
  return {};
}

}  // namespace

std::string CheckEventSchedule(const std::vector<EventItem>& listEvent, const std::string& scheduleFile,
                               const EventResource& stages, const std::string& stagesFile,
                               const EventSkinNames& skins) {
  // Stage ids name the claim flags together with the year only, so they are unique across kinds too.
  std::map<std::string, std::string> seen;
  // The stages of every kind are checked, scheduled or not, and before the schedule, so a stage
  // fault hides a date fault.
  for (std::size_t k = 0; k < stages.listEventData.size(); ++k) {
    const EventData& data = stages.listEventData[k];
    const std::string kind =
        stagesFile + ": listEventData[" + std::to_string(k) + "] (" + std::string(EventTypeName(data.eventType)) + ")";
    for (std::size_t j = 0; j < data.listEventGiftData.size(); ++j) {
      const EventGiftData& stage = data.listEventGiftData[j];
      const std::string at = kind + ".listEventGiftData[" + std::to_string(j) + "]";
      // Tested before the id goes into seen; otherwise a second empty id would be reported as a
      // duplicate.
      if (stage.id.empty()) return at + ".id is empty (it names the stage's claim flag)";
      // emplace leaves an existing entry alone, so on a repeat it->second is still the place where
      // the id was first used.
      if (auto [it, fresh] = seen.emplace(stage.id, at); !fresh)
        return at + ".id '" + stage.id + "' is used twice (first at " + it->second + ")";
      if (std::string fault = StageFault(stage, skins); !fault.empty()) return at + " ('" + stage.id + "'): " + fault;
    }
  }
  for (std::size_t i = 0; i < listEvent.size(); ++i) {
    const EventItem& e = listEvent[i];
    const std::string at = scheduleFile + ": EventManager.listEvent[" + std::to_string(i) + "] ('" + e.name + "')";
    if (!e.TimeStart()) return at + ": timeStart '" + e.timeStart + "' is not a day-month-year date such as 6-2-2027";
    if (!e.TimeEnd()) return at + ": timeEnd '" + e.timeEnd + "' is not a day-month-year date such as 12-2-2027";
    const EventData* data = stages.GetEventDataByType(e.Type());
    // A kind missing from the catalogue and a kind with an empty stage list count as the same
    // fault.
    if (!data || data->listEventGiftData.empty())
      return at + ": " + std::string(EventTypeName(e.Type())) + " has no stages in " + stagesFile;
  }
  return {};
}

std::string LoadEventSchedules(engine::AssetDatabase& db, std::vector<EventSchedule>& out) {
  // Only the managers' schedules are read: the rest of a scene is the scene check's.
  for (const auto& scene : kEventScenes) {
    const std::string rel = "scenes/" + std::to_string(scene.index) + "_" + scene.name + ".json";
    const std::string file = (std::filesystem::path(db.Root()) / rel).string();
    std::string text;
    if (!db.ReadText(rel, text)) continue;  // a folder without this scene schedules nothing there
    std::string error;
    const auto parsed = json::Parse(text, &error, json::kMaxAssetDepth);
    if (!parsed) return file + ": malformed JSON: " + error;
    const json::Document& doc = parsed->Doc();
    // A file that parses but has no objects array is passed over here, not reported; only
    // malformed JSON ends the read.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) continue;
    for (const json::Document& object : doc["objects"]) {
      if (!object.is_object() || !object.contains("components") || !object["components"].is_array()) continue;
      const std::string name = object.value("name", std::string("GameObject"));
      for (const json::Document& c : object["components"]) {
        if (!c.is_object() || c.value("type", std::string()) != "EventManager") continue;
        // The reference stays valid because nothing else is appended to out until this component
        // is done.
        EventSchedule& schedule = out.emplace_back();
        // Set before the events are read, since the error text below starts with it.
        schedule.where = file + ": " + name;
        // A manager without the key stays in out with an empty list, which has no events to fault.
        if (!c.contains("listEvent")) continue;
        engine::ReadContext ctx;
        ctx.registry = &db.Registry();
        ctx.key = "listEvent";
        // Read reports a bad value by throwing; it is turned into a string here, like the other
        // faults. The entry being read is already in out by then and may be incomplete.
        try {
          engine::FieldKind<std::vector<EventItem>>::Read(c["listEvent"], schedule.listEvent, ctx);
        } catch (const engine::FieldError& e) {
          return schedule.where + ": EventManager." + e.key + ": " + e.what;
        }
      }
    }
  }
  return {};
}

std::string CheckEventAssets(engine::AssetDatabase& db) {
  namespace fs = std::filesystem;
  const std::string stagesFile =
      (fs::path(db.Root()) / "resources" / (std::string(EventResource::path) + ".json")).string();
  auto stages = db.Load<EventResource>(EventResource::path);
  if (!stages) return stages.error.empty() ? stagesFile + ": cannot read the file" : stages.error;
  EventSkinNames skins;
  if (std::string error = LoadSkinNames<SkinResources>(db, skins.mother); !error.empty()) return error;
  if (std::string error = LoadSkinNames<SkinDaughterResources>(db, skins.daughter); !error.empty()) return error;
  std::vector<EventSchedule> schedules;
  if (std::string error = LoadEventSchedules(db, schedules); !error.empty()) return error;
  for (const EventSchedule& schedule : schedules)
    if (std::string fault = CheckEventSchedule(schedule.listEvent, schedule.where, *stages.value, stagesFile, skins);
        !fault.empty())
      return fault;
  return {};
}

}  // namespace Pellar_Tavlin::Data
