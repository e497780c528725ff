// Text layout: rich-text parsing, line breaking, alignment in the rect, best fit, preferred sizes, and
// labels handing their quads to a mesh hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/render/TextLayout.h"

using namespace engine;

namespace {

// Expected runs are written as strings to keep the table readable; Describe turns parsed runs into
// the same notation.
struct RunCase {
  const char* input;
  bool rich;
  // Each run as "text|flags" where flags hold b, i, s<size>, c<RRGGBBAA>.
  std::vector<std::string> runs;
};

// Flags come in a fixed order whatever the nesting, so an italic tag around a bold one still reads
// "bi". A size of 0 stands for no size tag and is left out. Colours are written with their alpha,
// so #00ff00 shows up as 00FF00FF.
std::string Describe(const TextRun& r) {
  std::string d = EncodeUtf8(r.text) + "|";
  if (r.bold) d += "b";
  if (r.italic) d += "i";
  if (r.size > 0) d += "s" + std::to_string(static_cast<int>(r.size));
  if (r.hasColor) d += "c" + ColorUtility::ToHtmlStringRGBA(Color(r.color));
  return d;
}

TEST(RichTextTest, ParsesTagsAndKeepsWhatItCannotRead) {
  // Closing a nested tag returns to the value outside it: after size 30 closes inside size 20, b
  // is back at 20. A tag left open runs to the end, and closing tags match in either case.
  const std::vector<RunCase> cases = {
      {"plain", true, {"plain|"}},
      {"a<b>b</b>c", true, {"a|", "b|b", "c|"}},
      {"<i><b>x</b></i>", true, {"x|bi"}},
      {"<b>x</B>y", true, {"x|b", "y|"}},
      {"<color=#FF000080>r</color>", true, {"r|cFF000080"}},
      {"<color=#00ff00>g</color>", true, {"g|c00FF00FF"}},
      {"<color=red>r</color>", true, {"r|cFF0000FF"}},
      {"<color=\"blue\">u</color>", true, {"u|c0000FFFF"}},
      {"<size=20>big</size>n", true, {"big|s20", "n|"}},
      {"<size=20><size=30>a</size>b</size>", true, {"a|s30", "b|s20"}},
      {"<b>open to the end", true, {"open to the end|b"}},
      {"<<b>x</b>", true, {"<|", "x|b"}},
      // Unknown, malformed, or closed without being opened: the characters stay.
      {"<u>x</u>", true, {"<u>x</u>|"}},
      {"<color=nope>x</color>", true, {"<color=nope>x</color>|"}},
      {"<size=abc>x", true, {"<size=abc>x|"}},
      {"<size=-3>x", true, {"<size=-3>x|"}},
      {"</b>x", true, {"</b>x|"}},
      {"a < b > c", true, {"a < b > c|"}},
      {"1 <b", true, {"1 <b|"}},
      {"<b>x</b>", false, {"<b>x</b>|"}},
      {"", true, {}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.input);
    std::vector<std::string> got;
    // Empty text gives no runs at all, not one empty run. With rich text off the whole input is
    // one run, tags included.
    for (const TextRun& r : ParseRichText(c.input, c.rich)) got.push_back(Describe(r));
    EXPECT_EQ(got, c.runs);
  }
  EXPECT_EQ(StripRichText("<b>Level</b> <color=#FFCC00>3</color>", true), "Level 3");
}

TEST(RichTextTest, Utf8RoundTripsAndReplacesBrokenBytes) {
  // One character each of one, two, three and four bytes.
  const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
  EXPECT_EQ(DecodeUtf8(s), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(s)), s);
  // The lead byte announces a second one that never comes; it becomes a single replacement
  // character.
  EXPECT_EQ(DecodeUtf8("x\xC3"), (std::u32string{U'x', 0xFFFD}));            // cut short
  // Both bytes of the overlong pair are replaced by one character, and reading picks up again at
  // the y.
  EXPECT_EQ(DecodeUtf8("\xC0\xAFy"), (std::u32string{0xFFFD, U'y'}));       // overlong
  EXPECT_EQ(DecodeUtf8("\xFFz"), (std::u32string{0xFFFD, U'z'}));
}

class TextLayoutTest : public ::testing::Test {
 protected:
  Runtime runtime;
  TextSettings settings;
  void SetUp() override { settings.fontSize = 20; }

