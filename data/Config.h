// Config: the game's tuning record, a settings asset loaded once by path "Config" and read through
// static properties (level counts, feature thresholds, ad pacing, switches, ad unit ids). Remote
// settings overwrite some fields in memory for the rest of the process. PlayerModel is the character
// controller's small settings record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/assets/Template.h"

namespace Pellar_Tavlin::Data {

#define NW_CFG_GET(Type, Name, field) \
  static Type Name() { return Instance().field; }
#define NW_CFG_SET(Type, Name, field) \
  NW_CFG_GET(Type, Name, field)       \
  static void Name(Type value) { Instance().field = value; }
#define NW_CFG_SET_TEXT(Name, field)                              \
  static std::string Name() { return Instance().field; }          \
  static void Name(const std::string& value) { Instance().field = value; }

class Config {
 public:
  // ---- Authored settings, in declaration order, with the values a field has when the asset is
  // silent about it.

  // The tutorial level (a level template whose root carries the level map) shown on a new game.
  std::shared_ptr<const engine::Template> levelTut;
  int32_t levelMax = 100;
  int32_t levelCollectionMax = 10;
  int32_t levelOtherMax = 10;
  int32_t levelMissionMax = 6;
  int32_t interstitialAdShowCount = 2;
  int32_t interstitialAdFirstShowCount = 3;
  int32_t timeInterAdShow = 25;
  int32_t timeInterAdShowLose = 25;
  bool isShowInterAdsLose = false;
  int32_t watchVideoValue = 5;
  int32_t levelStartLoop = 4;
  bool autoStartGame = false;
  int32_t processCount = 7;
  int32_t levelShowRate = 10;
  int32_t levelShowRateLate = 30;
  int32_t levelShowRateLateCount = 20;
  int32_t levelTutorial = 3;
  bool isAutoShowDailyReward = false;
  bool isShowInterAdsBeforeWin = false;
  bool isShowLevelCollection = false;
  bool isShowLevelOther = false;
  int32_t levelCountCollectionShow = 5;
  int32_t levelShowUpdate = 5;
  int32_t winPercent = 75;
  int32_t levelShowCutScene = 5;
  int32_t levelShowCutScene2 = 20;
  int32_t levelPuzzle = 5;
  bool isShowCrossAds = false;
  int32_t levelShowSkinCount = 50;
  int32_t levelShowMissionCount = 50;
  std::string linkFB;
  int32_t levelMissionCount = 15;
  bool isOnVibration = false;
  bool isHaveEvent = false;
  bool isHaveBonus = false;
  int32_t numEggAds = 1;
  bool isCheckInternet = false;
  int32_t levelShowRaceEvent = 5;
  int32_t levelShowAlbum = 50;
  int32_t levelBrainMax = 100;
  int32_t levelBrainStartLoop = 4;
  int32_t levelNormalStepIncreaseBrain = 10;
  int32_t levelBrainIncrease = 10;
  int32_t levelShowBrainMode = 50;
  int32_t normalRandom = 80;
  int32_t eventRandom = 20;
  int32_t otherRandom = 0;
  float stickSpeedBackwardCoefficient = 1.0f;
  bool isTest = false;
  std::shared_ptr<const engine::Template> levelTest;
  bool isHaveHomePass = false;
  int32_t levelShowHomePass = 50;
  bool isAdmob = false;
  std::string admobAndroidBannerId;
  std::string admobAndroidIntertitialId;
  std::string admobAndroidRewardedId;
  std::string admobAndroidRewardedIntertitialId;
  std::string admobIosBannerId;
  std::string admobIosIntertitialId;
  std::string admobIosRewardedId;
  std::string admobIosRewardedIntertitialId;
  std::vector<std::string> idDeviceTests;
  // The code that opens the test popup of debug builds; empty opens nothing.
  std::string debugAccessCode;

  // ---- Process state kept on the loaded asset (not authored): the ad pacing of the level flows.
  int32_t _interstitialAdCountCurrent = 1;
  engine::DateTime _timeAtInterstitialAdShow;
  engine::DateTime _timeAtInterstitialAdLoseShow;

  static void Fields(engine::FieldTable<Config>& t);

