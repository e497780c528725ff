// Templates: every field kind read from a file, nested templates with overrides, references bound
// before Awake, load errors that name the file, object and key, cloning with remapped references, and
// the asset checker over good and broken folders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"

using namespace engine;

namespace {

// Files give these by text; RegisterTestComponents ties each text to its value.
enum class Side { Left, Right };

// A nested record with its own field table. Its initialisers matter: a file that gives only "max"
// leaves min at 0.
struct Speeds {
  float min = 0;
  float max = 1;
  static void Fields(FieldTable<Speeds>& t) { t.Field("min", &Speeds::min).Field("max", &Speeds::max); }
};

// Pin holds references to Ball and Ball holds one back to Pin, so one of them has to be declared
// ahead.
class Ball;

// The base of the strategy records. The virtual destructor lets a unique_ptr to the base delete
// the real class, and makes the dynamic_cast in the tests possible.
struct Mover {
  virtual ~Mover() = default;
};
struct Linear : Mover {
  float rate = 1;
  static void Fields(FieldTable<Linear>& t) { t.Field("rate", &Linear::rate); }
};
// Carries a reference of its own, so both binding and clone remapping have to reach inside a
// polymorphic record, not just the component's direct fields.
struct Bounce : Mover {
  int32_t times = 0;
  Ref<SceneObject> target;
  static void Fields(FieldTable<Bounce>& t) { t.Field("times", &Bounce::times).Ref("target", &Bounce::target); }
};

// Holds one member for each kind of field the loader reads, plain values, records, lists,
// references, strategies and assets, so one component in a file exercises them together.
class Pin : public Behaviour {
 public:
  bool locked = false;
  int32_t count = 0;
  int64_t big = 0;
  float speed = 0;
  double ratio = 0;
  std::string label;
  Side side = Side::Left;
  Vector2 dir;
  Vector3 offset;
  Color tint;
  Rect area;
  std::vector<int32_t> steps;
  Speeds speeds;
  std::vector<Speeds> stages;
  Ref<SceneObject> target;
  Ref<Ball> ball;
  Ref<Transform> anchor;
  std::vector<Ref<Ball>> balls;
  AnimationCurve curve;
  LayerMask mask;
  std::unique_ptr<Mover> mover;
  std::shared_ptr<const Template> spawn;
  // Left out of Fields, so a file cannot set it; only Awake writes it.
  bool ballSetAtAwake = false;

  // Captures whether the reference was already bound when Awake ran. Checking ball later could not
  // tell binding before Awake from binding after it.
  void Awake() override { ballSetAtAwake = static_cast<bool>(ball); }

  static void Fields(FieldTable<Pin>& t) {
    t.Field("locked", &Pin::locked).Field("count", &Pin::count).Field("big", &Pin::big);
    // The third argument is a default held by the table. It wins over the member initialiser when
    // the key is absent, so speed loads as 2.5 and not 0.
    t.Field("speed", &Pin::speed, 2.5f).Field("ratio", &Pin::ratio).Field("label", &Pin::label);
    t.Field("side", &Pin::side).Field("dir", &Pin::dir).Field("offset", &Pin::offset).Field("tint", &Pin::tint);
    t.Field("area", &Pin::area).Field("steps", &Pin::steps).Field("speeds", &Pin::speeds);
    t.Field("stages", &Pin::stages).Ref("target", &Pin::target).Ref("ball", &Pin::ball);
    t.Ref("anchor", &Pin::anchor).Field("balls", &Pin::balls).Field("curve", &Pin::curve);
    t.Field("mask", &Pin::mask).Field("mover", &Pin::mover).Field("spawn", &Pin::spawn);
  }
};

class Ball : public Behaviour {
 public:
  float radius = 1;
  Ref<Pin> owner;
  // Meant to point at the Ball's own component, which reveals whether a path was resolved from the
  // right root when templates are nested.
  Ref<Ball> self;
  // Counts the calls instead of keeping a flag, so a second Awake on the same component would be
  // noticed.
  int awakes = 0;
  void Awake() override { ++awakes; }
  static void Fields(FieldTable<Ball>& t) {
    t.Field("radius", &Ball::radius).Ref("owner", &Ball::owner).Ref("self", &Ball::self);
  }
};

// The shape of the good fixture's resources/Config.json.
struct FixtureConfig {
  std::string title;
  int32_t lives = 0;
  Speeds speeds;
  std::unique_ptr<Mover> mover;
  static void Fields(FieldTable<FixtureConfig>& t) {
    t.Field("title", &FixtureConfig::title).Field("lives", &FixtureConfig::lives);
    t.Field("speeds", &FixtureConfig::speeds).Field("mover", &FixtureConfig::mover);
  }
};

// Fills any registry with the engine's components plus the test types. The enum and strategy names
// given here are the exact texts files use, and the enum's names also appear in the error for an
// unknown member.
void RegisterTestComponents(ComponentRegistry& r) {
  RegisterEngineComponents(r);
  r.Register<Pin>("Pin");
  r.Register<Ball>("Ball");
  r.Enum<Side>({{"Left", Side::Left}, {"Right", Side::Right}});
  r.Strategy<Mover, Linear>("Linear");
  r.Strategy<Mover, Bounce>("Bounce");
}

const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";

class TemplateTest : public ::testing::Test {
 protected:
  Runtime runtime;
  ComponentRegistry registry;
  std::unique_ptr<AssetDatabase> db;

