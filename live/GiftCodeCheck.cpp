/*
 * Reads the code panel's template and the three skin catalogues from the asset database and
 * reports the first fault as text. CheckGiftCodes drives it: it rebuilds the groups from the
 * panel's raw listGiftCodeData field, passes them to CheckGiftCodeGroups, then flattens each
 * catalogue into SkinCodeEntry records for CheckSkinCodes. Those two work on plain data and never
 * touch the database. An empty string means sound at every level, so each caller returns the first
 * non-empty one unchanged.
 */
#include "live/GiftCodeCheck.h"

#include <filesystem>
#include <map>
#include <set>

#include "platform/clients/RealtimeDatabase.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Data {

namespace {

// Wording for messages only; IsWellFormedGiftCode does the testing. The 16 is written out here, so
// it has to follow kGiftCodeMaxLength by hand.
const char* const kRule = "upper-case letters and digits, 1 to 16 of them";

// One database key: not empty, no '/', none of the characters a key may not hold.
bool IsOneKey(const std::string& name) {
  // Receives the normalised path, which is dropped; only the verdict counts. The slash is tested
  // separately because it separates keys in a database path: "A/B" would be two keys.
  std::string normal;
  return !name.empty() && name.find('/') == std::string::npos && clients::RealtimeDatabase::NormalisePath(name, normal);
}

// Depth first, a node's own components before its children, so the first match in that order wins.
// The result points into the template and lives only as long as it does.
const engine::TemplateComponent* FindComponent(const engine::TemplateNode& node, const std::string& type) {
  for (const engine::TemplateComponent& c : node.components)
    if (c.type && c.type->Name() == type) return &c;
  for (const engine::TemplateNode& child : node.children)
    if (const engine::TemplateComponent* c = FindComponent(child, type)) return c;
  return nullptr;
}

// A template because the mother and daughter catalogues are separate types with the same member
// names. Appends in the order default, hats, shirts, shoes, which decides the fault reported
// first.
template <class Catalogue>
void AddOutfitCodes(const Catalogue& catalogue, std::vector<SkinCodeEntry>& out) {
  out.push_back({catalogue.skinDefaut.id, catalogue.skinDefaut.code, catalogue.skinDefaut.isGiftCode});
  for (const auto* list : {&catalogue.listSkinHat, &catalogue.listSkinShirt, &catalogue.listSkinShoes})
    for (const auto& s : *list) out.push_back({s.id, s.code, s.isGiftCode});
}

// Used for messages; the loads take the bare name. "templates" and "popup_facebook" give
// templates/popup_facebook.json under the root.
std::string Path(engine::AssetDatabase& db, const std::string& folder, const std::string& name) {
  return (std::filesystem::path(db.Root()) / folder / (name + ".json")).string();
}

}  // namespace

std::string CheckGiftCodeGroups(const std::vector<GiftCodeData>& groups, const std::string& file) {
  // Spans all groups, so a code repeated within one group is caught as well as one shared by two.
  std::map<std::string, std::string> owner;  // code -> group id
  std::set<std::string> ids;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const GiftCodeData& g = groups[i];
    const std::string at = file + ": listGiftCodeData[" + std::to_string(i) + "]";
    // insert().second is false when the id was already seen in an earlier group.
    if (g.id.empty() || !ids.insert(g.id).second)
      return at + ".id '" + g.id + "' is empty or used twice (it names the device's stored flag)";
    if (!IsOneKey(g.name)) return at + ".name '" + g.name + "' of '" + g.id + "' is not one database key";
    for (std::size_t j = 0; j < g.listGiftDataItem.size(); ++j) {
      const GiftCodeDataItem* item = g.listGiftDataItem[j].get();
      const std::string where = at + ".listGiftDataItem[" + std::to_string(j) + "]";
      // Must come before item->type is read, since entries may be null.
      if (!item) return where + " of '" + g.id + "' is empty";
      // The type and the record's class are set separately in the asset, so a plain
      // GiftCodeDataItem can say COIN while having no amount. The cast tells them apart.
      if (item->type == EGiftCodeType::COIN && !dynamic_cast<const GiftCodeCoinDataItem*>(item))
        return where + " of '" + g.id + "' is a COIN grant without its coins (class GiftCodeCoinDataItem)";
      if (item->type == EGiftCodeType::UNLOCK_ALL_EGG && !dynamic_cast<const GiftCodeEggDataItem*>(item))
        return where + " of '" + g.id + "' is an UNLOCK_ALL_EGG grant without its pet and shards (class GiftCodeEggDataItem)";
    }
    for (std::size_t j = 0; j < g.listGiftCodeObject.size(); ++j) {
      const std::string& code = g.listGiftCodeObject[j].giftCode;
      const std::string where = at + ".listGiftCodeObject[" + std::to_string(j) + "]";
      if (!IsWellFormedGiftCode(code))
        return where + ".giftCode '" + code + "' of '" + g.id + "' breaks the code rule (" + kRule + ")";
      // emplace keeps the existing entry on a duplicate, so it->second names the first owner:
      // "ABC" in g1 and again in g2 is reported at g2 as a code of g1.
      auto [it, fresh] = owner.emplace(code, g.id);
      if (!fresh) return where + ".giftCode '" + code + "' of '" + g.id + "' is already a code of '" + it->second + "'";
    }
  }
  return {};
}

