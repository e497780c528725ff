// Turns the player's outfit state into the ordered list of skeleton skin names a character wears:
// the worn catalogue items of the mother and the daughter and the best clothes picked up in levels
// (kept per wearer and place with a level, the higher level winning). The mother's skeleton also
// wears the child's picked-up clothes. Resolving a worn item stores its skin name in the place's
// name, and reading a worn id may first make the slot's first catalogue item owned and worn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/EClotherType.h"
#include "ui/EPeopleType.h"

namespace Pellar_Tavlin::Data {

// What a level clothe hands over when it reaches the player.
struct ClotheInfo {
  Common::EPeopleType peopleType = Common::EPeopleType::PEOPLE_MOTHER;
  Common::EClotherType clotherType = Common::EClotherType::COLTHER_HAT;
  int32_t level = 0;
  std::string skinName;
};

class OutfitComposer {
 public:
  OutfitComposer() = delete;

  // Keeps the clothe's name and level for its wearer and place when its level is above the stored
  // one. Places head and default skin, and wearers other than mother, child and daughter, keep
  // nothing.
  static void RecordClothe(const ClotheInfo& clothe);

  struct Options {
    // A screen character: the worn shirt only decides the gloves, it is not added again.
    bool screenView = false;
    // Screen characters draw the daughter's head-top piece only when this is set.
    bool isHeadTop = true;
    // Replaces the worn outfit as the base when not empty (a shirt preview).
    std::string baseSkinName;
  };

  // The names to add, in order, empty names left out; records the clothe (when given) after the
  // base is read. A type without outfit rules gets the base alone.
  static std::vector<std::string> SkinNames(Common::EPeopleType people, const ClotheInfo* clothe, const Options& options);
};

}  // namespace Pellar_Tavlin::Data
