// AdjustLog: one attribution event per game moment, each identified by the token the attribution
// service issued for it (ServiceSettings, by wrapper name). A wrapper whose token is missing sends
// nothing and says so once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pellar_Tavlin::Control {

class AdjustLog {
 public:
  AdjustLog() = delete;

  // Starts the attribution client with the app token and environment of ServiceSettings (once).
  static void Start();

  static void AdjustLogEventFirstOpen();
  static void AdjustLogEventPlayLevel1();
  static void AdjustLogEventPlayLevel2();
  static void AdjustLogEventPlayLevel3();
  static void AdjustLogEventPlayLevel4();
  static void AdjustLogEventPlayLevel5();
  static void AdjustLogEventPlayLevel6();
  static void AdjustLogEventPlayLevel7();
  static void AdjustLogEventPlayLevel8();
  static void AdjustLogEventPlayLevel9();
  static void AdjustLogEventPlayLevel10();
  static void AdjustLogEventPlayLevel15();
  static void AdjustLogEventPlayLevel20();
  static void AdjustLogEventPlayLevel30();
  static void AdjustLogEventPlayLevel40();
  static void AdjustLogEventPlayLevel50();
  static void AdjustLogEventPlayLevel75();
  static void AdjustLogEventPlayLevel80();
  static void AdjustLogEventPlayLevel100();
  static void AdjustLogEventPlayLevel120();
  static void AdjustLogEventPlayLevel150();
  static void AdjustLogEventPlayLevel200();
  static void AdjustLogEventPlayLevel250();
  static void AdjustLogEventPlayLevel300();
  static void AdjustLogEventPlayLevel500();
  static void AdjustLogEventPlayLevel800();
  static void AdjustLogEventPlayLevel1200();
  static void AdjustLogEventAdsBonus();
  static void AdjustLogEventSkip();
  static void AdjustLogEventDailyClaim();
  static void AdjustLogEventWinStreak10();
  static void AdjustLogEventInterImpression();
  static void AdjustLogEventRewardImpression();
  static void AdjustLogEventBannerImpression();

  // The level milestone of a win, chosen by the running level number after it moved on: 2 to 11 send
  // the wrappers of levels 1 to 10; 16, 21, 31, ... 1201 those of 15, 20, 30, ... 1200. Answers
  // whether one was sent.
  static bool AdjustLogEventLevelMilestone(int32_t runningLevel);

  // Every wrapper's name, in declaration order.
  static const std::vector<std::string>& WrapperNames();
  // Sends the event of the named wrapper.
  static void Send(const std::string& wrapper);
};

}  // namespace Pellar_Tavlin::Control
