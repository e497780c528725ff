/*
 * Tests a task catalogue and reports the first fault it meets as text. CheckTaskCatalogue makes
 * two passes whose order matters: the first tests each task and gathers the ids, the second looks
 * up the groups' ids in that set. ReadEnglishTerms supplies the optional set of terms that the
 * first pass compares with the descriptions.
 */
#include "live/TaskCatalogueCheck.h"

#include <map>
#include <utility>

#include "live/TaskDataResources.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/json/Json.h"

namespace Pellar_Tavlin::Data {

namespace {

constexpr const char* kDescTerm = "Txt_TaskItem_Desc_";
// The loader refuses unknown type names but reads numbers as they are.
constexpr int32_t kLastType = static_cast<int32_t>(ETaskType::UPGRAGE_YOUR_PET);

}  // namespace

bool ReadEnglishTerms(const engine::AssetDatabase& db, std::set<std::string>& out) {
  std::string text;
  if (!db.ReadText("i18n/en.json", text)) return false;
  // The last argument turns exceptions off, so malformed text gives a discarded document, which
  // the next line turns into false.
  const json::Document doc = json::Document::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("terms") || !doc["terms"].is_object()) return false;
  // Adds to what out already holds; the terms' texts are not looked at.
  for (const auto& [term, value] : doc["terms"].items()) out.insert(term);
  return true;
}

std::string CheckTaskCatalogue(const TaskDataResources& catalogue, const std::set<std::string>* englishTerms,
                               const std::string& file) {
  const std::string where = file + ": ";
  std::set<std::string> ids;
  for (std::size_t i = 0; i < catalogue.listTask.size(); ++i) {
    const TaskData* task = catalogue.listTask[i].get();
    const std::string at = where + "listTask[" + std::to_string(i) + "]";
    if (!task) return at + " is empty";
    if (task->id.empty()) return at + " has no id";
    // One insert both records the id for the group pass and tells whether it is new. Empty ids
    // were refused just above, so an empty id in a group can never match.
    if (!ids.insert(task->id).second) return at + ".id '" + task->id + "' is used by an earlier task";
    if (const auto type = static_cast<int32_t>(task->type); type < 0 || type > kLastType)
      return at + " '" + task->id + "' type " + std::to_string(type) + " is no task type";
    if (task->count < 1) return at + " '" + task->id + "' count " + std::to_string(task->count) + " must be at least 1";
    if (task->reward < 0) return at + " '" + task->id + "' reward " + std::to_string(task->reward) + " must not be negative";
    if (englishTerms && !englishTerms->count(kDescTerm + task->desc))
      return at + " '" + task->id + "' desc '" + task->desc + "' has no English term " + kDescTerm + task->desc;
  }

  // Main lists are appended whole to the counted tasks: an id in two of them (or twice in one)
  // would count every action twice.
  std::map<std::string, std::string> mainListOf;
  const std::pair<const char*, const TaskGroupData*> groups[] = {
      {"taskGroupNormalData", &catalogue.taskGroupNormalData}, {"taskGroupEasyData", &catalogue.taskGroupEasyData},
      {"taskGroupMediumData", &catalogue.taskGroupMediumData}, {"taskGroupHardData", &catalogue.taskGroupHardData},
      {"taskGroupConditionData", &catalogue.taskGroupConditionData}};
  for (const auto& [name, group] : groups) {
    // Reads the raw id lists against listTask. OnLoaded empties listTask, so after it the first id
    // listed in a group would be reported as unknown.
    for (const auto& [list, listIds] : {std::pair{"listTaskMain", &group->idsTaskMain},
                                        std::pair{"listTaskPrevetive", &group->idsTaskPrevetive}}) {
      for (std::size_t j = 0; j < listIds->size(); ++j) {
        const std::string& id = (*listIds)[j];
        const std::string at = where + name + "." + list + "[" + std::to_string(j) + "]";
        if (!ids.count(id)) return at + " names '" + id + "', which no task in listTask has";
        // Fallback ids may repeat or also stand in a main list, because ListAllData adds a
        // fallback task only when it is not there yet.
        if (std::string(list) != "listTaskMain") continue;
        const std::string here = std::string(name) + ".listTaskMain";
        // emplace leaves an existing entry alone, so the message names the list that came first:
        // an id in the easy and then the hard main list is reported at the hard one, pointing back
        // to taskGroupEasyData.listTaskMain.
        if (auto [it, fresh] = mainListOf.emplace(id, here); !fresh)
          return at + " '" + id + "' is already in " + it->second + ", so it would count twice";
      }
    }
  }
  return {};
}

}  // namespace Pellar_Tavlin::Data
