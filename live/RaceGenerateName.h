// RaceGenerateName: makes up the race bots' names from one to three syllables, each a prefix and a
// suffix ("Poi", "Kerni", "Wanerton"). The scene may replace the two syllable lists; their lengths
// are taken once, at creation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::UI {

class RaceGenerateName : public engine::Behaviour {
 public:
  int32_t namesToGenerate = 0;  // kept for the scene; not used
  std::vector<std::string> namePef{"P", "T", "R", "B", "K", "D", "H", "M", "N", "G", "A", "W"};
  std::vector<std::string> nameSuf{"oi", "ui", "i", "o", "on", "in", "a", "e", "er", "an", "u"};
  int32_t lengthPref = 0;
  int32_t lengthSuf = 0;
  std::string str;  // the name being built

  static void Fields(engine::FieldTable<RaceGenerateName>& t);

  void Awake() override;

  // Draws the count of syllables (1 to 3), then prefix, suffix, prefix, suffix, ...; the prefixes
  // after the first are written in lower case. A list that is empty (or shorter than the length taken
  // at creation) adds nothing for its part of a syllable.
  std::string GetRandomName();

 private:
  bool _lengthsTaken = false;
};

}  // namespace Pellar_Tavlin::UI