  // The loaded asset, loaded on the first read. A missing or broken asset gives the values above
  // (logged) rather than a game that cannot start.
  static Config& Instance();
  static std::shared_ptr<const engine::Template> LevelTut() { return Instance().levelTut; }
  NW_CFG_SET(int32_t, LevelMax, levelMax)
  NW_CFG_SET(int32_t, LevelCollectionMax, levelCollectionMax)
  NW_CFG_GET(int32_t, LevelOtherMax, levelOtherMax)
  NW_CFG_GET(int32_t, LevelMissionMax, levelMissionMax)
  NW_CFG_SET(int32_t, InterstitialAdShowCount, interstitialAdShowCount)
  NW_CFG_SET(int32_t, InterstitialAdFirstShowCount, interstitialAdFirstShowCount)
  NW_CFG_SET(int32_t, TimeInterAdShow, timeInterAdShow)
  NW_CFG_SET(int32_t, TimeInterAdShowLose, timeInterAdShowLose)
  NW_CFG_SET(bool, IsShowInterAdsLose, isShowInterAdsLose)
  NW_CFG_SET(int32_t, WatchVideoValue, watchVideoValue)
  NW_CFG_GET(int32_t, LevelStartLoop, levelStartLoop)
  NW_CFG_SET(bool, AutoStartGame, autoStartGame)
  NW_CFG_SET(int32_t, ProcessCount, processCount)
  NW_CFG_SET(int32_t, LevelShowRate, levelShowRate)
  NW_CFG_GET(int32_t, LevelShowRateLate, levelShowRateLate)
  NW_CFG_GET(int32_t, LevelShowRateLateCount, levelShowRateLateCount)
  NW_CFG_GET(int32_t, LevelTutorial, levelTutorial)
  NW_CFG_SET(bool, IsAutoShowDailyReward, isAutoShowDailyReward)
  NW_CFG_GET(int32_t, LevelCountCollectionShow, levelCountCollectionShow)
  NW_CFG_GET(int32_t, LevelShowUpdate, levelShowUpdate)
  NW_CFG_GET(int32_t, WinPercent, winPercent)
  NW_CFG_GET(int32_t, LevelShowCutScene, levelShowCutScene)
  NW_CFG_GET(int32_t, LevelShowCutScene2, levelShowCutScene2)
  NW_CFG_SET(bool, IsShowCrossAds, isShowCrossAds)
  NW_CFG_GET(int32_t, LevelShowSkinCount, levelShowSkinCount)
  NW_CFG_GET(int32_t, LevelShowMissionCount, levelShowMissionCount)
  NW_CFG_SET_TEXT(LinkFB, linkFB)
  NW_CFG_GET(int32_t, LevelMissionCount, levelMissionCount)
  NW_CFG_SET(bool, IsOnVibration, isOnVibration)
  NW_CFG_SET(bool, IsHaveEvent, isHaveEvent)
  NW_CFG_SET(bool, IsHaveBonus, isHaveBonus)
  NW_CFG_SET(int32_t, NumEggAds, numEggAds)
  NW_CFG_SET(bool, IsCheckInternet, isCheckInternet)
  NW_CFG_SET(int32_t, LevelShowRaceEvent, levelShowRaceEvent)
  NW_CFG_SET(int32_t, LevelShowAlbum, levelShowAlbum)
  NW_CFG_GET(int32_t, LevelBrainMax, levelBrainMax)
  NW_CFG_GET(int32_t, LevelBrainStartLoop, levelBrainStartLoop)
  NW_CFG_GET(int32_t, LevelNormalStepIncreaseBrain, levelNormalStepIncreaseBrain)
  NW_CFG_GET(int32_t, LevelBrainIncrease, levelBrainIncrease)
  NW_CFG_GET(int32_t, LevelShowBrainMode, levelShowBrainMode)
  NW_CFG_GET(int32_t, NormalRandom, normalRandom)
  NW_CFG_GET(int32_t, EventRandom, eventRandom)
  NW_CFG_GET(int32_t, OtherRandom, otherRandom)
  NW_CFG_GET(float, StickSpeedBackwardCoefficient, stickSpeedBackwardCoefficient)
  NW_CFG_SET(bool, IsTest, isTest)
  NW_CFG_GET(bool, IsHaveHomePass, isHaveHomePass)
  NW_CFG_SET(bool, IsAdmob, isAdmob)
  NW_CFG_SET_TEXT(AdmobAndroidBannerId, admobAndroidBannerId)
  NW_CFG_SET_TEXT(AdmobAndroidIntertitialId, admobAndroidIntertitialId)
  NW_CFG_SET_TEXT(AdmobAndroidRewardedId, admobAndroidRewardedId)
  NW_CFG_SET_TEXT(AdmobIosBannerId, admobIosBannerId)
  NW_CFG_SET_TEXT(AdmobIosIntertitialId, admobIosIntertitialId)
  NW_CFG_SET_TEXT(AdmobIosRewardedId, admobIosRewardedId)
  static std::string DebugAccessCode() { return Instance().debugAccessCode; }
  static std::vector<std::string> IdDeviceTests() { return Instance().idDeviceTests; }
  static void IdDeviceTests(std::vector<std::string> value) { Instance().idDeviceTests = std::move(value); }
  NW_CFG_SET(int32_t, InterstitialAdCountCurrent, _interstitialAdCountCurrent)
  NW_CFG_SET(engine::DateTime, TimeAtInterstitialAdShow, _timeAtInterstitialAdShow)
  NW_CFG_SET(engine::DateTime, TimeAtInterstitialAdLoseShow, _timeAtInterstitialAdLoseShow)