std::string CheckSkinCodes(const std::vector<SkinCodeEntry>& skins, const std::string& file) {
  for (const SkinCodeEntry& s : skins) {
    // Only an unlocked skin without a code is skipped. An unlocked skin with code "abc" still
    // fails the rule, and a locked one with no code fails with the extra note.
    if (!s.isGiftCode && s.code.empty()) continue;
    if (!IsWellFormedGiftCode(s.code))
      return file + ": the code '" + s.code + "' of skin '" + s.id + "' breaks the code rule (" + kRule + ")" +
             (s.isGiftCode && s.code.empty() ? "; the skin is unlocked by code (isGiftCode)" : "");
  }
  return {};
}

std::string CheckGiftCodes(engine::AssetDatabase& db) {
  const std::string panelFile = Path(db, "templates", kGiftCodePanelTemplate);
  auto panel = db.LoadTemplate(kGiftCodePanelTemplate);
  if (!panel) return panel.error.empty() ? panelFile + ": cannot read the file" : panel.error;
  // Points into panel.value, so panel has to stay alive while the fields are read.
  const engine::TemplateComponent* component = FindComponent(panel.value->Root(), "GameGiftCode");
  if (!component) return panelFile + ": no object has a GameGiftCode";
  std::vector<GiftCodeData> groups;
  for (const engine::TemplateField& f : component->fields) {
    if (f.key != "listGiftCodeData") continue;
    // If the field appears more than once, the last one counts. If it is absent, groups stays
    // empty and passes.
    groups.clear();
    if (!f.value.is_array()) return panelFile + ": listGiftCodeData is not a list";
    engine::ReadContext ctx;
    ctx.registry = &db.Registry();
    ctx.key = "listGiftCodeData";
    try {
      for (const json::Document& item : f.value) {
        GiftCodeData g;
        // Defaults go in before the record is read, so the asset's values win over them.
        engine::FieldTable<GiftCodeData>::Of().ApplyDefaults(g);
        engine::ReadRecord(item, g, ctx);
        groups.push_back(std::move(g));
      }
    } catch (const engine::FieldError& e) {
      // Turns a reading error into the same one-line form as other faults instead of letting it
      // leave the check.
      return panelFile + ": " + e.key + ": " + e.what;
    }
  }
  if (std::string fault = CheckGiftCodeGroups(groups, panelFile); !fault.empty()) return fault;

  std::vector<SkinCodeEntry> mother, daughter, pins;
  auto motherRes = db.Load<SkinResources>(SkinResources::path);
  if (!motherRes)
    return motherRes.error.empty() ? Path(db, "resources", SkinResources::path) + ": cannot read the file"
                                   : motherRes.error;
  AddOutfitCodes(*motherRes.value, mother);
  auto daughterRes = db.Load<SkinDaughterResources>(SkinDaughterResources::path);
  if (!daughterRes)
    return daughterRes.error.empty() ? Path(db, "resources", SkinDaughterResources::path) + ": cannot read the file"
                                     : daughterRes.error;
  AddOutfitCodes(*daughterRes.value, daughter);
  auto pinRes = db.Load<SkinPinResources>(SkinPinResources::path);
  if (!pinRes)
    return pinRes.error.empty() ? Path(db, "resources", SkinPinResources::path) + ": cannot read the file"
                                : pinRes.error;
  // Pins form one flat list, with no default skin or clothing parts to gather.
  for (const SkinPinData& s : pinRes.value->skins) pins.push_back({s.id, s.code, s.isGiftCode});
  // All three catalogues are loaded by now, so an unreadable pin catalogue is reported ahead of a
  // bad mother code.
  for (auto [skins, name] : {std::pair{&mother, SkinResources::path}, std::pair{&daughter, SkinDaughterResources::path},
                             std::pair{&pins, SkinPinResources::path}})
    if (std::string fault = CheckSkinCodes(*skins, Path(db, "resources", name)); !fault.empty()) return fault;
  return {};
}

}  // namespace Pellar_Tavlin::Data
