#include "live/RaceGenerateName.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/math/Random.h"

namespace Pellar_Tavlin::UI {

namespace {

// A draw from the first `length` entries of list; empty when there are none.
std::string Draw(const std::vector<std::string>& list, int32_t length) {
  const int32_t n = std::min(length, static_cast<int32_t>(list.size()));
  const int32_t index = engine::Random::Range(0, std::max(n, 0));
  if (index < 0 || index >= n) return {};
  return list[static_cast<std::size_t>(index)];
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void RaceGenerateName::Fields(engine::FieldTable<RaceGenerateName>& t) {
  t.Field("namesToGenerate", &RaceGenerateName::namesToGenerate)
      .Field("namePef", &RaceGenerateName::namePef)
      .Field("nameSuf", &RaceGenerateName::nameSuf);
}

void RaceGenerateName::Awake() {
  lengthPref = static_cast<int32_t>(namePef.size());
  lengthSuf = static_cast<int32_t>(nameSuf.size());
  _lengthsTaken = true;
}

std::string RaceGenerateName::GetRandomName() {
  // A generator asked before its object ever woke still uses its lists whole.
  if (!_lengthsTaken) Awake();
  const int32_t syllables = engine::Random::Range(1, 4);
  str.clear();
  for (int32_t k = 0; k < syllables; ++k) {
    const std::string prefix = Draw(namePef, lengthPref);
    str += k == 0 ? prefix : Lower(prefix);
    str += Draw(nameSuf, lengthSuf);
  }
  return str;
}

}  // namespace Pellar_Tavlin::UI
