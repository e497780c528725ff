/*
 * Lays out text as positioned glyph quads, with optional inline tags for style. ParseRichText
 * decodes UTF-8 and splits it into styled runs, MakeItems turns their characters into measured
 * items, and BuildAt breaks those into lines and stacks them. ChooseSize repeats BuildAt to find a
 * best-fit size. Run then aligns the block in the rect and makes quads, which Layout takes from
 * the glyph atlas while Measure stops at the font metrics. AppendMesh turns finished quads into
 * triangles.
 */
#include "platform/engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/engine/render/Font.h"

namespace engine {

// ---- UTF-8 ----

std::u32string DecodeUtf8(std::string_view s) {
  // Invalid input does not fail: it becomes U+FFFD and decoding goes on. The bytes E2 82 AC build
  // up as 0x2, 0x82 and 0x20AC.
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      // The lead byte gives the number of continuation bytes, its own payload bits and the
      // smallest value that needs this length.
      extra = 1, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, min = 0x10000;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    size_t j = 1;
    for (; j <= static_cast<size_t>(extra); ++j) {
      // The byte that breaks a sequence is not consumed, so E2 followed by 'A' gives U+FFFD and
      // then 'A'.
      if (i + j >= s.size() || (static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80) break;
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
    }
    // Refuses cut-off sequences, values written with more bytes than they need, values past the
    // Unicode range and surrogates. C0 80, for example, decodes to 0, which is below the minimum
    // 0x80.
    if (j <= static_cast<size_t>(extra) || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      i += j;  // skip the lead byte and the continuation bytes read so far
      continue;
    }
    out.push_back(cp);
    i += j;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    // Surrogates and values past 0x10FFFF have no valid UTF-8 form, so U+FFFD is written for them,
    // in three bytes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// ---- Rich text ----

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// One tag that is still open. Color is meaningful for Color tags and size for Size tags; the kind
// tells which to read.
struct OpenTag {
  TagKind kind;
  Color32 color;
  float size = 0.0f;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower has undefined behaviour for negative values, which
  // bytes above 0x7F can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Strips one pair of matching quotes; a value with a single quote or two different ones is
// returned unchanged.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Expects a lower-case name and leaves kind untouched when the name is unknown.
bool KindOf(std::string_view name, TagKind& kind) {
  if (name == "b") kind = TagKind::Bold;
  else if (name == "i") kind = TagKind::Italic;
  else if (name == "color") kind = TagKind::Color;
  else if (name == "size") kind = TagKind::Size;
  else return false;
  return true;
}

// Reads the inside of <...> as an opening tag.
bool ParseOpen(std::string_view body, OpenTag& tag) {
  // Without '=' the whole body is the name. Nothing is trimmed, so "b " with a trailing space is
  // not a tag and stays in the text.
  const size_t eq = body.find('=');
  const std::string name = Lower(body.substr(0, eq));
  if (!KindOf(name, tag.kind)) return false;
  // Bold and italic take no value, while color and size below must have one.
  if (tag.kind == TagKind::Bold || tag.kind == TagKind::Italic) return eq == std::string_view::npos;
  if (eq == std::string_view::npos) return false;
  std::string_view value = Unquote(body.substr(eq + 1));
  if (tag.kind == TagKind::Color) {
    Color c;
    if (!ColorUtility::TryParseHtmlString(value, c)) return false;
    tag.color = Color32(c);
    return true;
  }
  float v = 0.0f;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  // The number has to use up the whole value, so "20px" is refused. Writing the test as !(v > 0)
  // also catches NaN, and infinity is refused separately.
  if (ec != std::errc() || end != value.data() + value.size() || !(v > 0.0f) || !std::isfinite(v)) return false;
  tag.size = v;
  return true;
}

// Replays the open tags from the outermost to the innermost, so the inner colour or size wins.
// Closing a size of 20 inside a size of 30 brings 30 back, because the style is rebuilt from what
// remains.
TextRun StyleOf(const std::vector<OpenTag>& stack) {
  TextRun r;
  for (const OpenTag& t : stack) {
    switch (t.kind) {
      case TagKind::Bold: r.bold = true; break;
      case TagKind::Italic: r.italic = true; break;
      case TagKind::Color: r.hasColor = true, r.color = t.color; break;
      case TagKind::Size: r.size = t.size; break;
    }
  }
  return r;
}

void Append(std::vector<TextRun>& runs, const TextRun& style, std::u32string_view text) {
  if (text.empty()) return;
  if (!runs.empty()) {
    TextRun& last = runs.back();
    // Giving the probe the last run's text makes the comparison depend on style alone. Equal
    // neighbours merge, so "a<b></b>b" ends up as one run.
    TextRun probe = style;
    probe.text = last.text;
    if (probe == last) {
      last.text += text;
      return;
    }
  }
  TextRun r = style;
  r.text = std::u32string(text);
  runs.push_back(std::move(r));
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool richText) {
  std::vector<TextRun> runs;
  const std::u32string s = DecodeUtf8(text);
  if (!richText) {
    Append(runs, TextRun{}, s);
    return runs;
  }
  std::vector<OpenTag> stack;
  // The style applies to the text from literalStart up to the next accepted tag; flush writes that
  // stretch out.
  TextRun style;
  size_t i = 0, literalStart = 0;
  auto flush = [&](size_t end) {
    Append(runs, style, std::u32string_view(s).substr(literalStart, end - literalStart));
  };
  while (i < s.size()) {
    if (s[i] != U'<') {
      ++i;
      continue;
    }
    const size_t close = s.find(U'>', i + 1);
    const size_t nextOpen = s.find(U'<', i + 1);
    // A '<' with no '>' before the next '<' is plain text, so in "a < b <i>c</i>" the first one is
    // displayed.
    if (close == std::u32string::npos || (nextOpen != std::u32string::npos && nextOpen < close)) {
      ++i;
      continue;
    }
    const std::string body = EncodeUtf8(std::u32string_view(s).substr(i + 1, close - i - 1));
    bool consumed = false;
    // Changes go into a copy, and the real stack is replaced after a tag has been accepted.
    std::vector<OpenTag> next = stack;
    if (!body.empty() && body[0] == '/') {
      TagKind kind;
      if (KindOf(Lower(body.substr(1)), kind)) {
        // Closes the innermost open tag of that kind even when others were opened after it: in
        // "<b><i>x</b>y</i>" the y is still italic. A closing tag without an open partner stays as
        // text.
        for (size_t k = next.size(); k-- > 0;)
          if (next[k].kind == kind) {
            next.erase(next.begin() + static_cast<std::ptrdiff_t>(k));
            consumed = true;
            break;
          }
      }
    } else {
      OpenTag tag{TagKind::Bold, Color32(), 0.0f};
      if (ParseOpen(body, tag)) {
        next.push_back(tag);
        consumed = true;
      }
    }
    if (!consumed) {
      // Moving on by one character without touching literalStart keeps a rejected tag in the
      // displayed text.
      ++i;
      continue;
    }
    // The pending text has to be written before the style changes, or it would take on the style
    // of the tag that follows it.
    flush(i);
    stack = std::move(next);
    style = StyleOf(stack);
    i = close + 1;
    literalStart = i;
  }
  flush(s.size());
  return runs;
}

// Uses the same parser as the layout, so what counts as a tag is the same in both: "<b>Hi</b> <x>"
// becomes "Hi <x>".
std::string StripRichText(std::string_view text, bool richText) {
  std::u32string out;
  for (const TextRun& r : ParseRichText(text, richText)) out += r.text;
  return EncodeUtf8(out);
}

// ---- Layout ----

namespace {

// One displayed character with its measurements. Glyph numbers are in pixels at px, while advance
// and kern are already multiplied by scale.
struct Item {
  char32_t c = 0;
  int px = 0;        // pixel size the glyph is drawn at
  float scale = 1;   // local units per glyph pixel (fractional sizes)
  FontStyle style = FontStyle::Normal;
  Color32 color;
  bool tagColor = false;
  int index = 0;     // in the displayed text
  float advance = 0;
  float kern = 0;    // against the previous item
  GlyphMetrics glyph;
  FontMetrics metrics;
  bool newline = false;
  bool space = false;
};

// A range of items with end exclusive. Width leaves out trailing spaces, and top is measured
// downwards from the top of the text block.
struct Line {
  int begin = 0, end = 0;  // items
  float width = 0, ascent = 0, height = 0, top = 0;
};

// The outcome of one layout attempt. The fits flag is what ChooseSize searches on; it turns false
// for a split word as well as for text that is too wide or too tall.
struct Built {
  std::vector<Item> items;
  std::vector<Line> lines;
  std::vector<float> penX;  // per item, from its line's start
  float width = 0, height = 0;
  bool fits = true;
};

// Rounds halves upwards for negative values too: -2.5 becomes -2, where std::round would give -3.
float Round(float v) { return std::floor(v + 0.5f); }

// Bit 1 is bold and bit 2 italic. Tags can add to the base style but cannot take from it.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
  int s = static_cast<int>(base);
  if (bold) s |= 1;
  if (italic) s |= 2;
  return static_cast<FontStyle>(s);
}

std::vector<Item> MakeItems(Font& font, const std::vector<TextRun>& runs, const TextSettings& st, float baseSize) {
  std::vector<Item> items;
  // Sizes given in tags follow the best-fit size: with fontSize 20 and a base of 10, a tag size of
  // 40 is laid out at 20.
  const float k = st.fontSize > 0 ? baseSize / st.fontSize : 1.0f;
  int index = 0;
  for (const TextRun& r : runs) {
    const float size = r.size > 0 ? r.size * k : baseSize;
    // Glyphs exist at whole pixel sizes from 1 to 512, and scale makes up the difference: size
    // 14.4 uses 14 pixels at about 1.029, and size 1024 uses 512 pixels at 2.
    const int px = std::clamp(static_cast<int>(Round(size)), 1, 512);
    const FontStyle style = Combine(st.fontStyle, r.bold, r.italic);
    const FontMetrics fm = font.Metrics(px, style);
    Color32 color = st.color;
    // A tag replaces the colour but its alpha is multiplied by the text's, so fading the text
    // fades tagged parts too: 128 and 128 give 64.
    if (r.hasColor) color = Color32(r.color.r, r.color.g, r.color.b, static_cast<uint8_t>(r.color.a * st.color.a / 255));
    for (char32_t c : r.text) {
      Item it;
      it.c = c;
      it.px = px;
      it.scale = size / static_cast<float>(px);
      it.style = style;
      it.color = color;
      it.tagColor = r.hasColor;
      // Counts newlines and spaces as well, so the index matches the text with its tags removed.
      it.index = index++;
      it.metrics = fm;
      if (c == U'\n') {
        it.newline = true;
      } else if (c == U'\r') {
        it.advance = 0;
        it.space = true;
      } else if (c == U'\t') {
        it.advance = static_cast<float>(font.Glyph(U' ', px, style).advance) * 4 * it.scale;
        it.space = true;
      } else {
        it.glyph = font.Glyph(c, px, style);
        it.advance = static_cast<float>(it.glyph.advance) * it.scale;
        it.space = c == U' ' || c == 0x3000 || c == 0xA0;
        if (!items.empty()) {
          const Item& p = items.back();
          // Kerning needs two neighbouring glyphs of the same font size and style; pairs across a
          // space, a newline or a change of style get none.
          if (!p.newline && !p.space && p.px == px && p.style == style)
            it.kern = static_cast<float>(font.Kerning(p.c, c, px, style)) * it.scale;
        }
      }
      items.push_back(it);
    }
  }
  return items;
}

// Breaks and stacks lines at one base size; positions stay relative (pen x per line, line tops).
Built BuildAt(Font& font, const std::vector<TextRun>& runs, const TextSettings& st, float baseSize, const Rect& rect) {
  Built b;
  b.items = MakeItems(font, runs, st, baseSize);
  b.penX.assign(b.items.size(), 0.0f);
  // Empty text yields no lines, zero size and fits left true.
  if (b.items.empty()) return b;
  const bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap;
  // The small slack keeps rounding errors from wrapping a line that fits exactly.
  const float maxWidth = rect.width() + 0.01f;
  const int n = static_cast<int>(b.items.size());

  // Fixes the pen positions of one line. The first item ignores its kerning, as its neighbour is
  // on another line, and spaces move the pen but widen the line only once a visible character
  // follows.
  auto closeLine = [&](int begin, int end) {
    Line l;
    l.begin = begin;
    l.end = end;
    float x = 0;
    for (int i = begin; i < end; ++i) {
      const Item& it = b.items[i];
      if (it.newline) continue;
      if (i > begin) x += it.kern;
      b.penX[i] = x;
      x += it.advance;
      if (!it.space) l.width = x;
    }
    b.lines.push_back(l);
  };

  int lineStart = 0;
  int lastSpace = -1;
  float x = 0;
  for (int i = 0; i < n; ++i) {
    const Item& it = b.items[i];
    if (it.newline) {
      closeLine(lineStart, i);
      lineStart = i + 1;
      lastSpace = -1;
      x = 0;
      continue;
    }
    const float kern = i > lineStart ? it.kern : 0.0f;
    // Spaces do not cause a wrap themselves; they may hang past the edge and are remembered as the
    // place to break.
    if (it.space) {
      x += kern + it.advance;
      lastSpace = i;
      continue;
    }
    // The test i > lineStart leaves at least one character on a line, so a rect narrower than a
    // glyph still ends the loop. It is a loop because the word moved down may itself be too wide.
    while (wrap && i > lineStart && x + kern + it.advance > maxWidth) {
      if (lastSpace >= lineStart) {
        closeLine(lineStart, lastSpace + 1);
        lineStart = lastSpace + 1;
        lastSpace = -1;
        x = 0;
        // Measures again the part of the word that moves to the new line. With advances of 10 and
        // width 35, "ab cdef" breaks before c, then f no longer fits, giving "ab ", "cde" and "f".
        for (int j = lineStart; j < i; ++j) x += (j > lineStart ? b.items[j].kern : 0.0f) + b.items[j].advance;
      } else {
        closeLine(lineStart, i);  // a word wider than the rect: split it
        lineStart = i;
        x = 0;
        // Splitting a word counts as not fitting, so best fit prefers a smaller size that keeps
        // words whole.
        b.fits = false;
      }
    }
    x += (i > lineStart ? it.kern : 0.0f) + it.advance;
  }
  // The last line is closed even when it has no items, so text ending in a newline gets an empty
  // line after it.
  closeLine(lineStart, n);

  // Stack lines: each as tall as its tallest character; line spacing scales the step between lines.
  const FontMetrics base = font.Metrics(std::clamp(static_cast<int>(Round(baseSize)), 1, 512), st.fontStyle);
  // Uses the same pixel size and scale rule as MakeItems, so an empty line is as tall as one in
  // the base style.
  const float baseScale = baseSize / static_cast<float>(std::clamp(static_cast<int>(Round(baseSize)), 1, 512));
  float top = 0;
  for (size_t k = 0; k < b.lines.size(); ++k) {
    Line& l = b.lines[k];
    for (int i = l.begin; i < l.end; ++i) {
      const Item& it = b.items[i];
      if (it.newline) continue;
      l.ascent = std::max(l.ascent, it.metrics.ascent * it.scale);
      l.height = std::max(l.height, it.metrics.lineHeight * it.scale);
    }
    if (l.height <= 0) {
      l.ascent = base.ascent * baseScale;
      l.height = base.lineHeight * baseScale;
    }
    // The step is the height of the line above times the spacing: with heights of 20 and a spacing
    // of 1.5 the tops are 0, 30 and 60.
    if (k > 0) top += b.lines[k - 1].height * st.lineSpacing;
    l.top = top;
  }

  // Truncate: keep the lines that fit the rect's height (the first one always stays).
  const float maxHeight = rect.height() + 0.5f;
  size_t keep = b.lines.size();
  // Finds the first line that ends below the rect. With lines of 20 and a height of 50, the third
  // ends at 60, so truncation keeps two. Without truncation the lines stay, but fits still turns
  // false.
  for (size_t k = 0; k < b.lines.size(); ++k)
    if (b.lines[k].top + b.lines[k].height > maxHeight) {
      b.fits = false;
      if (st.verticalOverflow == VerticalWrapMode::Truncate) keep = std::max<size_t>(k, 1);
      break;
    }
  b.lines.resize(keep);
  for (const Line& l : b.lines) {
    b.width = std::max(b.width, l.width);
    // Lines are in order from the top, so the last one kept sets the height.
    b.height = l.top + l.height;
  }
  if (!wrap && b.width > rect.width() + 0.5f) b.fits = false;
  return b;
}

// Binary search over whole sizes, relying on larger text being harder to fit. From 10 to 40 with
// 17 the largest that fits, it tries 25, 17, 21, 19 and 18 and returns 17. When no size fits, the
// minimum is used.
float ChooseSize(Font& font, const std::vector<TextRun>& runs, const TextSettings& st, const Rect& rect) {
  if (!st.resizeTextForBestFit) return st.fontSize;
  int lo = std::max(1, static_cast<int>(std::ceil(st.resizeTextMinSize)));
  int hi = std::max(lo, static_cast<int>(std::floor(st.resizeTextMaxSize)));
  int best = lo;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (BuildAt(font, runs, st, static_cast<float>(mid), rect).fits) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return static_cast<float>(best);
}

TextLayoutResult Run(std::string_view text, const TextSettings& st, const Rect& rect, bool rasterise) {
  TextLayoutResult out;
  FontRef font = Font::Find(st.font);
  // Without a font the result stays at its defaults, with no lines or quads.
  if (!font) return out;
  const std::vector<TextRun> runs = ParseRichText(text, st.richText);
  out.fontSizeUsed = ChooseSize(*font, runs, st, rect);
  Built b = BuildAt(*font, runs, st, out.fontSizeUsed, rect);
  out.fits = b.fits;
  out.textWidth = b.width;
  out.textHeight = b.height;

  const int anchor = std::clamp(static_cast<int>(st.alignment), 0, 8);
  // The nine alignments are read as rows of three: value 5 is column 2, row 1, giving fx = 1
  // (right) and fy = 0.5 (middle).
  const float fx = static_cast<float>(anchor % 3) * 0.5f;
  const float fy = static_cast<float>(anchor / 3) * 0.5f;
  // With y pointing up, the block hangs from this edge: a rect of height 100 and text of 40,
  // centred, starts 30 below the top.
  const float blockTop = rect.yMax() - (rect.height() - b.height) * fy;

  std::vector<GlyphAtlas::Request> requests;
  struct Origin {
    float penX;
    int item;
  };
  std::vector<Origin> origins;  // per quad: where the pen was, to place the rasterised box
  for (size_t k = 0; k < b.lines.size(); ++k) {
    const Line& l = b.lines[k];
    TextLine tl;
    tl.firstQuad = static_cast<int32_t>(out.quads.size());
    tl.width = l.width;
    tl.height = l.height;
    const float lineX = Round(rect.xMin() + (rect.width() - l.width) * fx);
    tl.baseline = Round(blockTop - (l.top + l.ascent));
    for (int i = l.begin; i < l.end; ++i) {
      const Item& it = b.items[i];
      // Spaces and newlines get no quad, so a quad's position in the list differs from its
      // charIndex.
      if (it.newline || it.space) continue;
      if (it.glyph.maxX <= it.glyph.minX || it.glyph.maxY <= it.glyph.minY) continue;
      CharQuad q;
      const float x = lineX + b.penX[i];
      const float x0 = x + it.glyph.minX * it.scale, x1 = x + it.glyph.maxX * it.scale;
      const float y0 = tl.baseline + it.glyph.minY * it.scale, y1 = tl.baseline + it.glyph.maxY * it.scale;
      q.corners = {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)};
      // Covers the full 0 to 1 range, with v = 1 at the bottom. Measure returns these, while
      // Layout replaces them with atlas coordinates below.
      q.uvs = {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)};
      q.color = it.color;
      q.tagColor = it.tagColor;
      q.charIndex = it.index;
      q.line = static_cast<int32_t>(k);
      out.quads.push_back(q);
      origins.push_back({x, i});
      // Requests, origins and quads grow together, so one index serves for all three in the second
      // pass.
      if (rasterise) requests.push_back({font.get(), GlyphKey{font->id(), it.px, it.style, it.c}});
    }
    tl.quadCount = static_cast<int32_t>(out.quads.size()) - tl.firstQuad;
    out.lines.push_back(tl);
  }
  if (!rasterise || requests.empty()) return out;

  // Rasterised boxes replace the metric ones; glyphs without pixels are dropped.
  GlyphAtlas::Placement place = GlyphAtlas::Place(requests);
  out.texture = place.texture;
  std::vector<CharQuad> kept;
  kept.reserve(out.quads.size());
  for (TextLine& tl : out.lines) {
    const int32_t first = static_cast<int32_t>(kept.size());
    // Reads the quads by their old numbering; the line's firstQuad and quadCount are rewritten
    // after this loop, once the dropped glyphs are known.
    for (int32_t qi = tl.firstQuad; qi < tl.firstQuad + tl.quadCount; ++qi) {
      const AtlasGlyph& g = place.glyphs[qi];
      if (g.width <= 0 || g.height <= 0) continue;
      CharQuad q = out.quads[qi];
      const float scale = b.items[origins[qi].item].scale;
      // Left and top place the bitmap relative to the pen and the baseline in pixels, so they are
      // scaled like the advances were.
      const float x0 = origins[qi].penX + g.left * scale, x1 = x0 + g.width * scale;
      const float y1 = tl.baseline + g.top * scale, y0 = y1 - g.height * scale;
      q.corners = {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)};
      const float u0 = g.uv.xMin(), u1 = g.uv.xMax(), v0 = g.uv.yMin(), v1 = g.uv.yMax();
      // Corners run bottom-left, top-left, top-right, bottom-right; the smaller v belongs to the
      // top edge.
      q.uvs = {Vector2(u0, v1), Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1)};
      kept.push_back(q);
    }
    tl.firstQuad = first;
    tl.quadCount = static_cast<int32_t>(kept.size()) - first;
  }
  out.quads = std::move(kept);
  return out;
}

}  // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextSettings& settings, const Rect& rect) {
  return Run(text, settings, rect, true);
}

