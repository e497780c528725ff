// Renderer: the base of everything drawn in the world (sprites, lines, trails, particles, shapes,
// world text). Components never draw: they build meshes that the active renderer reads.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh2D.h"

namespace engine {

// Named sorting layers, drawn in list order ("Default" first unless the settings say otherwise).
class SortingLayers {
 public:
  static void SetNames(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // The draw position of a layer name; unknown names sort as "Default".
  static int ValueOf(const std::string& name);
  static void Reset();
};

class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  MaterialRef material;

  // World-space bounds of what is drawn (empty bounds at the object's position when nothing is).
  virtual Bounds bounds() const;
  // Appends this renderer's triangles in world units. Called only when enabled and active.
  virtual void BuildMesh(std::vector<Mesh2D>& out) const { (void)out; }
  // True while the renderer is enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }
  int sortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName); }
};

}  // namespace engine
