// The skeletal runtime: events and completions on every loop, queued entries, mixing to the setup
// pose, skins, the world and UI components, and the skeleton files the game ships.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Log.h"
#include "platform/skeleton/Skeleton.h"

using namespace engine;
using skeleton::AnimationState;
using skeleton::SkeletonData;
using skeleton::SkeletonDataAssets;
using skeleton::TrackEntry;

namespace {

// Small skeleton that the expected numbers below come from. Animation values add to the setup
// pose: the arm rests at 5 degrees, so the end of "walk" gives 5+90 = 95. Its three events sit at
// the start, middle and end of the loop to test the edges. The hat starts hidden, and only the
// "hat" skin shows it.
constexpr const char* kData = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 5}],
  "slots": [
    {"name": "body", "bone": "root", "part": {"shape": "rectangle", "size": [10, 20], "color": "#FFFFFF"}},
    {"name": "hat", "bone": "arm", "part": {"shape": "circle", "size": [4, 4], "visible": false}}
  ],
  "events": {"hit": {"int": 7}, "step": {}},
  "animations": {
    "walk": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
             "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "hit", "string": "mid"},
                        {"time": 1, "name": "step"}]},
    "wave": {"duration": 0.5, "bones": {"arm": {"translate": [[0, 0, 0], [0.5, 4, 0]]}},
             "slots": {"body": {"color": [[0, "#FFFFFF"], [0.5, "#00000080"]]}}},
    "raise": {"duration": 1, "bones": {"arm": {"rotate": [[0, 30]]}}}
  },
  "skins": {
    "default": {},
    "red": {"body": {"color": "#FF0000"}},
    "blue": {"body": {"color": "#0000FF"}},
    "hat": {"hat": {"visible": true, "color": "#00FF00"}}
  }
})";

