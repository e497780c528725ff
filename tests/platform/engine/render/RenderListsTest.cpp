// What the renderer draws from and how: renderers keep their own material parameters over a shared
// material, the draw lists follow enabling, deactivation and destruction, and joining meshes into
// one geometry call (and drawing opaque textures without blending) leaves every pixel as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/RenderLists.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/Label.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Materials resolve under the same root as sprites, so pointing the root at this folder is also
// what makes "rope_line" findable.
const fs::path kRopes = fs::path(NESTWICK_TEST_DIR) / "render" / "fixtures" / "ropes";

// The template is parsed and instantiated before returning because the source only points at the
// local registry. The checks are EXPECT since ASSERT cannot be used in a function that returns a
// value; a parse failure gives null, which the caller must check.
SceneObject* InstantiateFile(const fs::path& file) {
  ComponentRegistry registry;
  RegisterRenderComponents(registry);
  TemplateSource source;
  source.registry = &registry;
  std::string text;
  EXPECT_TRUE(ReadTextFile(file, text)) << file;
  auto t = Template::Parse(text, file.string(), source);
  EXPECT_TRUE(t) << t.error;
  return t ? t.value->Instantiate() : nullptr;
}

// The asset root is set through a static call and not through the fixture's runtime, so TearDown
// points it back at the shipped assets instead of leaving the ropes folder in place.
class MaterialBlockTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void SetUp() override { Sprites::SetRoot(kRopes.string()); }
  void TearDown() override { Sprites::SetRoot(NESTWICK_ASSETS_DIR); }
};

TEST_F(MaterialBlockTest, EachRopeKeepsItsOwnLengthOverTheSharedMaterial) {
  SceneObject* ropes = InstantiateFile(kRopes / "two_ropes.json");
  ASSERT_NE(ropes, nullptr);
  auto* shortRope = ropes->Find("Short")->GetComponent<LineRenderer>();
  auto* longRope = ropes->Find("Long")->GetComponent<LineRenderer>();
  ASSERT_NE(shortRope, nullptr);
  ASSERT_NE(longRope, nullptr);
  const MaterialRef shared = Materials::Find("rope_line");
  ASSERT_NE(shared, nullptr);
  // Both ropes must hold the very same material object. With two equal copies, the later checks on
  // separate lengths would pass without proving anything.
  ASSERT_EQ(shortRope->material, shared);
  ASSERT_EQ(longRope->material, shared);

  // One block reused for every rope, as the game passes lengths: set, hand over, set again.
  MaterialPropertyBlock block;
  block.SetFloat("_RopeLength", 2.0f);
  shortRope->SetPropertyBlock(block);
  // The short rope already holds this block when it changes to 7, yet is still expected to read 2.
  // The renderer therefore has to keep its own copy of the values, not a reference to the caller's
  // block.
  block.SetFloat("_RopeLength", 7.0f);
  longRope->SetPropertyBlock(block);

  EXPECT_FLOAT_EQ(shortRope->GetMaterialFloat("_RopeLength"), 2.0f);
  EXPECT_FLOAT_EQ(longRope->GetMaterialFloat("_RopeLength"), 7.0f);
  // The fixture's material carries 1.0. Reading it through the held reference and again through a
  // fresh lookup shows that neither the object nor what the library hands out was written to.
  EXPECT_FLOAT_EQ(shared->GetFloat("_RopeLength"), 1.0f) << "the shared material must not change";
  EXPECT_FLOAT_EQ(Materials::Find("rope_line")->GetFloat("_RopeLength"), 1.0f);

  // A rope without a block reads the material; an empty block clears a rope's own values.
  auto* third = SceneObject::Create("Third")->AddComponent<LineRenderer>();
  third->material = shared;
  EXPECT_FALSE(third->HasPropertyBlock());
  EXPECT_FLOAT_EQ(third->GetMaterialFloat("_RopeLength"), 1.0f);
  // The lookup goes from block to material to the caller's default: this name is in neither of the
  // first two, so -3 comes back.
  EXPECT_FLOAT_EQ(third->GetMaterialFloat("_Missing", -3.0f), -3.0f);
  MaterialPropertyBlock read;
  longRope->GetPropertyBlock(read);
  EXPECT_FLOAT_EQ(read.GetFloat("_RopeLength"), 7.0f);
  // Setting a block replaces the old one instead of merging into it. The 7 disappears and the
  // material's 1 shows through again, while the other rope keeps its 2.
  longRope->SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FLOAT_EQ(longRope->GetMaterialFloat("_RopeLength"), 1.0f);
  EXPECT_FLOAT_EQ(shortRope->GetMaterialFloat("_RopeLength"), 2.0f);
  // Without a material, only the renderer's own values count.
  auto* bare = SceneObject::Create("Bare")->AddComponent<LineRenderer>();
  EXPECT_FLOAT_EQ(bare->GetMaterialFloat("_RopeLength", 5.0f), 5.0f);
  // The block still holds 7 from its last SetFloat, so the same query that just fell back to 5 now
  // returns 7.
  bare->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(bare->GetMaterialFloat("_RopeLength", 5.0f), 7.0f);
}

