// The pins' look catalogue, loaded once by path "SkinPinResources": one list of pin skins (the first
// is the starting one), the worn one, the lists the skin screen and the gift boxes draw from, and
// ownership stored under each skin's id.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/SkinPinData.h"

namespace Pellar_Tavlin::Data {

// The login calendar in force, as far as the pin skins care: whether it has started or ended, and
// the ids of the pin skins its days give. Installed by the login calendars; none until then.
struct PinCalendar {
  bool isStarted = false;
  bool isEnded = false;
  std::vector<std::string> pinSkinIds;
};

class SkinPinResources {
 public:
  static constexpr const char* path = "SkinPinResources";

  std::vector<SkinPinData> skins;

  SkinPinResources() = default;
  // Copies take the skins only; the refilled lists belong to each copy.
  SkinPinResources(const SkinPinResources& other) : skins(other.skins) {}
  SkinPinResources& operator=(const SkinPinResources&) = delete;

  static SkinPinResources& Instance();

  void LoadDataAsset();
  void SaveDataAsset();

  // First skin with that id or skin name; nullptr when none.
  SkinPinData* GetSkinByID(const std::string& id);
  SkinPinData* GetSkinByName(const std::string& name);
  // The worn pin skin (GameData's pin skin id); nullptr when no skin has that id, an empty one
  // included. Callers keep their own look then.
  SkinPinData* GetSkinCurrent();
  // The first skin, now owned and saved; nullptr when the list is empty. For the start-up's worn
  // skin only, never as a lookup's fallback.
  SkinPinData* GetSkinDefaut();

  // Some coin skin is not owned and costs at most the coins held.
  bool CanBuySkin() const;
  // The skins the skin screen lists: all but those a calendar that has not started yet gives.
  std::vector<SkinPinData*> GetAllSkin();
  // Gift-box skins not owned, leaving out those of a calendar that has not ended; the catalogue's
  // own list, refilled on every call.
  const std::vector<SkinPinData*>& GetSkinGitBox();
  // The daily-reward skins in list order; the catalogue's own list, refilled on every call.
  const std::vector<SkinPinData*>& GetSkinDaily();
  SkinPinData* GetSkinGiftCode();
  std::vector<SkinPinData*> GetAllSkinGiftCode();
  // Marks every skin with that id owned and saves ownership (also when none matches).
  void SetIsHasSkin(const std::string& id);
  // Every skin not owned, in memory only.
  void ResetID();

  // Where the calendar in force comes from; none means no calendar. Resets with the runtime.
  static void SetCalendarSource(std::function<std::optional<PinCalendar>()> source);
  // Forgets the calendar source (a new runtime starts without one).
  static void ResetShared();

  static void Fields(engine::FieldTable<SkinPinResources>& t) { t.Field("skins", &SkinPinResources::skins); }

 private:
  std::vector<SkinPinData*> Reserved(bool keepWhileRunning);

  std::vector<SkinPinData*> skinDaily;
  std::vector<SkinPinData*> skinGitBox;
};

}  // namespace Pellar_Tavlin::Data