// Parses the text and reports the parser's message if that fails. The check is not fatal, so the
// caller then gets a null pointer.
std::shared_ptr<SkeletonData> Load(const char* text = kData) {
  std::string error;
  auto data = SkeletonData::Parse(text, "test", error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Fixture that plays one animation state onto one pose and records what happens as text. The
// handlers on the state turn each callback into a line such as "start walk", so tests can compare
// whole sequences, including their order.
class SkeletonTest : public ::testing::Test {
 protected:
  // Declared first, so it exists before the members below and is destroyed after them.
  Runtime runtime;
  std::shared_ptr<SkeletonData> data = Load();
  AnimationState state{std::shared_ptr<const SkeletonData>(data)};
  skeleton::Skeleton pose{data};
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  std::vector<std::pair<LogLevel, std::string>> messages;  // warnings and errors

  void SetUp() override {
    // The sink captures this fixture, so TearDown must reset the log before the fixture goes away.
    Log::SetSink([this](LogLevel level, const std::string& m) {
      // Errors are kept twice: as bare text in errors, and with their level in messages, where
      // warnings go too.
      if (level == LogLevel::Error) errors.push_back(m);
      if (level != LogLevel::Info) messages.emplace_back(level, m);
    });
    // Builds one handler per callback kind. It keeps only the pointer to the label, which is fine
    // for the string literals passed here.
    auto note = [this](const char* what) {
      return [this, what](TrackEntry* e) { calls.push_back(std::string(what) + " " + e->Animation()->Name()); };
    };
    state.Start += note("start");
    state.End += note("end");
    state.Complete += note("complete");
    state.Dispose += note("dispose");
    state.Event += [this](TrackEntry*, skeleton::Event* ev) { calls.push_back("event " + ev->Data().Name()); };
  }
  void TearDown() override { Log::Reset(); }

  // Hands over the recorded calls and empties the list, so each check sees only what happened
  // since the previous one.
  std::vector<std::string> Take() {
    auto out = calls;
    calls.clear();
    return out;
  }
  skeleton::Bone& Arm() { return *pose.FindBone("arm"); }
  Color BodyColor() { return pose.FindSlot("body")->GetColor(); }
};

using Calls = std::vector<std::string>;

TEST_F(SkeletonTest, EventsAndCompleteFireOnEveryLoopWhateverTheStepSize) {
  // An event at the end of a loop comes before that loop's completion; one at 0 after it.
  const Calls expected = {"start walk",  "event step", "event hit",     "event step", "complete walk",
                          "event step",  "event hit",  "event step",    "complete walk", "event step",
                          "event hit"};
  struct Case {
    float step;
    int count;
  };
  // The three step sizes cover 2.5, 2.5 and about 2.7 seconds of a one-second loop. Each ends
  // after the third "hit" at 2.5 and before the loop end at 3.0, so the same eleven calls are due.
  // The single step of 2.5 must therefore walk through every loop that it crosses.
  for (Case c : {Case{0.25f, 10}, Case{2.5f, 1}, Case{0.3f, 9}}) {
    SCOPED_TRACE(c.step);
    state.SetAnimation(0, "walk", true);
    for (int i = 0; i < c.count; ++i) state.Update(c.step);
    EXPECT_EQ(Take(), expected);
    state.ClearTracks();
    // ClearTracks itself reports the end and disposal of the entry. Those lines are dropped so the
    // next step size starts from an empty record.
    calls.clear();
  }
}

TEST_F(SkeletonTest, EventsCarryTheirDeclaredAndOwnValues) {
  std::vector<std::pair<int, std::string>> hits;
  TrackEntry* e = state.SetAnimation(0, "walk", false);
  // A handler on the entry itself, in addition to the one that SetUp puts on the state. The key in
  // "walk" sets only the string, so the 7 comes from the event's declaration and "mid" from the
  // key.
  e->Event += [&](TrackEntry*, skeleton::Event* ev) {
    if (ev->Data().Name() == "hit") hits.emplace_back(ev->Int(), ev->String());
  };
  state.Update(0.6f);
  EXPECT_EQ(hits, (std::vector<std::pair<int, std::string>>{{7, "mid"}}));
}

TEST_F(SkeletonTest, OneShotCompletesOnceAndHoldsItsLastFrame) {
  state.SetAnimation(0, "walk", false);
  // One step goes far past the one-second end, and the next adds more time. The entry still
  // completes once and does not fire its events again.
  state.Update(3.0f);
  state.Update(1.0f);
  EXPECT_EQ(Take(), (Calls{"start walk", "event step", "event hit", "event step", "complete walk"}));
  state.Apply(pose);
  // The held last frame: 90 from the animation on top of the arm's setup rotation of 5.
  EXPECT_FLOAT_EQ(Arm().Rotation(), 95.0f);
  EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonTest, QueuedAnimationStartsAfterItsDelayOrThePreviousCompletion) {
  // One way of queueing "walk" behind the half-second "wave", with the moment it should take over.
  struct Case {
    const char* what;
    bool firstLoops;
    float playedBeforeQueue;  // seconds of "wave" before AddAnimation
    float delay;
    float startsAt;  // time since wave started
  };
  // A delay above zero counts from the start of wave, so 0.2 switches at 0.2. Zero or less counts
  // from its end: 0.5, or 0.4 with -0.1. A looping wave at 0.6 is in its second round, which ends
  // at 1.0. A one-shot already at 0.8 has passed its end, so the switch is due at once.
  const Case cases[] = {
      {"after a one-shot", false, 0.0f, 0.0f, 0.5f},
      {"earlier by a negative delay", false, 0.0f, -0.1f, 0.4f},
      {"after a fixed delay", false, 0.0f, 0.2f, 0.2f},
      {"at the end of the loop playing", true, 0.6f, 0.0f, 1.0f},
      {"late one-shot: right away", false, 0.8f, 0.0f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.ClearTracks();
    state.SetAnimation(0, "wave", c.firstLoops);
    float elapsed = 0.0f;
    if (c.playedBeforeQueue > 0.0f) {
      state.Update(c.playedBeforeQueue);
      elapsed = c.playedBeforeQueue;
    }
    TrackEntry* walk = state.AddAnimation(0, "walk", true, c.delay);
    ASSERT_NE(walk, nullptr);
    bool started = false;
    // Subscribing after queueing works because a queued entry does not start until a later Update.
    walk->Start += [&](TrackEntry*) { started = true; };
    // Forty steps make two seconds, well past the latest start of 1.0, so a switch that never
    // comes fails the check below instead of looping forever.
    for (int i = 0; i < 40 && !started; ++i) {
      const float before = elapsed;
      state.Update(0.05f);
      elapsed += 0.05f;
      if (!started) {
        // A step that did not start walk must have begun before the due time, within rounding.
        // This catches a late start.
        EXPECT_LT(before, c.startsAt + 1e-4f);
      }
    }
    ASSERT_TRUE(started);
    EXPECT_EQ(state.GetCurrent(0), walk);
    // The time past the switch carries into the new entry.
    EXPECT_NEAR(walk->TrackTime(), std::max(0.0f, elapsed - c.startsAt), 1e-4f);
  }
}

TEST_F(SkeletonTest, QueueOnEmptyTrackWaitsForTheDelay) {
  // With nothing playing, the delay counts from now. After 0.2 the entry is still waiting; after
  // 0.4 it has started and is 0.1 in, which is enough to fire the event at time 0.
  TrackEntry* e = state.AddAnimation(0, "walk", true, 0.3f);
  state.Update(0.2f);
  EXPECT_EQ(Take(), Calls{});
  state.Update(0.2f);
  EXPECT_EQ(Take(), (Calls{"start walk", "event step"}));
  EXPECT_NEAR(e->TrackTime(), 0.1f, 1e-5f);
}

TEST_F(SkeletonTest, ReplacingEndsTheOldEntryAndDropsItsQueue) {
  state.SetAnimation(0, "walk", true);
  state.AddAnimation(0, "wave", false, 0.0f);
  state.Update(0.1f);
  // Throws away the start of walk and its first event, so the next check holds only what the
  // replacement causes.
  Take();
  state.SetAnimation(0, "raise", false);
  // The queued wave never started: it is disposed without start or end.
  EXPECT_EQ(Take(), (Calls{"dispose wave", "end walk", "dispose walk", "start raise"}));
  state.ClearTrack(0);
  EXPECT_EQ(Take(), (Calls{"end raise", "dispose raise"}));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, CompleteHandlerMaySetTheNextAnimation) {
  TrackEntry* wave = state.SetAnimation(0, "wave", false);
  // The handler replaces the entry while Update is still working on it. The update must cope with
  // its current entry changing underneath it.
  wave->Complete += [this](TrackEntry*) { state.SetAnimation(0, "walk", true); };
  state.Update(0.6f);
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->Animation()->Name(), "walk");
  state.Update(0.1f);
  // Although the switch is made inside the handler, the calls stay in sequence: wave completes,
  // ends and is disposed of before walk starts.
  EXPECT_EQ(Take(), (Calls{"start wave", "complete wave", "end wave", "dispose wave", "start walk", "event step"}));
}

TEST_F(SkeletonTest, TimeScalesOfEntryAndStateMultiply) {
  TrackEntry* e = state.SetAnimation(0, "walk", false);
  e->TimeScale(2.0f);
  state.TimeScale(0.25f);
  // The scales give 2*0.25 = 0.5, so 1.8 seconds play 0.9 of the one-second animation. The 0.4
  // that follows adds 0.2 and passes the end.
  state.Update(1.8f);
  EXPECT_FALSE(e->IsComplete());
  state.Update(0.4f);
  EXPECT_TRUE(e->IsComplete());
  // A scale of zero stops the state: even five seconds produce no calls.
  state.TimeScale(0.0f);
  Take();
  state.Update(5.0f);
  EXPECT_EQ(Take(), Calls{});
}

// An unknown animation name warns and changes nothing, yet hands back an entry that is safe to set
// up and subscribe to (it never plays); an unknown skin is an error.
TEST_F(SkeletonTest, UnknownNamesChangeNothing) {
  TrackEntry* walk = state.SetAnimation(0, "walk", true);
  ASSERT_TRUE(pose.SetSkin("red"));
  Take();
  // One call with an unknown name and the log level it should report at. The walk entry and the
  // red skin set up above must survive each case.
  struct Case {
    const char* what;
    std::function<bool()> call;  // true when the call reports success
    LogLevel level;
  };
  const Case cases[] = {
      {"SetAnimation",
       [&] {
         TrackEntry* e = state.SetAnimation(0, "nope", true);
         if (!e) return true;  // a null entry is the fault this guards against
         e->Complete += [this](TrackEntry*) { calls.push_back("stand-in complete"); };
         e->End += [this](TrackEntry*) { calls.push_back("stand-in end"); };
         e->TimeScale(2.0f);
         return !e->StandIn() || e->Next() != nullptr;
       },
       LogLevel::Warning},
      {"AddAnimation",
       [&] {
         TrackEntry* e = state.AddAnimation(0, "nope", true, 0.0f);
         if (!e) return true;
         e->Start += [this](TrackEntry*) { calls.push_back("stand-in start"); };
         return !e->StandIn();
       },
       LogLevel::Warning},
      {"SetSkin", [&] { return pose.SetSkin("nope"); }, LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case so that the size check below proves one message per call.
    messages.clear();
    EXPECT_FALSE(c.call());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, c.level);
    EXPECT_NE(messages[0].second.find("nope"), std::string::npos);
    EXPECT_EQ(state.GetCurrent(0), walk);
    EXPECT_EQ(walk->Next(), nullptr);
    EXPECT_EQ(pose.Skin()->Name(), "red");
    for (int i = 0; i < 3; ++i) state.Update(0.75f);  // past the stand-in's release
    EXPECT_EQ(state.GetCurrent(0), walk);
    for (const auto& call : Take()) EXPECT_EQ(call.find("stand-in"), std::string::npos) << call;
  }
}

TEST_F(SkeletonTest, SkinsCombineWithTheLaterOneWinning) {
  const skeleton::Slot& body = *pose.FindSlot("body");
  const skeleton::Slot& hat = *pose.FindSlot("hat");
  EXPECT_EQ(pose.GetAttachment(hat), nullptr);  // hidden in the setup parts

  // A skin put together at run time from others; for a slot that two of them fill, the one added
  // later wins.
  skeleton::Skin mix("mix");
  mix.AddSkin(data->FindSkin("red"));
  mix.AddSkin(data->FindSkin("hat"));
  // Passed by pointer and then changed. The body below is still red, so the later blue does not
  // leak into the pose.
  pose.SetSkin(&mix);
  mix.AddSkin(data->FindSkin("blue"));  // the skeleton keeps its own copy
  ASSERT_NE(pose.GetAttachment(hat), nullptr);
  EXPECT_EQ(pose.GetAttachment(hat)->color, Color::green());
  EXPECT_EQ(pose.GetAttachment(body)->color, Color::red());

  // Setting the skin again takes in the changes made since. Blue was added after red, so it now
  // wins for the body.
  pose.SetSkin(mix);
  EXPECT_EQ(pose.GetAttachment(body)->color, Color::blue());
  pose.SetSkin("");
  EXPECT_EQ(pose.GetAttachment(body)->color, Color::white());
  EXPECT_EQ(pose.GetAttachment(hat), nullptr);
}

TEST_F(SkeletonTest, SetupPoseRestoresBonesAndSlotsSeparately) {
  state.SetAnimation(0, "wave", false);
  state.Update(0.5f);
  state.Apply(pose);
  // At the end of wave the arm has moved 4 from its setup x of 10, and the body colour has faded
  // to an alpha of hex 80, which is 128 of 255.
  EXPECT_FLOAT_EQ(Arm().X(), 14.0f);
  EXPECT_FLOAT_EQ(BodyColor().a, 128.0f / 255.0f);

  state.ClearTracks();  // the pose stays where the animation left it
  // With no entry on any track Apply returns false and leaves the pose alone; it does not fall
  // back to the setup pose.
  EXPECT_FALSE(state.Apply(pose));
  EXPECT_FLOAT_EQ(Arm().X(), 14.0f);

  // Resets colours only. The arm keeps its animated 14 until the full reset below.
  pose.SetSlotsToSetupPose();
  EXPECT_EQ(BodyColor(), Color::white());
  EXPECT_FLOAT_EQ(Arm().X(), 14.0f);
  pose.SetToSetupPose();
  EXPECT_FLOAT_EQ(Arm().X(), 10.0f);
  EXPECT_FLOAT_EQ(Arm().Rotation(), 5.0f);
}

TEST_F(SkeletonTest, EmptyAnimationMixesBackToSetupThenEndsTheOldEntry) {
  state.SetAnimation(0, "walk", false);
  state.Update(1.0f);
  state.Apply(pose);
  EXPECT_FLOAT_EQ(Arm().Rotation(), 95.0f);
  Take();

  // Fades from walk to the setup pose over one second. The arm goes from 95 towards 5, so halfway
  // it stands at 50.
  state.SetEmptyAnimation(0, 1.0f);
  state.Update(0.5f);
  state.Apply(pose);
  EXPECT_NEAR(Arm().Rotation(), 50.0f, 1e-3f);
  // The empty entry completes straight away, while walk stays alive underneath because the mix
  // still needs its pose. Its end is therefore not in this list.
  EXPECT_EQ(Take(), (Calls{"start <empty>", "complete <empty>"}));

  state.Update(0.5f);
  state.Apply(pose);
  EXPECT_NEAR(Arm().Rotation(), 5.0f, 1e-3f);
  // The mix has reached its full second, but walk is not ended in the same update.
  EXPECT_EQ(Take(), Calls{});
  state.Update(0.1f);  // ends once the finished mix has been shown
  EXPECT_EQ(Take(), (Calls{"end walk", "dispose walk"}));
}

TEST_F(SkeletonTest, PoseTransformsPartsThroughTheirBones) {
  pose.SetSkin("hat");
  // Arm hangs off the root at x 10 and is turned a quarter circle, so its local point (2, 0) lands
  // 2 above it, at (10, 2).
  Arm().Rotation(90.0f);
  Arm().X(10.0f);
  pose.UpdateWorldTransform();
  const Vector2 p = Arm().LocalToWorld(Vector2(2, 0));
  EXPECT_NEAR(p.x, 10.0f, 1e-4f);
  EXPECT_NEAR(p.y, 2.0f, 1e-4f);

  pose.ScaleX(-1.0f);  // flipped
  // World values are worked out here and not when a property is set, so this call has to follow
  // each change before positions are read.
  pose.UpdateWorldTransform();
  EXPECT_NEAR(Arm().WorldX(), -10.0f, 1e-4f);
  // The hat is 4 across, so it reaches 2 beyond the mirrored arm at -10: -12, or -6 at half scale.
  // The body is 20 high and centred on the root, so its top is 10, or 5 when halved.
  const Bounds b = pose.GetBounds(0.5f);
  EXPECT_NEAR(b.min().x, -6.0f, 1e-3f);  // the hat reaches 12 px left of the root, at half scale
  EXPECT_NEAR(b.max().y, 5.0f, 1e-3f);   // the body's top edge
}

// -------------------------------------------------------------------------------------------------

TEST_F(SkeletonTest, BrokenFilesNameTheKey) {
  // A broken file and the path that its error must start with.
  struct Case {
    const char* text;
    const char* key;
  };
  // The rows cover a parent listed after its child, an unknown shape, key times that go backwards,
  // an undeclared event, an unknown key and a skin for a missing slot. In the third row 0.5
  // follows 1, so the second key is the one named, as rotate[1].
  const Case cases[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bones[0]"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "part": {"shape": "blob"}}]})",
       "slots[0].part.shape"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[1, 0], [0.5, 1]]}}}}})",
       "animations.x.bones.a.rotate[1]"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"time": 0, "name": "boom"}]}}})",
       "animations.x.events[0]"},
      {R"({"bones": [{"name": "a", "colour": 1}]})", "bones[0].colour"},
      {R"({"bones": [{"name": "a"}], "skins": {"red": {"nope": {}}}})", "skins.red.nope"},
      {R"({"bones": []})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(c.text, "broken", error), nullptr);
    EXPECT_FALSE(error.empty());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the path.
    EXPECT_EQ(error.rfind(c.key, 0), 0u) << error;
  }
}