  // The layer is named before anything loads, because files refer to layers by name and an unknown
  // name is a load error.
  void SetUp() override {
    Layers::SetName(8, "Ball");
    RegisterTestComponents(registry);
    // Cloning a component through the game-facing form uses the shared registry.
    static const bool shared = [] {
      // The shared registry outlives each fixture, while SetUp runs once per test. Registering
      // inside a static's initialiser does it once per process instead of repeating it for each
      // test.
      RegisterTestComponents(ComponentRegistry::Shared());
      return true;
    }();
    (void)shared;
    db = std::make_unique<AssetDatabase>(kFixtures + "/good", registry);
  }

  // ASSERT macros return without a value and cannot be used in a function that returns a pointer.
  // A failed load is therefore recorded with EXPECT and null is returned, which callers must check
  // before going on.
  SceneObject* Board() {
    auto t = db->LoadTemplate("Board");
    EXPECT_TRUE(t) << t.error;
    return t ? Instantiate(t.value) : nullptr;
  }
};

TEST_F(TemplateTest, EveryFieldKindReadsFromTheFile) {
  SceneObject* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->tag(), "Player");
  Pin* p = board->GetComponent<Pin>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->locked);
  EXPECT_EQ(p->count, -7);
  // Five thousand million does not fit in 32 bits, so narrowing anywhere on the way would change
  // it.
  EXPECT_EQ(p->big, 5000000000LL);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);  // table default, absent from the file
  EXPECT_DOUBLE_EQ(p->ratio, 0.25);
  EXPECT_EQ(p->label, "left pin");
  EXPECT_EQ(p->side, Side::Right);
  EXPECT_EQ(p->dir, Vector2(1, -1));
  EXPECT_EQ(p->offset, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
  // One step of an 8-bit channel is about 0.0039, so a tolerance of 0.001 accepts 128 and rejects
  // 127 or 129.
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-3);
  EXPECT_FLOAT_EQ(p->area.height(), 4.0f);
  EXPECT_EQ(p->steps, (std::vector<int32_t>{3, 1, 2}));
  EXPECT_FLOAT_EQ(p->speeds.min, 0.0f);  // a nested record keeps members the file leaves out
  EXPECT_FLOAT_EQ(p->speeds.max, 9.0f);
  ASSERT_EQ(p->stages.size(), 2u);
  EXPECT_FLOAT_EQ(p->stages[0].max, 1.0f);
  EXPECT_FLOAT_EQ(p->stages[1].max, 3.0f);
  EXPECT_EQ(p->curve.length(), 2);
  EXPECT_EQ(p->curve.postWrapMode(), WrapMode::Loop);
  // With Loop after the last key, 1.5 falls back to 0.5 when the keys span one unit, so both times
  // must give the same value.
  EXPECT_NEAR(p->curve.Evaluate(1.5f), p->curve.Evaluate(0.5f), 1e-5);
  // Bit 8 is the layer named in SetUp and bit 0 is the lowest layer: 256 | 1 = 257.
  EXPECT_EQ(p->mask.value(), (1 << 8) | 1);
  // The cast gives null if the file's class name produced another Mover, hence the check before
  // the members are read.
  auto* bounce = dynamic_cast<Bounce*>(p->mover.get());
  ASSERT_NE(bounce, nullptr);
  EXPECT_EQ(bounce->times, 3);
  EXPECT_EQ(bounce->target.get(), board->Find("Blue"));  // a reference inside a strategy record
  ASSERT_NE(p->spawn, nullptr);
  // The field holds the loaded template itself and not an instance, so its root description is
  // read directly.
  EXPECT_EQ(p->spawn->Root().name, "Ball");
}

