/*
 * Turns game moments into attribution events by name. A wrapper passes its own name to Send, which
 * asks ServiceSettings for the token stored under that name and hands the token to the attribution
 * client. AdjustLogEventLevelMilestone reaches the same path by building a wrapper name from a
 * table of levels, so the table, the name list and the settings must agree on spelling. The only
 * state that changes here is the set of names already reported as having no token. Send does not
 * check that Start has run, so that order is the caller's to keep.
 */
#include "services/AdjustLog.h"

#include <set>

#include "platform/clients/AttributionClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Log.h"
#include "services/ServiceSettings.h"

namespace Pellar_Tavlin::Control {
namespace {

// Levels with a milestone wrapper, in the order of their wrappers after the first-open one.
constexpr int32_t kMilestones[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 75, 80, 100, 120, 150, 200, 250, 300, 500, 800, 1200};

// One shared record, reached through ClientInstance, that lets Send limit its warning to one per
// wrapper name.
struct Reported {
  // Wrapper names whose missing token has been logged; a name is added on its first failed lookup
  // and is not removed here.
  std::set<std::string> missing;
};

}  // namespace

void AdjustLog::Start() {
  const ServiceSettings& s = ServiceSettings::Instance();
  clients::AttributionClient::Instance().Start(s.attributionAppToken, s.attributionEnvironment);
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The wrapper of kMilestones[i] stands at index i + 1, because the first-open name
// comes first: level 15 is milestone 10 and name 11. Insert a new level at the matching place in
// both lists.
const std::vector<std::string>& AdjustLog::WrapperNames() {
  static const std::vector<std::string> names = {
      "AdjustLogEventFirstOpen",
      "AdjustLogEventPlayLevel1",
      "AdjustLogEventPlayLevel2",
      "AdjustLogEventPlayLevel3",
      "AdjustLogEventPlayLevel4",
      "AdjustLogEventPlayLevel5",
      "AdjustLogEventPlayLevel6",
      "AdjustLogEventPlayLevel7",
      "AdjustLogEventPlayLevel8",
      "AdjustLogEventPlayLevel9",
      "AdjustLogEventPlayLevel10",
      "AdjustLogEventPlayLevel15",
      "AdjustLogEventPlayLevel20",
      "AdjustLogEventPlayLevel30",
      "AdjustLogEventPlayLevel40",
      "AdjustLogEventPlayLevel50",
      "AdjustLogEventPlayLevel75",
      "AdjustLogEventPlayLevel80",
      "AdjustLogEventPlayLevel100",
      "AdjustLogEventPlayLevel120",
      "AdjustLogEventPlayLevel150",
      "AdjustLogEventPlayLevel200",
      "AdjustLogEventPlayLevel250",
      "AdjustLogEventPlayLevel300",
      "AdjustLogEventPlayLevel500",
      "AdjustLogEventPlayLevel800",
      "AdjustLogEventPlayLevel1200",
      "AdjustLogEventAdsBonus",
      "AdjustLogEventSkip",
      "AdjustLogEventDailyClaim",
      "AdjustLogEventWinStreak10",
      "AdjustLogEventInterImpression",
      "AdjustLogEventRewardImpression",
      "AdjustLogEventBannerImpression"};
  return names;
}

void AdjustLog::Send(const std::string& wrapper) {
  const std::string token = ServiceSettings::Instance().TokenOf(wrapper);
  // An empty token means the event cannot be identified, so the call ends before it reaches the
  // client.
  if (token.empty()) {
    // insert reports true only when the name was not yet in the set, so repeated sends of one
    // wrapper log a single warning.
    if (clients::ClientInstance<Reported>().missing.insert(wrapper).second)
      engine::Log::Warning("Attribution: no event token for " + wrapper + " in " + ServiceSettings::Path +
                           "; the event is not sent");
    return;
  }
  clients::AttributionClient::Instance().TrackEvent(token);
}

// The running level has already moved past the level just won, hence the comparison with level +
// 1. A value of 16 matches 15 and sends AdjustLogEventPlayLevel15; 12 would need a milestone 11,
// finds none and answers false.
bool AdjustLog::AdjustLogEventLevelMilestone(int32_t runningLevel) {
  for (int32_t level : kMilestones) {
    if (runningLevel != level + 1) continue;
    // The name is assembled from the number, so a level added to the table also needs a token
    // under exactly this spelling.
    Send("AdjustLogEventPlayLevel" + std::to_string(level));
    // True means that a milestone matched; Send may still have dropped the event for want of a
    // token.
    return true;
  }
  return false;
}

// The string in each wrapper is the lookup key. Renaming a method alone changes nothing that is
// sent, while changing its string also changes which token is looked up.
void AdjustLog::AdjustLogEventFirstOpen() { Send("AdjustLogEventFirstOpen"); }
void AdjustLog::AdjustLogEventPlayLevel1() { Send("AdjustLogEventPlayLevel1"); }
void AdjustLog::AdjustLogEventPlayLevel2() { Send("AdjustLogEventPlayLevel2"); }
void AdjustLog::AdjustLogEventPlayLevel3() { Send("AdjustLogEventPlayLevel3"); }
void AdjustLog::AdjustLogEventPlayLevel4() { Send("AdjustLogEventPlayLevel4"); }
void AdjustLog::AdjustLogEventPlayLevel5() { Send("AdjustLogEventPlayLevel5"); }
void AdjustLog::AdjustLogEventPlayLevel6() { Send("AdjustLogEventPlayLevel6"); }
void AdjustLog::AdjustLogEventPlayLevel7() { Send("AdjustLogEventPlayLevel7"); }
void AdjustLog::AdjustLogEventPlayLevel8() { Send("AdjustLogEventPlayLevel8"); }
void AdjustLog::AdjustLogEventPlayLevel9() { Send("AdjustLogEventPlayLevel9"); }
void AdjustLog::AdjustLogEventPlayLevel10() { Send("AdjustLogEventPlayLevel10"); }
void AdjustLog::AdjustLogEventPlayLevel15() { Send("AdjustLogEventPlayLevel15"); }
void AdjustLog::AdjustLogEventPlayLevel20() { Send("AdjustLogEventPlayLevel20"); }
void AdjustLog::AdjustLogEventPlayLevel30() { Send("AdjustLogEventPlayLevel30"); }
void AdjustLog::AdjustLogEventPlayLevel40() { Send("AdjustLogEventPlayLevel40"); }
void AdjustLog::AdjustLogEventPlayLevel50() { Send("AdjustLogEventPlayLevel50"); }
void AdjustLog::AdjustLogEventPlayLevel75() { Send("AdjustLogEventPlayLevel75"); }
void AdjustLog::AdjustLogEventPlayLevel80() { Send("AdjustLogEventPlayLevel80"); }
void AdjustLog::AdjustLogEventPlayLevel100() { Send("AdjustLogEventPlayLevel100"); }
void AdjustLog::AdjustLogEventPlayLevel120() { Send("AdjustLogEventPlayLevel120"); }
void AdjustLog::AdjustLogEventPlayLevel150() { Send("AdjustLogEventPlayLevel150"); }
void AdjustLog::AdjustLogEventPlayLevel200() { Send("AdjustLogEventPlayLevel200"); }
void AdjustLog::AdjustLogEventPlayLevel250() { Send("AdjustLogEventPlayLevel250"); }
void AdjustLog::AdjustLogEventPlayLevel300() { Send("AdjustLogEventPlayLevel300"); }
void AdjustLog::AdjustLogEventPlayLevel500() { Send("AdjustLogEventPlayLevel500"); }
void AdjustLog::AdjustLogEventPlayLevel800() { Send("AdjustLogEventPlayLevel800"); }
void AdjustLog::AdjustLogEventPlayLevel1200() { Send("AdjustLogEventPlayLevel1200"); }
void AdjustLog::AdjustLogEventAdsBonus() { Send("AdjustLogEventAdsBonus"); }
void AdjustLog::AdjustLogEventSkip() { Send("AdjustLogEventSkip"); }
void AdjustLog::AdjustLogEventDailyClaim() { Send("AdjustLogEventDailyClaim"); }
void AdjustLog::AdjustLogEventWinStreak10() { Send("AdjustLogEventWinStreak10"); }
// ApplovinManager calls the three impression wrappers: this one when an interstitial closes, the
// rewarded one when a reward is reported, and the banner one when a banner is shown.
void AdjustLog::AdjustLogEventInterImpression() { Send("AdjustLogEventInterImpression"); }
void AdjustLog::AdjustLogEventRewardImpression() { Send("AdjustLogEventRewardImpression"); }
void AdjustLog::AdjustLogEventBannerImpression() { Send("AdjustLogEventBannerImpression"); }

}  // namespace Pellar_Tavlin::Control