// -------------------------------------------------------------------------------------------------
// Components.
// -------------------------------------------------------------------------------------------------

TEST_F(SkeletonTest, WorldComponentInitialisesPlaysAndSwapsData) {
  // Puts the parsed data under a name, so that Find returns it without a file being read.
  SkeletonDataAssets::Register("walker", data);
  SceneObject* obj = SceneObject::Create("walker");
  obj->transform()->position(Vector3(1, 2, 0));
  auto* anim = obj->AddComponent<skeleton::SkeletonAnimation>();
  // Adding the component before it has data must leave it invalid without logging an error.
  EXPECT_FALSE(anim->IsValid());  // no data yet: quietly not ready
  EXPECT_TRUE(errors.empty());

  anim->skeletonDataAsset = SkeletonDataAssets::Find("walker");
  anim->AnimationName("walk");
  anim->loop = true;
  anim->timeScale = 2.0f;
  // Builds the skeleton and its state from the fields set above, so the data, animation name and
  // loop flag have to be in place first.
  anim->Initialize(true);
  ASSERT_TRUE(anim->valid);
  EXPECT_EQ(anim->AnimationName(), "walk");

  std::vector<Mesh2D> meshes;
  anim->BuildMesh(meshes);
  ASSERT_EQ(meshes.size(), 1u);
  const Bounds b = anim->bounds();  // the 10x20 px body at 100 px per unit
  // 10 pixels at 100 per unit are 0.1 units. The body is centred on the root, so the centre's
  // height is the object's own y of 2.
  EXPECT_NEAR(b.size().x, 0.1f, 1e-4f);
  EXPECT_NEAR(b.center().y, 2.0f, 1e-4f);

  runtime.Frame(0.1f);
  runtime.Frame(0.1f);
  // Two frames of 0.1 at a time scale of 2 make 0.4 seconds of animation.
  EXPECT_NEAR(anim->AnimationState()->GetCurrent(0)->TrackTime(), 0.4f, 1e-4f);

  // Apply now: the new animation shows without waiting for the next frame.
  anim->AnimationState()->SetAnimation(0, "raise", false);
  // SetAnimation changes the state, not the bones. They still show walk at 0.4: 5 + 0.4*90 = 41.
  EXPECT_FLOAT_EQ(anim->Skeleton()->FindBone("arm")->Rotation(), 41.0f);  // still walk at 0.4 s
  // An update of zero seconds applies the new animation without moving time. The value of 30 that
  // raise holds gives 5+30 = 35.
  anim->Update(0.0f);
  EXPECT_FLOAT_EQ(anim->Skeleton()->FindBone("arm")->Rotation(), 35.0f);

  // Swapping the data: a file without "raise" keeps the component ready with nothing playing.
  SkeletonDataAssets::Register("plain", Load(R"({"bones": [{"name": "root"}]})"));
  anim->skeletonDataAsset = SkeletonDataAssets::Find("plain");
  anim->AnimationName("");
  anim->Initialize(true);
  EXPECT_TRUE(anim->valid);
  EXPECT_EQ(anim->Skeleton()->Data().Bones().size(), 1u);
  EXPECT_EQ(anim->AnimationState()->GetCurrent(0), nullptr);
  EXPECT_TRUE(errors.empty());
}