// A renderer that turns another renderer off or on from its own lifecycle hooks.
class Toggler : public Behaviour {
 public:
  Ref<Renderer> target;
  // Off by default, so the hook does nothing until a test has set both the target and this flag.
  bool disableOnEnable = false;
  void OnEnable() override {
    // OnEnable runs while the object's activation is still under way, so the target is switched
    // off in the middle of the pass that brought it to life.
    if (disableOnEnable && target) target->enabled(false);
  }
};

class RenderListsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void SetUp() override { Sprites::SetRoot(NESTWICK_ASSETS_DIR); }
  // With the default order of 0, sprites tie and their place is settled by the list's own
  // tie-break, which is what several tests look at.
  SpriteRenderer* Sprite(const char* name, int order = 0, SceneObject* parent = nullptr) {
    auto* r = SceneObject::Create(name, parent)->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::Find("white_square");
    r->sortingOrder = order;
    return r;
  }
  // Names are copied out, in draw order, so a failed comparison prints something readable and the
  // expected lists can outlive the renderers they name.
  static std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    for (Renderer* r : RenderLists::Renderers()) out.push_back(r->gameObject()->name());
    return out;
  }
};

TEST_F(RenderListsTest, RenderersLeaveAndRejoinAsTheyStopAndGoLive) {
  SceneObject* group = SceneObject::Create("group");
  SpriteRenderer* a = Sprite("a", 0, group);
  SpriteRenderer* b = Sprite("b", 0);
  SpriteRenderer* c = Sprite("c", 0, group);
  using V = std::vector<std::string>;
  // At equal orders the list follows creation, not the hierarchy: walking the scene would visit
  // the group with a and c first and give a, c, b.
  EXPECT_EQ(Drawn(), (V{"a", "b", "c"}));

  // The steps build on each other, each starting from the state the previous one left, so they
  // cannot be reordered or removed without working out the expected lists again.
  struct Step {
    const char* what;
    std::function<void()> act;
    V expected;
  };
  const Step steps[] = {
      {"disable a", [&] { a->enabled(false); }, {"b", "c"}},
      {"enable a again: back in its place", [&] { a->enabled(true); }, {"a", "b", "c"}},
      {"deactivate the group", [&] { group->SetActive(false); }, {"b"}},
      {"activate the group", [&] { group->SetActive(true); }, {"a", "b", "c"}},
      {"raise a's order", [&] { a->sortingOrder = 2; }, {"b", "c", "a"}},
      {"a sorting layer behind the default", [&] {
         // Names are listed from back to front. Moving c to "Back" puts it ahead of b, although
         // both have order 0 and b was made first; a stays last with its order of 2.
         SortingLayers::SetNames({"Back", "Default"});
         c->sortingLayerName = "Back";
       }, {"c", "b", "a"}},
      {"destroy b", [&] { runtime.DestroyImmediate(b->gameObject()); }, {"c", "a"}},
      {"destroy only the component of c", [&] { runtime.DestroyImmediate(c); }, {"a"}},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(Drawn(), s.expected) << s.what;
  }
  EXPECT_FALSE(RenderLists::Contains(static_cast<const Renderer*>(c)));
  // Layer names are static state that would carry over into later tests. The checks above are
  // EXPECT, which do not leave the function, so this line is reached even when a step fails.
  SortingLayers::Reset();
  // Destroying the group frees a: nothing stale remains for the next frame.
  runtime.DestroyImmediate(group);
  // Both ways of leaving have been used by now: b went with its object, c as a lone component, and
  // a goes here because its parent is destroyed.
  EXPECT_TRUE(RenderLists::Renderers().empty());
}

