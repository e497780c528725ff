// Preview images: the image size per sizing rule, a headless capture of the 2 x 1 sprite through the
// software renderer (transparent corners, the sprite's colour in the middle, byte-stable), timed
// captures placed apart and cleaned up, and the cases that give no picture at all.
#include "data/util/PreviewGenerator.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "data/util/ObjectUtils.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "tests/support/TemplateScene.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using Timing = PreviewGenerator::CaptureTiming;
using Sizing = PreviewGenerator::ImageSizeType;

// Serves both as the sprite root and as the folder templates are loaded from, so the block and its
// sprite come from the same place.
const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/util/fixtures";

// A table of box and settings against the expected pixels. Fit scales by the smaller ratio and
// fill by the larger: a 4 x 1 box in 256 x 256 has ratios 64 and 256, giving 256 x 64 or 1024 x
// 256. The 2048 limit is applied to the finished size and keeps proportions: 100 x 10 units at 32
// make 3200 x 320, and the factor 0.64 gives 2048 x 204.8, rounded up to 205. Width and height
// play no part under pixels per unit, and a zero in the box or in a setting the rule uses gives 0
// x 0.
TEST(PreviewImageSizeTest, FollowsTheSizingRuleAndTheLargestTexture) {
  struct Case {
    const char* what;
    Sizing sizing;
    Vector3 boxSize;
    int ppu, width, height;
    int wantW, wantH;
  };
  const Case cases[] = {
      {"pixels per unit, 2 x 1", Sizing::PixelsPerUnit, {2, 1, 0}, 32, 256, 256, 64, 32},
      {"pixels per unit rounds up", Sizing::PixelsPerUnit, {1.01f, 0.5f, 0}, 32, 256, 256, 33, 16},
      {"fit keeps proportions inside", Sizing::Fit, {4, 1, 0}, 32, 256, 256, 256, 64},
      {"fill covers", Sizing::Fill, {4, 1, 0}, 32, 256, 256, 1024, 256},
      {"stretch takes the size as given", Sizing::Stretch, {4, 1, 0}, 32, 300, 100, 300, 100},
      {"too large shrinks to 2048", Sizing::PixelsPerUnit, {100, 10, 0}, 32, 256, 256, 2048, 205},
      {"fill beyond 2048 shrinks", Sizing::Fill, {10, 1, 0}, 32, 2048, 2048, 2048, 205},
      {"zero height gives nothing", Sizing::PixelsPerUnit, {2, 0, 0}, 32, 256, 256, 0, 0},
      {"zero width gives nothing", Sizing::Fit, {0, 1, 0}, 32, 256, 256, 0, 0},
      {"zero pixels per unit gives nothing", Sizing::PixelsPerUnit, {2, 1, 0}, 0, 256, 256, 0, 0},
      {"zero stretch gives nothing", Sizing::Stretch, {2, 1, 0}, 32, 0, 256, 0, 0},
  };
  for (const Case& c : cases) {
    PreviewGenerator g;
    g.sizingType = c.sizing;
    g.pixelPerUnit = c.ppu;
    g.width = c.width;
    g.height = c.height;
    // The box is centred away from the origin, so a size computed from its position instead of its
    // extent would fail here.
    const engine::Vector2Int size = g.GetImageSize(Bounds(Vector3(5, 5, 0), c.boxSize));
    EXPECT_EQ(size.x, c.wantW) << c.what;
    EXPECT_EQ(size.y, c.wantH) << c.what;
  }
  PreviewGenerator other;
  // A value that matches none of the sizing rules above gives a width of 1, not the 0 of an empty
  // box.
  other.sizingType = static_cast<Sizing>(9);
  EXPECT_EQ(other.GetImageSize(Bounds(Vector3(0, 0, 0), Vector3(2, 1, 0))).x, 1);
}