  float Width(const std::string& text) { return TextLayout::PreferredWidth(text, settings); }
  // The size is fixed at 20 to match SetUp, so this is the wrong height for a test that has
  // changed the font size.
  float LineHeight() { return static_cast<float>(Font::Find(settings.font)->Metrics(20, FontStyle::Normal).lineHeight); }
  // The box around every drawn quad.
  static Rect Ink(const TextLayoutResult& r) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const CharQuad& q : r.quads)
      for (const Vector2& c : q.corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
      }
    return Rect::MinMaxRect(x0, y0, x1, y1);
  }
  // Counts quads, not characters: spaces draw nothing and an empty line counts 0.
  static std::vector<int> LineLengths(const TextLayoutResult& r) {
    std::vector<int> out;
    for (const TextLine& l : r.lines) out.push_back(l.quadCount);
    return out;
  }
};

TEST_F(TextLayoutTest, FontsFallBackToDejaVuSansWithOneWarning) {
  // The counter is compared as a difference because earlier tests may have logged warnings
  // already.
  const int64_t before = Log::WarningCount();
  FontRef a = Font::Find("NoSuchFont-Regular");
  FontRef b = Font::Find("NoSuchFont-Regular");
  ASSERT_NE(a, nullptr);
  // The repeated lookup must return the same font without warning again.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, Font::Find("DejaVuSans"));
  EXPECT_EQ(Log::WarningCount() - before, 1);
  // Bold comes from the family's own file, not a synthesised style.
  EXPECT_NE(a->FileFor(FontStyle::Bold).find("DejaVuSans-Bold"), std::string::npos);
}

