// The task catalogue's soundness, for the asset checker. Task ids name stored progress, so every
// task has one and no two share it; every id a group lists belongs to a task; no task sits in two
// main lists (it would count every action twice); a type given as a number is a real type; targets
// are at least 1 and rewards not negative; and every task's description has its English term,
// "Txt_TaskItem_Desc_" + desc.
#pragma once

#include <set>
#include <string>

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

class TaskDataResources;

// The term names of the assets folder's English term file (i18n/en.json). False, leaving out
// untouched, when the file cannot be read or holds no "terms" object.
bool ReadEnglishTerms(const engine::AssetDatabase& db, std::set<std::string>& out);

// "" when sound; otherwise one line starting with the file that names the entry (listTask[i],
// taskGroupEasyData.listTaskMain[j] ...) and the fault. Checks the catalogue as read from its asset,
// before its groups are resolved. englishTerms null skips the description check.
std::string CheckTaskCatalogue(const TaskDataResources& catalogue, const std::set<std::string>* englishTerms,
                               const std::string& file = "resources/TaskDataResources.json");

}  // namespace Pellar_Tavlin::Data
