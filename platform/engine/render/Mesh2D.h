// Mesh2D: what components hand to the renderer: coloured, optionally textured triangles. World
// renderers build them in world units, UI graphics in their canvas's space.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

struct Vertex2D {
  Vector2 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv{0, 0};  // normalised texture coordinates, (0,0) top-left
};

struct Mesh2D {
  std::vector<Vertex2D> vertices;
  std::vector<int> indices;  // triangles
  std::shared_ptr<Texture> texture;  // none: flat colour

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Adds a quad from four corners (bottom-left, top-left, top-right, bottom-right).
  void AddQuad(const Vertex2D& bl, const Vertex2D& tl, const Vertex2D& tr, const Vertex2D& br) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(bl);
    vertices.push_back(tl);
    vertices.push_back(tr);
    vertices.push_back(br);
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  bool Empty() const { return indices.empty(); }
};

}  // namespace engine