TEST(PreviewSettingsTest, TimingKeepsTheCounterUnlessGivenAndCopiesKeepCallbacks) {
  PreviewGenerator g;
  // The second call passes no counter, so the 3 from the first has to survive while the timing
  // itself changes.
  g.SetTiming(Timing::NextFrame, 3.0f).SetTiming(Timing::NextSecond);
  EXPECT_EQ(g.captureTiming, Timing::NextSecond);
  EXPECT_EQ(g.timingCounter, 3.0f);
  int calls = 0;
  // The callback is set on g and called through the copy. It holds a reference to the local
  // counter, so a count of 1 shows that the copy took over the same function.
  PreviewGenerator copy = g.OnCaptured([&](std::shared_ptr<engine::Texture>) { ++calls; }).Copy();
  ASSERT_TRUE(copy.onCapturedCallback);
  copy.onCapturedCallback(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(PreviewGenerator::Default().pixelPerUnit, 32);
  EXPECT_EQ(PreviewGenerator::Default().captureTiming, Timing::Instant);
}

// With NESTWICK_PREVIEW_PNG naming a folder, the picture is written there to look at.
void SaveForViewing(engine::Texture& texture, const std::string& name) {
  const char* dir = std::getenv("NESTWICK_PREVIEW_PNG");
  if (!dir) return;
  // The surface borrows the texture's pixels and does not copy them, so the texture has to outlive
  // it. Four bytes per pixel make the row pitch, 256 bytes for a 64 pixel wide picture.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(texture.pixels().data(), texture.width(), texture.height(), 32,
                                                      texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  // A failed assertion leaves just this helper. The calling test is marked as failed but runs on.
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(IMG_SavePNG(s, (std::string(dir) + "/" + name).c_str()), 0);
  SDL_FreeSurface(s);
}

// Takes part in previews: records each call with where its object stands at that moment.
class PreviewWitness : public engine::Behaviour, public IPreviewComponent {
 public:
  // Borrowed from the test. It has to be set before a preview runs, since Note writes through it
  // without a check.
  std::vector<std::string>* log = nullptr;
  void OnPreviewCapturing(PreviewGenerator&) override { Note("capturing"); }
  void OnPreviewCaptured(PreviewGenerator&) override { Note("captured"); }

 private:
  void Note(const std::string& what) {
    const Vector3 p = transform()->position();
    // The cast drops the fraction so that the text can be compared exactly, as "9999,9999".
    log->push_back(what + " at " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  }
};

// Shared ground for the capture tests. A renderer is not part of the setup: a test calls
// UseRenderer when it wants pictures, which leaves room for the case without one.
class PreviewTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  std::unique_ptr<engine::SdlRenderer> renderer;

  void SetUp() override {
    app::Components();
    // The sprite root is shared state that outlives the test, so TearDown has to point it back at
    // the real assets.
    engine::Sprites::SetRoot(kFixtures);
  }
  void TearDown() override { engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR); }

  void UseRenderer() {
    // The renderer's own size is unrelated to the expected pictures: a 64 x 32 preview comes from
    // the object's box, not from 108 x 192.
    renderer = engine::SdlRenderer::CreateOffscreen(108, 192);
    ASSERT_NE(renderer, nullptr);
    renderer->UseForTargets();
  }
  // Gives null when the template can't be loaded, so callers assert on the result before they use
  // it. The default place (1, 2, 0) is neither the origin nor the preview place, which makes a
  // missing move back visible.
  engine::SceneObject* Block(Vector3 at = Vector3(1, 2, 0)) {
    auto t = Load(kFixtures, "preview_block");
    if (!t) return nullptr;
    engine::SceneObject* block = t->Instantiate();
    block->transform()->position(at);
    return block;
  }
  // Looks at the scene's roots and not at their children, which is enough to find leftover
  // cameras, hosts and clones standing at the top level.
  static int CountNamed(const std::string& name) {
    int n = 0;
    for (auto& r : engine::Runtime::Current().ActiveScene().roots)
      if (r->name() == name) ++n;
    return n;
  }
};

