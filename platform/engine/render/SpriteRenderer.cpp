/*
 * Turns a sprite, its tint, flips and draw mode into textured quads and reports the space they
 * cover. DrawSize picks the size that both the mesh and the bounds work from. BuildLocalMesh
 * places quads with the pivot at the local origin, BuildWorldMesh moves the new vertices through
 * the transform, and BuildMesh adds a non-empty result to the caller's list.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/object/Transform.h"

namespace engine {

void SpriteRenderer::Fields(FieldTable<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
  AddRendererFields(t);
}

// Grows from the first transformed corner, not from an empty box, so the origin is not pulled in.
// The result is axis-aligned: a 1 by 1 square turned 45 degrees gives a box about 1.41 wide. Local
// z is ignored.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  const Vector3 lo = local.min(), hi = local.max();
  Bounds out(m.MultiplyPoint3x4(Vector3(lo.x, lo.y, 0)), Vector3::zero());
  out.Encapsulate(m.MultiplyPoint3x4(Vector3(lo.x, hi.y, 0)));
  out.Encapsulate(m.MultiplyPoint3x4(Vector3(hi.x, hi.y, 0)));
  out.Encapsulate(m.MultiplyPoint3x4(Vector3(hi.x, lo.y, 0)));
  return out;
}

// Reads the sprite unchecked, so callers must test it for null first. Size counts as a pair: (3,
// 0) falls back to the sprite's own size on both axes.
Vector2 SpriteRenderer::DrawSize() const {
  if (drawMode != SpriteDrawMode::Simple && size.x > 0.0f && size.y > 0.0f) return size;
  return sprite->UnitSize();
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite) return Bounds();
  const Vector2 s = DrawSize();
  // Offset from the pivot to the middle of the drawing: pivot (0, 0) with size (2, 1) gives (1,
  // 0.5), and flipX turns that into (-1, 0.5), in step with the mirrored vertices of AddCell.
  Vector3 c((0.5f - sprite->pivot.x) * s.x, (0.5f - sprite->pivot.y) * s.y, 0);
  if (flipX) c.x = -c.x;
  if (flipY) c.y = -c.y;
  return Bounds(c, Vector3(s.x, s.y, 0));
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Renderer::bounds();
  return TransformBounds(transform()->localToWorldMatrix(), localBounds());
}

namespace {

// The four edges of a nine-slice along one axis.
struct Stops {
  float pos[4];
  int count = 0;
};

void AddCell(Mesh2D& out, float x0, float x1, float y0, float y1, float u0, float u1, float vb, float vt, Color32 k,
             bool flipX, bool flipY) {
  // Zero borders and cut-off tiles give cells without area; they are dropped here so callers need
  // not test for them.
  if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return;
  auto at = [&](float x, float y, float u, float v) {
    return Vertex2D{Vector2(flipX ? -x : x, flipY ? -y : y), k, Vector2(u, v)};
  };
  out.AddQuad(at(x0, y0, u0, vb), at(x0, y1, u0, vt), at(x1, y1, u1, vt), at(x1, y0, u1, vb));
}

// Borders shrink evenly when the draw is smaller than both of them together.
void SliceStops(float lo, float hi, float borderLo, float borderHi, Stops& s) {
  const float span = hi - lo;
  // Borders 1 and 3 over a span of 1 scale by 0.25 to 0.25 and 0.75. The two inner stops then meet
  // and AddCell drops the middle cell.
  if (borderLo + borderHi > span && borderLo + borderHi > 0.0f) {
    const float k = span / (borderLo + borderHi);
    borderLo *= k;
    borderHi *= k;
  }
  s.pos[0] = lo;
  s.pos[1] = lo + borderLo;
  s.pos[2] = hi - borderHi;
  s.pos[3] = hi;
  s.count = 4;
}

}  // namespace

void SpriteRenderer::BuildLocalMesh(Mesh2D& out) const {
  if (!sprite || !sprite->texture || sprite->texture->width() <= 0 || sprite->texture->height() <= 0) return;
  out.texture = sprite->texture;
  const Sprite& sp = *sprite;
  const float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
  Color tint = color;
  if (material) tint = tint * material->color;
  const Color32 k(tint);
  const Vector2 s = DrawSize();
  // Shifting by the pivot puts it at local (0, 0), which is why AddCell can flip by negating
  // coordinates.
  const float x0 = -sp.pivot.x * s.x, x1 = x0 + s.x;
  const float y0 = -sp.pivot.y * s.y, y1 = y0 + s.y;
  const float u0 = sp.rect.x() / tw, u1 = sp.rect.xMax() / tw;
  const float vt = sp.rect.y() / th, vb = sp.rect.yMax() / th;  // texture rows run top-down
  const float ppu = sp.pixelsPerUnit;

  // A sliced draw without borders falls through to the single stretched quad at the end.
  if (drawMode == SpriteDrawMode::Sliced && sp.HasBorder()) {
    Stops xs, ys;
    SliceStops(x0, x1, sp.border.x / ppu, sp.border.z / ppu, xs);
    SliceStops(y0, y1, sp.border.y / ppu, sp.border.w / ppu, ys);
    const float us[4] = {u0, u0 + sp.border.x / tw, u1 - sp.border.z / tw, u1};
    const float vs[4] = {vb, vb - sp.border.y / th, vt + sp.border.w / th, vt};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        AddCell(out, xs.pos[i], xs.pos[i + 1], ys.pos[j], ys.pos[j + 1], us[i], us[i + 1], vs[j], vs[j + 1], k, flipX,
                flipY);
    return;
  }
  if (drawMode == SpriteDrawMode::Tiled) {
    // Whole tiles from the bottom-left corner; the last row and column are cut, texture and all.
    const Vector2 tile = sp.UnitSize();
    if (tile.x <= 0.0f || tile.y <= 0.0f) return;
    // The small tolerance keeps a rounding error from adding a sliver: 3.00005 tiles count as 3,
    // not 4. The cap limits the mesh to 512 tiles per axis.
    const int nx = std::min(512, static_cast<int>(std::ceil(s.x / tile.x - 1e-4f)));
    const int ny = std::min(512, static_cast<int>(std::ceil(s.y / tile.y - 1e-4f)));
    for (int j = 0; j < ny; ++j) {
      const float ty0 = y0 + static_cast<float>(j) * tile.y, ty1 = std::min(y1, ty0 + tile.y);
      const float tvt = vb + (vt - vb) * ((ty1 - ty0) / tile.y);
      for (int i = 0; i < nx; ++i) {
        const float tx0 = x0 + static_cast<float>(i) * tile.x, tx1 = std::min(x1, tx0 + tile.x);
        // The texture is cut in the same proportion as the tile: at width 2.5 with tiles of 1, the
        // third tile is 0.5 wide and shows the left half of the region.
        const float tu1 = u0 + (u1 - u0) * ((tx1 - tx0) / tile.x);
        AddCell(out, tx0, tx1, ty0, ty1, u0, tu1, vb, tvt, k, flipX, flipY);
      }
    }
    return;
  }
  AddCell(out, x0, x1, y0, y1, u0, u1, vb, vt, k, flipX, flipY);
}

bool SpriteRenderer::BuildWorldMesh(Mesh2D& out) const {
  // The mesh may already hold vertices in world space; starting at this index keeps them from
  // being transformed again.
  const std::size_t first = out.vertices.size();
  BuildLocalMesh(out);
  if (out.vertices.size() == first) return true;
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (std::size_t i = first; i < out.vertices.size(); ++i) {
    Vertex2D& v = out.vertices[i];
    v.position = Vector2(m.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0)));
  }
  return true;
}

void SpriteRenderer::BuildMesh(std::vector<Mesh2D>& out) const {
  Mesh2D mesh;
  BuildWorldMesh(mesh);
  if (!mesh.Empty()) out.push_back(std::move(mesh));
}

}  // namespace engine
