// Skin components: switching a figure to one skin against layering skins over what it wears, the
// names that add nothing, calls before Init, unknown names, the UI figure, and the spline shape's
// settings holder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pieces/SkinComponent.h"
#include "pieces/SpriteShapeCustom.h"
#include "platform/engine/render/SpriteShape.h"
#include "tests/pieces/PiecesTestSupport.h"

namespace piecestest {
namespace {

using engine::Color;
using engine::SceneObject;

// A body, a hat (hidden until a skin shows it) and shoes. "red" and "blue" both dress the body; "blue"
// also dresses the shoes; "hat" shows the hat. "tint" keys the body's colour.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 30}],
  "slots": [
    {"name": "body", "bone": "root", "part": {"shape": "rectangle", "size": [10, 20], "color": "#FFFFFF"}},
    {"name": "shoe", "bone": "root", "part": {"shape": "rectangle", "size": [10, 4], "color": "#FFFFFF"}},
    {"name": "hat", "bone": "head", "part": {"shape": "circle", "size": [4, 4], "visible": false}}
  ],
  "animations": {
    "idle": {"duration": 1},
    "tint": {"duration": 1, "slots": {"body": {"color": [[0, "#00000080"]]}}}
  },
  "skins": {
    "default": {},
    "red": {"body": {"color": "#FF0000"}},
    "blue": {"body": {"color": "#0000FF"}, "shoe": {"color": "#0000FF"}},
    "hat": {"hat": {"visible": true, "shape": "circle", "size": [4, 4], "color": "#00FF00"}}
  }
})";

const Color kWhite = Color::white();
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);

// Both components sit on one object and are linked here, but Init is left to each test, because
// the test of calls before Init needs an unprepared component.
class SkinComponentTest : public SceneTest {
 protected:
  skeleton::SkeletonAnimation* figure = nullptr;
  SkinSkeleton* skins = nullptr;

  void SetUp() override {
    SceneTest::SetUp();
    std::string error;
    auto data = skeleton::SkeletonData::Parse(kFigure, "skin_figure", error);
    ASSERT_TRUE(data) << error;
    // Registered under a name so that the UI figure's test can find the same data and build its
    // own skeleton from it.
    skeleton::SkeletonDataAssets::Register("skin_figure", data);
    SceneObject* obj = SceneObject::Create("figure");
    figure = obj->AddComponent<skeleton::SkeletonAnimation>();
    figure->skeletonDataAsset = skeleton::SkeletonDataAssets::Find("skin_figure");
    // Readies the skeleton at once, so tests can read its slots without stepping a frame first.
    figure->Initialize(false);
    ASSERT_TRUE(figure->IsValid());
    skins = obj->AddComponent<SkinSkeleton>();
    skins->skeletonAnimation = figure;
  }

  // What the slot draws now: its colour, or nothing when hidden.
  static std::string Drawn(const skeleton::Skeleton& sk, const char* slot) {
    // Reads the colour of the attached part, not of the slot, so an animation that tints the slot
    // does not change the answer. The slot name must exist, since the result of FindSlot is
    // dereferenced unchecked.
    const skeleton::Part* part = sk.GetAttachment(*sk.FindSlot(slot));
    if (!part) return "hidden";
    if (part->color == kRed) return "red";
    if (part->color == kBlue) return "blue";
    if (part->color == kWhite) return "white";
    // Any colour not matched above lands here; in this figure only the hat skin's part is green.
    return "green";
  }
  std::string Drawn(const char* slot) const { return Drawn(*figure->Skeleton(), slot); }
  // Body, shoe, hat in that order: the blue skin over the bare figure gives "blue blue hidden".
  std::string Look() const { return Drawn("body") + " " + Drawn("shoe") + " " + Drawn("hat"); }
};