TEST_F(PreviewTest, HeadlessPreviewOfTheSpriteIsTransparentAroundItsColour) {
  UseRenderer();
  engine::SceneObject* block = Block();
  ASSERT_NE(block, nullptr);
  std::vector<engine::SceneObject*> seen;
  // The pre-capture callback goes on a copy, so what Default() hands out to others stays without
  // it.
  PreviewGenerator g = PreviewGenerator::Default().Copy();
  g.OnPreCaptured([&](engine::SceneObject* o) { seen.push_back(o); });
  // The default timing is instant, so the texture is the return value and no frame has to run.
  // With false the block itself is moved to the preview place and photographed, not a clone of it.
  std::shared_ptr<engine::Texture> texture = g.CreatePreview(block, false);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 32);
  EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
  EXPECT_EQ(seen, std::vector<engine::SceneObject*>{block});
  SaveForViewing(*texture, "preview_block.png");
  // The frame is the sprite's box; its rounded corners leave the frame's corners clear.
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 31}, {63, 31}})
    EXPECT_EQ(texture->GetPixel(x, y).a, 0) << x << "," << y;
  EXPECT_EQ(texture->GetPixel(32, 0).a, 255);  // the top edge's middle is the sprite's
  // Column 32 and row 16 are the middle of the 64 x 32 picture. The colour is compared exactly, so
  // blending with the background or a colour conversion on the way would fail here.
  const engine::Color32 centre = texture->GetPixel(32, 16);
  EXPECT_EQ(centre.r, 0x30);
  EXPECT_EQ(centre.g, 0x80);
  EXPECT_EQ(centre.b, 0xF0);
  EXPECT_EQ(centre.a, 255);
  EXPECT_EQ(block->transform()->position(), Vector3(1, 2, 0));  // back where it was
  EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0);
  EXPECT_EQ(CountNamed("Preview generator camera"), 0);
  EXPECT_EQ(CountNamed("Preview dummy"), 0);

  // The same picture again, byte for byte.
  std::shared_ptr<engine::Texture> again = g.CreatePreview(block, false);
  ASSERT_NE(again, nullptr);
  // Comparing whole buffers also catches leftovers of the first capture, such as a target that was
  // not cleared or a block that came back to a slightly different place.
  EXPECT_EQ(again->pixels(), texture->pixels());
}

TEST_F(PreviewTest, AFrameWiderThanTheSpriteKeepsTransparentCornersOrASolidBackground) {
  UseRenderer();
  engine::SceneObject* block = Block();
  ASSERT_NE(block, nullptr);
  // A second block up and to the right widens the box and leaves clear areas beside both.
  engine::SceneObject* second = Block(Vector3(1, 2, 0));
  second->SetParent(block, true);
  // The offset is local to the first block. Two 2 x 1 boxes that are (3, 1) apart span 2 + 3 = 5
  // by 1 + 1 = 2 units, and at 32 pixels per unit that is 160 x 64.
  second->transform()->localPosition(Vector3(3, 1, 0));
  PreviewGenerator g;
  std::shared_ptr<engine::Texture> texture = g.CreatePreview(block, false);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 160);  // 5 x 2 units
  EXPECT_EQ(texture->height(), 64);
  EXPECT_EQ(texture->GetPixel(0, 0).a, 0);      // top left: above the first block
  EXPECT_EQ(texture->GetPixel(159, 63).a, 0);   // bottom right: below the second block
  // Rows count from the top. The first block fills columns 0 to 63 and rows 32 to 63, so (32, 48)
  // is its middle; the second fills columns 96 to 159 and rows 0 to 31.
  EXPECT_EQ(texture->GetPixel(32, 48).a, 255);  // inside the first block
  EXPECT_EQ(texture->GetPixel(32, 48).b, 0xF0);
  SaveForViewing(*texture, "preview_two_blocks.png");

  g.transparentBackground = false;
  std::shared_ptr<engine::Texture> solid = g.CreatePreview(block, false);
  ASSERT_NE(solid, nullptr);
  const engine::Color32 corner = solid->GetPixel(0, 0);
  EXPECT_EQ(corner.a, 255);
  // The expected grey goes through the engine's own conversion, because 0.3 x 255 is 76.5 and the
  // test should not depend on which way that rounds.
  EXPECT_EQ(corner.r, engine::Color32(engine::Color(0.3f, 0.3f, 0.3f, 1)).r);
}

TEST_F(PreviewTest, WithoutARendererOrARealBoxThereIsNoPicture) {
  engine::SceneObject* block = Block();
  ASSERT_NE(block, nullptr);
  int nulls = 0;
  PreviewGenerator g;
  // Counts the calls that bring no texture. A failed preview still has to call back once, so the
  // count rises by one with each attempt below.
  g.OnCaptured([&](std::shared_ptr<engine::Texture> t) { nulls += t ? 0 : 1; });
  EXPECT_EQ(g.CreatePreview(block, false), nullptr);  // no renderer for targets at all
  EXPECT_EQ(nulls, 1);
  EXPECT_EQ(block->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0);

  UseRenderer();
  EXPECT_EQ(g.CreatePreview(nullptr, false), nullptr);
  EXPECT_EQ(nulls, 2);
  // From here on a renderer for targets exists, so the missing picture comes from the object:
  // first nothing in it is drawn, then its box has no height. Both the moved original and the
  // clone are tried on the flat box, which takes the count from 3 to 5.
  block->GetComponent<engine::Renderer>()->enabled(false);
  EXPECT_EQ(g.CreatePreview(block, true), nullptr);  // no switched-on renderer
  EXPECT_EQ(nulls, 3);
  block->GetComponent<engine::Renderer>()->enabled(true);
  block->transform()->localScale(Vector3(1, 0, 1));  // a box of zero height
  EXPECT_EQ(g.CreatePreview(block, false), nullptr);
  EXPECT_EQ(g.CreatePreview(block, true), nullptr);
  EXPECT_EQ(nulls, 5);
  EXPECT_EQ(block->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(CountNamed("Block"), 1);  // the copy went away again
  EXPECT_EQ(CountNamed("Preview generator camera"), 0);
  EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0);
}

