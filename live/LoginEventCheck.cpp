/*
 * Checks the login-event files against the screen that shows them and the catalogues their rewards
 * name. CheckLoginEvents finds the files, counts the screen's slot views and loads the reference
 * sets once, then runs CheckLoginEvent on each file. The first fault ends the run and comes back
 * as text starting with the file; an empty string means sound.
 */
#include "live/LoginEventCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "live/LoginEventManager.h"
#include "live/RoyalPassCatalogueCheck.h"
#include "platform/engine/assets/AssetDatabase.h"

namespace Pellar_Tavlin::Data {

namespace {
// Returns the end of a sentence, which the caller puts after the slot's position and id. Pins,
// frames and themes are looked up by id; a reward of another kind passes.
std::string RewardFault(const LoginEventReward& reward, const RoyalPassReferences& refs) {
  auto missing = [](const char* what, const std::string& id, const char* where) {
    return std::string("names ") + what + " '" + id + "', which " + where + " does not have";
  };
  if (auto* pin = dynamic_cast<const LoginEventPinReward*>(&reward)) {
    if (!refs.pinSkins.count(pin->pinData)) return missing("pin skin", pin->pinData, "SkinPinResources");
  } else if (auto* frame = dynamic_cast<const LoginEventFrameReward*>(&reward)) {
    if (!refs.frames.count(frame->frameData)) return missing("frame", frame->frameData, "FrameResource");
  } else if (auto* theme = dynamic_cast<const LoginEventThemeReward*>(&reward)) {
    if (!refs.themes.count(theme->themeData)) return missing("theme", theme->themeData, "ThemeResource");
  }
  return {};
}
}  // namespace

std::string CheckLoginEvent(const LoginEventData& event, std::size_t slotViews, const RoyalPassReferences& refs,
                            const std::string& file) {
  const std::string where = file + ": ";
  if (event.id.empty()) return where + "id is empty (it names the event's stored values)";
  const auto start = LoginEventData::ConvertStringToDateTime(event.timeStart, '-');
  if (!start) return where + "timeStart '" + event.timeStart + "' is not a day-month-year date such as 26-12-2026";
  const auto end = LoginEventData::ConvertStringToDateTime(event.timeEnd, '-');
  if (!end) return where + "timeEnd '" + event.timeEnd + "' is not a day-month-year date such as 16-1-2027";
  // Strict, so an event that starts and ends on the same date is refused.
  if (!(*start < *end)) return where + "timeEnd '" + event.timeEnd + "' is not after timeStart '" + event.timeStart + "'";
  const std::vector<LoginEventItemData>& slots = event.listLoginEventItemdata;
  if (slots.empty()) return where + "listLoginEventItemdata has no slot";
  // Fewer slots than views is accepted: with 7 views, 7 slots pass and 8 fail.
  if (slots.size() > slotViews)
    return where + "listLoginEventItemdata has " + std::to_string(slots.size()) + " slots but " + kLoginEventScreen +
           " has " + std::to_string(slotViews) + " slot views (listItem)";
  std::set<std::string> ids;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const LoginEventItemData& slot = slots[i];
    const std::string at = where + "listLoginEventItemdata[" + std::to_string(i) + "]";
    if (slot.id.empty() || !ids.insert(slot.id).second) return at + ".id '" + slot.id + "' is empty or used twice";
    // A slot may have no reward; the test also guards the dereference.
    if (slot.reward)
      if (std::string fault = RewardFault(*slot.reward, refs); !fault.empty())
        return at + ".reward of '" + slot.id + "' " + fault;
  }
  return {};
}

// Looks only at the root's own components, not its children. out is written only when the popup is
// found, so on an error it keeps the caller's value.
std::string CountLoginEventSlotViews(engine::AssetDatabase& db, std::size_t& out) {
  const std::string file = (std::filesystem::path(db.Root()) / "templates" / (std::string(kLoginEventScreen) + ".json")).string();
  auto screen = db.LoadTemplate(kLoginEventScreen);
  if (!screen) return screen.error.empty() ? file + ": cannot read the file" : screen.error;
  for (const engine::TemplateComponent& c : screen.value->Root().components) {
    if (!c.type || c.type->Name() != "PopupLoginEvent") continue;
    // A popup without a listItem array counts as 0 views, and then every event that has slots
    // fails the slot check.
    out = 0;
    for (const engine::TemplateField& f : c.fields)
      if (f.key == "listItem" && f.value.is_array()) out = f.value.size();
    return {};
  }
  return file + ": the root has no PopupLoginEvent";
}

std::string CheckLoginEvents(engine::AssetDatabase& db) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(db.Root()) / "resources" / kLoginEventFolder;
  std::error_code ec;
  // No folder means no events, which is sound. Passing ec makes a missing folder give false
  // instead of an exception.
  if (!fs::is_directory(folder, ec)) return {};
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // Returns before the screen and the references are loaded, so neither is needed when there are
  // no events.
  if (files.empty()) return {};
  // Directory order is unspecified; sorting makes the same file report first on every run.
  std::sort(files.begin(), files.end());
  std::size_t views = 0;
  if (std::string error = CountLoginEventSlotViews(db, views); !error.empty()) return error;
  RoyalPassReferences refs;
  if (std::string error = RoyalPassReferences::Load(db, refs); !error.empty()) return error;
  for (const fs::path& file : files) {
    // The database path has no "resources" part and no extension: a file noel.json becomes the
    // folder name, a slash and "noel".
    const std::string path = std::string(kLoginEventFolder) + "/" + file.stem().string();
    auto event = db.Load<LoginEventData>(path);
    if (!event) return event.error.empty() ? file.string() + ": cannot read the file" : event.error;
    if (std::string fault = CheckLoginEvent(*event.value, views, refs, file.string()); !fault.empty()) return fault;
  }
  return {};
}

}  // namespace Pellar_Tavlin::Data
