// Renderer: the base of everything drawn in the world (sprites, lines, trails, particles, shapes,
// world text). Components never draw: they build meshes that the active renderer reads.
#pragma once

#include <cstdint>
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
  Renderer();
  ~Renderer() override;

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  MaterialRef material;

  // World-space bounds of what is drawn (empty bounds at the object's position when nothing is).
  virtual Bounds bounds() const;
  // Appends this renderer's triangles in world units. Called only when enabled and active.
  virtual void BuildMesh(std::vector<Mesh2D>& out) const { (void)out; }
  // Renderers that draw one mesh may fill the renderer's reused mesh instead (cleared, no texture), in
  // world units, and return true; false means BuildMesh is used.
  virtual bool BuildWorldMesh(Mesh2D& out) const {
    (void)out;
    return false;
  }
  // True while the renderer is enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }
  int sortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName); }
  // Creation order: among renderers of the same layer and order, earlier ones draw first.
  uint64_t drawSequence() const { return drawSeq_; }

  // This renderer's own material parameters: the block's values replace what it set before (an empty
  // block clears them). The shared material and its other users are left alone.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }
  // Copies this renderer's own parameters into out (replacing what out held).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = properties_; }
  bool HasPropertyBlock() const { return !properties_.isEmpty(); }
  // A parameter as this renderer draws with it: its own value, else the material's, else fallback.
  float GetMaterialFloat(const std::string& key, float fallback = 0.0f) const {
    if (properties_.HasFloat(key)) return properties_.GetFloat(key);
    return material ? material->GetFloat(key, fallback) : fallback;
  }

 private:
  friend class RenderLists;
  void LiveChanged() override;

  MaterialPropertyBlock properties_;
  uint64_t drawSeq_ = 0;  // creation order: draws after earlier renderers of the same layer and order
  int listSlot_ = -1;     // place in the render lists while live
};

}  // namespace engine