// Red and Blue are checked side by side: what an override changes on one must not leak to the
// other, and references must resolve from the root of the file that wrote them.
TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndReferencesBindBeforeAwake) {
  SceneObject* board = Board();
  ASSERT_NE(board, nullptr);
  Pin* p = board->GetComponent<Pin>();
  SceneObject* red = board->Find("Arm/Red");
  SceneObject* blue = board->Find("Blue");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  Ball* redBall = red->GetComponent<Ball>();
  Ball* blueBall = blue->GetComponent<Ball>();

  EXPECT_FLOAT_EQ(redBall->radius, 2.0f);   // overridden
  EXPECT_FLOAT_EQ(blueBall->radius, 0.5f);  // as the nested file says
  EXPECT_EQ(red->layer(), 8);
  EXPECT_EQ(blue->transform()->localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(red->transform()->localScale(), Vector3(2, 2, 1));
  // The nested file's references are relative to its own root, the overrides' to the outer root.
  EXPECT_EQ(redBall->self.get(), redBall);
  EXPECT_EQ(blueBall->self.get(), blueBall);
  EXPECT_EQ(redBall->owner.get(), p);
  // Each nested instance has its own Shine, and the reference inside must reach that one and not
  // its twin under the other ball.
  EXPECT_EQ(red->Find("Shine")->GetComponent<Ball>()->self.get(), red->Find("Shine")->GetComponent<Ball>());
  EXPECT_EQ(blue->Find("Shine")->GetComponent<Ball>()->self.get(), blue->Find("Shine")->GetComponent<Ball>());

  EXPECT_EQ(p->target.get(), board->Find("Arm"));
  EXPECT_EQ(p->ball.get(), redBall);
  EXPECT_EQ(p->anchor.get(), red->Find("Shine")->transform());
  ASSERT_EQ(p->balls.size(), 2u);
  EXPECT_EQ(p->balls[0].get(), redBall);
  EXPECT_EQ(p->balls[1].get(), blueBall);
  EXPECT_TRUE(p->ballSetAtAwake);

  // "active": false in the nested file, switched on by the override for Red only.
  EXPECT_TRUE(red->Find("Shine")->activeSelf());
  // Awake waits until the object is active. The override makes Red's Shine active from the start,
  // so it wakes exactly once, while Blue's stays inactive and is never woken.
  EXPECT_EQ(red->Find("Shine")->GetComponent<Ball>()->awakes, 1);
  EXPECT_FALSE(blue->Find("Shine")->activeSelf());
  EXPECT_EQ(blue->Find("Shine")->GetComponent<Ball>()->awakes, 0);

  RectTransform* panel = board->Find("Panel")->rectTransform();
  // A failed ASSERT ends the test here, before the null pointer would be used on the next lines.
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->sizeDelta(), Vector2(10, 20));
  EXPECT_EQ(panel->anchoredPosition(), Vector2(3, 4));
  // The angle is compared with a tolerance because converting a rotation to and from Euler angles
  // loses a little precision.
  EXPECT_NEAR(board->Find("Arm")->transform()->localEulerAngles().z, 90.0f, 1e-3);
}

TEST_F(TemplateTest, InstantiateUnderParentWithPositionAndRotation) {
  auto t = db->LoadTemplate("Ball");
  ASSERT_TRUE(t) << t.error;
  SceneObject* holder = SceneObject::Create("Holder");
  holder->transform()->position(Vector3(10, 0, 0));
  // Without a position the template's own local one is kept, so under a holder at x = 10 the
  // object stands at (10, 1, 0) in the world.
  SceneObject* kept = Instantiate(t.value, holder);
  EXPECT_EQ(kept->parent(), holder);
  EXPECT_EQ(kept->transform()->localPosition(), Vector3(0, 1, 0));
  // The given position is in world space. Read as local it would land at (11, 2, 0), because the
  // holder is at x = 10.
  SceneObject* placed = Instantiate(t.value, Vector3(1, 2, 0), Quaternion::Euler(0, 0, 45), holder);
  EXPECT_EQ(placed->transform()->position(), Vector3(1, 2, 0));
  EXPECT_NEAR(placed->transform()->eulerAngles().z, 45.0f, 1e-3);
  // A null template gives null back instead of failing, so a caller with an unset spawn field gets
  // no object.
  EXPECT_EQ(Instantiate(std::shared_ptr<const Template>(), holder), nullptr);
}

