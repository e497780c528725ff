/*
 * Keeps the shared list of sorting layer names, where a name's index is its draw position, and
 * keeps RenderLists in step with each renderer, which reports its live state on a change and
 * leaves the list when destroyed.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/object/SceneObject.h"
#include "platform/engine/render/RenderLists.h"
#include "platform/engine/object/Transform.h"

namespace engine {
namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (names.empty()) names.push_back("Default");
  LayerNames() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

// The first exact match wins. With the list "Back", "Default", an unknown name gives 1; when the
// list has no "Default" it gives 0.
int SortingLayers::ValueOf(const std::string& name) {
  const auto& names = LayerNames();
  int fallback = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
    if (names[i] == "Default") fallback = static_cast<int>(i);
  }
  return fallback;
}

void SortingLayers::Reset() { LayerNames() = {"Default"}; }

Renderer::Renderer() {
  static uint64_t next = 1;
  drawSeq_ = next++;
}

Renderer::~Renderer() { RenderLists::Update(this, false); }

void Renderer::LiveChanged() { RenderLists::Update(this, isActiveAndEnabled()); }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

}  // namespace engine