TEST_F(RenderListsTest, AnUnchangedSceneIsNotSortedAgain) {
  // Orders run from 20 down to 1, the reverse of creation, so the first read has real sorting to
  // do.
  for (int i = 0; i < 20; ++i) Sprite("s", 20 - i);
  RenderLists::Renderers();
  // The count is taken after a first read has settled the pending sort; taken earlier, it would
  // blame that sort on the unchanged reads below.
  const uint64_t sorts = RenderLists::SortCount();
  RenderLists::Renderers();
  RenderLists::Renderers();
  EXPECT_EQ(RenderLists::SortCount(), sorts);
  Sprite("late", 100);
  RenderLists::Renderers();
  // One added renderer costs exactly one more sort, made when the list is next read.
  EXPECT_EQ(RenderLists::SortCount(), sorts + 1);
}

TEST_F(RenderListsTest, ALifecycleHookThatTurnsARendererOffWinsOverItsJoining) {
  // The renderer comes first on the object: when the object activates it goes live and joins, then
  // the toggler's OnEnable turns it off again from inside the same activation.
  SceneObject* o = SceneObject::Create("o");
  // Deactivating first keeps both components from going live as they are added, which leaves time
  // to set the toggler's target and flag before its OnEnable runs.
  o->SetActive(false);
  SpriteRenderer* r = o->AddComponent<SpriteRenderer>();
  auto* toggler = o->AddComponent<Toggler>();
  toggler->target = r;
  toggler->disableOnEnable = true;
  o->SetActive(true);
  EXPECT_FALSE(r->isActiveAndEnabled());
  // The list must agree with the renderer's final state. A join that was queued or finished after
  // the hook would leave a disabled renderer in the list.
  EXPECT_FALSE(RenderLists::Contains(static_cast<const Renderer*>(r)));
  toggler->disableOnEnable = false;
  // Being turned off in mid-activation must not shut the renderer out for good: enabling it later
  // has to join it as usual.
  r->enabled(true);
  EXPECT_TRUE(RenderLists::Contains(static_cast<const Renderer*>(r)));
}

TEST_F(RenderListsTest, CanvasesJoinWhileLiveAndLeaveWhenDestroyed) {
  SceneObject* root = SceneObject::CreateUI("Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  // The object is active when the component is added, so the canvas joins at once, without waiting
  // for a frame.
  EXPECT_TRUE(RenderLists::Contains(static_cast<const Canvas*>(canvas)));
  root->SetActive(false);
  EXPECT_FALSE(RenderLists::Contains(static_cast<const Canvas*>(canvas)));
  root->SetActive(true);
  EXPECT_TRUE(RenderLists::Contains(static_cast<const Canvas*>(canvas)));
  runtime.DestroyImmediate(root);
  EXPECT_TRUE(RenderLists::Canvases().empty());
}

TEST_F(RenderListsTest, CamerasComeFromTheListsInDepthThenSceneOrder) {
  SceneObject* holder = SceneObject::Create("holder");
  auto makeCamera = [](const char* name, float depth, bool tagged, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    if (tagged) o->tag("MainCamera");
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    return c;
  };
  // Made in one order, placed in another: scene order decides between equals.
  Camera* late = makeCamera("late", 0, true, holder);
  Camera* early = makeCamera("early", 0, true, nullptr);
  early->gameObject()->SetParent(holder);
  // The holder's children now read early, late, although late was made first. Cameras of equal
  // depth follow this scene order, unlike renderers, which follow creation.
  early->gameObject()->SetAsFirstSibling();
  Camera* front = makeCamera("front", 5, false, nullptr);
  EXPECT_EQ(Camera::main(), early);
  // Depths are 0, 0 and 5. The list holds tagged and untagged cameras alike, whereas main picks
  // the first tagged one.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, late, front}));
  early->enabled(false);
  EXPECT_EQ(Camera::main(), late);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{late, front}));
  runtime.DestroyImmediate(holder);
  // The front camera is still live but has no MainCamera tag, so it does not step in as main.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front}));
}

// A small scene with what the batching must keep apart: sprites of two textures interleaved, half
// transparent tints, an opaque picture, a sorting order change, and an overlay canvas with images,
// a clipping mask and a label.
class BatchedPixelsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  // Declared after the runtime, so it is destroyed before it.
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(120, 200);
  void SetUp() override {
    ASSERT_NE(renderer, nullptr);
    Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->tag("MainCamera");
    // Ten units over 200 pixels make 20 pixels per unit, so the 120-pixel width shows six units, x
    // from -3 to 3.
    cam->AddComponent<Camera>()->orthographicSize = 5;
  }
  // Each call draws the scene again under the given settings. Nothing in the scene may change
  // between two calls, or their pixels would differ for reasons other than the settings.
  Texture Frame(DrawSettings settings) {
    renderer->drawSettings(settings);
    renderer->Render();
    Texture t;
    EXPECT_TRUE(renderer->ReadPixels(t));
    return t;
  }
};