TEST_F(SkinComponentTest, UpdateSkinWearsExactlyTheNamedSkinEachTime) {
  skins->Init();
  ASSERT_EQ(skins->Skeleton(), figure->Skeleton());
  ASSERT_EQ(skins->AnimationState(), figure->AnimationState());
  skins->UpdateSkin("blue");
  ASSERT_NE(figure->Skeleton()->Skin(), nullptr);
  // The worn skin carries its own name, not "blue", so what the figure wears is separate from the
  // skins in its data.
  EXPECT_EQ(figure->Skeleton()->Skin()->Name(), "skin");
  EXPECT_EQ(Look(), "blue blue hidden");
  skins->UpdateSkin("hat");
  EXPECT_EQ(figure->Skeleton()->Skin()->Name(), "skin");
  // The hat skin has no entry for body or shoe, so both fall back to their white setup parts; a
  // leftover from the first call would read "blue blue green".
  EXPECT_EQ(Look(), "white white green") << "nothing of the first skin is left";
  // The data's own skins are not changed by being worn.
  EXPECT_EQ(figure->Skeleton()->Data().FindSkin("hat")->Attachments().size(), 1u);
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(SkinComponentTest, MixSkinLayersAndALaterSkinWinsASharedSlot) {
  skins->Init();
  skins->UpdateSkin("blue");
  skins->MixSkin("red");
  // Red has an entry for the body only, so it takes that slot over and the shoe keeps its blue.
  EXPECT_EQ(Look(), "red blue hidden");
  skins->MixSkin("hat");
  EXPECT_EQ(Look(), "red blue green");
  // "" and "defaut" add nothing and are never looked up (a look-up of an unknown name warns).
  skins->MixSkin("");
  skins->MixSkin(SkinComponent::kNoSkin);
  EXPECT_EQ(Look(), "red blue green");
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(SkinComponentTest, TheListFormAddsItsNamesInOrderSkippingTheEmptyOnes) {
  struct Case {
    std::vector<std::string> list;
    const char* look;  // over "red"
  };
  // Order decides a shared slot: in the second case blue dresses body and shoe, then red takes the
  // body back, giving "red blue hidden"; the reverse order would end as "blue blue hidden". An
  // empty list leaves the red figure alone.
  const Case cases[] = {
      {{"defaut", "", "blue"}, "blue blue hidden"},
      {{"blue", "red"}, "red blue hidden"},
      {{"hat", "defaut"}, "red white green"},
      {{"", "defaut"}, "red white hidden"},
      {{}, "red white hidden"},
  };
  skins->Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    // Puts the figure back to red alone for each case; otherwise the hat shown by the third case
    // would still be there in the fourth, which expects it hidden.
    skins->UpdateSkin("red");
    skins->MixSkin(c.list);
    EXPECT_EQ(Look(), c.look);
  }
  // The figure has no skin called "defaut", so looking that name up would have raised this count.
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(SkinComponentTest, EveryCallBeforeInitChangesNothing) {
  using Call = std::function<void(SkinComponent&)>;
  const std::pair<const char*, Call> calls[] = {
      {"UpdateSkin", [](SkinComponent& s) { s.UpdateSkin("red"); }},
      {"MixSkin", [](SkinComponent& s) { s.MixSkin("blue"); }},
      {"MixSkin list", [](SkinComponent& s) { s.MixSkin(std::vector<std::string>{"hat", "blue"}); }},
      {"an unknown name", [](SkinComponent& s) { s.UpdateSkin("nobody"); }},
  };
  // The rounds share one figure with no reset between them, which works because each call must
  // leave it untouched.
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    call(*skins);
    EXPECT_EQ(skins->Skeleton(), nullptr);
    EXPECT_EQ(skins->AnimationState(), nullptr);
    EXPECT_EQ(figure->Skeleton()->Skin(), nullptr);
    EXPECT_EQ(Look(), "white white hidden");
  }
  // Even "nobody" raises no warning here, while after Init the same name does: the call ends
  // before any look-up.
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(SkinComponentTest, AnUnknownNameWarnsAndIsLeftOut) {
  skins->Init();
  skins->UpdateSkin("blue");
  skins->UpdateSkin("nobody");
  EXPECT_EQ(Look(), "blue blue hidden") << "the figure stays as it was";
  EXPECT_EQ(figure->Skeleton()->Skin()->Name(), "skin");
  skins->MixSkin("nobody");
  EXPECT_EQ(Look(), "blue blue hidden");
  skins->UpdateSkin("red");
  skins->MixSkin(std::vector<std::string>{"nobody", "hat"});
  // The shoe is white because switching to red dropped the blue skin before the list was layered.
  EXPECT_EQ(Look(), "red white green") << "the known names of the list are still added";
  // One warning for each use of "nobody": the switch, the single mix and the list.
  EXPECT_EQ(engine::Log::WarningCount(), 3);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(SkinComponentTest, TheChangeShowsInTheSameFrameOverTheRunningAnimation) {
  skins->Init();
  figure->AnimationState()->SetAnimation(0, "tint", true);
  // Lets the animation reach the slot, so the colour read below is the keyed one.
  Frames(2);
  skeleton::Slot* body = figure->Skeleton()->FindSlot("body");
  const Color tinted = body->GetColor();
  // If the tint were still white, restoring the setup pose alone would pass the checks below and
  // the animation's part would go untested.
  ASSERT_NE(tinted, kWhite);
  body->SetColor(kRed);  // left over from elsewhere: the setup pose and the animation put it back
  skins->UpdateSkin("hat");
  EXPECT_EQ(Drawn("hat"), "green");
  // No frame runs between the switch and this check, so UpdateSkin itself must have reapplied the
  // pose.
  EXPECT_EQ(body->GetColor(), tinted);
  // Spoiled again so that MixSkin is shown to restore the colour by itself.
  body->SetColor(kRed);
  skins->MixSkin("blue");
  EXPECT_EQ(Drawn("body"), "blue");
  EXPECT_EQ(body->GetColor(), tinted);
}

TEST_F(SkinComponentTest, AUiFigureSwitchesAndLayersTheSameWay) {
  SceneObject* obj = SceneObject::CreateUI("portrait");
  auto* graphic = obj->AddComponent<skeleton::SkeletonGraphic>();
  graphic->skeletonDataAsset = skeleton::SkeletonDataAssets::Find("skin_figure");
  auto* ui = obj->AddComponent<SkinSkeletonUI>();
  ui->skeletonGraphic = graphic;
  // Comes before Init, so it must have no effect; the skeleton is still null afterwards.
  ui->UpdateSkin("red");
  EXPECT_EQ(ui->Skeleton(), nullptr);
  ui->Init();
  ASSERT_TRUE(graphic->IsValid()) << "Init readies a figure that has not woken yet";
  ui->UpdateSkin("blue");
  ui->UpdateSkin("red");
  ui->MixSkin(std::vector<std::string>{"defaut", "hat"});
  ui->MixSkin("nobody");
  EXPECT_EQ(Drawn(*graphic->Skeleton(), "body") + " " + Drawn(*graphic->Skeleton(), "shoe") + " " +
                Drawn(*graphic->Skeleton(), "hat"),
            "red white green");
  // Only "nobody" warns; "defaut" is skipped in the list without a look-up.
  EXPECT_EQ(engine::Log::WarningCount(), 1);
}

TEST_F(SkinComponentTest, SpriteShapeCustomHoldsItsSettingsAndKeepsTheController) {
  SceneObject* obj = SceneObject::Create("shape");
  auto* custom = obj->AddComponent<SpriteShapeCustom>();
  EXPECT_FLOAT_EQ(custom->Width(), 0.1f);
  EXPECT_FLOAT_EQ(custom->WallSize(), 1.0f);
  EXPECT_EQ(custom->Coll(), nullptr);
  // Reading while there is no controller gives null, and that miss must not be remembered, or the
  // controller added next would never be found.
  EXPECT_EQ(custom->SSC(), nullptr);
  auto* controller = obj->AddComponent<engine::SpriteShapeController>();
  EXPECT_EQ(custom->SSC(), controller) << "looked up on the first read that finds one";
  // The field itself now holds the controller, so the read stored what it found.
  EXPECT_EQ(custom->ssc.get(), controller);
  EXPECT_EQ(custom->SSC(), controller);
}

}  // namespace
}  // namespace piecestest
