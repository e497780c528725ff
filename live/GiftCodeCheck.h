// The gift codes' soundness, for the asset checker. Every code, in the code panel's groups and in the
// skin catalogues' code fields, follows the code rule (IsWellFormedGiftCode), and a code-locked skin
// has one. A code belongs to one group only (the first holding it would always win). Each group has
// an id of its own (it names the device's stored flag) and a name that is one database key.
#pragma once

#include <string>
#include <vector>

#include "live/GiftCodeData.h"

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

// The template holding the code panel and its groups.
inline constexpr const char* kGiftCodePanelTemplate = "popup_facebook";

// One skin's code field as the check sees it.
struct SkinCodeEntry {
  std::string id;
  std::string code;
  bool isGiftCode = false;
};

// "" when sound; otherwise one line starting with file that names the entry and the fault.
std::string CheckGiftCodeGroups(const std::vector<GiftCodeData>& groups, const std::string& file);
std::string CheckSkinCodes(const std::vector<SkinCodeEntry>& skins, const std::string& file);

// The groups of the panel's template and the three skin catalogues of the database; "" when all are
// sound, else the first fault, starting with its file.
std::string CheckGiftCodes(engine::AssetDatabase& db);

}  // namespace Pellar_Tavlin::Data
