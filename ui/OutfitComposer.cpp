/*
 * Builds a character's skin list from stored names: the base skin goes first, an optional
 * picked-up clothe is recorded next, and then the daughter's or mother's rules append the pieces.
 * GameData holds the names and levels, so composing a list also writes to it: worn ids are
 * resolved into the same kind of name entries that RecordClothe fills. Recording has to come
 * before resolving, because a worn id with a catalogue record then overwrites the name just picked
 * up for that place.
 */
#include "ui/OutfitComposer.h"

#include "data/GameData.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Data {

using Common::EClotherType;
using Common::EPeopleType;

namespace {

struct Place {
  std::string (*name)();
  void (*setName)(const std::string&);
  int32_t (*level)();
  void (*setLevel)(int32_t);
};

// Getter and setter share one overloaded name in GameData; the type of each Place member picks the
// overload, so the member order in Place must match this initialiser.
#define NW_PLACE(Name, Level) Place{&GameData::Name, &GameData::Name, &GameData::Level, &GameData::Level}

// The stored place of a wearer's clothe; none for places and wearers that keep nothing.
const Place* FindPlace(EPeopleType people, EClotherType type) {
  // The three tables share one order: hat, shirt, pant, shoes, head top, scarf, gloves. The second
  // switch indexes them by it, so a scarf is entry 5 for each wearer. Being static, the tables
  // outlive the call and the returned pointer stays valid.
  static const Place mother[] = {NW_PLACE(HatMotherName, HatMotherLevel),     NW_PLACE(ShirtMotherName, ShirtMotherLevel),
                                 NW_PLACE(PantMotherName, PantMotherLevel),   NW_PLACE(ShoesMotherName, ShoesMotherLevel),
                                 NW_PLACE(HeadTopMotherName, HeadTopMotherLevel), NW_PLACE(ScrarfMotherName, ScarfMotherLevel),
                                 NW_PLACE(GlovesMotherName, GlovesMotherLevel)};
  static const Place child[] = {NW_PLACE(HatChildName, HatChildLevel),     NW_PLACE(ShirtChildName, ShirtChildLevel),
                                NW_PLACE(PantChildName, PantChildLevel),   NW_PLACE(ShoesChildName, ShoesChildLevel),
                                NW_PLACE(HeadTopChildName, HeadTopChildLevel), NW_PLACE(ScrarfChildName, ScarfChildLevel),
                                NW_PLACE(GlovesChildName, GlovesChildLevel)};
  static const Place daughter[] = {
      NW_PLACE(HatDaughterName, HatDaughterLevel),     NW_PLACE(ShirtDaughterName, ShirtDaughterLevel),
      NW_PLACE(PantDaughterName, PantDaughterLevel),   NW_PLACE(ShoesDaughterName, ShoesDaughterLevel),
      NW_PLACE(HeadTopDaughterName, HeadTopDaughterLevel), NW_PLACE(ScrarfDaughterName, ScarfDaughterLevel),
      NW_PLACE(GlovesDaughterName, GlovesDaughterLevel)};
  const Place* places = nullptr;
  switch (people) {
    case EPeopleType::PEOPLE_MOTHER: places = mother; break;
    case EPeopleType::PEOPLE_CHILD: places = child; break;
    case EPeopleType::PEOPLE_DAUGHTER: places = daughter; break;
    default: return nullptr;
  }
  switch (type) {
    case EClotherType::COLTHER_HAT: return &places[0];
    case EClotherType::COLTHER_SHIRT: return &places[1];
    case EClotherType::COLTHER_PANT: return &places[2];
    case EClotherType::COLTHER_SHOES: return &places[3];
    case EClotherType::COLTHER_HEADTOP: return &places[4];
    case EClotherType::COLTHER_SCARF: return &places[5];
    case EClotherType::COLTHER_GLOVES: return &places[6];
    default: return nullptr;
  }
}

#undef NW_PLACE

struct Names {
  std::vector<std::string> list;
  void Add(const std::string& name) {
    if (!name.empty()) list.push_back(name);
  }
};

// A worn id resolved into its place's name; an id no record has leaves the name as it is.
template <class Catalogue>
void Resolve(Catalogue& catalogue, const std::string& id, void (*setName)(const std::string&)) {
  if (id.empty()) return;
  // Only the name changes; the place's stored level stays, so a picked-up clothe still has to beat
  // that level.
  if (const auto* record = catalogue.GetSkinByID(id)) setName(record->skinName);
}

// Whether the stored gloves go with the shirt: always without a shirt name, else the shirt's flag
// (a name no record has keeps the gloves).
template <class Catalogue>
bool GlovesAllowed(Catalogue& catalogue, const std::string& shirtName) {
  if (shirtName.empty()) return true;
  const auto* record = catalogue.GetSkinByName(shirtName);
  return record ? record->isMixGlove : true;
}

template <class Record>
bool IsEmptyOrFirst(const std::string& id, const std::vector<Record>& list) {
  return id.empty() || (!list.empty() && id == list.front().id);
}

void Daughter(Names& n, const OutfitComposer::Options& o) {
  SkinDaughterResources& c = SkinDaughterResources::Instance();
  Resolve(c, GameData::HatDaughterSkinID(), &GameData::HatDaughterName);
  Resolve(c, GameData::ShoesDaughterSkinID(), &GameData::ShoesDaughterName);
  Resolve(c, GameData::ShirtDaughterSkinID(), &GameData::ShirtDaughterName);
  n.Add(GameData::HatDaughterName());
  const std::string shirt = GameData::ShirtDaughterName();
  if (!o.screenView) n.Add(shirt);
  const bool gloves = GlovesAllowed(c, shirt);
  n.Add(GameData::PantDaughterName());
  n.Add(GameData::ShoesDaughterName());
  if (gloves) n.Add(GameData::GlovesDaughterName());
  // The head-top piece goes only with no hat or the first hat, and the scarf below follows the
  // shirt in the same way: with hats h1 and h2 listed, a worn h2 drops the head top and h1 keeps
  // it.
  if ((!o.screenView || o.isHeadTop) && IsEmptyOrFirst(GameData::HatDaughterSkinID(), c.listSkinHat))
    n.Add(GameData::HeadTopDaughterName());
  if (IsEmptyOrFirst(GameData::ShirtDaughterSkinID(), c.listSkinShirt)) n.Add(GameData::ScrarfDaughterName());
}

void Mother(Names& n, const OutfitComposer::Options& o) {
  SkinResources& c = SkinResources::Instance();
  // The mother's worn hat goes into the head-top name, which is added below without a condition.
  // Her separate hat name appears only with no shirt id or the first shirt.
  Resolve(c, GameData::HatSkinID(), &GameData::HeadTopMotherName);
  Resolve(c, GameData::ShoesSkinID(), &GameData::ShoesMotherName);
  Resolve(c, GameData::ShirtSkinID(), &GameData::ShirtMotherName);
  n.Add(GameData::ScrarfMotherName());
  const std::string shirt = GameData::ShirtMotherName();
  if (!o.screenView) n.Add(shirt);
  const bool gloves = GlovesAllowed(c, shirt);
  n.Add(GameData::PantMotherName());
  n.Add(GameData::ShoesMotherName());
  if (gloves) n.Add(GameData::GlovesMotherName());
  n.Add(GameData::HeadTopMotherName());
  if (IsEmptyOrFirst(GameData::ShirtSkinID(), c.listSkinShirt)) n.Add(GameData::HatMotherName());
  using Read = std::string (*)();
  static const Read childNames[] = {&GameData::HatChildName,     &GameData::ShirtChildName,  &GameData::PantChildName,
                                    &GameData::ShoesChildName,   &GameData::HeadTopChildName, &GameData::ScrarfChildName,
                                    &GameData::GlovesChildName};
  // The child's names come last and follow none of the conditions above; only empty ones drop out.
  for (Read name : childNames) n.Add(name());
}

}  // namespace

