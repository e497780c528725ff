/*
 * Serves the game settings from one catalogue entry and answers questions that combine them with
 * the current level. ApplyRemoteSettings walks the kRemote table and writes the values it receives
 * over the loaded ones, a few of them into GameData instead. The derived properties read the
 * settings, GameData's current level and, for two of them, a callback held in the shared Wiring.
 * Those callbacks have to be registered first; until then the properties that need them answer
 * false.
 */
#include "data/Config.h"

#include <utility>

#include "core/Catalogue.h"
#include "data/Constant.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "platform/engine/object/Runtime.h"

namespace Pellar_Tavlin::Data {
namespace {

// Runtime state that does not belong to the settings entry. Both functions start out empty, and
// their readers test for that before calling, because calling an empty std::function throws.
struct Wiring {
  bool isRotationByCamera = false;
  std::function<bool()> hasRandomDecor;
  std::function<bool()> isInterReady;
};

Wiring& W() {
  // A function-local static is built on first use, so setters called during static initialisation
  // of other code still find it ready.
  static Wiring wiring;
  return wiring;
}

// The level a derived property looks at.
int32_t L() { return GameData::LevelCurrent(); }

// A period of zero or less means "never" and also keeps the remainder from dividing by zero. With
// period 5, levels 5 and 10 match and 12 does not; level 0 matches every positive period.
bool IsMultiple(int32_t level, int32_t period) { return period > 0 && level % period == 0; }

// ---- Remote settings

enum class RemoteKind { Bool, Int, Text };

// One row of the remote table. The kind decides which of the three pointers is used, and
// ApplyRemoteSettings follows that pointer without a null check, so the two must agree. Build rows
// with the helpers below, which set both together.
struct RemoteEntry {
  const char* key;
  RemoteKind kind;
  bool Config::*flag = nullptr;
  int32_t Config::*number = nullptr;
  void (*text)(const std::string&) = nullptr;
};

constexpr RemoteEntry Flag(const char* key, bool Config::*member) { return {key, RemoteKind::Bool, member}; }
constexpr RemoteEntry Number(const char* key, int32_t Config::*member) {
  return {key, RemoteKind::Int, nullptr, member};
}
// Text goes through a function rather than a member pointer, so a row can write outside Config, as
// VERSION_APP does with GameData. It is a plain function pointer, so the lambdas cannot capture
// anything.
constexpr RemoteEntry Text(const char* key, void (*write)(const std::string&)) {
  return {key, RemoteKind::Text, nullptr, nullptr, write};
}

// Both ApplyRemoteSettings and RemoteKeys read this table, so a new remote setting needs just one
// row here. Settings without a row, such as levelMax, are not changed by ApplyRemoteSettings.
const RemoteEntry kRemote[] = {
    Flag("IS_ADMOB", &Config::isAdmob),
    Text("ADMOB_ANDROID_BANNER_ID", [](const std::string& v) { Config::AdmobAndroidBannerId(v); }),
    Text("ADMOB_ANDROID_INTERTITIAL_ID", [](const std::string& v) { Config::AdmobAndroidIntertitialId(v); }),
    Text("ADMOB_ANDROID_REWARDED_ID", [](const std::string& v) { Config::AdmobAndroidRewardedId(v); }),
    Number("INTER_AD_SHOW_COUNT", &Config::interstitialAdShowCount),
    Number("INTER_AD_SHOW_COUNT_IN_NEW_APP", &Config::interstitialAdFirstShowCount),
    Number("TIME_INTER_AD_SHOW_DELAY", &Config::timeInterAdShow),
    Number("TIME_INTER_AD_SHOW_LOSE_DELAY", &Config::timeInterAdShowLose),
    Flag("IS_INTER_ADS_LOSE", &Config::isShowInterAdsLose),
    Number("NUM_EGG_ADS", &Config::numEggAds),
    Number("LEVEL_SHOW_RATE", &Config::levelShowRate),
    Flag("IS_CHECK_INTERNET", &Config::isCheckInternet),
    Flag("AUTO_START_GAME", &Config::autoStartGame),
    Flag("IS_SHOW_DAILY_REWARD", &Config::isAutoShowDailyReward),
    Flag("IS_SHOW_CROSS_ADS", &Config::isShowCrossAds),
    Flag("IS_SHOW_INTER_ADS_BEFORE_WIN", &Config::isShowInterAdsBeforeWin),
    Number("PROCESS_COUNT", &Config::processCount),
    Text("LINK_FACEBOOK", [](const std::string& v) { Config::LinkFB(v); }),
    Flag("IS_ON_VIBRATION", &Config::isOnVibration),
    Flag("IS_HAVE_EVENT", &Config::isHaveEvent),
    Flag("IS_HAVE_BONUS", &Config::isHaveBonus),
    Number("LEVEL_SHOW_RACE_EVENT", &Config::levelShowRaceEvent),
    Text("VERSION_APP", [](const std::string& v) { GameData::VersionApp(v); }),
    Text("DESCRIPTION_APP", [](const std::string& v) { GameData::DescritptionApp(v); }),
};

}  // namespace

// These names are separate from the remote keys: levelShowRate here is LEVEL_SHOW_RATE in kRemote.
// A setting that should be both loaded and remotely changeable needs an entry in each table.
void Config::Fields(engine::FieldTable<Config>& t) {
  t.Field("levelTut", &Config::levelTut)
      .Field("levelMax", &Config::levelMax)
      .Field("levelCollectionMax", &Config::levelCollectionMax)
      .Field("levelOtherMax", &Config::levelOtherMax)
      .Field("levelMissionMax", &Config::levelMissionMax)
      .Field("interstitialAdShowCount", &Config::interstitialAdShowCount)
      .Field("interstitialAdFirstShowCount", &Config::interstitialAdFirstShowCount)
      .Field("timeInterAdShow", &Config::timeInterAdShow)
      .Field("timeInterAdShowLose", &Config::timeInterAdShowLose)
      .Field("isShowInterAdsLose", &Config::isShowInterAdsLose)
      .Field("watchVideoValue", &Config::watchVideoValue)
      .Field("levelStartLoop", &Config::levelStartLoop)
      .Field("autoStartGame", &Config::autoStartGame)
      .Field("processCount", &Config::processCount)
      .Field("levelShowRate", &Config::levelShowRate)
      .Field("levelShowRateLate", &Config::levelShowRateLate)
      .Field("levelShowRateLateCount", &Config::levelShowRateLateCount)
      .Field("levelTutorial", &Config::levelTutorial)
      .Field("isAutoShowDailyReward", &Config::isAutoShowDailyReward)
      .Field("isShowInterAdsBeforeWin", &Config::isShowInterAdsBeforeWin)
      .Field("isShowLevelCollection", &Config::isShowLevelCollection)
      .Field("isShowLevelOther", &Config::isShowLevelOther)
      .Field("levelCountCollectionShow", &Config::levelCountCollectionShow)
      .Field("levelShowUpdate", &Config::levelShowUpdate)
      .Field("winPercent", &Config::winPercent)
      .Field("levelShowCutScene", &Config::levelShowCutScene)
      .Field("levelShowCutScene2", &Config::levelShowCutScene2)
      .Field("levelPuzzle", &Config::levelPuzzle)
      .Field("isShowCrossAds", &Config::isShowCrossAds)
      .Field("levelShowSkinCount", &Config::levelShowSkinCount)
      .Field("levelShowMissionCount", &Config::levelShowMissionCount)
      .Field("linkFB", &Config::linkFB)
      .Field("levelMissionCount", &Config::levelMissionCount)
      .Field("isOnVibration", &Config::isOnVibration)
      .Field("isHaveEvent", &Config::isHaveEvent)
      .Field("isHaveBonus", &Config::isHaveBonus)
      .Field("numEggAds", &Config::numEggAds)
      .Field("isCheckInternet", &Config::isCheckInternet)
      .Field("levelShowRaceEvent", &Config::levelShowRaceEvent)
      .Field("levelShowAlbum", &Config::levelShowAlbum)
      .Field("levelBrainMax", &Config::levelBrainMax)
      .Field("levelBrainStartLoop", &Config::levelBrainStartLoop)
      .Field("levelNormalStepIncreaseBrain", &Config::levelNormalStepIncreaseBrain)
      .Field("levelBrainIncrease", &Config::levelBrainIncrease)
      .Field("levelShowBrainMode", &Config::levelShowBrainMode)
      .Field("normalRandom", &Config::normalRandom)
      .Field("eventRandom", &Config::eventRandom)
      .Field("otherRandom", &Config::otherRandom)
      .Field("stickSpeedBackwardCoefficient", &Config::stickSpeedBackwardCoefficient)
      .Field("isTest", &Config::isTest)
      .Field("levelTest", &Config::levelTest)
      .Field("isHaveHomePass", &Config::isHaveHomePass)
      .Field("levelShowHomePass", &Config::levelShowHomePass)
      .Field("isAdmob", &Config::isAdmob)
      .Field("admobAndroidBannerId", &Config::admobAndroidBannerId)
      .Field("admobAndroidIntertitialId", &Config::admobAndroidIntertitialId)
      .Field("admobAndroidRewardedId", &Config::admobAndroidRewardedId)
      .Field("admobAndroidRewardedIntertitialId", &Config::admobAndroidRewardedIntertitialId)
      .Field("admobIosBannerId", &Config::admobIosBannerId)
      .Field("admobIosIntertitialId", &Config::admobIosIntertitialId)
      .Field("admobIosRewardedId", &Config::admobIosRewardedId)
      .Field("admobIosRewardedIntertitialId", &Config::admobIosRewardedIntertitialId)
      .Field("idDeviceTests", &Config::idDeviceTests)
      .Field("debugAccessCode", &Config::debugAccessCode);
}

// The reference is mutable on purpose of use: ApplyRemoteSettings writes through it, while the
// derived properties only read.
Config& Config::Instance() {
  return Catalogue<Config>::Get(Pellar_Tavlin::Common::Constant::CONFIG_PATH);
}

bool Config::IsRotationByCamera() { return W().isRotationByCamera; }
void Config::IsRotationByCamera(bool value) { W().isRotationByCamera = value; }

// The callback is asked last, once the level and the settings already allow a collection level.
// With levelCountCollectionShow 5 and levelShowCutScene 10, level 5 is refused as too early, and
// level 10 depends on the switch and the callback.
bool Config::IsLevelCollection() {
  const Config& c = Instance();
  const int32_t level = L();
  if (!IsMultiple(level, c.levelCountCollectionShow)) return false;
  if (!c.isShowLevelCollection) return false;
  if (level < c.levelShowCutScene) return false;
  const auto& hasRandomDecor = W().hasRandomDecor;
  return hasRandomDecor && hasRandomDecor();
}

bool Config::IsLevelOther() {
  const Config& c = Instance();
  const int32_t level = L();
  if (c.levelCountCollectionShow <= 0) return false;
  // With a count of 5, levels 13, 14, 18 and 19 qualify. A count of 4 leaves just remainder 3, and
  // a count of 3 or less can never match. Collection levels have remainder 0, so one level is
  // never both kinds.
  const int32_t rest = level % c.levelCountCollectionShow;
  if (rest != 3 && rest != 4) return false;
  if (!c.isShowLevelOther) return false;
  // Strictly greater, unlike the collection check: the level equal to levelShowCutScene is still
  // excluded here.
  return level > c.levelShowCutScene;
}

bool Config::IsLevelPuzzle() { return IsMultiple(L(), Instance().levelPuzzle); }
bool Config::isShowSkin() { return L() >= Instance().levelShowSkinCount; }
bool Config::IsShowHomePass() { return L() >= Instance().levelShowHomePass; }

bool Config::IsShowInterAdsBeforeWin() {
  if (!Instance().isShowInterAdsBeforeWin) return false;
  const auto& isInterReady = W().isInterReady;
  // Readiness is asked anew on each call and not stored, so the answer can change between two
  // calls on the same level.
  return isInterReady && isInterReady();
}

// Lays remote values over the current ones, row by row. A key without a value or with unreadable
// text leaves its setting as it was, so a partial answer is fine. Nothing is reset beforehand: a
// value applied earlier stays when a later call no longer supplies its key.
void Config::ApplyRemoteSettings(const RemoteSource& valueOf) {
  if (!valueOf) return;
  Config& c = Instance();
  for (const RemoteEntry& e : kRemote) {
    const std::optional<std::string> text = valueOf(e.key);
    // Only a missing value is skipped. An empty string counts as a value: text rows store it, and
    // the other kinds hand it to their parser.
    if (!text) continue;
    switch (e.kind) {
      case RemoteKind::Bool: {
        bool value = false;
        // Parsing goes into a local, so a failed parse cannot disturb the setting. The expression
        // c.*e.flag reads as c.*(e.flag), because member access binds tighter than the
        // pointer-to-member operator.
        if (engine::TryParseBool(*text, value))
          c.*e.flag = value;
        else
          engine::Log::Warning(std::string("Remote setting ") + e.key + ": '" + *text +
                               "' is not true or false; keeping " + ValueText::FromBool(c.*e.flag));
        break;
      }
      case RemoteKind::Int: {
        int32_t value = 0;
        if (engine::TryParseInt(*text, value))
          c.*e.number = value;
        else
          engine::Log::Warning(std::string("Remote setting ") + e.key + ": '" + *text +
                               "' is not a whole number; keeping " + std::to_string(c.*e.number));
        break;
      }
      case RemoteKind::Text:
        // Text has no format to check, so it is passed on exactly as received.
        e.text(*text);
        break;
    }
  }
}

// Lists the keys in table order, so a caller can request or register exactly what
// ApplyRemoteSettings will look up.
std::vector<std::string> Config::RemoteKeys() {
  std::vector<std::string> keys;
  for (const RemoteEntry& e : kRemote) keys.emplace_back(e.key);
  return keys;
}

// Replaces any earlier source; an empty function makes IsLevelCollection answer false again. The
// function is kept until it is replaced or ResetShared runs, so anything it captures by reference
// must live that long.
void Config::SetRandomDecorSource(std::function<bool()> hasRandomDecor) {
  W().hasRandomDecor = std::move(hasRandomDecor);
}
void Config::SetInterReadySource(std::function<bool()> isInterReady) { W().isInterReady = std::move(isInterReady); }
// Drops both callbacks and sets the camera flag back to false. The settings entry is untouched, so
// remote values already applied remain.
void Config::ResetShared() { W() = Wiring{}; }

void PlayerModel::Fields(engine::FieldTable<PlayerModel>& t) {
  t.Field("hp", &PlayerModel::hp)
      .Field("speed", &PlayerModel::speed)
      .Field("dame", &PlayerModel::dame)
      .Field("attackRange", &PlayerModel::attackRange)
      .Field("jumpForce", &PlayerModel::jumpForce);
}

}  // namespace Pellar_Tavlin::Data