struct BrokenCase {
  const char* file;
  std::vector<std::string> parts;  // each must appear in the message
};

TEST_F(TemplateTest, BrokenFilesFailWithFileObjectAndKey) {
  // Opening the database over a broken folder reports nothing yet; each error comes out when its
  // own file is loaded by name.
  AssetDatabase broken(kFixtures + "/broken", registry);
  // The expected texts pin the message format: file, path of the object, component and field, then
  // the reason. List items carry an index, as in balls[1]. The broken_nested case needs two parts
  // because its message names the outer file and the inner one that really failed.
  const BrokenCase cases[] = {
      {"unknown_type", {"unknown_type.json: A: components[0].type: unknown component type 'Pni'"}},
      {"unknown_field", {"unknown_field.json: A/B: Ball.radus: unknown field"}},
      {"wrong_type", {"wrong_type.json: A: Pin.speeds.max: expected a number, got text"}},
      {"dangling_ref", {"dangling_ref.json: A/B: Pin.balls[1]: no object at 'Nowhere'"}},
      {"ref_wrong_component", {"ref_wrong_component.json: A: Pin.ball: '' has no Ball"}},
      {"malformed", {"malformed.json: malformed JSON"}},
      {"bad_enum", {"bad_enum.json: A: Pin.side: unknown member 'Up' (one of Left, Right)"}},
      {"bad_class", {"bad_class.json: A: Pin.mover: unknown class 'Teleport'"}},
      {"missing_nested", {"missing_nested.json: A/Missing: template: no template named 'Missing'"}},
      {"broken_nested", {"broken_nested.json: A/wrong_type: template:", "wrong_type.json: A: Pin.speeds.max"}},
      {"Self", {"Self.json", "contains itself"}},
      {"bad_layer", {"bad_layer.json: A: Pin.mask[1]: no layer named 'Nope'"}},
      {"unknown_key", {"unknown_key.json: A: colour: unknown key"}},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.file);
    auto r = broken.LoadTemplate(c.file);
    EXPECT_FALSE(r);
    for (const std::string& part : c.parts) EXPECT_NE(r.error.find(part), std::string::npos) << r.error;
  }
}

// A value nested ten thousand deep (a 20 KB level file) is a load error naming the file, the object
// and the key, never a stack overflow in the walks that copy and read it.
TEST_F(TemplateTest, DeeplyNestedValuesFailWithFileObjectAndKey) {
  // The process id in the folder name keeps test runs at the same time from writing over each
  // other's files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("nestwick-deep-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "levels");
  // Builds the text by repetition: nested(3, "[", "]") gives [[[1]]], and an opening of {"x": with
  // a closing } gives records inside records.
  auto nested = [](int depth, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  struct Case {
    const char* level;
    std::string text;
    const char* error;
  };
  // The cases cover the places where depth can build up: a component field, a record, an object
  // key, a comment and the objects themselves. In Level_objects the innermost child is the number
  // 1, and in Level_huge the brackets never close, but the depth limit is reported first in both.
  const Case cases[] = {
      {"Level_field", R"({"name": "A", "components": [{"type": "Pin", "steps": )" + nested(10000, "[", "]") + "}]}",
       "levels/Level_field.json: A: Pin.steps: nested deeper than 64 levels"},
      {"Level_record", R"({"name": "A", "components": [{"type": "Pin", "speeds": )" + nested(10000, "{\"x\":", "}") +
                           "}]}",
       "levels/Level_record.json: A: Pin.speeds: nested deeper than 64 levels"},
      {"Level_child_key", R"({"name": "A", "children": [{"name": "B", "transform": )" + nested(9000, "[", "]") + "}]}",
       "levels/Level_child_key.json: A/B: transform: nested deeper than 64 levels"},
      {"Level_comment", R"({"name": "A", "comment": )" + nested(9000, "[", "]") + "}",
       "levels/Level_comment.json: A: comment: nested deeper than 64 levels"},
      {"Level_objects", nested(10000, R"({"name": "A", "children": [)", "]}"),
       "levels/Level_objects.json: A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A"
       "/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A: children[0]: objects nested too deeply"},
      // Beyond what any loader reads, the parse itself refuses and says where.
      {"Level_huge", std::string(200000, '['), "levels/Level_huge.json: malformed JSON: nested deeper than 100000"},
  };
  AssetDatabase deep(dir.string(), registry);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    {
      // The inner block ends the stream's life, so the text is flushed and closed before LoadLevel
      // opens the same file.
      std::ofstream out(dir / "levels" / (std::string(c.level) + ".json"));
      out << c.text;
    }
    auto r = deep.LoadLevel(c.level);
    EXPECT_FALSE(r);
    // Only the first 300 characters are printed, so a failure does not flood the log with a
    // message built from the huge input.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error.substr(0, 300);
  }
  // The loop uses EXPECT and not ASSERT, so a failed case still lets the run reach this removal.
  std::filesystem::remove_all(dir);
}