TEST_F(TextLayoutTest, WrapsAtWordsSplitsOverlongWordsAndKeepsBreaks) {
  // Widths are measured rather than written as numbers, so the cases hold for whatever metrics the
  // font has. The extra half unit used with them keeps rounding from breaking a line that just
  // fits.
  const float two = Width("aaa bbb");
  struct Case {
    const char* text;
    float width;
    std::vector<int> lines;  // drawn characters per line
    bool fits;
  };
  // At the width of "aaa bbb" the first line draws 6 characters and ccc wraps. At the width of
  // "abc" the eight letters split as 3, 3, 2, and having to split a word already counts as not
  // fitting.
  const std::vector<Case> cases = {
      {"aaa bbb ccc", two + 0.5f, {6, 3}, true},
      {"aaa bbb ccc", 10000, {9}, true},
      {"aaa bbb     ", Width("aaa bbb") + 0.5f, {6}, true},  // trailing spaces never wrap
      {"a\n\nb", 10000, {1, 0, 1}, true},
      {"abcdefgh", Width("abc") + 0.5f, {3, 3, 2}, false},
      {"xx abcdefgh", Width("abc") + 0.5f, {2, 3, 3, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextSettings s = settings;
    // Vertical overflow keeps every line whatever the height, so a false "fits" can come only from
    // a split word.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult r = TextLayout::Layout(c.text, s, Rect(0, 0, c.width, 100));
    EXPECT_EQ(LineLengths(r), c.lines);
    EXPECT_EQ(r.fits, c.fits);
    EXPECT_LE(r.textWidth, c.width);
  }
  // Overflow keeps one line however narrow the rect.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  // The rect is 10 units wide, yet all nine letters stay on one line.
  EXPECT_EQ(LineLengths(TextLayout::Layout("aaa bbb ccc", settings, Rect(0, 0, 10, 100))), std::vector<int>{9});
}

TEST_F(TextLayoutTest, TruncateDropsLinesThatDoNotFitAndOverflowKeepsThem) {
  // Room for two lines and one unit to spare, so the third line is the one that does not fit.
  const Rect rect(0, 0, 1000, LineHeight() * 2 + 1);
  TextLayoutResult cut = TextLayout::Layout("a\nb\nc", settings, rect);
  EXPECT_EQ(cut.lines.size(), 2u);
  // The result admits that text was dropped; best fit depends on the same flag to reject a size.
  EXPECT_FALSE(cut.fits);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(TextLayout::Layout("a\nb\nc", settings, rect).lines.size(), 3u);
}

TEST_F(TextLayoutTest, AlignsInEveryCornerOfTheRect) {
  const Rect rect(-200, -100, 400, 200);
  const float lh = LineHeight();
  for (int a = 0; a < 9; ++a) {
    SCOPED_TRACE(a);
    // The nine anchors run row by row from the top left, so a % 3 is the column and a / 3 the row:
    // 5 is right-aligned in the middle row.
    settings.alignment = static_cast<TextAnchor>(a);
    TextLayoutResult r = TextLayout::Layout("Hxn", settings, rect);
    const Rect ink = Ink(r);
    switch (a % 3) {
      case 0: EXPECT_NEAR(ink.xMin(), rect.xMin(), 3); break;
      case 1: EXPECT_NEAR(ink.center().x, rect.center().x, 2); break;
      case 2: EXPECT_NEAR(ink.xMax(), rect.xMax(), 3); break;
    }
    switch (a / 3) {
      // The ink stops short of the line's top, which leaves room above the capitals, so a share of
      // the line height is allowed. The y axis points up, making yMax the top edge.
      case 0: EXPECT_NEAR(ink.yMax(), rect.yMax(), lh * 0.35f); break;
      case 1: EXPECT_NEAR(r.lines[0].baseline + r.lines[0].height * 0.5f, rect.center().y, lh * 0.5f); break;
      case 2: EXPECT_NEAR(ink.yMin(), rect.yMin(), lh * 0.35f); break;
    }
    EXPECT_TRUE(rect.Contains(Vector2(ink.xMin(), ink.yMin())) && rect.Contains(Vector2(ink.xMax(), ink.yMax())));
    // Lines start on whole units, so glyphs land on pixels.
    EXPECT_EQ(r.lines[0].baseline, std::floor(r.lines[0].baseline));
  }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  settings.resizeTextForBestFit = true;
  settings.resizeTextMinSize = 8;
  settings.resizeTextMaxSize = 80;
  const std::string text = "Collect all the golden nests";
  const Rect rect(0, 0, 300, 90);
  TextLayoutResult r = TextLayout::Layout(text, settings, rect);
  const float chosen = r.fontSizeUsed;
  EXPECT_TRUE(r.fits);
  EXPECT_GT(chosen, 8);
  EXPECT_LT(chosen, 80);
  TextSettings fixed = settings;
  fixed.resizeTextForBestFit = false;
  // Fitting is not enough to be the largest: one size up must fail in the same rect.
  fixed.fontSize = chosen + 1;
  EXPECT_FALSE(TextLayout::Measure(text, fixed, rect).fits);

  // Bounds: a rect too small for the minimum uses the minimum; a roomy one the maximum.
  EXPECT_EQ(TextLayout::Layout(text, settings, Rect(0, 0, 20, 5)).fontSizeUsed, 8);
  EXPECT_EQ(TextLayout::Layout("ok", settings, Rect(0, 0, 2000, 2000)).fontSizeUsed, 80);
  // A word too long for the width at a size does not count as fitting there.
  TextLayoutResult word = TextLayout::Layout("Magnificent", settings, Rect(0, 0, 150, 1000));
  // The chosen size is laid out again without best fit. A single line shows that the size was not
  // reached by splitting the word.
  fixed.fontSize = word.fontSizeUsed;
  EXPECT_EQ(TextLayout::Layout("Magnificent", fixed, Rect(0, 0, 150, 1000)).lines.size(), 1u);
}

TEST_F(TextLayoutTest, PreferredSizes) {
  EXPECT_FLOAT_EQ(Width("wide line\nab"), Width("wide line"));
  // Size 40 is twice the base size, so the width should about double; 1.5 leaves room for metrics
  // that do not scale exactly.
  EXPECT_GT(Width("<size=40>a</size>"), Width("a") * 1.5f);
  const float one = TextLayout::PreferredHeight("aaa", settings, 1000);
  EXPECT_FLOAT_EQ(one, LineHeight());
  // The width holds one word, so the second wraps and the height is exactly two lines.
  EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("aaa aaa", settings, Width("aaa") + 0.5f), 2 * one);
  // Empty text takes no height, not that of one blank line.
  EXPECT_EQ(TextLayout::PreferredHeight("", settings, 100), 0.0f);
  // Fractional sizes scale the metrics of the nearest whole size.
  settings.fontSize = 20.5f;
  // 20.5 takes the metrics of size 21 and scales them by 20.5 / 21.
  const float at21 = static_cast<float>(Font::Find(settings.font)->Metrics(21, FontStyle::Normal).lineHeight);
  EXPECT_NEAR(TextLayout::PreferredHeight("aaa", settings, 1000), at21 * 20.5f / 21.0f, 1e-3);
}

TEST_F(TextLayoutTest, QuadsSampleOneAtlasPageAndCountDisplayedCharacters) {
  TextLayoutResult r = TextLayout::Layout("<b>a</b> <size=30>b</size>\n<i>c</i>", settings, Rect(0, 0, 500, 200));
  ASSERT_EQ(r.quads.size(), 3u);
  ASSERT_NE(r.texture, nullptr);
  // Indices count the displayed text "a b", newline, "c" with the tags removed. The space is 1 and
  // the line break 3, and neither has a quad, which gives 0, 2 and 4.
  EXPECT_EQ(r.quads[0].charIndex, 0);
  EXPECT_EQ(r.quads[1].charIndex, 2);
  EXPECT_EQ(r.quads[2].charIndex, 4);
  EXPECT_EQ(r.quads[2].line, 1);
  for (const CharQuad& q : r.quads)
    for (const Vector2& uv : q.uvs) {
      EXPECT_GE(uv.x, 0.0f);
      EXPECT_LE(uv.x, 1.0f);
    }
  // The quads' texels carry coverage: the middle of 'a' is inked somewhere in its box.
  const CharQuad& a = r.quads[0];
  int inked = 0;
  const int tw = r.texture->width();
  // Walks the glyph's box one texel at a time. The second corner has the smaller v, so the inner
  // loop runs from there to the first corner's v.
  for (float u = a.uvs[0].x; u < a.uvs[2].x; u += 1.0f / tw)
    for (float v = a.uvs[1].y; v < a.uvs[0].y; v += 1.0f / tw)
      inked += r.texture->GetPixel(static_cast<int>(u * tw), static_cast<int>(v * tw)).a > 128;
  EXPECT_GT(inked, 10);
}

TEST_F(TextLayoutTest, LabelMeshHookRewritesQuadsOnEveryBuild) {
  SceneObject* root = SceneObject::CreateUI("canvas");
  root->AddComponent<Canvas>();
  SceneObject* o = SceneObject::CreateUI("label", root);
  o->rectTransform()->sizeDelta(Vector2(300, 60));
  auto* label = o->AddComponent<Label>();
  label->fontSize = 20;
  label->text("ab c");
  int calls = 0;
  std::vector<int> seen;
  // The hook may move quads freely. The list of seen indices is cleared on each call so that it
  // describes the latest build alone.
  label->meshHook = [&](std::vector<CharQuad>& quads) {
    ++calls;
    seen.clear();
    for (CharQuad& q : quads) {
      seen.push_back(q.charIndex);
      for (Vector2& c : q.corners) c.y += 1000;  // lift everything out of the rect
    }
  };
  Mesh2D mesh;
  label->PopulateMesh(mesh);
  EXPECT_EQ(calls, 1);
  // The space at index 2 has no quad but still takes up an index.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
  ASSERT_EQ(mesh.vertices.size(), 12u);
  // The rect reaches down to -30 around its middle pivot, so every vertex lies above 970 once
  // lifted.
  for (const Vertex2D& v : mesh.vertices) EXPECT_GT(v.position.y, 1000 - 30);
  // The hook saw local-space quads inside the rect (pivot in the middle).
  for (const CharQuad& q : label->layout().quads)
    for (const Vector2& c : q.corners) EXPECT_TRUE(Rect(-150, -30, 300, 60).Contains(c));

  // Rebuilt (and hooked again) on every draw; the outline adds four copies underneath.
  label->outlineWidth = 2;
  label->outlineColor = Color::red();
  mesh.Clear();
  label->PopulateMesh(mesh);
  // One call per build, although the outline repeats the quads.
  EXPECT_EQ(calls, 2);
  // Five layers of three quads with four vertices each. The outline's copies come first in the
  // mesh, so the text's own colour is drawn over them and ends the list.
  ASSERT_EQ(mesh.vertices.size(), 60u);
  EXPECT_EQ(mesh.vertices.front().color, Color32(255, 0, 0, 255));
  EXPECT_EQ(mesh.vertices.back().color, Color32(255, 255, 255, 255));
}

TEST_F(TextLayoutTest, LabelKeepsItsLayoutUntilTextSettingsOrRectChange) {
  SceneObject* root = SceneObject::CreateUI("canvas");
  root->AddComponent<Canvas>();
  SceneObject* o = SceneObject::CreateUI("label", root);
  o->rectTransform()->sizeDelta(Vector2(200, 50));
  auto* label = o->AddComponent<Label>();
  label->text("<color=#00FF00>go</color>on");
  Mesh2D mesh;
  label->PopulateMesh(mesh);
  // The address of the quad storage serves as the layout's identity: if it is unchanged after a
  // rebuild, the layout was kept.
  const CharQuad* first = label->layout().quads.data();
  // A colour fade rebuilds the mesh but keeps the layout; tagged characters keep their hue.
  label->color = Color(1, 0, 0, 0.5f);
  mesh.Clear();
  label->PopulateMesh(mesh);
  EXPECT_EQ(label->layout().quads.data(), first);
  // The tag sets the hue, and the label's alpha of 0.5 still fades it: 255 * 0.5 rounds to 128.
  // Untagged letters take the label's whole colour.
  EXPECT_EQ(mesh.vertices.front().color, Color32(0, 255, 0, 128));
  EXPECT_EQ(mesh.vertices.back().color, Color32(255, 0, 0, 128));
  // A new alignment lays out again.
  const float before = label->layout().lines[0].baseline;
  label->alignment = TextAnchor::LowerLeft;
  // Asking for the layout is enough to refresh it after a change, with no mesh build between. The
  // default alignment sits higher, so the baseline drops.
  EXPECT_LT(label->layout().lines[0].baseline, before);
}

}  // namespace
