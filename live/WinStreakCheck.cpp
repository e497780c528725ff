/*
 * Tests the win-streak ladder and the screen that shows it against each other, giving the first
 * fault as one line of text or an empty string when there is none. CheckWinStreak drives the rest:
 * it loads the ladder, checks its rungs, counts the places in the screen's template and compares
 * the two. Each step runs only after the one before reported nothing, so a later step can rely on
 * the earlier ones. The small lookups walk the template's nodes, components and fields and return
 * pointers into it, so the loaded template must outlive them.
 */
#include "live/WinStreakCheck.h"

#include <filesystem>
#include <set>
#include <string_view>

#include "live/WinStreakResource.h"
#include "platform/engine/assets/AssetDatabase.h"

namespace Pellar_Tavlin::Data {

namespace {

// The node a template reference path names, from the root; null when there is none.
const engine::TemplateNode* Find(const engine::TemplateNode& root, std::string_view path) {
  const engine::TemplateNode* node = &root;
  // Empty segments are skipped, so "/a//b" reaches the same node as "a/b", and an empty path gives
  // the root itself.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Without a slash the name is the whole rest and path becomes empty, which ends the loop after
    // this last segment.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty()) continue;
    const engine::TemplateNode* next = nullptr;
    // The first child of that name is taken for good: if two siblings are both called "a", "a/b"
    // is looked up under the first alone.
    for (const engine::TemplateNode& child : node->children)
      if (child.name == name) {
        next = &child;
        break;
      }
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

// Matches the registered type name exactly; entries without a type are passed over, and null means
// no match.
const engine::TemplateComponent* Component(const engine::TemplateNode& node, std::string_view type) {
  for (const engine::TemplateComponent& c : node.components)
    if (c.type && c.type->Name() == type) return &c;
  return nullptr;
}

const engine::TemplateField* Field(const engine::TemplateComponent& c, std::string_view key) {
  const engine::TemplateField* found = nullptr;
  for (const engine::TemplateField& f : c.fields)
    if (f.key == key) found = &f;  // later keys replace earlier ones
  return found;
}

// The slash goes in only between two non-empty parts: "a" and "b" give "a/b", while "" and "b"
// give "b".
std::string Joined(const std::string& base, const std::string& ref) {
  if (base.empty()) return ref;
  if (ref.empty()) return base;
  return base + "/" + ref;
}

}  // namespace

std::string CheckWinStreakLadder(const WinStreakResource& ladder, const std::string& file) {
  std::set<std::string> ids;
  for (std::size_t k = 0; k < ladder.datas.size(); ++k) {
    const WinStreakItemData& d = ladder.datas[k];
    const std::string at = file + ": datas[" + std::to_string(k) + "] (" + d.id + ")";
    // Tested before the insert, so a second empty id is reported as empty and not as a repeat.
    if (d.id.empty()) return at + " has an empty id; it names the rung's collected flag";
    if (!ids.insert(d.id).second) return at + " uses the id '" + d.id + "' of an earlier rung";
    if (d.isCoin && d.coinValue <= 0)
      return at + " is a coin rung with coinValue " + std::to_string(d.coinValue) + "; it must be above 0";
  }
  return {};
}

std::string CheckWinStreakGroups(const std::vector<std::size_t>& groupPlaces, std::size_t count,
                                 const std::string& screenFile) {
  // Rounds up to whole groups: 5 rungs give 4 / 5 + 1 = 1, 6 give 5 / 5 + 1 = 2. Zero is handled
  // apart because count is unsigned and 0 - 1 would wrap to a huge number.
  const std::size_t needed = count == 0 ? 0 : (count - 1) / kWinStreakGroupSize + 1;
  // Sizes are tested before the number of groups: for 11 rungs, sizes 5 and 4 report states[1],
  // not the missing third group.
  for (std::size_t g = 0; g < groupPlaces.size(); ++g)
    if (groupPlaces[g] != kWinStreakGroupSize)
      return screenFile + ": states[" + std::to_string(g) + "] has " + std::to_string(groupPlaces[g]) +
             " items; every group has " + std::to_string(kWinStreakGroupSize);
  if (groupPlaces.size() != needed)
    return screenFile + ": states has " + std::to_string(groupPlaces.size()) + " groups but the ladder's " +
           std::to_string(count) + " rungs need " + std::to_string(needed);
  return {};
}

std::string CountWinStreakGroups(engine::AssetDatabase& db, std::vector<std::size_t>& groupPlaces) {
  const std::string file =
      (std::filesystem::path(db.Root()) / "templates" / (std::string(kWinStreakScreen) + ".json")).string();
  auto screen = db.LoadTemplate(kWinStreakScreen);
  // A failed load without a message gets one here, since an empty string would read as success to
  // the caller.
  if (!screen) return screen.error.empty() ? file + ": cannot read the file" : screen.error;
  const engine::TemplateNode& root = screen.value->Root();
  const engine::TemplateComponent* popup = Component(root, "PopupWinStreak");
  if (!popup) return file + ": the root has no PopupWinStreak";
  // Cleared only once the popup is found, so the errors above leave the caller's list as it was; a
  // bad entry below leaves the groups counted before it.
  groupPlaces.clear();
  const engine::TemplateField* states = Field(*popup, "states");
  // No usable list counts as zero groups, not as an error here; the later comparison reports it
  // unless the ladder is empty too.
  if (!states || !states->value.is_array()) return {};
  for (std::size_t g = 0; g < states->value.size(); ++g) {
    const std::string at = file + ": states[" + std::to_string(g) + "]";
    const json::Document& entry = states->value[g];
    // An entry without a text ref becomes an empty ref, which then resolves to the refBase node
    // itself.
    const std::string ref = entry.is_object() && entry.contains("ref") && entry["ref"].is_string()
                                ? entry["ref"].get<std::string>()
                                : std::string();
    const engine::TemplateNode* node = Find(root, Joined(states->refBase, ref));
    const engine::TemplateComponent* state = node ? Component(*node, "StateWinStreak") : nullptr;
    if (!state) return at + " ('" + ref + "') is not a StateWinStreak";
    const engine::TemplateField* items = Field(*state, "items");
    // A group without an items list is recorded as 0 places, so its position in the list still
    // matches its states index and the size check names it.
    groupPlaces.push_back(items && items->value.is_array() ? items->value.size() : 0);
  }
  return {};
}

std::string CheckWinStreak(engine::AssetDatabase& db) {
  const std::string file =
      (std::filesystem::path(db.Root()) / "resources" / (std::string(WinStreakResource::path) + ".json")).string();
  auto ladder = db.Load<WinStreakResource>(WinStreakResource::path);
  if (!ladder) return ladder.error.empty() ? file + ": cannot read the file" : ladder.error;
  if (std::string fault = CheckWinStreakLadder(*ladder.value, file); !fault.empty()) return fault;
  std::vector<std::size_t> groups;
  if (std::string error = CountWinStreakGroups(db, groups); !error.empty()) return error;
  const std::string screenFile =
      (std::filesystem::path(db.Root()) / "templates" / (std::string(kWinStreakScreen) + ".json")).string();
  return CheckWinStreakGroups(groups, ladder.value->datas.size(), screenFile);
}

}  // namespace Pellar_Tavlin::Data