  // The Android ad units, whatever the platform.
  static std::string AdmobBannerId() { return Instance().admobAndroidBannerId; }
  static std::string AdmobInterstitialId() { return Instance().admobAndroidIntertitialId; }
  static std::string AdmobRewardedId() { return Instance().admobAndroidRewardedId; }
  static std::string AdmobRewardedIntertitialId() { return Instance().admobAndroidRewardedIntertitialId; }

  // Memory only; no feature reads it.
  static bool IsRotationByCamera();
  static void IsRotationByCamera(bool value);

  // ---- Derived, L being GameData's current level. Each checks its conditions left to right and
  // gives up at the first false one; a period of 0 or less qualifies no level.

  // L a multiple of levelCountCollectionShow, the switch set, L >= levelShowCutScene, and the decor
  // catalogue has a random decor pick.
  static bool IsLevelCollection();
  // L modulo levelCountCollectionShow is 3 or 4, the switch set, L > levelShowCutScene.
  static bool IsLevelOther();
  // L a multiple of levelPuzzle.
  static bool IsLevelPuzzle();
  static bool isShowSkin();
  static bool IsShowHomePass();
  // True only with the switch on and an interstitial loaded; the ads are not asked while it is off.
  static bool IsShowInterAdsBeforeWin();
  static void IsShowInterAdsBeforeWin(bool value) { Instance().isShowInterAdsBeforeWin = value; }

  // ---- Remote settings

  // Writes the remote values into the loaded asset, each parsed from its text (booleans "true" or
  // "false" in any case, numbers as decimal integers). A key the source does not hold leaves its
  // field alone; a value that does not parse leaves its field alone and is logged, and the other
  // keys still apply. valueOf answers the remote text of a key, or nothing.
  using RemoteSource = std::function<std::optional<std::string>(const std::string& key)>;
  static void ApplyRemoteSettings(const RemoteSource& valueOf);
  // The remote keys, in the order they are applied.
  static std::vector<std::string> RemoteKeys();

  // ---- Wiring to features that come later; ResetShared clears it (and the camera switch).

  // Whether the decor catalogue's random decor pick is non-empty (none: no pick).
  static void SetRandomDecorSource(std::function<bool()> hasRandomDecor);
  // Whether the ad mediation reports an interstitial loaded (none: not ready).
  static void SetInterReadySource(std::function<bool()> isInterReady);
  static void ResetShared();
};

#undef NW_CFG_GET
#undef NW_CFG_SET
#undef NW_CFG_SET_TEXT

// The character controller's tuning record.
class PlayerModel {
 public:
  float hp = 1;
  float speed = 10;
  float dame = 1;  // damage dealt per hit
  float attackRange = 1;
  float jumpForce = 5;

  float HP() const { return hp; }
  float Speed() const { return speed; }
  float Dame() const { return dame; }
  float AttackRange() const { return attackRange; }
  float JumpForce() const { return jumpForce; }

  static void Fields(engine::FieldTable<PlayerModel>& t);
};

}  // namespace Pellar_Tavlin::Data
