// For tests of what the game reports to the season pass: a season running now for the player and,
// for every task type, two catalogue tasks that count what arrives (one sums the amounts, one is
// full from the start and so completes again on every report). Install after the test's settings:
// it lowers their pass threshold to level 0. A fresh runtime drops both catalogues.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "live/RoyalPassDataResources.h"
#include "live/TaskDataResources.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/TimeSpan.h"

namespace testsupport {

class PassReports {
 public:
  static constexpr int32_t kTypes = 20;

  // The season from yesterday until 30 days from now, shown from level 0, and the counting tasks.
  void Install() {
    using namespace Pellar_Tavlin::Data;
    const auto dayText = [](engine::DateTime d) {
      return std::to_string(d.Day()) + "-" + std::to_string(d.Month()) + "-" + std::to_string(d.Year());
    };
    auto pass = std::make_unique<RoyalPassDataResources>();
    // From yesterday (today when the clock is pinned to the calendar's first day).
    const engine::DateTime today = engine::DateTime::Today();
    pass->timeStart = dayText(today.Ticks() >= engine::TimeSpan::TicksPerDay ? today.AddDays(-1) : today);
    pass->timeEnd = dayText(today.AddDays(30));
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
    Config::Instance().levelShowHomePass = 0;
    // Only the counting tasks: the shipped task catalogue stays out of what is counted.
    TaskDataResources::Install(std::make_unique<TaskDataResources>());
    TaskDataResources& tasks = TaskDataResources::Instance();
    sums.clear();
    calls = std::make_shared<std::vector<int32_t>>(kTypes, 0);
    for (int32_t t = 0; t < kTypes; ++t) {
      auto sum = std::make_shared<TaskData>();
      sum->id = "report-sum-" + std::to_string(t);
      sum->type = static_cast<ETaskType>(t);
      sum->count = std::numeric_limits<int32_t>::max();
      sum->Value(0);
      auto call = std::make_shared<TaskData>();
      call->id = "report-call-" + std::to_string(t);
      call->type = static_cast<ETaskType>(t);
      call->count = 0;
      // The counts are shared: a report after this object is gone has somewhere to go.
      call->ActionComplete += engine::Action<>::Keyed(calls.get(), [calls = calls, t] { ++(*calls)[static_cast<std::size_t>(t)]; });
      tasks.listAllData.push_back(sum);
      tasks.listAllData.push_back(call);
      sums.push_back(sum);
    }
  }
  // The amounts reported for that type since Install or Clear, and how many reports there were.
  int32_t Count(Pellar_Tavlin::Data::ETaskType type) const {
    return sums.empty() ? 0 : sums[static_cast<std::size_t>(type)]->Value();
  }
  int32_t Calls(Pellar_Tavlin::Data::ETaskType type) const {
    return calls ? (*calls)[static_cast<std::size_t>(type)] : 0;
  }
  // Every type reported so far with its summed amount, in type order.
  std::vector<std::pair<Pellar_Tavlin::Data::ETaskType, int32_t>> Reported() const {
    std::vector<std::pair<Pellar_Tavlin::Data::ETaskType, int32_t>> out;
    for (int32_t t = 0; t < static_cast<int32_t>(sums.size()); ++t) {
      const auto type = static_cast<Pellar_Tavlin::Data::ETaskType>(t);
      if (Calls(type) > 0) out.emplace_back(type, Count(type));
    }
    return out;
  }
  void Clear() {
    for (const auto& sum : sums) sum->Value(0);
    if (calls) calls->assign(calls->size(), 0);
  }

 private:
  std::vector<std::shared_ptr<Pellar_Tavlin::Data::TaskData>> sums;
  std::shared_ptr<std::vector<int32_t>> calls;
};

}  // namespace testsupport