// Goes through the same sizing and line breaking as Layout but places nothing in the atlas, so no
// texture is set.
TextLayoutResult TextLayout::Measure(std::string_view text, const TextSettings& settings, const Rect& rect) {
  return Run(text, settings, rect, false);
}

float TextLayout::PreferredWidth(std::string_view text, const TextSettings& settings) {
  TextSettings s = settings;
  s.resizeTextForBestFit = false;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  // Truncation in a rect without height would keep the first line alone and miss a wider one
  // further down.
  s.verticalOverflow = VerticalWrapMode::Overflow;
  return Measure(text, s, Rect()).textWidth;
}

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
  TextSettings s = settings;
  // Measures at the plain font size, since shrinking to a rect of height 0 would make the answer
  // useless. Horizontal overflow keeps its setting, so lines wrap at width when wrapping is on.
  s.resizeTextForBestFit = false;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  return Measure(text, s, Rect(0, 0, width, 0)).textHeight;
}

void TextLayout::AppendMesh(const std::vector<CharQuad>& quads, const std::shared_ptr<Texture>& texture, Mesh2D& out,
                            Color32 outlineColor, float outlineWidth) {
  if (quads.empty()) return;
  // A null texture leaves the one already on the mesh in place.
  if (texture) out.texture = texture;
  auto add = [&](const CharQuad& q, Vector2 offset, Color32 c) {
    Vertex2D v[4];
    for (int k = 0; k < 4; ++k) v[k] = Vertex2D{q.corners[k] + offset, c, q.uvs[k]};
    out.AddQuad(v[0], v[1], v[2], v[3]);
  };
  if (outlineWidth > 0.0f && outlineColor.a > 0) {
    const float w = outlineWidth;
    // Four diagonal copies form the outline, so an outlined glyph costs five quads.
    const Vector2 offsets[4] = {Vector2(w, w), Vector2(-w, w), Vector2(w, -w), Vector2(-w, -w)};
    for (const Vector2& o : offsets)
      for (const CharQuad& q : quads) {
        Color32 c = outlineColor;
        // The outline fades with its glyph: an outline alpha of 255 over a glyph alpha of 128
        // gives 128.
        c.a = static_cast<uint8_t>(outlineColor.a * q.color.a / 255);
        add(q, o, c);
      }
  }
  // The faces are added after the outlines of the whole text, so in index order a neighbour's
  // outline does not come on top of a letter.
  for (const CharQuad& q : quads) add(q, Vector2(0, 0), q.color);
}

}  // namespace engine
