/*
 * Stores the names of the 32 layers in one function-local table and turns names into indices and
 * bit masks. Each access holds the table's mutex for that one call, so GetMask, which locks once
 * per name through NameToLayer, is not a single snapshot if another thread renames a layer in
 * between.
 */
#include "platform/engine/object/LayerMask.h"

#include <array>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

struct LayerTable {
  std::mutex mutex;
  std::array<std::string, Layers::Count> names{"Default"};
};

LayerTable& Table() {
  static LayerTable table;
  return table;
}

}  // namespace

void Layers::SetName(int32_t index, std::string name) {
  if (index < 0 || index >= Count)
    throw std::out_of_range("Layer index " + std::to_string(index) + " is outside 0..31");
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  table.names[static_cast<size_t>(index)] = std::move(name);
}

std::string Layers::Name(int32_t index) {
  if (index < 0 || index >= Count) return {};
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  return table.names[static_cast<size_t>(index)];
}

void Layers::Reset() {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  table.names.fill({});
  table.names[0] = "Default";
}

int32_t LayerMask::NameToLayer(std::string_view layerName) {
  // Unset slots hold the empty string, so without this test "" would match the first unnamed
  // layer, index 1 after Reset().
  if (layerName.empty()) return -1;
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  // When two layers share a name, the lowest index wins.
  for (int32_t i = 0; i < Layers::Count; ++i) {
    if (table.names[static_cast<size_t>(i)] == layerName) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) { return Layers::Name(layer); }

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    const int32_t layer = NameToLayer(name);
    // The shift is unsigned so that layer 31 is well defined. Layers 0 and 3 give 1 | 8 = 9.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

int32_t LayerMask::GetMask(const std::vector<std::string>& layerNames) {
  uint32_t mask = 0;
  for (const std::string& name : layerNames) {
    const int32_t layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

}  // namespace engine
