// OnlineSettings: what the game's online services were issued or set up with: the backend title id,
// the cross-promotion tracking link and the promoted game's store id, and the rival players the
// backend is set up with so that the boards are never empty. A settings asset loaded by path
// "OnlineSettings".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

// One rival: shown as name + "-" + country; level is its world and country value, weekly its value
// in every week.
struct OnlineRival {
  std::string name;
  std::string country;
  int32_t level = 1;
  int32_t weekly = 0;
  static void Fields(engine::FieldTable<OnlineRival>& t);
};

class OnlineSettings {
 public:
  static constexpr const char* Path = "OnlineSettings";

  std::string titleId;         // five upper-case hexadecimal characters
  std::string crossAdsLink;    // the tracking link that leads to the promoted game's store page
  std::string crossAppId;      // the promoted game's store id
  std::vector<OnlineRival> rivals;

  static void Fields(engine::FieldTable<OnlineSettings>& t);
  // The loaded asset (defaults, logged, when it is missing).
  static OnlineSettings& Instance();
  // What is wrong with the values, naming the key and value; empty when nothing is. The title id is
  // five upper-case hexadecimal characters; each rival has a name and a two-letter country.
  std::string Problem() const;
};

}  // namespace Pellar_Tavlin::Control
