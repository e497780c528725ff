// The daily reward screen's soundness, for the asset checker: its template holds exactly four weeks,
// each with one reward per day button, in day order (week i's reward k is for day 7i + k + 1), and
// every pin skin reward names a pin the pin catalogue has. The screen would otherwise leave buttons
// empty or show rewards on the wrong day.
#pragma once

#include <set>
#include <string>

namespace engine {
class ComponentRegistry;
class Template;
}

namespace Pellar_Tavlin::Daily {

// The template the popup registry opens the screen from.
inline constexpr const char* kDailyRewardTemplate = "popup_daily_reward";

// "" when sound; otherwise one line starting with the template's file, naming the week or reward and
// the fault, such as "<file>: weekRewardData[1] has 6 rewards for 7 day buttons". pinSkins are the
// ids of the pin catalogue.
std::string CheckDailyRewardScreen(const engine::Template& screen, const std::set<std::string>& pinSkins);

// Loads the screen's template and the pin catalogue from the assets folder with the registry's types
// and checks them as above; a file that does not load gives its loader's error.
std::string CheckDailyRewardAssets(const std::string& assetsDir, engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Daily
