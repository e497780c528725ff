/*
 * Turns JSON sprite descriptions into sprites, drawing shapes pixel by pixel or loading PNG files.
 * One function-local library holds the state the static methods share: the asset root, the
 * descriptions by name, the built sprites and the registered ones. Find tries registered sprites,
 * then built ones, and only then indexes the folder and builds the single sprite asked for.
 * LoadAll repeats the reading and building without touching that cache and reports the first
 * problem, so it works as a check of the assets. The last function gives a component registry its
 * asset lookups, enum names and component types.
 */
#include "platform/engine/render/SpriteAssets.h"

#include "platform/engine/assets/Files.h"
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/math/Gradient.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/NamedList.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/SpriteShape.h"
#include "platform/engine/render/TrailRenderer.h"

namespace fs = std::filesystem;

namespace engine {

// The strings, not the C++ member names, are the keys given to the table, so changing one changes
// what a sprite file has to say.
void SpriteDesc::Fields(FieldTable<SpriteDesc>& t) {
  t.Field("name", &SpriteDesc::name)
      .Field("shape", &SpriteDesc::shape)
      .Field("image", &SpriteDesc::image)
      .Field("size", &SpriteDesc::size)
      .Field("fill", &SpriteDesc::fill)
      .Field("outline", &SpriteDesc::outline)
      .Field("outlineWidth", &SpriteDesc::outlineWidth)
      .Field("radius", &SpriteDesc::radius)
      .Field("points", &SpriteDesc::points)
      .Field("sides", &SpriteDesc::sides)
      .Field("pivot", &SpriteDesc::pivot)
      .Field("pixelsPerUnit", &SpriteDesc::pixelsPerUnit)
      .Field("border", &SpriteDesc::border)
      .Field("rect", &SpriteDesc::rect);
}

namespace {

// The file name stays with the description so that later errors, such as a failed build or a
// second sprite of the same name, can say where it came from.
struct Entry {
  std::string file;
  SpriteDesc desc;
};

// The transparent std::less<> lets Find search the maps with a string_view without making a
// std::string first.
struct Library {
  std::string root = "assets";
  bool indexed = false;
  std::map<std::string, Entry, std::less<>> entries;                 // from the files
  // Find also stores a failed build here, as null, so a broken sprite is neither rebuilt nor
  // logged again until SetRoot or Clear empties the map.
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> built;  // built or registered (null: broken)
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> registered;
};

// The library is created on first use, so it does not depend on the order in which globals are
// initialised.
Library& Lib() {
  static Library lib;
  return lib;
}

fs::path SpritesDir() { return fs::path(Lib().root) / "sprites"; }

// Every description of every sprites file; errors are reported through onError and the file skipped.
template <class OnError>
void ReadAllFiles(std::vector<Entry>& out, OnError onError) {
  for (const fs::path& file : JsonFilesIn(SpritesDir())) {
    std::string text, error;
    // Fresh for each file: when parsing fails part-way, the descriptions read before the error are
    // dropped with it.
    std::vector<SpriteDesc> descs;
    if (!ReadTextFile(file, text)) {
      onError(file.string() + ": cannot read the file");
      continue;
    }
    if (!Sprites::ParseFile(text, file.string(), descs, error)) {
      onError(error);
      continue;
    }
    for (SpriteDesc& d : descs) out.push_back({file.string(), std::move(d)});
  }
}

void Index() {
  Library& lib = Lib();
  if (lib.indexed) return;
  // Set before reading, so files with errors are read and logged once rather than on every lookup.
  lib.indexed = true;
  std::vector<Entry> all;
  ReadAllFiles(all, [](const std::string& e) { Log::Error(e); });
  for (Entry& e : all) {
    auto it = lib.entries.find(e.desc.name);
    // The first description read keeps the name; later ones are logged and dropped.
    if (it != lib.entries.end()) {
      Log::Error(e.file + ": " + e.desc.name + ": already described in " + it->second.file);
      continue;
    }
    // The key is copied out first because moving the entry also takes the name inside it.
    std::string name = e.desc.name;
    lib.entries.emplace(std::move(name), std::move(e));
  }
}

// ------------------------------------------------------------------------------------------------
// Shapes as signed distances (negative inside) in pixels, origin bottom-left, y up.

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance to a box centred on the origin with half sizes hw and hh and corner radius r. It
// measures to the box shrunk by r and then subtracts r. With hw 10, hh 5, r 2, the point (10, 0)
// gives qx 2 and qy -3, so 2 - 2 = 0, on the edge; the corner (10, 5) gives about 2.83 - 2 = 0.83,
// outside the rounding.
float BoxDistance(float px, float py, float hw, float hh, float r) {
  float qx = std::fabs(px) - (hw - r), qy = std::fabs(py) - (hh - r);
  float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Exact for a circle; for other ellipses an estimate that is zero on the outline and correct along
// the axes. With a 4 and b 2, the point (6, 0) gives k0 1.5 and k1 0.375, so 1.5 * 0.5 / 0.375 =
// 2.
float EllipseDistance(float px, float py, float a, float b) {
  if (a == b) return Length(px, py) - a;
  float k0 = Length(px / a, py / b);
  float k1 = Length(px / (a * a), py / (b * b));
  // At the centre k1 is zero and the division would fail; the nearest edge there lies the shorter
  // half axis away.
  if (k1 <= 0.0f) return -std::min(a, b);
  return k0 * (k0 - 1.0f) / k1;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  float len2 = dx * dx + dy * dy;
  // Clamping t keeps the nearest point between the two ends. A segment of no length uses t = 0 and
  // so measures to its single point.
  float t = len2 > 0.0f ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(px - (ax + t * dx), py - (ay + t * dy));
}

// The size is the distance to the nearest edge and the sign comes from the crossing test. The
// outline closes itself: j starts at the last point, so the first edge joins last to first.
float PolygonDistance(float px, float py, const std::vector<Vector2>& pts) {
  float best = 1e30f;
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Vector2 a = pts[j], b = pts[i];
    best = std::min(best, SegmentDistance(px, py, a.x, a.y, b.x, b.y));
    // Counts the edges crossed by a ray going right from the point; an odd number means inside. An
    // edge with equal y at both ends fails the first test, so the division never sees a zero
    // height.
    if ((b.y > py) != (a.y > py) && px < (a.x - b.x) * (py - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -best : best;
}

// "Rounded_Rectangle" and "rounded-rectangle" both become "roundedrectangle", the form ParseShape
// keeps in its table.
std::string Normalised(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '_' && c != '-' && c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Explicit points win, in pixels from the bottom-left. Otherwise the corners are spread evenly on
// the ellipse that fills the size, starting at the top: 4 sides at 10x10 give (5, 10), (0, 5), (5,
// 0) and (10, 5). Zero or negative sides give an empty list, which Rasterise rejects.
std::vector<Vector2> PolygonPoints(const SpriteDesc& d) {
  if (!d.points.empty()) return d.points;
  std::vector<Vector2> out;
  const float hw = d.size.x * 0.5f, hh = d.size.y * 0.5f;
  for (int i = 0; i < d.sides; ++i) {
    double a = 3.14159265358979323846 / 2.0 + 2.0 * 3.14159265358979323846 * i / d.sides;
    out.emplace_back(hw + hw * static_cast<float>(std::cos(a)), hh + hh * static_cast<float>(std::sin(a)));
  }
  return out;
}

// A border that keeps a panel's rounded corners and outline out of the stretched middle.
Vector4 PanelBorder(const SpriteDesc& d) {
  // One pixel is added beyond the rounded-up larger value: radius 6 with outline 2 gives a border
  // of 7 on every side.
  float b = std::ceil(std::max(d.radius, d.outlineWidth)) + 1.0f;
  return Vector4(b, b, b, b);
}

std::shared_ptr<Texture> LoadPng(const std::string& path, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = "cannot load image '" + path + "': " + IMG_GetError();
    return nullptr;
  }
  // RGBA32 means the bytes r, g, b, a in memory order on any platform, which matches the order
  // Rasterise writes into a texture.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = "cannot convert image '" + path + "': " + SDL_GetError();
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  std::vector<uint8_t>& px = tex->pixels();
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may carry padding, so the source steps by pitch while the texture is packed at
    // four bytes per pixel; one copy of the whole block could shift the rows.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, px.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

}  // namespace

// ------------------------------------------------------------------------------------------------

bool Sprites::ParseShape(std::string_view name, SpriteShapeKind& out) {
  static const std::pair<const char*, SpriteShapeKind> kinds[] = {
      {"rectangle", SpriteShapeKind::Rectangle}, {"roundedrectangle", SpriteShapeKind::RoundedRectangle},
      {"circle", SpriteShapeKind::Circle},       {"capsule", SpriteShapeKind::Capsule},
      {"polygon", SpriteShapeKind::Polygon},     {"nineslice", SpriteShapeKind::NineSlice}};
  const std::string n = Normalised(name);
  for (auto& [k, v] : kinds)
    if (n == k) {
      out = v;
      return true;
    }
  return false;
}

// Draws the shape by sampling its signed distance at every pixel centre. Bad values return null,
// with an error that starts with the field's name, before any texture is made.
std::shared_ptr<Texture> Sprites::Rasterise(const SpriteDesc& d, std::string& error) {
  SpriteShapeKind kind;
  if (!ParseShape(d.shape, kind)) {
    error = "shape: unknown shape '" + d.shape + "'";
    return nullptr;
  }
  // Written as a negated range so that NaN, which fails every comparison, is rejected as well.
  if (!(d.size.x >= 1.0f && d.size.y >= 1.0f && d.size.x <= 4096.0f && d.size.y <= 4096.0f)) {
    error = "size: must be between 1 and 4096 pixels";
    return nullptr;
  }
  if (d.outlineWidth < 0.0f || d.radius < 0.0f) {
    error = d.radius < 0.0f ? "radius: must not be negative" : "outlineWidth: must not be negative";
    return nullptr;
  }
  std::vector<Vector2> poly;
  if (kind == SpriteShapeKind::Polygon) {
    poly = PolygonPoints(d);
    if (poly.size() < 3) {
      error = "points: a polygon needs at least 3 points (or sides >= 3)";
      return nullptr;
    }
  }
  // A fractional size rounds the texture up while the shape keeps its exact size: 10.5 wide is
  // drawn into 11 columns.
  const int w = static_cast<int>(std::ceil(d.size.x)), h = static_cast<int>(std::ceil(d.size.y));
  const float hw = d.size.x * 0.5f, hh = d.size.y * 0.5f;
  // A radius beyond half the shorter side would make the corners overlap, so a 20x10 panel with
  // radius 8 uses 5.
  const float radius = std::min(d.radius, std::min(hw, hh));
  auto distance = [&](float x, float y) -> float {
    // The built-in shapes are measured from the centre; polygon points count from the bottom-left
    // corner, so that case uses x and y unshifted.
    const float cx = x - hw, cy = y - hh;
    switch (kind) {
      case SpriteShapeKind::Rectangle: return BoxDistance(cx, cy, hw, hh, 0.0f);
      case SpriteShapeKind::RoundedRectangle:
      case SpriteShapeKind::NineSlice: return BoxDistance(cx, cy, hw, hh, radius);
      case SpriteShapeKind::Circle: return EllipseDistance(cx, cy, hw, hh);
      case SpriteShapeKind::Capsule: {
        // A capsule is a line segment thickened by r. At 20x8, r is 4 and the segment runs from -6
        // to 6 along the longer side.
        const float r = std::min(hw, hh);
        if (hw >= hh) return SegmentDistance(cx, cy, -(hw - r), 0.0f, hw - r, 0.0f) - r;
        return SegmentDistance(cx, cy, 0.0f, -(hh - r), 0.0f, hh - r) - r;
      }
      case SpriteShapeKind::Polygon: return PolygonDistance(x, y, poly);
    }
    return 1.0f;
  };
  auto tex = std::make_shared<Texture>(w, h, d.name);
  std::vector<uint8_t>& px = tex->pixels();
  const bool outlined = d.outlineWidth > 0.0f;
  for (int row = 0; row < h; ++row) {
    // Distances use y up, so rows are flipped, and the half pixel samples the centre: with h 4,
    // row 0 is at 3.5 and row 3 at 0.5.
    const float y = static_cast<float>(h - row) - 0.5f;  // row 0 is the top
    for (int col = 0; col < w; ++col) {
      const float x = static_cast<float>(col) + 0.5f;
      const float dist = distance(x, y);
      // Coverage of a pixel by a half-plane at that distance: an anti-aliased edge one pixel wide.
      const float outer = std::clamp(0.5f - dist, 0.0f, 1.0f);
      // Share of fill against outline, using an edge moved inwards by the outline width. With
      // width 2, a distance of -1 gives 0 (outline), -2 gives 0.5 (a mix) and -3 gives 1 (fill).
      // Without an outline the fill colour is used throughout.
      const float inner = outlined ? std::clamp(0.5f - (dist + d.outlineWidth), 0.0f, 1.0f) : 1.0f;
      Color c = Color::LerpUnclamped(d.outline, d.fill, inner);
      // Transparent pixels keep the edge colour so filtering does not darken the rim.
      c.a *= outer;
      Color32 k(c);
      std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)) * 4;
      px[i] = k.r;
      px[i + 1] = k.g;
      px[i + 2] = k.b;
      px[i + 3] = k.a;
    }
  }
  return tex;
}

// Makes one sprite from a description, or returns null with an error that names the field at
// fault. It neither reads nor changes the library, which is why both Find and LoadAll can use it.
std::shared_ptr<Sprite> Sprites::Build(const SpriteDesc& d, const std::string& imageDir, std::string& error) {
  if (d.pixelsPerUnit <= 0.0f) {
    error = "pixelsPerUnit: must be positive";
    return nullptr;
  }
  // Equal means both are set or both are missing; exactly one source is allowed.
  if (d.shape.empty() == d.image.empty()) {
    error = d.shape.empty() ? "needs a \"shape\" or an \"image\"" : "has both a \"shape\" and an \"image\"";
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  s->name = d.name;
  s->pivot = d.pivot;
  s->pixelsPerUnit = d.pixelsPerUnit;
  s->border = d.border;
  if (!d.image.empty()) {
    // Images sit beside their descriptions; a name may not reach out of that folder.
    if (std::string bad = BadRelativeName(d.image); !bad.empty()) {
      error = "image: " + bad;
      return nullptr;
    }
    s->texture = LoadPng((fs::path(imageDir) / d.image).string(), error);
    if (!s->texture) {
      error = "image: " + error;
      return nullptr;
    }
    s->texture->name(d.name);
    const float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
    // A region without a positive width and height stands for the whole image.
    s->rect = d.rect.width() > 0 && d.rect.height() > 0 ? d.rect : Rect(0, 0, tw, th);
    if (s->rect.x() < 0 || s->rect.y() < 0 || s->rect.xMax() > tw || s->rect.yMax() > th) {
      error = "rect: reaches outside the " + std::to_string(static_cast<int>(tw)) + "x" +
              std::to_string(static_cast<int>(th)) + " image";
      return nullptr;
    }
  } else {
    s->texture = Rasterise(d, error);
    if (!s->texture) return nullptr;
    s->rect = Rect(0, 0, static_cast<float>(s->texture->width()), static_cast<float>(s->texture->height()));
    SpriteShapeKind kind = SpriteShapeKind::Rectangle;
    // Rasterise has already accepted this shape name, so the result needs no check here.
    ParseShape(d.shape, kind);
    // A border given in the description takes precedence over the computed one.
    if (kind == SpriteShapeKind::NineSlice && !s->HasBorder()) s->border = PanelBorder(d);
  }
  // Checked last so that it covers computed borders too, against the region rather than the whole
  // texture. A 10x10 nine-slice with radius 5 gets borders of 6, and 6 + 6 exceeds 10, so it
  // fails.
  const Vector4& b = s->border;
  if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > s->rect.width() || b.y + b.w > s->rect.height()) {
    error = "border: must fit inside the sprite";
    return nullptr;
  }
  return s;
}

bool Sprites::ParseFile(std::string_view text, const std::string& file, std::vector<SpriteDesc>& out,
                        std::string& error) {
  // Reads one description and stops at its first bad field, turning the exception into a message
  // with file, place and key.
  auto readOne = [&](const json::Document& node, std::string name, const std::string& where) {
    SpriteDesc d;
    ReadContext ctx;
    try {
      ReadRecord(node, d, ctx);
    } catch (const FieldError& e) {
      error = file + ": " + where + ": " + e.key + ": " + e.what;
      return false;
    }
    // A name passed in by the list reader replaces the one in the record's own "name" field.
    if (!name.empty()) d.name = std::move(name);
    if (d.name.empty()) {
      error = file + ": " + where + ": name: a sprite needs a name";
      return false;
    }
    out.push_back(std::move(d));
    return true;
  };
  return ReadNamedList(text, file, "sprites", readOne, error);
}

// Forgets everything read or built under the old root, so the next lookup indexes the new one.
// Registered sprites stay, and sprites already handed out live on through their shared pointers.
void Sprites::SetRoot(std::string assetsRoot) {
  Library& lib = Lib();
  lib.root = std::move(assetsRoot);
  lib.indexed = false;
  lib.entries.clear();
  lib.built.clear();
  Materials::Clear();
}

const std::string& Sprites::Root() { return Lib().root; }

SpriteRef Sprites::Find(std::string_view name) {
  Library& lib = Lib();
  // Registered sprites come first, so one hides a file sprite of the same name even when that was
  // built earlier.
  if (auto it = lib.registered.find(name); it != lib.registered.end()) return it->second;
  if (auto it = lib.built.find(name); it != lib.built.end()) return it->second;
  Index();
  auto e = lib.entries.find(name);
  if (e == lib.entries.end()) return nullptr;
  std::string error;
  std::shared_ptr<Sprite> s = Build(e->second.desc, SpritesDir().string(), error);
  if (!s) Log::Error(e->second.file + ": " + e->second.desc.name + ": " + error);
  lib.built.emplace(std::string(name), s);
  return s;
}

// Registering a name again replaces its sprite; a null sprite removes the registration, and Find
// then falls back to the files.
void Sprites::Register(const std::string& name, SpriteRef sprite) {
  Library& lib = Lib();
  if (!sprite) {
    lib.registered.erase(name);
    return;
  }
  // The registry hands out mutable pointers to asset fields; sprites are never changed through them.
  lib.registered[name] = std::const_pointer_cast<Sprite>(sprite);
}

// Lists descriptions without building them, so a sprite whose build would fail still appears. A
// name both described and registered is listed once.
std::vector<std::string> Sprites::Names() {
  Index();
  std::vector<std::string> out;
  for (auto& [n, e] : Lib().entries) out.push_back(n);
  for (auto& [n, s] : Lib().registered)
    if (!Lib().entries.count(n)) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

bool Sprites::LoadAll(std::string& error) {
  error.clear();
  std::vector<Entry> all;
  // Reading carries on after a bad file, but only the first message is kept.
  ReadAllFiles(all, [&error](const std::string& e) {
    if (error.empty()) error = e;
  });
  if (!error.empty()) return false;
  std::map<std::string, std::string> seen;
  for (const Entry& e : all) {
    // When the name is already there, emplace adds nothing and returns the earlier entry, which
    // supplies the other file's name.
    auto [it, fresh] = seen.emplace(e.desc.name, e.file);
    if (!fresh) {
      error = e.file + ": " + e.desc.name + ": already described in " + it->second;
      return false;
    }
    std::string why;
    // The built sprite is thrown away; only success matters here.
    if (!Build(e.desc, SpritesDir().string(), why)) {
      error = e.file + ": " + e.desc.name + ": " + why;
      return false;
    }
  }
  return true;
}

// Unlike SetRoot, this also drops registered sprites, while the root and the materials stay as
// they are.
void Sprites::Clear() {
  Library& lib = Lib();
  lib.indexed = false;
  lib.entries.clear();
  lib.built.clear();
  lib.registered.clear();
}

// ------------------------------------------------------------------------------------------------

void RegisterRenderComponents(ComponentRegistry& registry) {
  // Names resolve through Find, so registered sprites take precedence here too, and the first
  // request for a described sprite builds it.
  registry.AssetKind<Sprite>("sprite", [](std::string_view name) {
    return std::const_pointer_cast<Sprite>(Sprites::Find(name));
  });
  registry.AssetKind<Material>("material", [](std::string_view name) { return Materials::Find(name); });

  // The registry receives these strings as the value names, so an enumerator added to one of these
  // enums needs its own pair here to be known by name.
  registry.Enum<GradientMode>({{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
  registry.Enum<SpriteDrawMode>(
      {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}});
  registry.Enum<LineTextureMode>({{"Stretch", LineTextureMode::Stretch},
                                  {"Tile", LineTextureMode::Tile},
                                  {"DistributePerSegment", LineTextureMode::DistributePerSegment},
                                  {"RepeatPerSegment", LineTextureMode::RepeatPerSegment}});
  registry.Enum<ParticleSystemSimulationSpace>(
      {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
  registry.Enum<ParticleSystemShapeType>({{"Sphere", ParticleSystemShapeType::Sphere},
                                          {"Hemisphere", ParticleSystemShapeType::Hemisphere},
                                          {"Cone", ParticleSystemShapeType::Cone},
                                          {"Box", ParticleSystemShapeType::Box},
                                          {"Circle", ParticleSystemShapeType::Circle},
                                          {"Edge", ParticleSystemShapeType::Edge}});
  registry.Enum<ParticleSystemStopAction>({{"None", ParticleSystemStopAction::None},
                                           {"Disable", ParticleSystemStopAction::Disable},
                                           {"Destroy", ParticleSystemStopAction::Destroy},
                                           {"Callback", ParticleSystemStopAction::Callback}});
  registry.Enum<ParticleSystemStopBehavior>(
      {{"StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear},
       {"StopEmitting", ParticleSystemStopBehavior::StopEmitting}});
  registry.Enum<ShapeTangentMode>({{"Linear", ShapeTangentMode::Linear},
                                   {"Continuous", ShapeTangentMode::Continuous},
                                   {"Broken", ShapeTangentMode::Broken}});

  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<TrailRenderer>("TrailRenderer");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<SpriteShapeController>("SpriteShapeController");
}

}  // namespace engine
