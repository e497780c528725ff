// Text layout shared by UI labels and world text: rich-text parsing, line breaking, alignment, best fit
// and the per-character quads (with uvs into the glyph atlas) that meshes are built from.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// Where text sits in its rectangle (horizontal and vertical alignment in one value).
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// Wrap breaks lines at the rectangle's width; Overflow lets them run past it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Truncate drops lines that do not fit the rectangle's height; Overflow keeps them.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// One laid-out character: what a mesh hook may rewrite (bend, move, recolour) before drawing.
struct CharQuad {
  // Bottom-left, top-left, top-right, bottom-right, in the owner's local space (y up).
  std::array<Vector2, 4> corners;
  // Normalised atlas coordinates for the same corners ((0,0) is the atlas's top-left).
  std::array<Vector2, 4> uvs;
  Color32 color{255, 255, 255, 255};
  // True when a <color> tag gave the colour (a label's own colour then changes only its alpha).
  bool tagColor = false;
  // Index of the character in the displayed text (tags removed), counted in code points.
  int32_t charIndex = 0;
  int32_t line = 0;
};

// A piece of text with one style, as rich-text parsing yields it.
struct TextRun {
  std::u32string text;
  bool bold = false;
  bool italic = false;
  // A <size=N> in force (0: the base size).
  float size = 0.0f;
  bool hasColor = false;
  Color32 color{255, 255, 255, 255};

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text into styled runs. With richText off, or for tags that are unknown, malformed or closed
// without being opened, the tag characters stay in the text. Adjacent runs of one style are merged.
std::vector<TextRun> ParseRichText(std::string_view text, bool richText);
// The displayed characters (tags removed as ParseRichText removes them), as UTF-8.
std::string StripRichText(std::string_view text, bool richText);

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Everything that shapes a layout besides the text and the rectangle.
struct TextSettings {
  std::string font = "DejaVuSans";
  float fontSize = 14.0f;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10.0f;
  float resizeTextMaxSize = 40.0f;
  float lineSpacing = 1.0f;
  // The colour of characters without a <color> tag; tagged colours keep their own alpha times this one's.
  Color32 color{255, 255, 255, 255};

  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct TextLine {
  int32_t firstQuad = 0;  // range in TextLayoutResult::quads
  int32_t quadCount = 0;
  float width = 0.0f;     // without trailing spaces
  float height = 0.0f;    // the tallest character's line height
  float baseline = 0.0f;  // y of the baseline in local space
};

struct TextLayoutResult {
  // One quad per visible glyph, in reading order.
  std::vector<CharQuad> quads;
  std::vector<TextLine> lines;
  // The atlas page every quad samples from (none when nothing is drawn).
  std::shared_ptr<Texture> texture;
  // The base size actually used (the best-fit size when best fit is on).
  float fontSizeUsed = 0.0f;
  // Width of the widest line and height of all lines (kept lines only), in local units.
  float textWidth = 0.0f;
  float textHeight = 0.0f;
  // True when every character found room (no line dropped, no word split to fit the width).
  bool fits = true;
};

class TextLayout {
 public:
  // Lays text out in a rectangle of local space (y up). Glyphs are rasterised into the atlas.
  static TextLayoutResult Layout(std::string_view text, const TextSettings& settings, const Rect& rect);
  // Measures only (no rasterising): the layout's lines and extents, quads without uvs.
  static TextLayoutResult Measure(std::string_view text, const TextSettings& settings, const Rect& rect);
  // The width the text needs on one line per paragraph, at the base size (best fit ignored).
  static float PreferredWidth(std::string_view text, const TextSettings& settings);
  // The height the text needs when wrapped at width (or unwrapped with horizontal overflow).
  static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);

  // Builds triangles from quads: each quad in its colour, then (with outlineWidth > 0) four copies offset
  // by the width in the outline colour drawn underneath.
  static void AppendMesh(const std::vector<CharQuad>& quads, const std::shared_ptr<Texture>& texture, Mesh2D& out,
                         Color32 outlineColor = Color32(0, 0, 0, 255), float outlineWidth = 0.0f);
};

}  // namespace engine