void OutfitComposer::RecordClothe(const ClotheInfo& clothe) {
  const Place* place = FindPlace(clothe.peopleType, clothe.clotherType);
  // An equal level does not replace: with level 3 stored, a clothe of level 3 is dropped and one
  // of level 4 takes over the name and level.
  if (!place || place->level() >= clothe.level) return;
  place->setName(clothe.skinName);
  place->setLevel(clothe.level);
}

std::vector<std::string> OutfitComposer::SkinNames(EPeopleType people, const ClotheInfo* clothe, const Options& options) {
  Names n;
  if (!options.baseSkinName.empty())
    n.Add(options.baseSkinName);
  else if (people == EPeopleType::PEOPLE_DAUGHTER)
    n.Add(SkinDaughterResources::Instance().GetSkinCurrent().skinName);
  else
    n.Add(SkinResources::Instance().GetSkinCurrent().skinName);
  // Runs before the rules so that they already see this clothe. Its own peopleType decides where
  // it is stored, not the people argument, so a child's clothe can appear in the mother's list
  // within the same call.
  if (clothe) RecordClothe(*clothe);
  if (people == EPeopleType::PEOPLE_DAUGHTER)
    Daughter(n, options);
  else if (people == EPeopleType::PEOPLE_MOTHER)
    Mother(n, options);
  // A member of a local object is not moved implicitly on return; without the move the list would
  // be copied.
  return std::move(n.list);
}

}  // namespace Pellar_Tavlin::Data