TEST_F(BatchedPixelsTest, JoinedCallsDrawTheSamePixelsAsOneCallPerMesh) {
  // Built in code with alpha 255 throughout, so it can take the path without blending. Its colour
  // changes from pixel to pixel, which would show a shifted or wrongly sampled quad.
  auto picture = std::make_shared<Sprite>();
  picture->texture = std::make_shared<Texture>(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      picture->texture->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 90, 255));
  picture->rect = Rect(0, 0, 16, 16);
  picture->pixelsPerUnit = 8;
  const char* shapes[] = {"white_circle", "white_circle", "white_square", "white_circle", "capsule"};
  for (int i = 0; i < 30; ++i) {
    auto* r = SceneObject::Create("s")->AddComponent<SpriteRenderer>();
    r->sprite = i % 6 == 5 ? SpriteRef(picture) : Sprites::Find(shapes[i % 5]);
    // Sprites climb a diagonal from (-2, -4) to about (2.35, 3.83) in steps smaller than their
    // size. Neighbours overlap, so a changed draw order would change pixels.
    r->transform()->position(Vector3(-2.0f + 0.15f * i, -4.0f + 0.27f * i, 0));
    r->transform()->localScale(Vector3(0.6f + 0.05f * (i % 4), 0.6f, 1));
    r->color = Color(1.0f - 0.03f * i, 0.4f, 0.02f * i, i % 3 == 0 ? 0.5f : 1.0f);
    // Every fourth sprite, eight of the 30, is drawn after the other 22, so the runs that can be
    // joined depend on sorted order and not on creation order.
    r->sortingOrder = i % 4 == 0 ? 1 : 0;
  }
  SceneObject* root = SceneObject::CreateUI("Canvas");
  root->AddComponent<Canvas>();
  SceneObject* panel = SceneObject::CreateUI("panel", root);
  panel->rectTransform()->sizeDelta(Vector2(80, 60));
  auto* panelImage = panel->AddComponent<Image>();
  panelImage->sprite = Sprites::Find("rounded_panel");
  panelImage->color = Color(0.2f, 0.6f, 0.3f, 1.0f);
  panel->AddComponent<Mask>();
  for (int i = 0; i < 4; ++i) {
    SceneObject* o = SceneObject::CreateUI("dot", panel);
    o->rectTransform()->sizeDelta(Vector2(30, 30));
    // Four 30-unit dots at steps of 25 span 105 units, more than the panel's 80, so the mask has
    // something to cut wherever the row sits.
    o->rectTransform()->anchoredPosition(Vector2(-40.0f + 25.0f * i, 10.0f));
    auto* dot = o->AddComponent<Image>();
    dot->sprite = Sprites::Find("white_circle");
    dot->color = Color(1.0f, 0.25f * i, 0.1f, i == 2 ? 0.5f : 1.0f);
  }
  SceneObject* text = SceneObject::CreateUI("label", root);
  text->rectTransform()->sizeDelta(Vector2(110, 30));
  text->rectTransform()->anchoredPosition(Vector2(0, -70));
  auto* label = text->AddComponent<Label>();
  label->fontSize = 14;
  label->text("Score <b>42</b>");

  const Texture plain = Frame({false, false});
  // Read before the next frame, which replaces the counter. Without joining, it equals the number
  // of meshes.
  const int plainCalls = renderer->drawCalls();
  const Texture batched = Frame({true, true});
  ASSERT_EQ(plain.width(), batched.width());
  int differing = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (plain.GetPixel(x, y) != batched.GetPixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_LT(renderer->drawCalls(), plainCalls) << "consecutive meshes of one texture should share a call";
  // The batched frame must still submit as many meshes as the plain one made calls, so the saving
  // comes from joining and not from dropping meshes.
  EXPECT_EQ(renderer->meshesDrawn(), plainCalls);
  // Something was drawn at all: the frame is not one colour.
  EXPECT_NE(batched.GetPixel(60, 100), batched.GetPixel(2, 2));
}

}  // namespace