// Nested templates count toward the object depth: a chain of files each within the bound must not
// add up past it.
TEST_F(TemplateTest, NestedTemplatesCountTowardTheObjectDepth) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("nestwick-height-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  // Wraps inner in depth objects called N: chain(2, X) is N holding N holding X.
  auto chain = [](int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += inner;
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
  };
  // The unnamed streams are destroyed at the end of their statements, so all three files are
  // complete on disk before the first load.
  std::ofstream(dir / "templates" / "Deep.json") << chain(40, R"({"name": "Leaf"})");
  std::ofstream(dir / "templates" / "Fits.json") << chain(20, R"({"template": "Deep"})");
  // The template entry is replaced by Deep's root. Fits comes to 20 + 40 + 1 = 61 levels and
  // loads; TooDeep comes to 30 + 40 + 1 = 71 and fails, although neither of the two files it is
  // made of goes beyond 41 by itself.
  std::ofstream(dir / "templates" / "TooDeep.json") << chain(30, R"({"template": "Deep"})");
  // This local database hides the fixture's member of the same name, so the loads below read the
  // temporary folder.
  AssetDatabase db(dir.string(), registry);
  auto fits = db.LoadTemplate("Fits");
  EXPECT_TRUE(fits) << fits.error.substr(0, 300);
  auto deep = db.LoadTemplate("TooDeep");
  EXPECT_FALSE(deep);
  EXPECT_NE(deep.error.find("TooDeep.json: "), std::string::npos) << deep.error.substr(0, 300);
  // The entry has no name of its own, so the error calls it by its template's name, Deep.
  EXPECT_NE(deep.error.find("/Deep: template: objects nested too deeply"), std::string::npos)
      << deep.error.substr(0, 300);
  std::filesystem::remove_all(dir);
}

// Names and keys from the file are cut in messages, so a huge one still gives one short line.
TEST_F(TemplateTest, HugeNamesInErrorsAreCut) {
  TemplateSource source;
  source.registry = &registry;
  const std::string huge(100000, 'q');
  // The long text is placed in turn as an object name together with a component type, as a key of
  // the object and as a field of a component, since each goes into a message by a different way.
  const std::string texts[] = {
      R"({"name": ")" + huge + R"(", "components": [{"type": ")" + huge + R"("}]})",
      R"({"name": "A", ")" + huge + R"(": 1})",
      R"({"name": "A", "components": [{"type": "Pin", "label": 5, ")" + huge + R"(": 1}]})",
  };
  for (const std::string& text : texts) {
    auto r = Template::Parse(text, "huge.json", source);
    EXPECT_FALSE(r);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the file name.
    EXPECT_EQ(r.error.rfind("huge.json: ", 0), 0u) << r.error.substr(0, 100);
    // The bound leaves room for several shortened names in one message, yet is far below the
    // 100000 characters that one uncut name would add.
    EXPECT_LT(r.error.size(), 800u) << r.error.substr(0, 100);
  }
}

// Only the registry is set in the source, with no way to look up other templates. A self-contained
// text loads, while a nested one is reported as missing.
TEST_F(TemplateTest, TemplateTextWithoutDatabase) {
  TemplateSource source;
  source.registry = &registry;
  auto ok = Template::Parse(R"({"name": "Solo", "components": [{"type": "Ball", "enabled": false}]})", "inline", source);
  ASSERT_TRUE(ok) << ok.error;
  SceneObject* o = ok.value->Instantiate();
  EXPECT_FALSE(o->GetComponent<Ball>()->enabled());
  auto nested = Template::Parse(R"({"children": [{"template": "Ball"}]})", "inline", source);
  // The root has no name and appears as GameObject; the nested child appears under its template's
  // name, Ball.
  EXPECT_NE(nested.error.find("inline: GameObject/Ball: template: no template named 'Ball'"), std::string::npos)
      << nested.error;
}

