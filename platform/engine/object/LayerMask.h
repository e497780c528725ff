// The 32 named layers of scene objects and LayerMask, a bit set of layers that converts to and from
// int the way physics queries and the data's "layers by name" fields use it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Process-wide table of layer names. Layer 0 is "Default"; the others are empty until the game's
// settings name them. The runtime calls Reset() between tests.
class Layers {
 public:
  static constexpr int32_t Count = 32;

  // Throws std::out_of_range for an index outside 0..31.
  static void SetName(int32_t index, std::string name);
  // "" when unset or out of range.
  static std::string Name(int32_t index);
  static void Reset();
};

class LayerMask {
 public:
  constexpr LayerMask() = default;
  // Implicit both ways: masks are combined and tested as plain ints.
  constexpr LayerMask(int32_t mask) : mask_(mask) {}
  constexpr operator int32_t() const { return mask_; }

  constexpr int32_t value() const { return mask_; }
  void value(int32_t mask) { mask_ = mask; }

  // Layer index for a name, -1 when no layer has it (the empty name never matches).
  static int32_t NameToLayer(std::string_view layerName);
  // "" when unset or out of range.
  static std::string LayerToName(int32_t layer);
  // Bits of the named layers; unknown names are skipped.
  static int32_t GetMask(std::initializer_list<std::string_view> layerNames);
  static int32_t GetMask(const std::vector<std::string>& layerNames);
  // GetMask("Ball", "Pin"): any number of names.
  template <class... Names>
  requires(sizeof...(Names) > 0 && (std::is_convertible_v<const Names&, std::string_view> && ...)) static int32_t
      GetMask(const Names&... layerNames) {
    return GetMask({std::string_view(layerNames)...});
  }

 private:
  int32_t mask_ = 0;
};

}  // namespace engine
