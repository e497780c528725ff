// The small extensions: angles in one turn, chunks, fitting counts, HSV shifts and tags, box corners,
// look-ups with a fallback, grown rectangles; and in a scene the two ways of emptying a container,
// switching image groups, line points and the skin change that shows at once.
#include "data/util/Extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/ui/Image.h"

namespace {

namespace Ext = Pellar_Tavlin::Common::Extension;
using engine::Vector3;

// At most one full turn is added or subtracted, so inputs from -360 to 720 end up within 0 to 360
// and others do not: -400 + 360 = -40. The limits count as inside, which is why 360 stays 360 and
// 720 becomes 360, not 0.
TEST(ExtensionMathTest, ToAngleCorrectsOnceEachWay) {
  const std::pair<float, float> cases[] = {{-30, 330}, {400, 40},  {360, 360}, {-400, -40},
                                           {0, 0},     {720, 360}, {-360, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(Ext::ToAngle(in), out) << in;
}

TEST(ExtensionMathTest, SplitYieldsChunksOfTheSourceAsItIsWhenReached) {
  auto collect = [](const auto& chunks) {
    std::vector<std::vector<int>> all;
    for (const std::vector<int>& chunk : chunks) all.push_back(chunk);
    return all;
  };
  std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
  // The result refers to seven and cuts the chunks while it is being walked, so the source list
  // has to outlive it.
  auto chunks = UtilEx::Split(seven, 3);
  EXPECT_EQ(collect(chunks), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));
  EXPECT_EQ(collect(chunks).size(), 3u);  // a second enumeration starts again
  // Growing a vector can move its storage. The chunks must therefore start from the list itself on
  // each enumeration, not from iterators kept since the Split call.
  seven.push_back(8);
  seven.push_back(9);
  seven.push_back(10);
  EXPECT_EQ(collect(chunks).size(), 4u);  // evaluated against the source now
  std::vector<int> none;
  EXPECT_TRUE(collect(UtilEx::Split(none, 3)).empty());
  EXPECT_EQ(collect(UtilEx::Split(seven, 20)).size(), 1u);
  // The size is checked in the call itself: nothing enumerates the result here, yet it throws.
  EXPECT_THROW(UtilEx::Split(seven, 0), ArgumentOutOfRangeException);  // would never end
}

// The allowed counts run from space / maxSize to space / minSize, both rounded down: 100 / 30
// gives 3 and 100 / 10 gives 10. A default outside 3 to 10 is moved to the nearer limit and the
// result is false. The size is then space / count, so a count of 3 gives 33.3 although maxSize is
// 30.
TEST(ExtensionMathTest, CalculateIdealCountPicksWithinWhatFits) {
  struct Case {
    float space, minSize, maxSize;
    int defaultCount;
    bool fits;
    int count;
    float size;
  };
  const Case cases[] = {
      {100, 10, 30, 5, true, 5, 20.0f},    {100, 10, 30, 2, false, 3, 100.0f / 3.0f},
      {100, 10, 30, 12, false, 10, 10.0f}, {100, 10, 30, 3, true, 3, 100.0f / 3.0f},
      {100, 10, 30, 10, true, 10, 10.0f},
  };
  for (const Case& c : cases) {
    // Neither -1 is a possible result, so the checks below also prove that both outputs are
    // written when the answer is false.
    int count = -1;
    float size = -1;
    EXPECT_EQ(UtilEx::CalculateIdealCount(c.space, c.minSize, c.maxSize, c.defaultCount, count, size), c.fits)
        << c.defaultCount;
    EXPECT_EQ(count, c.count) << c.defaultCount;
    EXPECT_FLOAT_EQ(size, c.size) << c.defaultCount;
  }
  int count = -1;
  float size = 0;
  // 5 / 10 rounds down to 0, and dividing the space by a count of 0 makes the size infinite. A
  // caller has to look at the count before using the size.
  EXPECT_FALSE(UtilEx::CalculateIdealCount(5, 10, 30, 3, count, size));  // not even one fits
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(std::isinf(size));
  // 1e20 / 1e-10 is about 1e30, which a float can hold but an int cannot, so the conversion to a
  // count throws.
  EXPECT_THROW(UtilEx::CalculateIdealCount(1e20f, 1e-10f, 30, 3, count, size), OverflowException);
}

TEST(ExtensionColourTest, ShiftHSVWrapsAndKeepsUntouchedComponents) {
  // Red has hue 0, so a shift of -0.25 has to wrap to 0.75. The alpha of 0.5 lies outside HSV and
  // must be carried over separately.
  const engine::Color red(1, 0, 0, 0.5f);
  EXPECT_NEAR(ColorUtils::GetHSVValue(ColorUtils::ShiftHSV(red, -0.25f, 0, 0), ColorUtils::HSVValueType::Hue), 0.75f,
              1e-5f);
  EXPECT_EQ(ColorUtils::ShiftHSV(red, -0.25f, 0, 0).a, 0.5f);
  const engine::Color muted = ColorUtils::FromHSVVector(Vector3(0.5f, 0.8f, 1.0f));
  EXPECT_NEAR(ColorUtils::GetHSVVector(ColorUtils::ShiftHSV(muted, 0, 0.5f, 0)).y, 0.3f, 1e-5f);    // wrapped
  // A component with a zero shift skips the wrap. Wrapping 1.0 into one turn would give 0 and turn
  // a full-value colour black.
  EXPECT_NEAR(ColorUtils::GetHSVVector(ColorUtils::ShiftHSV(muted, 0.1f, 0, 0)).z, 1.0f, 1e-6f);    // value 1 stays
  EXPECT_NEAR(ColorUtils::GetHSVVector(ColorUtils::ShiftHSV(muted, 0, 0, 0.25f)).z, 0.25f, 1e-5f);  // 1.25 wraps
  // A selector outside the enum reads 0 and does not throw.
  EXPECT_EQ(ColorUtils::GetHSVValue(red, static_cast<ColorUtils::HSVValueType>(7)), 0.0f);
  EXPECT_EQ(ColorUtils::FromHSVVector(Vector3(0, 0, 2)).r, 2.0f);  // not clamped
}

// The tag lists red, green, blue and alpha as two hex digits each, after limiting each component
// to 0 to 1. In the last case 2 becomes FF, -1 becomes 00, and 0.5 * 255 = 127.5 rounds up to 128,
// which is 80.
TEST(ExtensionColourTest, RichTextTagsOfTheNamedColours) {
  const std::pair<engine::Color, const char*> cases[] = {
      {ColorUtils::pink, "#FF69B4FF"},
      {ColorUtils::orange, "#FFA200FF"},
      {ColorUtils::gold, "#FFD0B4FF"},
      {ColorUtils::lightGreen, "#0BFF6FFF"},
      {ColorUtils::lightBlue, "#7FE8FFFF"},
      {ColorUtils::niceBlue, "#3399FFFF"},
      {engine::Color(2, -1, 0.5f, 0), "#FF008000"},
  };
  for (auto [colour, tag] : cases) EXPECT_EQ(ColorUtils::RichTextTag(colour), tag);
}

TEST(ExtensionBoxTest, CornersRoundTripAndLookUpsFallBack) {
  const engine::Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
  std::vector<Vector3> corners(8);
  // Corner numbers work as three bits: 4 picks the far x, 2 the far y and 1 the far z. Centre (1,
  // 2, 3) with size (2, 4, 6) spans (0, 0, 0) to (2, 4, 6), so corner 1 is (0, 0, 6) and corner 7
  // the far end.
  UtilEx::GetPointsNoAlloc(box, corners);
  EXPECT_EQ(corners[0], Vector3(0, 0, 0));
  EXPECT_EQ(corners[1], Vector3(0, 0, 6));
  EXPECT_EQ(corners[2], Vector3(0, 4, 0));
  EXPECT_EQ(corners[4], Vector3(2, 0, 0));
  EXPECT_EQ(corners[7], Vector3(2, 4, 6));
  EXPECT_EQ(UtilEx::BoundsFromCorners(corners), box);
  // The corners go into the caller's list, which is not enlarged: with seven slots the eighth
  // corner has no place.
  std::vector<Vector3> short7(7);
  EXPECT_THROW(UtilEx::GetPointsNoAlloc(box, short7), IndexOutOfRangeException);

  const std::vector<int> list{4, 5, 6};
  EXPECT_EQ(UtilEx::GetClamped(list, -3), 4);
  EXPECT_EQ(UtilEx::GetClamped(list, 9), 6);
  EXPECT_THROW(UtilEx::GetClamped(std::vector<int>{}, 0), IndexOutOfRangeException);

  OrderedDictionary<std::string, int> prices;
  prices.Add("hat", 5);
  EXPECT_EQ(ExtensionEx::GetOrDefault(prices, std::string("hat"), 1), 5);
  EXPECT_EQ(ExtensionEx::GetOrDefault(prices, std::string("shoe"), 1), 1);
  // A failed look-up returns the fallback without storing it.
  EXPECT_FALSE(prices.ContainsKey("shoe"));
  const std::map<int, std::string> names{{1, "one"}};
  EXPECT_EQ(ExtensionEx::GetOrDefault(names, 2, std::string("none")), "none");

  EXPECT_EQ(ExtensionEx::Grown(engine::Rect(0, 0, 10, 4), 1), engine::Rect(-1, -1, 12, 6));
  // The margin applies to both sides of an axis: the height becomes 4 + 2 * 2 = 8 while y moves
  // down by 2.
  EXPECT_EQ(ExtensionEx::Grown(engine::Rect(0, 0, 10, 4), engine::Vector2(1, 2)), engine::Rect(-1, -2, 12, 8));
  EXPECT_EQ(ExtensionEx::Mult(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = std::make_shared<engine::Texture>(200, 100);
  sprite->rect = engine::Rect(50, 25, 100, 50);
  // The sprite's rectangle is divided by the texture size: 50 / 200 and 25 / 100 for the corner,
  // 100 / 200 and 50 / 100 for the extent.
  EXPECT_EQ(ExtensionEx::LocalTextureRect(sprite), engine::Rect(0.25f, 0.25f, 0.5f, 0.5f));
  EXPECT_THROW(ExtensionEx::LocalTextureRect(nullptr), ArgumentNullException);
}

class ExtensionSceneTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  static constexpr float kFrame = 1.0f / 60.0f;

  engine::SceneObject* WithChildren(const std::string& name, int n) {
    engine::SceneObject* parent = engine::SceneObject::Create(name);
    for (int i = 0; i < n; ++i) engine::SceneObject::Create(name + "_" + std::to_string(i), parent);
    return parent;
  }
};

TEST_F(ExtensionSceneTest, DeferredClearReachesEveryChildAndImmediateClearEmptiesAtOnce) {
  engine::SceneObject* deferred = WithChildren("deferred", 3);
  engine::SceneObject* nested = deferred->GetChild(1);
  engine::SceneObject::Create("grandchild", nested);
  engine::SceneObject* immediate = WithChildren("immediate", 3);
  // A Ref turns false once its object is destroyed, so it can be tested after the frame, when a
  // raw pointer would dangle.
  engine::Ref<engine::SceneObject> firstDeferred = deferred->GetChild(0);
  Ext::Clear(deferred->transform());
  UtilEx::Clear(immediate->transform());
  EXPECT_EQ(immediate->childCount(), 0);  // the same frame
  EXPECT_EQ(deferred->childCount(), 3);   // until the frame ends
  EXPECT_TRUE(firstDeferred);
  runtime.Frame(kFrame);
  EXPECT_EQ(deferred->childCount(), 0);
  EXPECT_FALSE(firstDeferred);
}

// Takes its neighbours with it when it goes.
class Greedy : public engine::Behaviour {
 public:
  // These are Refs because a neighbour may already be gone when OnDestroy runs; get() then yields
  // null and the loop skips it.
  std::vector<engine::Ref<engine::SceneObject>> takes;
  void OnDestroy() override {
    for (auto& t : takes)
      if (engine::SceneObject* o = t.get()) engine::DestroyImmediate(o);
  }
};

TEST_F(ExtensionSceneTest, ImmediateClearSurvivesAChildThatDestroysItsSiblings) {
  engine::SceneObject* box = WithChildren("box", 4);
  auto* greedy = box->GetChild(3)->AddComponent<Greedy>();
  // Destroying child 3 takes children 2 and 1 with it, so the count can fall from 4 to 1 in a
  // single step. Clear must not rely on indexes or pointers gathered before that step.
  greedy->takes = {box->GetChild(2), box->GetChild(1)};
  UtilEx::Clear(box->transform());
  EXPECT_EQ(box->childCount(), 0);
}

TEST_F(ExtensionSceneTest, ActiveObjectSwitchesTheNamedImages) {
  auto images = [](const std::string& name, int n) {
    std::vector<engine::Image*> all;
    for (int i = 0; i < n; ++i)
      all.push_back(engine::SceneObject::CreateUI(name + std::to_string(i))->AddComponent<engine::Image>());
    return all;
  };
  const std::vector<engine::Image*> darks = images("dark", 3), lights = images("light", 3);
  // One digit per image, 1 for switched on. For a number from 0 to 3, that many leading darks go
  // off and as many leading lights come on; 7 gives the same picture as 0.
  auto states = [](const std::vector<engine::Image*>& v) {
    std::string s;
    for (auto* i : v) s += i->gameObject()->activeSelf() ? '1' : '0';
    return s;
  };
  UtilEx::ActiveObject(darks, lights, 0);
  EXPECT_EQ(states(darks) + "/" + states(lights), "111/000");
  UtilEx::ActiveObject(darks, lights, 1);
  EXPECT_EQ(states(darks) + "/" + states(lights), "011/100");
  UtilEx::ActiveObject(darks, lights, 2);
  EXPECT_EQ(states(darks) + "/" + states(lights), "001/110");
  UtilEx::ActiveObject(darks, lights, 3);
  EXPECT_EQ(states(darks) + "/" + states(lights), "000/111");
  UtilEx::ActiveObject(darks, lights, 7);
  EXPECT_EQ(states(darks) + "/" + states(lights), "111/000");
  // Too short for 2: the first switches are made, then the index error.
  EXPECT_THROW(UtilEx::ActiveObject({darks[0]}, lights, 2), IndexOutOfRangeException);
  // The call before left this image on, so finding it off shows that the switches made ahead of
  // the exception are not undone.
  EXPECT_FALSE(darks[0]->gameObject()->activeSelf());
}

TEST_F(ExtensionSceneTest, UpdateLineSetsExactlyThePointsAtZeroDepth) {
  auto* line = engine::SceneObject::Create("line")->AddComponent<engine::LineRenderer>();
  // Three old points against two new ones: the count has to shrink, or the third would remain as a
  // stray segment.
  line->SetPositions({Vector3(9, 9, 9), Vector3(8, 8, 8), Vector3(7, 7, 7)});
  Ext::UpdateLine(line, {engine::Vector2(1, 2), engine::Vector2(3, 4)});
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), Vector3(1, 2, 0));
  EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
}

}  // namespace