// Repeats the reference checks on a copy: each reference into the board must now lead to the
// matching object in the copy, including those in lists and strategy records.
TEST_F(TemplateTest, CloneRemapsReferencesInsideTheSubtree) {
  SceneObject* board = Board();
  ASSERT_NE(board, nullptr);
  SceneObject* copy = Clone(board, nullptr, registry);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, board);
  Pin* p = copy->GetComponent<Pin>();
  SceneObject* red = copy->Find("Arm/Red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(p->ball.get(), red->GetComponent<Ball>());
  EXPECT_EQ(p->target.get(), copy->Find("Arm"));
  EXPECT_EQ(p->anchor.get(), red->Find("Shine")->transform());
  EXPECT_EQ(p->balls[1].get(), copy->Find("Blue")->GetComponent<Ball>());
  EXPECT_EQ(red->GetComponent<Ball>()->owner.get(), p);
  EXPECT_EQ(dynamic_cast<Bounce*>(p->mover.get())->target.get(), copy->Find("Blue"));
  EXPECT_NE(p->mover.get(), board->GetComponent<Pin>()->mover.get());  // strategies are deep copies
  EXPECT_EQ(p->spawn, board->GetComponent<Pin>()->spawn);             // assets are shared
  EXPECT_EQ(p->label, "left pin");
  EXPECT_FALSE(copy->Find("Blue/Shine")->activeSelf());
  // The copy's own Awake ran after its references were remapped, the same order as when loading.
  EXPECT_TRUE(p->ballSetAtAwake);

  // A reference that leaves the cloned subtree keeps pointing at the original.
  SceneObject* redCopy = Clone(board->Find("Arm/Red"), board->Find("Arm"), registry);
  // The owner is the Pin on the board's root, outside the Red subtree, so it stays. The self
  // reference lies inside and moves to the new Ball.
  EXPECT_EQ(redCopy->GetComponent<Ball>()->owner.get(), board->GetComponent<Pin>());
  EXPECT_EQ(redCopy->GetComponent<Ball>()->self.get(), redCopy->GetComponent<Ball>());

  // Takes a component, copies the object it sits on and returns the matching component of the
  // copy. No registry is passed, so this relies on the shared one filled in SetUp.
  Ball* ballCopy = Instantiate(board->Find("Blue")->GetComponent<Ball>());
  ASSERT_NE(ballCopy, nullptr);
  EXPECT_FLOAT_EQ(ballCopy->radius, 0.5f);
}

TEST_F(TemplateTest, CheckerPassesGoodFoldersAndStopsAtTheFirstError) {
  // The fixture's settings asset must be declared with its record type.
  AssetCheckSetup setup;
  setup.declareResources = [](AssetDatabase& db) { db.DeclareResource<FixtureConfig>("Config"); };
  AssetCheckResult good = CheckAssets(kFixtures + "/good", registry, setup);
  EXPECT_TRUE(good.ok) << good.message;
  // A count above zero rules out a pass that came from finding no files.
  EXPECT_GT(good.checked, 0);
  // The same folder fails without the setup, because the checker has no record type to read
  // Config.json into.
  AssetCheckResult undeclared = CheckAssets(kFixtures + "/good", registry);
  EXPECT_FALSE(undeclared.ok);
  EXPECT_NE(undeclared.message.find("good/resources/Config.json: no record type is declared for resources path 'Config'"),
            std::string::npos)
      << undeclared.message;

  AssetCheckResult broken = CheckAssets(kFixtures + "/broken", registry);
  EXPECT_FALSE(broken.ok);
  // Only the folder is expected in the message, so the test does not depend on which broken file
  // the checker meets first.
  EXPECT_NE(broken.message.find("broken/templates/"), std::string::npos) << broken.message;

  // A folder that does not exist is a failure and not an empty success, so a mistyped path cannot
  // pass.
  AssetCheckResult none = CheckAssets(kFixtures + "/absent", registry);
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(RunAssetChecker(kFixtures + "/broken", registry), 1);
}

}  // namespace