// The UI version works in pixels, so the body's top is at 10, half of its 20, with no division by
// pixels per unit.
TEST_F(SkeletonTest, UiComponentDrawsInPixelsWithItsTint) {
  SkeletonDataAssets::Register("walker", data);
  SceneObject* obj = SceneObject::CreateUI("portrait");
  auto* g = obj->AddComponent<skeleton::SkeletonGraphic>();
  g->skeletonDataAsset = SkeletonDataAssets::Find("walker");
  g->initialSkinName = "red";
  g->Initialize(true);
  ASSERT_TRUE(g->IsValid());
  // The tint multiplies the part's colour. The red skin stays 255, 0 in red and green, and the
  // alpha becomes half of 255, rounded to 128.
  g->color = Color(1, 1, 1, 0.5f);

  Mesh2D mesh;
  g->PopulateMesh(mesh);
  ASSERT_FALSE(mesh.Empty());
  float maxY = 0;
  for (const Vertex2D& v : mesh.vertices) maxY = std::max(maxY, v.position.y);
  EXPECT_FLOAT_EQ(maxY, 10.0f);
  EXPECT_EQ(mesh.vertices[0].color.r, 255);
  EXPECT_EQ(mesh.vertices[0].color.g, 0);
  EXPECT_EQ(mesh.vertices[0].color.a, 128);

  const uint64_t version = g->meshVersion();
  // Freezing stops the frame loop from refreshing the mesh, but the direct Update call below still
  // does. The version number is how a rebuild is noticed.
  g->freeze = true;
  runtime.Frame(0.1f);
  EXPECT_EQ(g->meshVersion(), version);
  g->Update(0.0f);
  EXPECT_GT(g->meshVersion(), version);
}