TEST_F(PreviewTest, TwoNextFramePreviewsAreOffsetAndTheCounterReturnsToZero) {
  UseRenderer();
  engine::SceneObject* first = Block(Vector3(1, 2, 0));
  engine::SceneObject* second = Block(Vector3(-4, 0, 0));
  ASSERT_TRUE(first && second);
  std::vector<std::shared_ptr<engine::Texture>> got;
  PreviewGenerator g;
  // The counter is a number of frames here. With 2, one frame is not yet enough, as the empty list
  // after Frames(1) shows.
  g.SetTiming(Timing::NextFrame, 2.0f).OnCaptured([&](std::shared_ptr<engine::Texture> t) { got.push_back(t); });
  // A timed capture can't return its picture, so the result is null even on success and the
  // texture arrives through the callback.
  EXPECT_EQ(g.CreatePreview(first, false), nullptr);
  EXPECT_EQ(g.CreatePreview(second, false), nullptr);
  EXPECT_EQ(first->transform()->position(), g.previewPosition);
  // One capture was already queued, so the second object is moved 100 units further on both axes.
  // At the same place each block would appear in the other's picture.
  EXPECT_EQ(second->transform()->position(), g.previewPosition + Vector3(100, 100, 0));
  EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 2);
  Frames(1);
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }, 10));
  for (const auto& t : got) {
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->GetPixel(32, 16).b, 0xF0);
  }
  // Equal pictures from two different places show that neither frame caught the other block and
  // that the offset leaves no trace in the pixels.
  EXPECT_EQ(got[0]->pixels(), got[1]->pixels());
  EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0);
  EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(second->transform()->position(), Vector3(-4, 0, 0));
  Frames(1);
  EXPECT_EQ(CountNamed("Preview dummy"), 0);
  EXPECT_EQ(CountNamed("Preview generator camera"), 0);
}

TEST_F(PreviewTest, EveryTimingCapturesOnceAndACloneLeavesTheObjectAlone) {
  UseRenderer();
  engine::SceneObject* block = Block();
  ASSERT_NE(block, nullptr);
  const std::pair<Timing, float> timings[] = {{Timing::EndOfFrame, 1.0f},
                                              {Timing::NextFrame, 0.0f},
                                              {Timing::NextSecond, 0.1f},
                                              {Timing::NextSecondRealtime, 0.1f}};
  for (auto [timing, counter] : timings) {
    int captured = 0;
    PreviewGenerator g;
    // A texture adds 1 and a null adds 100, so the final check for exactly 1 tells a second
    // capture and a failed one apart from a good one.
    g.SetTiming(timing, counter).OnCaptured([&](std::shared_ptr<engine::Texture> t) { captured += t ? 1 : 100; });
    g.CreatePreview(block, true);
    // Checked while the capture is still waiting: the clone goes to the preview place and the
    // original never leaves its own.
    EXPECT_EQ(block->transform()->position(), Vector3(1, 2, 0));
    ASSERT_TRUE(StepUntil([&] { return captured > 0; }, 30)) << static_cast<int>(timing);
    // The extra frames give a wrongly repeated callback time to show up before the count is
    // compared.
    Frames(2);
    EXPECT_EQ(captured, 1) << static_cast<int>(timing);
    EXPECT_EQ(CountNamed("Block"), 1) << static_cast<int>(timing);
    EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0);
  }
}

