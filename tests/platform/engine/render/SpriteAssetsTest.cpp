// Sprite assets: the shipped shapes load, shapes rasterise with soft edges where they should, sprite
// files fail loudly with the key at fault, PNG sprites keep their region, and templates name sprites.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/assets/Template.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SpriteAssetsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void SetUp() override { Sprites::SetRoot(NESTWICK_ASSETS_DIR); }
  // Tests here point the root at scratch folders, so it is put back afterwards.
  void TearDown() override { Sprites::SetRoot(NESTWICK_ASSETS_DIR); }

  // A scratch assets folder with the given sprites file.
  fs::path Scratch(const std::string& spritesJson) {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Within one process the path is the same on every call, so a second call wipes the first
    // one's files.
    fs::path dir = fs::temp_directory_path() / ("nw_sprites_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sprites");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before anyone loads it.
    std::ofstream(dir / "sprites" / "test.json") << spritesJson;
    return dir;
  }
  // Builds a description for rasterising directly, without a file or a library lookup. Tests fill
  // in radius, points or sides afterwards where a shape needs them.
  static SpriteDesc Shape(const char* shape, float w, float h) {
    SpriteDesc d;
    d.name = "probe";
    d.shape = shape;
    d.size = Vector2(w, h);
    return d;
  }
};

TEST_F(SpriteAssetsTest, ShippedBasicShapesLoadWithTheirSizes) {
  std::string error;
  ASSERT_TRUE(Sprites::LoadAll(error)) << error;
  struct Case {
    const char* name;
    int w, h;
  } cases[] = {{"white_square", 64, 64}, {"white_circle", 128, 128}, {"rounded_panel", 96, 96},
               {"capsule", 128, 64},     {"triangle", 64, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRef s = Sprites::Find(c.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture->width(), c.w);
    EXPECT_EQ(s->texture->height(), c.h);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, 100.0f);
    // Compares pointers, not contents: a second lookup has to return the same sprite, otherwise
    // renderers using one shape would not share a texture.
    EXPECT_EQ(Sprites::Find(c.name), s);  // built once, shared
  }
  // The panel's border keeps its 24-pixel corners out of the stretched middle.
  SpriteRef panel = Sprites::Find("rounded_panel");
  EXPECT_GE(panel->border.x, 24.0f);
  EXPECT_GE(panel->border.w, 24.0f);
  // An unknown name gives null, so callers have to check the result.
  EXPECT_EQ(Sprites::Find("no_such_sprite"), nullptr);
}