// -------------------------------------------------------------------------------------------------
// The shipped skeleton files.
// -------------------------------------------------------------------------------------------------

TEST_F(SkeletonTest, ShippedSkeletonsLoadWithTheirAnimationsAndSkins) {
  SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
  std::string error;
  ASSERT_TRUE(SkeletonDataAssets::LoadAll(error)) << error;
  // These five must each provide the same three animations and three skins, so a skeleton file
  // that lacks one fails here by name.
  for (const char* name : {"mother", "daughter", "pet", "chest", "effect"}) {
    SCOPED_TRACE(name);
    auto asset = SkeletonDataAssets::Find(name);
    ASSERT_TRUE(asset);
    const SkeletonData& d = *asset->GetSkeletonData();
    for (const char* a : {"idle", "win", "lose"}) EXPECT_NE(d.FindAnimation(a), nullptr) << a;
    for (const char* s : {"default", "red", "blue"}) EXPECT_NE(d.FindSkin(s), nullptr) << s;
    // A skeleton fresh from the data, with no animation applied, must already have something to
    // draw.
    skeleton::Skeleton sk(asset->Shared());
    Mesh2D mesh;
    sk.BuildMesh(mesh, 1.0f, Color::white());
    EXPECT_FALSE(mesh.Empty());
  }
  const SkeletonData& chest = *SkeletonDataAssets::Find("chest")->GetSkeletonData();
  ASSERT_NE(chest.FindAnimation("open"), nullptr);
  // Fatal on purpose: the next line reads the first event, which would be out of range on an empty
  // list.
  ASSERT_FALSE(chest.FindAnimation("open")->Events().empty());
  EXPECT_EQ(chest.FindAnimation("open")->Events()[0].Data().Name(), "open");
}

