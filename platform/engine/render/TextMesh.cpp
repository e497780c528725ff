/*
 * Turns a string placed in the world into a mesh, using the layout shared with UI labels.
 * Settings() maps the public fields to layout settings, and layout() caches the quads in font
 * pixels around the local origin. BuildMesh() and bounds() both start from that cache, then scale
 * by characterSize and apply the object's transform. Moving, scaling or recolouring the text
 * therefore costs no new layout.
 */
#include "platform/engine/render/TextMesh.h"

#include <algorithm>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Transform.h"

namespace engine {

namespace {
constexpr int kDefaultFontSize = 13;

// Both enums are laid out so that a TextAnchor is row * 3 + column and a TextAlignment is the
// column. LowerLeft (6) with Right (2) gives row 2, so 2 * 3 + 2 = 8, LowerRight.
TextAnchor WithHorizontal(TextAnchor vertical, TextAlignment horizontal) {
  const int row = static_cast<int>(vertical) / 3;
  return static_cast<TextAnchor>(row * 3 + static_cast<int>(horizontal));
}
}  // namespace

TextSettings TextMesh::Settings() const {
  TextSettings s;
  s.font = font;
  s.fontSize = static_cast<float>(fontSize > 0 ? fontSize : kDefaultFontSize);
  s.fontStyle = fontStyle;
  s.richText = richText;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.lineSpacing = lineSpacing;
  s.alignment = WithHorizontal(anchor, alignment);
  // White leaves tagged colours unchanged and keeps the component's colour out of the cache key;
  // BuildMesh applies the real colour.
  s.color = Color32(255, 255, 255, 255);
  return s;
}

const TextLayoutResult& TextMesh::layout() const {
  const TextSettings s = Settings();
  // The anchor is compared separately because Settings() keeps only its row: UpperLeft and
  // UpperRight give equal settings but different blocks.
  if (valid_ && text_ == cachedText_ && s == cachedSettings_ && anchor == cachedAnchor_) return layout_;
  // Measure the block, then lay it out in a rect of that size placed so the anchor point is the origin;
  // the alignment then lines the lines up inside the block.
  const TextLayoutResult measured = TextLayout::Measure(text_, s, Rect());
  // The empty rectangle above does no harm, as both overflow modes are set to Overflow.
  const float w = measured.textWidth, h = measured.textHeight;
  const int a = static_cast<int>(anchor);
  const float fx = static_cast<float>(a % 3) * 0.5f, fy = static_cast<float>(a / 3) * 0.5f;
  // With y up, an upper anchor hangs the block below the origin. A 40 by 20 block gets y = -20 for
  // UpperLeft, and x = -20, y = -10 for MiddleCenter.
  const Rect block(-w * fx, -h * (1.0f - fy), w, h);
  layout_ = TextLayout::Layout(text_, s, block);
  cachedText_ = text_;
  cachedSettings_ = s;
  cachedAnchor_ = anchor;
  valid_ = true;
  return layout_;
}

void TextMesh::BuildMesh(std::vector<Mesh2D>& out) const {
  const TextLayoutResult& l = layout();
  if (l.quads.empty()) return;
  // A copy, so that neither the tint nor meshHook alters the cached layout.
  std::vector<CharQuad> quads = l.quads;
  const Color32 base(color);
  for (CharQuad& q : quads)
    q.color = q.tagColor ? Color32(q.color.r, q.color.g, q.color.b, static_cast<uint8_t>(q.color.a * base.a / 255))
                         : base;
  if (meshHook) meshHook(quads);
  Mesh2D mesh;
  TextLayout::AppendMesh(quads, l.texture, mesh);
  // At characterSize 1, a corner 20 font pixels out lies 2 units out before the object's
  // transform.
  const float unit = characterSize / kPixelsPerUnit;
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (Vertex2D& v : mesh.vertices) {
    Vector3 w = m.MultiplyPoint3x4(Vector3(v.position.x * unit, v.position.y * unit, offsetZ));
    v.position = Vector2(w.x, w.y);
  }
  out.push_back(std::move(mesh));
}

Bounds TextMesh::bounds() const {
  const TextLayoutResult& l = layout();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  if (l.quads.empty()) return Bounds(transform()->position(), Vector3(0, 0, 0));
  const float unit = characterSize / kPixelsPerUnit;
  bool first = true;
  Bounds b;
  for (const CharQuad& q : l.quads)
    for (const Vector2& c : q.corners) {
      const Vector3 w = m.MultiplyPoint3x4(Vector3(c.x * unit, c.y * unit, offsetZ));
      // The first corner replaces the default box, so the result encloses nothing but glyph
      // corners.
      if (first) {
        b = Bounds(w, Vector3(0, 0, 0));
        first = false;
      } else {
        b.Encapsulate(w);
      }
    }
  return b;
}

void TextMesh::Fields(FieldTable<TextMesh>& t) {
  t.Field("text", &TextMesh::text_).Field("font", &TextMesh::font).Field("fontSize", &TextMesh::fontSize);
  t.Field("fontStyle", &TextMesh::fontStyle).Field("characterSize", &TextMesh::characterSize);
  t.Field("lineSpacing", &TextMesh::lineSpacing).Field("anchor", &TextMesh::anchor);
  t.Field("alignment", &TextMesh::alignment).Field("richText", &TextMesh::richText);
  t.Field("color", &TextMesh::color).Field("offsetZ", &TextMesh::offsetZ);
  t.Field("sortingLayerName", &TextMesh::sortingLayerName).Field("sortingOrder", &TextMesh::sortingOrder);
}

}  // namespace engine