TEST_F(SpriteAssetsTest, ShapesCoverWhatTheyShouldWithSoftEdges) {
  // Opaque means alpha exactly 255, Clear exactly 0, and Soft anything between, as on pixels the
  // edge passes through.
  enum Expect { Opaque, Clear, Soft };
  struct Probe {
    int x, y;  // texture pixels, row 0 at the top
    Expect expect;
  };
  struct Case {
    const char* name;
    SpriteDesc desc;
    std::vector<Probe> probes;
  };
  SpriteDesc rounded = Shape("RoundedRectangle", 64, 64);
  rounded.radius = 16;
  SpriteDesc triangle = Shape("Polygon", 64, 64);
  // Points count upwards from the bottom left, while probes count rows from the top. The tip at
  // (32, 64) is thus in row 0, and the opaque probes at row 62 lie just above the base.
  triangle.points = {Vector2(0, 0), Vector2(64, 0), Vector2(32, 64)};
  // The lower-case spelling is deliberate input: shape names have to match whatever their case.
  SpriteDesc hexagon = Shape("polygon", 64, 64);
  // No points are given, so the number of sides alone must yield a regular polygon.
  hexagon.sides = 6;
  // Soft probes sit on the computed edge. For the 128x64 capsule the end has radius 32 around (32,
  // 32); pixel (9, 9) has its centre at 9.5, 22.5 away on both axes, which is a distance of about
  // 31.8, so the edge crosses it.
  std::vector<Case> cases = {
      {"rectangle fills to its corners", Shape("Rectangle", 16, 8), {{0, 0, Opaque}, {15, 7, Opaque}}},
      {"circle", Shape("Circle", 64, 64), {{32, 32, Opaque}, {0, 0, Clear}, {63, 63, Clear}, {32, 0, Soft}}},
      {"ellipse keeps to its box", Shape("Circle", 64, 32), {{32, 16, Opaque}, {54, 4, Soft}, {2, 2, Clear}, {63, 0, Clear}}},
      {"rounded corners", rounded, {{0, 0, Clear}, {32, 0, Opaque}, {0, 32, Opaque}, {32, 32, Opaque}}},
      {"capsule ends", Shape("Capsule", 128, 64), {{1, 1, Clear}, {64, 1, Opaque}, {9, 9, Soft}, {126, 62, Clear}}},
      {"upright capsule", Shape("Capsule", 32, 96), {{1, 1, Clear}, {4, 4, Soft}, {0, 48, Opaque}, {16, 48, Opaque}}},
      {"triangle", triangle, {{1, 62, Opaque}, {62, 62, Opaque}, {2, 2, Clear}, {61, 2, Clear}, {32, 20, Opaque}}},
      {"regular hexagon", hexagon, {{32, 32, Opaque}, {32, 1, Opaque}, {1, 1, Clear}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto tex = Sprites::Rasterise(c.desc, error);
    ASSERT_NE(tex, nullptr) << error;
    for (const Probe& p : c.probes) {
      uint8_t a = tex->GetPixel(p.x, p.y).a;
      // The alpha is cast to int because a uint8_t would be printed as a character.
      SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y << " alpha " << int(a));
      switch (p.expect) {
        case Opaque: EXPECT_EQ(a, 255); break;
        case Clear: EXPECT_EQ(a, 0); break;
        case Soft: EXPECT_TRUE(a > 0 && a < 255); break;
      }
    }
  }
}

// The outline takes its 4 pixels from inside the shape: pixel 1 from the left or the top is red,
// the centre keeps the fill, and the size stays 32x32. Two separate drawings must then match byte
// for byte.
TEST_F(SpriteAssetsTest, OutlinesSitInsideTheEdgeAndDrawingIsRepeatable) {
  SpriteDesc d = Shape("Rectangle", 32, 32);
  d.fill = Color::white();
  d.outline = Color::red();
  d.outlineWidth = 4;
  std::string error;
  auto a = Sprites::Rasterise(d, error);
  auto b = Sprites::Rasterise(d, error);
  ASSERT_NE(a, nullptr) << error;
  EXPECT_EQ(a->GetPixel(1, 16), Color32(255, 0, 0, 255));
  EXPECT_EQ(a->GetPixel(16, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(a->GetPixel(16, 16), Color32(255, 255, 255, 255));
  EXPECT_EQ(a->pixels(), b->pixels());
}

TEST_F(SpriteAssetsTest, BrokenDescriptionsNameTheKeyAtFault) {
  // The expected text is only a part of the message, so wording around it may change, but the path
  // to the entry and key may not. Entries are named by their key in a map and by index, as in [0],
  // in a list where the name is missing. In the border case 6 + 6 exceeds the width of 10.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"({"a": {"shape": "Circle", "colour": "#fff"}})", "test.json: a: colour: unknown field"},
      {R"({"a": {"shape": "Star"}})", "a: shape: unknown shape 'Star'"},
      {R"({"a": {"shape": "Circle", "image": "a.png"}})", "a: has both"},
      {R"({"a": {}})", "a: needs a \"shape\" or an \"image\""},
      {R"({"a": {"shape": "Circle", "size": [0, 10]}})", "a: size:"},
      {R"({"a": {"shape": "Polygon", "points": [[0, 0], [1, 1]]}})", "a: points:"},
      {R"({"a": {"shape": "Rectangle", "size": [10, 10], "border": [6, 0, 6, 0]}})", "a: border:"},
      {R"({"a": {"shape": "Circle", "pixelsPerUnit": 0}})", "a: pixelsPerUnit:"},
      {R"([{"shape": "Circle"}])", "[0]: name:"},
      {R"({"a": {"shape": "Circle"}, "a2": {"shape": "Circle", "size": "big"}})", "a2: size:"},
      {R"({"a": )", "not valid JSON"},
      {R"({"a": {"image": "missing.png"}})", "a: image: cannot load image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case reuses the same folder path with new contents, so setting the root has to forget
    // what was loaded before even though the path is equal.
    Sprites::SetRoot(Scratch(c.text).string());
    std::string error;
    EXPECT_FALSE(Sprites::LoadAll(error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST_F(SpriteAssetsTest, DuplicateNamesAcrossFilesAreAnError) {
  fs::path dir = Scratch(R"({"dot": {"shape": "Circle"}})");
  // The second file uses the list form and the first the map form, so names have to be compared
  // after both forms are read. Whichever file is read first, the other one clashes.
  std::ofstream(dir / "sprites" / "more.json") << R"([{"name": "dot", "shape": "Rectangle"}])";
  Sprites::SetRoot(dir.string());
  std::string error;
  EXPECT_FALSE(Sprites::LoadAll(error));
  EXPECT_NE(error.find("dot: already described in"), std::string::npos) << error;
}

TEST_F(SpriteAssetsTest, PngSpritesKeepTheirRegionPivotAndBorder) {
  // Three sprites share one image: one without a rect, one cut from the right half, and one whose
  // rect ends at 6 + 4 = 10 in an image 8 pixels wide.
  fs::path dir = Scratch(R"({
    "sheet": {"image": "sheet.png"},
    "cell": {"image": "sheet.png", "rect": [4, 0, 4, 2], "pivot": [0, 1], "pixelsPerUnit": 2, "border": [1, 0, 1, 0]},
    "outside": {"image": "sheet.png", "rect": [6, 0, 4, 2]}
  })");
  // An 8x2 image: left half red, right half blue.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) {
      // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel. The RGBA32
      // format fixes the byte order as red, green, blue, alpha on every platform.
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = x < 4 ? 255 : 0;
      p[1] = 0;
      p[2] = x < 4 ? 0 : 255;
      p[3] = 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, (dir / "sprites" / "sheet.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  // Set after the PNG is written, so that loading finds the image the sprites refer to.
  Sprites::SetRoot(dir.string());

  SpriteRef cell = Sprites::Find("cell");
  ASSERT_NE(cell, nullptr);
  // The coordinates are those of the whole sheet: the texture is not cropped, and the rect alone
  // marks the sprite's part.
  EXPECT_EQ(cell->texture->GetPixel(5, 1), Color32(0, 0, 255, 255));
  EXPECT_EQ(cell->rect, Rect(4, 0, 4, 2));
  // 4x2 pixels at 2 pixels per unit.
  EXPECT_EQ(cell->UnitSize(), Vector2(2, 1));
  // Pivot at the top-left: the sprite hangs right and down from its object.
  EXPECT_EQ(cell->bounds().center(), Vector3(1, -0.5f, 0));
  // Without a rect the sprite covers the whole image. It also loads although "outside" is faulty,
  // so one bad entry does not take its neighbours with it.
  EXPECT_EQ(Sprites::Find("sheet")->rect, Rect(0, 0, 8, 2));
  EXPECT_EQ(Sprites::Find("outside"), nullptr);  // logged, not thrown
  std::string error;
  // Find gives null for the faulty entry, while LoadAll is the call that hands its message to the
  // caller.
  EXPECT_FALSE(Sprites::LoadAll(error));
  EXPECT_NE(error.find("outside: rect: reaches outside the 8x2 image"), std::string::npos) << error;
}

// Not a fixture test, because it has to end one runtime and start another within its body.
TEST(SpriteLibraryTest, RegisteredSpritesShadowFilesAndResetWithTheRuntime) {
  auto mine = std::make_shared<Sprite>();
  mine->texture = std::make_shared<Texture>(2, 2);
  mine->rect = Rect(0, 0, 2, 2);
  {
    Runtime runtime;
    Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    Sprites::Register("white_circle", mine);
    EXPECT_EQ(Sprites::Find("white_circle"), mine);
    // Registering null removes the override, and the sprite from the file becomes visible again.
    Sprites::Register("white_circle", nullptr);
    ASSERT_NE(Sprites::Find("white_circle"), nullptr);
    EXPECT_NE(Sprites::Find("white_circle"), mine);
    Sprites::Register("code_only", mine);
  }
  // The first runtime ended with the block above, so two are never alive together. The sprite
  // itself still exists through "mine"; it is its registration that must be gone.
  Runtime next;  // a new runtime starts clean
  EXPECT_EQ(Sprites::Find("code_only"), nullptr);
}

TEST_F(SpriteAssetsTest, TemplatesNameSpritesAndMaterials) {
  fs::path dir = Scratch(R"({"dot": {"shape": "Circle", "size": [50, 50]}})");
  // Materials are read from a folder beside "sprites" under the same root, so SetRoot serves both.
  fs::create_directories(dir / "materials");
  std::ofstream(dir / "materials" / "m.json")
      << R"({"glow": {"color": "#FF000080", "texture": "dot", "floats": {"_Strength": 2.5}}})";
  Sprites::SetRoot(dir.string());
  ComponentRegistry registry;
  RegisterRenderComponents(registry);
  TemplateSource source;
  source.registry = &registry;
  auto t = Template::Parse(R"({"name": "Ball", "components": [
      {"type": "SpriteRenderer", "sprite": "dot", "material": "glow", "sortingOrder": 3, "drawMode": "Sliced"}]})",
                           "inline", source);
  ASSERT_TRUE(t) << t.error;
  auto* r = t.value->Instantiate()->GetComponent<SpriteRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sprite, Sprites::Find("dot"));
  EXPECT_EQ(r->sortingOrder, 3);
  EXPECT_EQ(r->drawMode, SpriteDrawMode::Sliced);
  ASSERT_NE(r->material, nullptr);
  EXPECT_FLOAT_EQ(r->material->GetFloat("_Strength"), 2.5f);
  // The material names a sprite, not an image file, and ends up sharing that sprite's texture
  // object.
  EXPECT_EQ(r->material->mainTexture, Sprites::Find("dot")->texture);
  std::string error;
  EXPECT_TRUE(Materials::LoadAll(error)) << error;

  // A wrong sprite name is reported while parsing, before anything is instantiated.
  auto missing = Template::Parse(R"({"components": [{"type": "SpriteRenderer", "sprite": "nope"}]})", "inline", source);
  EXPECT_NE(missing.error.find("sprite: no sprite named 'nope'"), std::string::npos) << missing.error;
  std::vector<MaterialRef> parsed;
  // The file name is only a label for messages here; the contents are passed as text and no such
  // file is written.
  EXPECT_FALSE(Materials::ParseFile(R"({"m": {"texture": "nope"}})", "x.json", parsed, error));
  EXPECT_NE(error.find("x.json: m: texture: no sprite named 'nope'"), std::string::npos) << error;
}

}  // namespace

namespace {

// Material files take the same two forms as sprite files, through the same reader.
TEST_F(SpriteAssetsTest, MaterialFilesAreAMapOrAListAndBrokenOnesNameTheEntry) {
  // A null error marks a case that must be accepted. An inner "name" wins over the map key, which
  // is why "glow" is read as "renamed".
  struct Case {
    const char* text;
    std::vector<std::string> names;  // read in this order, or
    const char* error;               // refused with this
  } cases[] = {
      {R"({"glow": {"color": "#FF0000"}, "dim": {"floats": {"_K": 1}}})", {"glow", "dim"}, nullptr},
      {R"([{"name": "glow"}, {"name": "dim", "color": "#000000"}])", {"glow", "dim"}, nullptr},
      {R"({"glow": {"name": "renamed"}})", {"renamed"}, nullptr},
      {R"([{"name": "glow"}, {"color": "#000000"}])", {}, "m.json: [1]: name: a material needs a name"},
      {R"({"glow": {"floats": {"_K": "big"}}})", {}, "m.json: glow: floats._K: expected a number"},
      {R"({"glow": 3})", {}, "m.json: glow: (material): expected an object"},
      {R"(42)", {}, "m.json: expected a map or a list of materials"},
      {R"({"glow": )", {}, "m.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<MaterialRef> out;
    std::string error;
    const bool ok = Materials::ParseFile(c.text, "m.json", out, error);
    if (c.error) {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(ok) << error;
    std::vector<std::string> names;
    // Parsed materials keep the order of the file, so the names are compared as a sequence.
    for (const MaterialRef& m : out) names.push_back(m->name);
    EXPECT_EQ(names, c.names);
  }
}

}  // namespace
