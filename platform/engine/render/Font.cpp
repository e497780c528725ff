/*
 * Resolves font names to files, opens them through SDL_ttf and packs rasterised glyphs into shared
 * atlas textures. Find gives each Font four faces, and the metric, kerning and render calls go
 * through a face that opens its file on first use and changes size on demand. GlyphAtlas::Place
 * asks the fonts for bitmaps and copies their alpha onto a page. Search paths, font caches and
 * pages are process-wide and unlocked, so calls must not overlap across threads.
 */
#include "platform/engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/system/Log.h"

namespace engine {

namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kFallbackName = "DejaVuSans";
constexpr int kMaxPixelSize = 512;
constexpr int kPageSize = 1024;

// The static initialiser runs once, so a failed start is logged once and stays failed for the
// process.
bool EnsureTtf() {
  static const bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

std::vector<std::string>& SearchPaths() {
  static std::vector<std::string> paths{kSystemFontFolder};
  return paths;
}

// The error_code overload turns a file system error into false instead of an exception.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The regular file of a family name, or "" when there is none.
std::string ResolveFile(std::string_view name) {
  std::string n(name);
  if (n.empty()) return "";
  // A name with a slash or a font extension is tested exactly as given and is not looked up in the
  // search folders.
  const bool looksLikePath = n.find('/') != std::string::npos || n.ends_with(".ttf") || n.ends_with(".otf");
  if (looksLikePath) return IsFile(n) ? n : "";
  for (const std::string& folder : SearchPaths()) {
    std::string p = folder + "/" + n + ".ttf";
    if (IsFile(p)) return p;
  }
  return "";
}

// The mask keeps the index inside the four faces that Find creates.
int StyleIndex(FontStyle s) { return static_cast<int>(s) & 3; }

int ClampSize(int size) { return std::clamp(size, 1, kMaxPixelSize); }

// The size fills the high 32 bits and the code point the low 32, so two different pairs cannot
// share a key.
uint64_t GlyphCacheKey(int size, char32_t c) { return (static_cast<uint64_t>(size) << 32) | c; }

}  // namespace

// One file at any size; the size is switched on the one open TTF_Font and metrics are kept per size.
struct Font::Face {
  std::string file;
  int synthesised = TTF_STYLE_NORMAL;  // styles drawn by SDL_ttf because the family has no file for them
  TTF_Font* ttf = nullptr;
  // Set when opening fails, so later calls return null at once without retrying or logging again.
  bool failed = false;
  int currentSize = 0;
  std::unordered_map<int, FontMetrics> metrics;
  std::unordered_map<uint64_t, GlyphMetrics> glyphs;

  ~Face() {
    if (ttf) TTF_CloseFont(ttf);
  }