TEST_F(PreviewTest, AHostDestroyedEarlyStillCleansUpAndCallsBackWithNothing) {
  UseRenderer();
  engine::SceneObject* block = Block();
  ASSERT_NE(block, nullptr);
  int calls = 0;
  // Starts out as a real texture, so that null at the end can only have come from the callback.
  std::shared_ptr<engine::Texture> last = std::make_shared<engine::Texture>();
  PreviewGenerator g;
  g.SetTiming(Timing::NextSecond, 5.0f).OnCaptured([&](std::shared_ptr<engine::Texture> t) {
    ++calls;
    last = t;
  });
  g.CreatePreview(block, false);
  // The waiting capture is run by a component on a root object named "Preview dummy". Destroying
  // that object stops the wait long before its 5 seconds are over, and the generator still has to
  // restore the block, lower the counter and report.
  DummyBehaviour* host = nullptr;
  for (auto& r : runtime.ActiveScene().roots)
    if (r->name() == "Preview dummy") host = r->GetComponent<DummyBehaviour>();
  ASSERT_NE(host, nullptr);
  engine::Destroy(host->gameObject());
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 5));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(block->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0);
  EXPECT_EQ(CountNamed("Preview generator camera"), 0);
  Frames(400);  // the wait would have ended by now: nothing more arrives
  EXPECT_EQ(calls, 1);
}

TEST_F(PreviewTest, ACallbackMayStartTheNextPreview) {
  UseRenderer();
  engine::SceneObject* block = Block();
  ASSERT_NE(block, nullptr);
  std::vector<int> widths;
  PreviewGenerator g;
  g.SetTiming(Timing::NextFrame, 1.0f);
  g.OnCaptured([&](std::shared_ptr<engine::Texture> t) {
    widths.push_back(t ? t->width() : 0);
    // Starts a new preview from inside the callback, while the first one is just finishing. The
    // size check ends the chain: without it each capture would start another.
    if (widths.size() == 1) g.CreatePreview(block, false);
  });
  g.CreatePreview(block, false);
  ASSERT_TRUE(StepUntil([&] { return widths.size() == 2; }, 10));
  EXPECT_EQ(widths, (std::vector<int>{64, 64}));
  EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0);
  // Tells whether the second preview began from the block's own place. One that began at the
  // preview place would have returned the block there.
  EXPECT_EQ(block->transform()->position(), Vector3(1, 2, 0));
}

TEST_F(PreviewTest, PreviewComponentsAreToldBeforeAndAfterTheRenderAtThePreviewPlace) {
  UseRenderer();
  engine::SceneObject* block = Block();
  ASSERT_NE(block, nullptr);
  std::vector<std::string> log;
  engine::SceneObject* child = engine::SceneObject::Create("witness", block);
  // At local zero the witness stands exactly where the block stands, so its log entries give the
  // block's own position during the capture.
  child->transform()->localPosition(Vector3(0, 0, 0));
  child->AddComponent<PreviewWitness>()->log = &log;
  engine::SceneObject* hidden = engine::SceneObject::Create("hidden", block);
  hidden->AddComponent<PreviewWitness>()->log = &log;
  hidden->SetActive(false);  // inactive descendants are left out
  PreviewGenerator g;
  g.OnPreCaptured([&](engine::SceneObject*) { log.push_back("pre"); });
  g.OnCaptured([&](std::shared_ptr<engine::Texture> t) { log.push_back(t ? "texture" : "nothing"); });
  ASSERT_NE(g.CreatePreview(block, false), nullptr);
  // The order is fixed: the generator's callback, the components before the render, the components
  // after it, then the result. The block is still at the preview place when the components hear of
  // the finished capture.
  EXPECT_EQ(log, (std::vector<std::string>{"pre", "capturing at 9999,9999", "captured at 9999,9999", "texture"}));
}

TEST_F(PreviewTest, ARuntimeEndingWithACapturePendingLeavesNothingBehind) {
  UseRenderer();
  {
    engine::SceneObject* block = Block();
    ASSERT_NE(block, nullptr);
    PreviewGenerator g;
    // The generator goes out of scope with the capture pending, so the wait has to work without
    // it. Thirty seconds of real time keep it from ending during the test.
    g.SetTiming(Timing::NextSecondRealtime, 30.0f).CreatePreview(block, true);
    Frames(2);
    EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 1);
  }
  // The fixture's runtime ends here with the capture still waiting; the next one starts at zero.
}

// The counter is static and outlives a runtime. In declaration order this runs right after the
// test that left one capture waiting, and would see 1 if the end of that runtime had not cleared
// it.
TEST_F(PreviewTest, TheCounterStartsAtZeroInEveryRuntime) { EXPECT_EQ(PreviewGenerator::LatePreviewQueued, 0); }

}  // namespace
