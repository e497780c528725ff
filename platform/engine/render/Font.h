// Fonts on SDL2_ttf: font families found by name (the DejaVu fonts on this system, or any .ttf path),
// glyph metrics and kerning per pixel size and style, and the shared glyph atlas that text samples from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/render/TextLayout.h"
#include "platform/engine/render/Texture.h"

namespace engine {

// Vertical metrics of one face at one pixel size (ascent above the baseline, descent below, both >= 0).
struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int lineHeight = 0;
};

// A glyph's box relative to the pen origin on the baseline (y up) and its advance, in pixels.
struct GlyphMetrics {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
};

// A rasterised glyph: white pixels with coverage in alpha, placed relative to the pen origin (left is
// the x of its first column, top the y of its first row above the baseline).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> alpha;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The family by name: "DejaVuSans", "DejaVuSerif-Bold", a path to a .ttf file. Unknown names give
  // DejaVuSans (one warning per name); null only when no font can be opened at all.
  static std::shared_ptr<Font> Find(std::string_view name);
  // Folders searched for <name>.ttf, after the system's DejaVu folder.
  static void AddSearchPath(std::string folder);

  const std::string& name() const { return name_; }
  // A small id, unique per family for the process (atlas keys).
  int id() const { return id_; }

  // Pixel sizes are clamped to [1, 512].
  FontMetrics Metrics(int size, FontStyle style);
  GlyphMetrics Glyph(char32_t c, int size, FontStyle style);
  // Extra advance between two glyphs of the same size and style (usually negative or 0).
  int Kerning(char32_t left, char32_t right, int size, FontStyle style);
  GlyphBitmap Render(char32_t c, int size, FontStyle style);

  // The file a style is drawn from; synthesised styles come from the regular file.
  std::string FileFor(FontStyle style) const;

 private:
  struct Face;
  Font() = default;
  Face* FaceFor(FontStyle style, int size);

  std::string name_;
  int id_ = 0;
  std::vector<std::unique_ptr<Face>> faces_;  // regular, bold, italic, bold italic
};

using FontRef = std::shared_ptr<Font>;

// Where one glyph of a given font, size and style sits in the atlas.
struct GlyphKey {
  int fontId = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  char32_t c = 0;
  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct AtlasGlyph {
  Rect uv;  // normalised, (0,0) at the page's top-left; x/y is the top-left corner
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

// Glyph pages shared by every text in the process. A text's glyphs always land on one page, so one
// mesh draws it with one texture; glyphs are rasterised once per (font, size, style) and page.
class GlyphAtlas {
 public:
  struct Request {
    Font* font = nullptr;
    GlyphKey key;
  };
  struct Placement {
    std::shared_ptr<Texture> texture;
    std::vector<AtlasGlyph> glyphs;  // one per request, in order
  };
  // Finds (rasterising what is missing) every requested glyph on one page.
  static Placement Place(const std::vector<Request>& requests);
  static int PageCount();
  // Drops every page (textures already handed out stay valid).
  static void Clear();
};

}  // namespace engine