  // The open font at the size, or null.
  TTF_Font* At(int size) {
    if (failed) return nullptr;
    if (!ttf) {
      if (!EnsureTtf()) {
        failed = true;
        return nullptr;
      }
      ttf = TTF_OpenFont(file.c_str(), size);
      if (!ttf) {
        Log::Error("could not open font '" + file + "': " + TTF_GetError());
        failed = true;
        return nullptr;
      }
      TTF_SetFontStyle(ttf, synthesised);
      TTF_SetFontHinting(ttf, TTF_HINTING_NORMAL);
      TTF_SetFontKerning(ttf, 1);
      currentSize = size;
    }
    // One handle serves all sizes, so a pointer returned earlier changes size too; finish with it
    // before asking the same face for another size.
    if (currentSize != size) {
      TTF_SetFontSize(ttf, size);
      currentSize = size;
    }
    return ttf;
  }
};

// Defined here because deleting the unique_ptr<Face> elements needs the complete Face type, which
// the header only declares.
Font::~Font() = default;

void Font::AddSearchPath(std::string folder) {
  auto& paths = SearchPaths();
  if (std::find(paths.begin(), paths.end(), folder) == paths.end()) paths.push_back(std::move(folder));
}

// Looks in the name cache first, then resolves the file and looks in the file cache, so a family
// name and the matching path share one Font and one id. Both maps hold strong references, which
// keeps fonts alive for the process.
std::shared_ptr<Font> Font::Find(std::string_view name) {
  static std::map<std::string, FontRef, std::less<>> byName;
  static std::map<std::string, FontRef> byFile;
  static int nextId = 1;
  if (auto it = byName.find(name); it != byName.end()) return it->second;

  std::string file = ResolveFile(name);
  if (file.empty()) {
    std::string fallback = ResolveFile(kFallbackName);
    if (fallback.empty()) {
      Log::Error("no font '" + std::string(name) + "' and no " + kFallbackName + " to fall back on");
      // Null is cached as well, so the error appears once per name. Any name already looked up
      // keeps its result, even if a search path is added later; add paths before the first Find.
      byName.emplace(std::string(name), nullptr);
      return nullptr;
    }
    if (name != kFallbackName) Log::Warning("font '" + std::string(name) + "' not found; drawing with " + kFallbackName);
    file = fallback;
  }
  if (auto it = byFile.find(file); it != byFile.end()) {
    byName.emplace(std::string(name), it->second);
    return it->second;
  }

  FontRef font(new Font());
  font->name_ = std::filesystem::path(file).stem().string();
  // Ids start at 1, so the default fontId of 0 in GlyphKey matches no font.
  font->id_ = nextId++;
  // The family's own files for bold and italic where they exist, else the style is synthesised.
  std::string stem = file.substr(0, file.size() - std::filesystem::path(file).extension().string().size());
  std::string ext = std::filesystem::path(file).extension().string();
  auto pick = [&](std::initializer_list<const char*> suffixes) -> std::string {
    for (const char* s : suffixes) {
      std::string p = stem + s + ext;
      if (IsFile(p)) return p;
    }
    return "";
  };
  // For DejaVuSans.ttf the bold candidate is DejaVuSans-Bold.ttf, and italic tries -Oblique before
  // -Italic. A variant without a file stays empty.
  const std::string variants[4] = {file, pick({"-Bold"}), pick({"-Oblique", "-Italic"}),
                                   pick({"-BoldOblique", "-BoldItalic"})};
  const int wanted[4] = {TTF_STYLE_NORMAL, TTF_STYLE_BOLD, TTF_STYLE_ITALIC, TTF_STYLE_BOLD | TTF_STYLE_ITALIC};
  for (int i = 0; i < 4; ++i) {
    auto face = std::make_unique<Face>();
    if (!variants[i].empty()) {
      face->file = variants[i];
    } else if (i == 3 && !variants[1].empty()) {
      face->file = variants[1];  // bold file, slanted by SDL_ttf
      face->synthesised = TTF_STYLE_ITALIC;
    } else {
      // Bold italic also lands here when the family has only an italic file; both styles are then
      // synthesised over the regular one.
      face->file = file;
      face->synthesised = wanted[i];
    }
    font->faces_.push_back(std::move(face));
  }
  byFile.emplace(file, font);
  byName.emplace(std::string(name), font);
  return font;
}

std::string Font::FileFor(FontStyle style) const { return faces_[StyleIndex(style)]->file; }

// A non-null result has its ttf open and already at the size, so callers may use f->ttf directly.
Font::Face* Font::FaceFor(FontStyle style, int size) {
  Face* f = faces_[StyleIndex(style)].get();
  return f->At(size) ? f : nullptr;
}

FontMetrics Font::Metrics(int size, FontStyle style) {
  size = ClampSize(size);
  Face* f = faces_[StyleIndex(style)].get();
  if (auto it = f->metrics.find(size); it != f->metrics.end()) return it->second;
  FontMetrics m;
  if (TTF_Font* t = f->At(size)) {
    m.ascent = TTF_FontAscent(t);
    // SDL_ttf reports descent as a negative offset from the baseline, so -4 becomes 4 here.
    m.descent = -TTF_FontDescent(t);
    m.lineHeight = TTF_FontLineSkip(t);
  }
  // Zero metrics are stored too when the face could not be opened.
  f->metrics.emplace(size, m);
  return m;
}

GlyphMetrics Font::Glyph(char32_t c, int size, FontStyle style) {
  size = ClampSize(size);
  Face* f = faces_[StyleIndex(style)].get();
  const uint64_t key = GlyphCacheKey(size, c);
  if (auto it = f->glyphs.find(key); it != f->glyphs.end()) return it->second;
  GlyphMetrics g;
  if (TTF_Font* t = f->At(size)) {
    if (TTF_GlyphMetrics32(t, static_cast<Uint32>(c), &g.minX, &g.maxX, &g.minY, &g.maxY, &g.advance) != 0)
      g = GlyphMetrics{};
  }
  f->glyphs.emplace(key, g);
  return g;
}

int Font::Kerning(char32_t left, char32_t right, int size, FontStyle style) {
  Face* f = FaceFor(style, ClampSize(size));
  if (!f) return 0;
  return TTF_GetFontKerningSizeGlyphs32(f->ttf, static_cast<Uint32>(left), static_cast<Uint32>(right));
}

// Rasterises anew on each call and returns an empty bitmap on failure; the atlas pages are what
// keep the result.
GlyphBitmap Font::Render(char32_t c, int size, FontStyle style) {
  size = ClampSize(size);
  GlyphBitmap out;
  Face* f = FaceFor(style, size);
  if (!f) return out;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f->ttf, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
  if (!s) return out;
  // RGBA32 means the byte order R, G, B, A on any platform, so alpha can be read at byte 3 of each
  // pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return out;
  // Crop to the covered pixels. The surface's row `ascent` is the baseline; its pen origin sits right of
  // any overhang to the left of the origin.
  int x0 = rgba->w, x1 = -1, y0 = rgba->h, y1 = -1;
  SDL_LockSurface(rgba);
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (px[y * rgba->pitch + x * 4 + 3]) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  // The bounds start inverted, so a glyph with no covered pixel, such as a space, fails this test
  // and stays empty.
  if (x1 >= x0 && y1 >= y0) {
    // This uses the same face at the same size, so f->ttf is still at the right size for
    // TTF_FontAscent below.
    const GlyphMetrics g = Glyph(c, size, style);
    // With minX -2 the pen origin is at column 2, so ink starting in column 0 gets left = -2.
    const int originX = std::max(0, -g.minX);
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    out.left = x0 - originX;
    // With an ascent of 15 and the first covered row at 4, top is 11 pixels above the baseline.
    out.top = TTF_FontAscent(f->ttf) - y0;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.alpha[static_cast<size_t>(y) * out.width + x] = px[(y0 + y) * rgba->pitch + (x0 + x) * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

// ---- Glyph atlas ----

namespace {

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const noexcept {
    uint64_t h = static_cast<uint64_t>(k.c);
    h = h * 1000003u ^ static_cast<uint64_t>(k.size);
    h = h * 1000003u ^ static_cast<uint64_t>(k.fontId);
    h = h * 1000003u ^ static_cast<uint64_t>(k.style);
    return std::hash<uint64_t>()(h);
  }
};

// A square texture filled in shelves: cells go left to right, and a new shelf opens below when a
// row runs out. The cursors start at 1 to leave a clear border.
struct Page {
  std::shared_ptr<Texture> texture;
  int size = 0;
  int shelfY = 1;
  int shelfHeight = 0;
  int cursorX = 1;
  std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs;

  // Reserves a w x h cell with a clear pixel around it; false when the page is full.
  bool Reserve(int w, int h, int& x, int& y) {
    if (w + 2 > size || h + 2 > size) return false;
    // On a 1024 page with cursorX 1000, a 30 wide cell would need 1031, so a new shelf opens. If
    // the old one was at 1 with height 21, the new one is at 22.
    if (cursorX + w + 1 > size) {
      shelfY += shelfHeight;
      shelfHeight = 0;
      cursorX = 1;
    }
    if (shelfY + h + 1 > size) return false;
    x = cursorX;
    y = shelfY;
    cursorX += w + 1;
    // The open shelf grows to its tallest cell plus the gap; nothing lies below it yet, so this
    // cannot overlap.
    shelfHeight = std::max(shelfHeight, h + 1);
    return true;
  }

  // Rasterises and stores one glyph; false when it does not fit.
  bool Add(Font& font, const GlyphKey& key) {
    GlyphBitmap b = font.Render(key.c, key.size, key.style);
    AtlasGlyph g;
    g.left = b.left;
    g.top = b.top;
    if (b.width > 0 && b.height > 0) {
      int x = 0, y = 0;
      // Returning before the emplace leaves the key absent, so the glyph can still be added to
      // another page.
      if (!Reserve(b.width, b.height, x, y)) return false;
      std::vector<uint8_t>& px = texture->pixels();
      for (int row = 0; row < b.height; ++row)
        for (int col = 0; col < b.width; ++col)
          px[(static_cast<size_t>(y + row) * size + (x + col)) * 4 + 3] = b.alpha[static_cast<size_t>(row) * b.width + col];
      g.width = b.width;
      g.height = b.height;
      const float inv = 1.0f / static_cast<float>(size);
      g.uv = Rect(x * inv, y * inv, b.width * inv, b.height * inv);
    }
    // Blank glyphs are stored too, without a cell, so they count as present and are not rasterised
    // again.
    glyphs.emplace(key, g);
    return true;
  }
};

// Pages are held by pointer so that a Page keeps its address when the vector grows.
std::vector<std::unique_ptr<Page>>& Pages() {
  static std::vector<std::unique_ptr<Page>> pages;
  return pages;
}

Page& NewPage(int size) {
  auto p = std::make_unique<Page>();
  p->size = size;
  p->texture = std::make_shared<Texture>(size, size, "GlyphAtlas" + std::to_string(Pages().size()));
  std::vector<uint8_t>& px = p->texture->pixels();
  // White everywhere so filtering at glyph edges never pulls in a dark fringe; coverage is in alpha.
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = px[i + 1] = px[i + 2] = 255;
    px[i + 3] = 0;
  }
  Pages().push_back(std::move(p));
  return *Pages().back();
}

}  // namespace

// Prefers a page that already holds every key, then tops up the newest page, and otherwise makes a
// new one. A glyph may therefore exist on several pages, but one result uses a single texture.
GlyphAtlas::Placement GlyphAtlas::Place(const std::vector<Request>& requests) {
  Placement out;
  if (requests.empty()) return out;
  auto& pages = Pages();
  auto hasAll = [&](const Page& p) {
    for (const Request& r : requests)
      if (!p.glyphs.count(r.key)) return false;
    return true;
  };
  auto addMissing = [&](Page& p) {
    // The lookup comes before each add, so a repeated key is rasterised once. Glyphs added before
    // a failure stay on the page and remain usable.
    for (const Request& r : requests)
      if (!p.glyphs.count(r.key) && !p.Add(*r.font, r.key)) return false;
    return true;
  };

  Page* chosen = nullptr;
  for (auto it = pages.rbegin(); it != pages.rend() && !chosen; ++it)
    if (hasAll(**it)) chosen = it->get();
  if (!chosen && !pages.empty() && addMissing(*pages.back())) chosen = pages.back().get();
  if (!chosen) {
    // A fresh page large enough for every requested glyph (big best-fit sizes may need more than one
    // page's worth).
    int64_t area = 0;
    int largest = 0;
    std::unordered_set<GlyphKey, GlyphKeyHash> seen;
    for (const Request& r : requests) {
      if (!seen.insert(r.key).second) continue;
      GlyphMetrics g = r.font->Glyph(r.key.c, r.key.size, r.key.style);
      // Estimates a padded cell, with the line height standing in for the glyph's height.
      const int w = g.maxX - g.minX + 3, h = r.font->Metrics(r.key.size, r.key.style).lineHeight + 3;
      area += static_cast<int64_t>(w) * h;
      largest = std::max({largest, w, h});
    }
    // Doubles until the page has twice the estimated area and fits the largest cell, up to 8192.
    // An area of 700000 needs 1400000 pixels, more than 1024 squared, so the size becomes 2048.
    int size = kPageSize;
    while (size < 8192 && (static_cast<int64_t>(size) * size < area * 2 || size < largest + 2)) size *= 2;
    // The estimate can fall short, so a page that cannot take everything is dropped and doubled;
    // at 8192 it is kept regardless.
    for (;; size *= 2) {
      Page& p = NewPage(size);
      if (addMissing(p) || size >= 8192) {
        chosen = &p;
        break;
      }
      pages.pop_back();
    }
  }
  out.texture = chosen->texture;
  out.glyphs.reserve(requests.size());
  for (const Request& r : requests) {
    auto it = chosen->glyphs.find(r.key);
    // A glyph that did not fit gets an empty entry, which keeps the results aligned with the
    // requests.
    out.glyphs.push_back(it == chosen->glyphs.end() ? AtlasGlyph{} : it->second);
  }
  return out;
}

int GlyphAtlas::PageCount() { return static_cast<int>(Pages().size()); }

void GlyphAtlas::Clear() { Pages().clear(); }

}  // namespace engine
