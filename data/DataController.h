// DataController: the explicit loads and saves that move GameData's cached fields to and from the
// preference store, the first build of the four level lists, and the per-item owned flags.
// JsonHelper makes and reads the stored list form {"Items":[...]}.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exceptions.h"
#include "platform/json/Json.h"

namespace Pellar_Tavlin::Helper {

class JsonHelper {
 public:
  JsonHelper() = delete;

  // {"Items":[...]}, compact, or indented when prettyPrint is set.
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    if (!prettyPrint) return json::ToItemsText(array);
    json::Document d = json::Document::object();
    d["Items"] = json::Codec<std::vector<T>>::Encode(array);
    return json::detail::DumpText(d, 4);
  }
  // The Items of the text; empty text reads as no items. Text that is not the list object throws
  // ArgumentException.
  template <class T>
  static std::vector<T> FromJson(std::string_view text) {
    std::vector<T> items;
    if (!json::FromItemsText(text, items)) throw ArgumentException("JSON parse error: not a list object");
    return items;
  }
  // As FromJson without throwing: false (and out empty) for text that is not the list object.
  template <class T>
  static bool TryFromJson(std::string_view text, std::vector<T>& out) {
    return json::FromItemsText(text, out);
  }
};

}  // namespace Pellar_Tavlin::Helper

namespace Pellar_Tavlin::Control {

class DataController {
 public:
  DataController() = delete;

  // ---- Start-up, in the loading screen's order

  // The level state: current levels, coins, indices and the four lists (before the day check).
  static void LoadStartUpLevels();
  // The rest, once the skin catalogues have loaded (the skin ids need their defaults).
  static void LoadStartUpPlayer();

  // ---- Level lists
  //
  // isReload rebuilds from the settings and saves. Otherwise the stored list is read; with nothing
  // stored the list is built from 1, its upper bound stored in GameData, and saved. A stored text that
  // is not a list is treated as nothing stored (rebuilt, saved again and logged).
  static void LoadLevelList(bool isReload);  // reload: levelStartLoop .. levelMax
  static void LoadLevelCollectionList(bool isReload);
  static void LoadLevelOtherList(bool isReload);
  static void LoadLevelMissionList(bool reload);  // no upper bound stored
  static void SaveLevelList();
  static void SaveLevelCollectionList();
  static void SaveLevelOtherList();
  static void SaveLevelMissionList();
  // The stored text, "" when absent.
  static std::string LoadLevelListData();
  static std::string LoadLevelCollectionListData();
  static std::string LoadLevelOtherListData();
  static std::string LoadLevelMissionListData();

  // ---- Integers
  static void LoadLevelCurrent();
  static void SaveLevelCurrent();
  static void LoadLevelBrainCurrent();
  static void SaveLevelBrainCurrent();
  static void LoadLevelMissionCurrent();
  static void SaveLevelMissionCurrent();
  static void LoadLevelIndexCurrent();
  static void SaveLevelIndexCurrent();
  static void LoadLevelCollectionIndexCurrent();
  static void SaveLevelCollectionIndexCurrent();
  static void LoadLevelOtherIndexCurrent();
  static void SaveLevelOtherIndexCurrent();
  static void LoadLevelMissionIndexCurrent();
  static void SaveLevelMissionIndexCurrent();
  static void LoadSKinUnlockCount();
  static void SaveSkinUnlockCount();
  static void LoadCoinCurrent();
  // A stored count above the one in memory is reported to the season pass as coins spent first.
  static void SaveCoinCurrent();

  // ---- Flags in bool text form ("True" / "False")
  static void LoadIsProcessFull();
  static void SaveIsProcessFull();
  static void LoadIsProcessBrainFull();
  static void SaveIsProcessBrainFull();
  static void LoadAudioStatus();
  static void SaveAudioStatus();
  static void LoadMusicStatus();
  static void SaveMusicStatus();
  static void LoadVibrateStatus();
  static void SaveVibrateStatus();
  // The update prompt: the flag lives under the version's key and the version under the flag's.
  static void LoadStatusUpdate();
  static void SaveStatusUpdate();
  static void LoadVersionDontUpdate();
  static void SaveVersionDontUpdate();

  // ---- Texts ("" when absent)
  static void LoadUserName();
  static void SaveUserName();
  static void LoadCountryCode();
  static void SaveCountryCode();
  static void LoadPlayerID();
  static void SavePlayerID();
  static void LoadCustomID();
  static void SaveCustomID();

  // ---- Current skins: the stored id, or the catalogue's default skin (not stored back)
  static void LoadIDSKinCurrent();
  static void LoadIDSKinDaughterCurrent();
  static void LoadIDPinSKinCurrent();
  static void SaveIDSkinCurrent();
  static void SaveIDDaughterSkinCurrent();
  static void SaveIDPinSkinCurrent();

  // ---- Per-item flags under a whole key composed by the caller
  static void SaveDataByID(const std::string& id, bool isHas);
  // Absent or unreadable text is false.
  static bool LoadDataByID(const std::string& id);

  // ---- Wiring to features that come later; ResetShared clears it.

  // The pin-skin catalogue's default skin id (it marks the skin owned). None: no default, "".
  static void SetPinSkinDefaultSource(std::function<std::string()> defaultPinSkinId);
  static void ResetShared();
};

}  // namespace Pellar_Tavlin::Control
