/*
 * Checks the daily reward template as data, without opening the screen. CheckDailyRewardAssets
 * loads the template and the pin catalogue, gathers the pin ids and hands both to
 * CheckDailyRewardScreen. That function reads the popup's raw fields and returns at the first
 * fault, so one run reports one problem. The number of weeks is settled first, then each week's
 * length, before its rewards are compared with their days.
 */
#include "live/DailyRewardCheck.h"

#include <filesystem>
#include <vector>

#include "live/DailyReward.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/assets/Template.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Daily {

namespace {

// 28 days over 4 weeks gives 7.
constexpr int32_t kDaysPerWeek = kDaysPerCycle / kWeeksPerCycle;

// The last value of a field of the component (later keys replace earlier ones), or null.
const json::Document* FieldValue(const engine::TemplateComponent& c, const std::string& key) {
  const json::Document* found = nullptr;
  for (const engine::TemplateField& f : c.fields)
    if (f.key == key) found = &f.value;
  return found;
}

}  // namespace

std::string CheckDailyRewardScreen(const engine::Template& screen, const std::set<std::string>& pinSkins) {
  const std::string& file = screen.File();
  const engine::TemplateComponent* popup = nullptr;
  // Looks only at the root object's own components and passes over those without a type; if
  // several match, the last one counts.
  for (const engine::TemplateComponent& c : screen.Root().components)
    if (c.type && c.type->Name() == "PopupDailyReward") popup = &c;
  if (!popup) return file + ": no PopupDailyReward on the root object";

  const json::Document* buttonsValue = FieldValue(*popup, "rewardButtons");
  // A missing field, or one that is not an array, counts as no buttons, so a week with 7 rewards
  // is then reported as having 7 for 0 day buttons.
  const std::size_t buttons = buttonsValue && buttonsValue->is_array() ? buttonsValue->size() : 0;

  std::vector<WeekRewardData> weeks;
  // When the field is missing, weeks stays empty and the count check below reports 0 weeks.
  if (const json::Document* value = FieldValue(*popup, "weekRewardData")) {
    engine::ReadContext ctx;
    ctx.registry = &screen.Registry();
    ctx.key = "weekRewardData";
    try {
      engine::FieldKind<std::vector<WeekRewardData>>::Read(*value, weeks, ctx);
    } catch (const engine::FieldError& e) {
      // A value of the wrong shape becomes a one-line result like the other faults, so the caller
      // need not catch FieldError.
      return file + ": " + e.key + ": " + e.what;
    }
  }
  if (weeks.size() != static_cast<std::size_t>(kWeeksPerCycle))
    return file + ": weekRewardData has " + std::to_string(weeks.size()) + " weeks; the calendar shows " +
           std::to_string(kWeeksPerCycle);

  for (std::size_t i = 0; i < weeks.size(); ++i) {
    const std::vector<Reward>& rewards = weeks[i].rewards;
    const std::string week = "weekRewardData[" + std::to_string(i) + "]";
    if (rewards.size() != buttons)
      return file + ": " + week + " has " + std::to_string(rewards.size()) + " rewards for " + std::to_string(buttons) +
             " day buttons";
    for (std::size_t k = 0; k < rewards.size(); ++k) {
      const Reward& r = rewards[k];
      const std::string at = week + ".rewards[" + std::to_string(k) + "]";
      // Both indexes start at 0 and days at 1: week 2, reward 3 must be for day 7 * 2 + 3 + 1 =
      // 18.
      const int32_t day = kDaysPerWeek * static_cast<int32_t>(i) + static_cast<int32_t>(k) + 1;
      if (r.day != day)
        return file + ": " + at + " is for day " + std::to_string(r.day) + "; its place is day " + std::to_string(day);
      // The pin id is looked up for skin rewards only; a skinPin left on a coin reward is not
      // reported.
      if (r.isRewardSkin && !pinSkins.count(r.skinPin))
        return file + ": " + at + " names pin skin '" + r.skinPin + "', which " + Data::SkinPinResources::path +
               " does not have";
    }
  }
  return {};
}

std::string CheckDailyRewardAssets(const std::string& assetsDir, engine::ComponentRegistry& registry) {
  engine::AssetDatabase db(assetsDir, registry);
  auto screen = db.LoadTemplate(kDailyRewardTemplate);
  if (!screen) {
    // The path is put together by hand only for the message used when the loader gives no error
    // text of its own.
    const std::string file =
        (std::filesystem::path(assetsDir) / "templates" / (std::string(kDailyRewardTemplate) + ".json")).string();
    return screen.error.empty() ? file + ": cannot read the file" : screen.error;
  }
  auto pins = db.Load<Data::SkinPinResources>(Data::SkinPinResources::path);
  if (!pins) {
    const std::string file =
        (std::filesystem::path(assetsDir) / "resources" / (std::string(Data::SkinPinResources::path) + ".json")).string();
    return pins.error.empty() ? file + ": cannot read the file" : pins.error;
  }
  // A set, so an id listed twice in the catalogue counts once; repeats are not reported here.
  std::set<std::string> ids;
  for (const Data::SkinPinData& s : pins.value->skins) ids.insert(s.id);
  return CheckDailyRewardScreen(*screen.value, ids);
}

}  // namespace Pellar_Tavlin::Daily
