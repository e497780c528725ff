/*
 * Turns a sprite or texture and a rect into the vertices, uvs and indices of a UI mesh.
 * Image::PopulateMesh takes the rect, may fit it to the sprite's aspect, and passes it to a
 * simple, sliced or filled builder that appends to the mesh. Rect coordinates grow upwards while
 * texture rows grow downwards, so v is flipped wherever a position becomes a uv. Slicing, native
 * size and preferred size share one pixel-to-unit scale, so drawn borders and layout sizes agree.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

// The uv of a local point, given the rect and the uv rect it spans (uv rect in top-left texture space).
Vector2 UvAt(const Rect& r, const Rect& uv, Vector2 p) {
  // A rect with no width or height would divide by zero; the fraction falls back to 0, the left or
  // bottom edge.
  const float u = r.width() != 0 ? (p.x - r.xMin()) / r.width() : 0.0f;
  const float v = r.height() != 0 ? (p.y - r.yMin()) / r.height() : 0.0f;
  return Vector2(uv.xMin() + u * uv.width(), uv.yMax() - v * uv.height());
}

// Where a ray from c (inside or on the edge of r) leaves r.
Vector2 RayExit(const Rect& r, Vector2 c, Vector2 d) {
  // The nearest edge ahead of the ray wins. Components below 1e-6 are skipped so that a ray
  // parallel to an edge does not divide by almost zero. With no edge ahead the point stays at c.
  float t = Mathf::Infinity;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (!std::isfinite(t) || t < 0) t = 0;
  return c + d * t;
}

}  // namespace

// Divides the sprite's density by the canvas reference, then applies the multiplier. With 200 for
// the sprite, 100 for the canvas and a multiplier of 1 the result is 2, so 64 pixels cover 32
// units. Non-positive inputs fall back to defaults, so callers divide by the result without a
// check.
float Image::pixelsPerUnit() const {
  const SpriteRef& s = activeSprite();
  float ref = 100.0f;
  if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit;
  const float spritePpu = s ? s->pixelsPerUnit : 100.0f;
  const float ppu = spritePpu / (ref > 0 ? ref : 100.0f) * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
  return ppu > 0 ? ppu : 1.0f;
}

// The sprite's pixel rect as fractions of its texture. Without a usable texture the full 0 to 1
// rect stands in.
Rect Image::SpriteUv() const {
  const SpriteRef& s = activeSprite();
  if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return Rect(0, 0, 1, 1);
  const float tw = static_cast<float>(s->texture->width());
  const float th = static_cast<float>(s->texture->height());
  return Rect(s->rect.x() / tw, s->rect.y() / th, s->rect.width() / tw, s->rect.height() / th);
}

void Image::PopulateMesh(Mesh2D& out) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  const SpriteRef& s = activeSprite();
  if (s) out.texture = s->texture;
  const Color32 c(color);
  // Shrinks one side so the rect gets the sprite's ratio; the pivot decides where the spare space
  // goes. A 200x100 sprite in a 100x100 rect has ratio 2, so the height becomes 50, and a pivot.y
  // of 0.5 moves the bottom up by 25. Zero heights are excluded because both ratios divide by
  // them.
  if (preserveAspect && s && (type == Type::Simple || type == Type::Filled) && s->rect.height() > 0 && r.height() > 0) {
    const float spriteRatio = s->rect.width() / s->rect.height();
    const float rectRatio = r.width() / r.height();
    const Vector2 pivot = rt->pivot();
    if (spriteRatio > rectRatio) {
      const float h = r.width() / spriteRatio;
      r = Rect(r.x(), r.y() + (r.height() - h) * pivot.y, r.width(), h);
    } else {
      const float w = r.height() * spriteRatio;
      r = Rect(r.x() + (r.width() - w) * pivot.x, r.y(), w, r.height());
    }
  }
  switch (type) {
    case Type::Sliced:
    case Type::Tiled:
      // hasBorder is false without a sprite, which is what lets AddSliced use the sprite without a
      // null check.
      if (hasBorder()) AddSliced(out, r, c);
      else AddSimple(out, r, c);
      break;
    case Type::Filled: AddFilled(out, r, c); break;
    case Type::Simple: AddSimple(out, r, c); break;
  }
}

void Image::AddSimple(Mesh2D& out, const Rect& r, const Color32& c) const { AddRectQuad(out, r, c, SpriteUv()); }

void Image::AddSliced(Mesh2D& out, const Rect& r, const Color32& c) const {
  const SpriteRef& s = activeSprite();
  const float ppu = pixelsPerUnit();
  // Borders in local units, shrunk together when the rect is smaller than both borders.
  float bl = s->border.x / ppu, bb = s->border.y / ppu, br = s->border.z / ppu, bt = s->border.w / ppu;
  // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and meet without
  // overlapping.
  if (bl + br > r.width() && bl + br > 0) {
    const float k = r.width() / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height() && bb + bt > 0) {
    const float k = r.height() / (bb + bt);
    bb *= k;
    bt *= k;
  }
  const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
  const Rect uv = SpriteUv();
  const float tw = s->texture ? static_cast<float>(s->texture->width()) : 1.0f;
  const float th = s->texture ? static_cast<float>(s->texture->height()) : 1.0f;
  // The uv cuts come from the unshrunk pixel borders, so a squeezed border still shows its whole
  // artwork.
  const float us[4] = {uv.xMin(), uv.xMin() + s->border.x / tw, uv.xMax() - s->border.z / tw, uv.xMax()};
  // Texture rows grow downwards: the sprite's bottom edge is the uv rect's far edge.
  const float vs[4] = {uv.yMax(), uv.yMax() - s->border.y / th, uv.yMin() + s->border.w / th, uv.yMin()};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      // Empty cells are left out, such as the left column of a sprite with no left border.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      out.AddQuad({Vector2(xs[x], ys[y]), c, Vector2(us[x], vs[y])}, {Vector2(xs[x], ys[y + 1]), c, Vector2(us[x], vs[y + 1])},
                  {Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x + 1], vs[y + 1])},
                  {Vector2(xs[x + 1], ys[y]), c, Vector2(us[x + 1], vs[y])});
    }
}

void Image::AddFilled(Mesh2D& out, const Rect& r, const Color32& c) const {
  // Out-of-range amounts are clamped, and an amount of 0 adds no geometry.
  const float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0.0f) return;
  const Rect uv = SpriteUv();
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      const float w = r.width() * amount;
      // Origin 1 keeps the right edge fixed and other values the left one. A width of 200 at
      // amount 0.25 leaves a strip 50 wide.
      part = fillOrigin == 1 ? Rect(r.xMax() - w, r.y(), w, r.height()) : Rect(r.x(), r.y(), w, r.height());
    } else {
      const float h = r.height() * amount;
      part = fillOrigin == 1 ? Rect(r.x(), r.yMax() - h, r.width(), h) : Rect(r.x(), r.y(), r.width(), h);
    }
    // The uvs are taken relative to the full rect, so the sprite is cropped, not squeezed. The
    // part's lower corner has the larger v, hence b.y as the minimum and a.y as the maximum below.
    const Vector2 a = UvAt(r, uv, part.min()), b = UvAt(r, uv, part.max());
    AddRectQuad(out, part, c, Rect::MinMaxRect(a.x, b.y, b.x, a.y));
    return;
  }
  // Radial: a fan from the centre (or an edge's middle, or a corner) sweeping amount of the full turn.
  Vector2 centre = r.center();
  float startDeg = 0, sweep = 360;
  // Wraps any origin into 0 to 3 for the table lookups, negative ones too: -1 becomes 3.
  const int o = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial360) {
    const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    startDeg = starts[o];
  } else if (fillMethod == FillMethod::Radial180) {
    sweep = 180;
    const Vector2 centres[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                {r.xMax(), r.center().y}};
    centre = centres[o];
    // Clockwise from the bottom edge's middle starts pointing left, from the left edge's up, ...
    const float cwStarts[4] = {180, 90, 0, 270};
    // Counter-clockwise starts at the other end of the same half turn. For the bottom origin,
    // clockwise runs from 180 down to 0 and counter-clockwise from 0 up to 180.
    startDeg = fillClockwise ? cwStarts[o] : cwStarts[o] - 180;
  } else {
    sweep = 90;
    const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    centre = corners[o];
    const float cwStarts[4] = {90, 0, 270, 180};
    startDeg = fillClockwise ? cwStarts[o] : cwStarts[o] - 90;
  }
  // Angles grow counter-clockwise with y up, so a clockwise sweep subtracts.
  const float dir = fillClockwise ? -1.0f : 1.0f;
  const float total = sweep * amount;
  auto pointAt = [&](float deg) {
    const float rad = deg * Mathf::Deg2Rad;
    return RayExit(r, centre, Vector2(std::cos(rad), std::sin(rad)));
  };
  // Boundary points: the start, every rect corner the sweep passes, the end.
  std::vector<float> angles{0.0f};
  const Vector2 rectCorners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  // A corner inside the sweep needs its own vertex, or a straight triangle edge would cut it off.
  // A corner that coincides with the centre has no direction and is skipped.
  for (const Vector2& k : rectCorners) {
    const Vector2 d = k - centre;
    if (d.sqrMagnitude() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    float rel = (a - startDeg) * dir;
    // Brings the angle, measured along the sweep, into 0 to 360. For a full-turn clockwise fill
    // from the bottom of a square, the bottom-left corner lies at -135 and the start at -90, so
    // rel is 45.
    rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
    // Corners at either end of the sweep are dropped, since those points are added anyway and
    // would give sliver triangles.
    if (rel > 1e-3f && rel < total - 1e-3f) angles.push_back(rel);
  }
  angles.push_back(total);
  // Corners were collected in rect order; the fan needs them in sweep order.
  std::sort(angles.begin(), angles.end());
  const Vector2 cuv = UvAt(r, uv, centre);
  // Neighbouring angles form one triangle with the centre. Half a turn on that square gives angles
  // 0, 45, 135 and 180, so three triangles.
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 p0 = pointAt(startDeg + dir * angles[i]);
    const Vector2 p1 = pointAt(startDeg + dir * angles[i + 1]);
    // Indices count from the vertices already in the mesh, so earlier geometry stays valid.
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back({centre, c, cuv});
    out.vertices.push_back({p0, c, UvAt(r, uv, p0)});
    out.vertices.push_back({p1, c, UvAt(r, uv, p1)});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
  }
}

void Image::SetNativeSize() {
  const SpriteRef& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  const float ppu = pixelsPerUnit();
  // The anchors are brought together first, because sizeDelta is the size itself only when they
  // coincide.
  rt->anchorMax(rt->anchorMin());
  rt->sizeDelta(Vector2(s->rect.width() / ppu, s->rect.height() / ppu));
  SetAllDirty();
}

float Image::preferredWidth() const {
  const SpriteRef& s = activeSprite();
  if (!s) return 0.0f;
  // A bordered image can shrink until just its borders remain, so these are its preferred width:
  // 12 and 8 pixels at 2 pixels per unit give 10.
  if (type == Type::Sliced || type == Type::Tiled) return (s->border.x + s->border.z) / pixelsPerUnit();
  return s->rect.width() / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const SpriteRef& s = activeSprite();
  if (!s) return 0.0f;
  // Same rule as the width, with the bottom (y) and top (w) borders.
  if (type == Type::Sliced || type == Type::Tiled) return (s->border.y + s->border.w) / pixelsPerUnit();
  return s->rect.height() / pixelsPerUnit();
}

// overrideSprite is not in the table, so it is a runtime setting, not a registered field.
void Image::Fields(FieldTable<Image>& t) {
  t.Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

// The rect's top edge becomes the smaller v: a uvRect with y 0.75 and height 0.25, the top
// quarter, becomes y 0 and height 0.25.
void RawImage::PopulateMesh(Mesh2D& out) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  out.texture = texture;
  // uvRect counts from the bottom; the renderer's uvs count from the top.
  AddRectQuad(out, rt->rect(), Color32(color),
              Rect(uvRect.x(), 1.0f - uvRect.yMax(), uvRect.width(), uvRect.height()));
}

// Sizes to the part of the texture that uvRect selects, with no pixel-per-unit scaling: 256 pixels
// at a uv width of 0.5 give 128.
void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return;
  rt->anchorMax(rt->anchorMin());
  rt->sizeDelta(Vector2(static_cast<float>(texture->width()) * uvRect.width(),
                        static_cast<float>(texture->height()) * uvRect.height()));
}

void RawImage::Fields(FieldTable<RawImage>& t) {
  t.Field("color", &RawImage::color).Field("raycastTarget", &RawImage::raycastTarget).Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