TEST_F(SkeletonTest, TemplatesNameSkeletonDataThroughTheAssetKind) {
  SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
  // A local registry, filled only with the skeleton components, so the look-ups below depend on
  // that one call.
  ComponentRegistry registry;
  skeleton::RegisterSkeletonComponents(registry);
  const ComponentType* type = registry.Find("SkeletonAnimation");
  ASSERT_NE(type, nullptr);
  auto made = type->Create();
  ReadContext ctx;
  ctx.registry = &registry;
  // The field holds a name in the document. Reading it looks the asset up at once, so the
  // component receives the asset itself.
  type->ReadField("skeletonDataAsset", json::Document("pet"), *made, ctx);
  type->ReadField("AnimationName", json::Document("idle"), *made, ctx);
  auto* anim = dynamic_cast<skeleton::SkeletonAnimation*>(made.get());
  ASSERT_TRUE(anim->skeletonDataAsset);
  EXPECT_EQ(anim->skeletonDataAsset->name(), "pet");
  EXPECT_EQ(anim->AnimationName(), "idle");
  // An unknown name stops the read with an error instead of leaving the field empty.
  EXPECT_THROW(type->ReadField("skeletonDataAsset", json::Document("nobody"), *made, ctx), FieldError);
  EXPECT_NE(registry.Find("SkeletonGraphic"), nullptr);
}

// -------------------------------------------------------------------------------------------------
// Skeleton files built on a base.
// -------------------------------------------------------------------------------------------------

class SkeletonBaseTest : public SkeletonTest {
 protected:
  // Read while the fixture is being constructed, before SetUp changes the root, so TearDown can
  // restore the earlier one.
  std::string root = SkeletonDataAssets::Root();
  void SetUp() override {
    SkeletonTest::SetUp();
    SkeletonDataAssets::SetRoot(std::string(NESTWICK_TEST_DIR) + "/based");
  }
  void TearDown() override {
    SkeletonDataAssets::SetRoot(root);
    SkeletonTest::TearDown();
  }
};

TEST_F(SkeletonBaseTest, AFileOnABaseHasTheBasesEntriesAndItsOwnWin) {
  std::string error;
  auto asset = SkeletonDataAssets::Load("figure", error);
  ASSERT_TRUE(asset) << error;
  const SkeletonData& d = *asset->GetSkeletonData();
  for (const char* bone : {"root", "arm", "tail"}) EXPECT_NE(d.FindBone(bone), nullptr) << bone;
  ASSERT_NE(d.FindBone("tail"), nullptr);
  // Parents are stored as indexes, so the link must be right for the merged bone list, where the
  // base's bones and the file's own ones sit together.
  EXPECT_EQ(d.FindBone("tail")->parent, d.FindBone("root")->index);
  for (const char* slot : {"body", "hat", "tail"}) EXPECT_NE(d.FindSlot(slot), nullptr) << slot;
  for (const char* event : {"step", "wag"}) EXPECT_NE(d.FindEvent(event), nullptr) << event;
  for (const char* anim : {"walk", "wave", "wag"}) EXPECT_NE(d.FindAnimation(anim), nullptr) << anim;
  for (const char* skin : {"default", "red", "hat", "green"}) EXPECT_NE(d.FindSkin(skin), nullptr) << skin;
  EXPECT_FLOAT_EQ(d.PixelsPerUnit(), 50.0f);
  // Its own entries replace the base's of the same name.
  ASSERT_NE(d.FindAnimation("wave"), nullptr);
  // The base's own "wave" lasts 0.5, as checked on "body" further down, so 2.0 shows that the
  // file's version replaced it.
  EXPECT_FLOAT_EQ(d.FindAnimation("wave")->Duration(), 2.0f);
  const skeleton::Skin* red = d.FindSkin("red");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(red->GetAttachment("body"), nullptr);
  EXPECT_NEAR(red->GetAttachment("body")->color.r, 0x88 / 255.0f, 1e-3f);
  EXPECT_NE(red->GetAttachment("tail"), nullptr);
  // The base's animations still play on the merged bones and fire their events.
  ASSERT_NE(d.FindAnimation("walk"), nullptr);
  EXPECT_EQ(d.FindAnimation("walk")->Events().size(), 1u);

  // A base may itself have one; the base file alone stays as it was.
  auto puppet = SkeletonDataAssets::Load("puppet", error);
  ASSERT_TRUE(puppet) << error;
  const SkeletonData& p = *puppet->GetSkeletonData();
  for (const char* anim : {"walk", "wave", "wag", "nod"}) EXPECT_NE(p.FindAnimation(anim), nullptr) << anim;
  EXPECT_NE(p.FindBone("tail"), nullptr);
  auto body = SkeletonDataAssets::Load("body", error);
  ASSERT_TRUE(body) << error;
  // Read after both files built on it. The missing tail and the old 0.5 duration show that merging
  // did not write into the base.
  EXPECT_EQ(body->GetSkeletonData()->FindBone("tail"), nullptr);
  EXPECT_FLOAT_EQ(body->GetSkeletonData()->FindAnimation("wave")->Duration(), 0.5f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonBaseTest, ABrokenBaseIsAnErrorNamingTheFile) {
  struct Case {
    const char* name;
    const char* mentions;  // besides the file itself
  };
  // The loop is entered from both of its files, and each time the error must name the file that
  // was asked for.
  const Case cases[] = {
      {"orphan", "nobody"},
      {"loop_a", "in a loop"},
      {"loop_b", "in a loop"},
      {"numbered", "base"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Load hands its message back through error and does not log it, which the count at the end
    // relies on.
    EXPECT_EQ(SkeletonDataAssets::Load(c.name, error), nullptr);
    EXPECT_NE(error.find(std::string(c.name) + ".json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  // Through the logging look-up a broken file is one error, however often it is asked for.
  EXPECT_EQ(SkeletonDataAssets::Find("loop_a"), nullptr);
  EXPECT_EQ(SkeletonDataAssets::Find("loop_a"), nullptr);
  // A single entry covers the four Load calls above and both look-ups: only the first Find logged
  // anything.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
