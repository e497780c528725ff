// UniProgressBar driven frame by frame: each display mode reaching its value, the delayed follower
// catching up after its pause, a new update replacing the running tween, and the guarded changes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/UI.h"
#include "widgets/UniProgressBar.h"

using namespace Skyloom::UniUI;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

namespace {

constexpr float kFrame = 1 / 60.f;

class UniProgressBarTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;

  // The width of 300 is what the Position cases rest on: an empty bar sits a full width to the
  // left at -300, a half-filled one at -150.
  RectTransform* MakeBar(const char* name, SceneObject* parent) {
    SceneObject* o = SceneObject::CreateUI(name, parent);
    o->rectTransform()->sizeDelta(Vector2(300, 40));
    o->AddComponent<engine::Image>();
    return o->rectTransform();
  }
  // Mode, bars and hasDelayBar are set before Initialized, because a second Initialized changes
  // nothing, as the last test shows. The limits 0 and 100 make a value of 50 read as a scale or
  // fill of 0.5.
  UniProgressBar* Make(ProgressMode mode, bool delayed) {
    SceneObject* root = SceneObject::CreateUI("Bar");
    auto* bar = root->AddComponent<UniProgressBar>();
    bar->mode = mode;
    bar->foregroundBar = MakeBar("Front", root);
    if (delayed) {
      bar->delayedBar = MakeBar("Back", root);
      bar->hasDelayBar = true;
    }
    bar->Initialized(0, 100);
    return bar;
  }
  // Adding 0.5 rounds to the nearest whole frame, so a float product just under a whole number
  // does not lose one: 0.1 s is 6 frames, 0.3 s is 18.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) runtime.Frame(kFrame);
  }
  static float ScaleX(RectTransform* t) { return t->localScale().x; }
};

TEST_F(UniProgressBarTest, EachModeStartsEmptyAndTweensToTheValue) {
  struct Case {
    ProgressMode mode;
    std::function<float(RectTransform*)> read;
    float empty;
    float half;
  };
  const std::vector<Case> cases = {
      {ProgressMode::LocalScale, [](RectTransform* t) { return t->localScale().x; }, 0.0f, 0.5f},
      {ProgressMode::FillAmount, [](RectTransform* t) { return t->GetComponent<engine::Image>()->fillAmount; }, 0.0f,
       0.5f},
      {ProgressMode::Position, [](RectTransform* t) { return t->localPosition().x; }, -300.0f, -150.0f},
  };
  for (const Case& k : cases) {
    UniProgressBar* bar = Make(k.mode, false);
    EXPECT_FLOAT_EQ(bar->Current(), 0.0f);
    EXPECT_FLOAT_EQ(k.read(bar->ForegroundBar()), k.empty) << static_cast<int>(k.mode);
    bar->Increase(50);
    EXPECT_FLOAT_EQ(bar->Current(), 50.0f);  // no follower: the foreground takes it at once
    // 12 frames end halfway through the 0.4 s tween, so the bar must have left its empty place and
    // not yet reached the half.
    Run(0.2f);
    const float mid = k.read(bar->ForegroundBar());
    EXPECT_NE(mid, k.empty);
    EXPECT_NE(mid, k.half);
    Run(0.3f);  // a change of 50 takes 0.4 s
    EXPECT_NEAR(k.read(bar->ForegroundBar()), k.half, 1e-4f) << static_cast<int>(k.mode);
  }
}

// The pause is 0.15 s and a change of 50 takes 0.4 s, so the checks fall at 0.1 s, inside the
// pause, at 0.2 s, just after it, and at 0.7 s, past the 0.55 s that both need.
TEST_F(UniProgressBarTest, GainMovesTheDelayedBarFirstAndTheForegroundAfterItsPause) {
  UniProgressBar* bar = Make(ProgressMode::LocalScale, true);
  bar->Increase(50);
  Run(0.1f);
  EXPECT_FLOAT_EQ(ScaleX(bar->ForegroundBar()), 0.0f);
  EXPECT_GT(ScaleX(bar->DelayedBar()), 0.0f);
  Run(0.1f);  // past 150 ms: the foreground has begun
  EXPECT_GT(ScaleX(bar->ForegroundBar()), 0.0f);
  Run(0.5f);
  EXPECT_NEAR(ScaleX(bar->ForegroundBar()), 0.5f, 1e-4f);
  EXPECT_NEAR(ScaleX(bar->DelayedBar()), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(bar->Current(), 50.0f);  // only the immediate path adds to the value
}

TEST_F(UniProgressBarTest, QuickLossesMoveTheForegroundEachTimeAndTheDelayedBarOnce) {
  UniProgressBar* bar = Make(ProgressMode::LocalScale, true);
  bar->Increase(100);
  Run(1.0f);
  ASSERT_NEAR(ScaleX(bar->DelayedBar()), 1.0f, 1e-4f);
  for (int i = 0; i < 3; ++i) {
    bar->Decrease(10);
    runtime.Frame(kFrame);
  }
  EXPECT_FLOAT_EQ(bar->Current(), 70.0f);
  // After these 6 frames 7 have passed since the last loss, about 0.117 s, which is under the 0.15
  // s pause counted from that loss.
  Run(0.1f);
  EXPECT_LT(ScaleX(bar->ForegroundBar()), 1.0f);
  EXPECT_FLOAT_EQ(ScaleX(bar->DelayedBar()), 1.0f);  // still in its pause
  Run(0.4f);
  EXPECT_NEAR(ScaleX(bar->ForegroundBar()), 0.7f, 1e-4f);
  EXPECT_NEAR(ScaleX(bar->DelayedBar()), 0.7f, 1e-4f);
}

TEST_F(UniProgressBarTest, ANewUpdateStopsTheRunningTweenSoNoStaleFillRemains) {
  UniProgressBar* bar = Make(ProgressMode::FillAmount, false);
  bar->Increase(100);  // 0.6 s to full
  runtime.Frame(kFrame);
  bar->Decrease(90);  // 0.56 s to 0.1, ending before the first would
  Run(1.0f);
  // The first tween, if it kept running, would end about 0.58 s after the loss, later than the
  // 0.56 s of the second, and its last write would leave the fill at 1 instead of 0.1.
  EXPECT_NEAR(bar->ForegroundBar()->GetComponent<engine::Image>()->fillAmount, 0.1f, 1e-4f);
}

TEST_F(UniProgressBarTest, GuardsClipTheChangeToTheLimits) {
  struct Case {
    bool increase;
    float current;
    float min;
    float change;
    std::vector<float> published;
  };
  // The published change is clipped to the room left: from 90 with a maximum of 100, +30 becomes
  // 10, and from 20 with a minimum of 5, -30 becomes -15. With no room left nothing is published,
  // not even a zero.
  const std::vector<Case> cases = {
      {true, 90, 0, 30, {10}}, {true, 100, 0, 30, {}},   {true, 20, 0, 30, {30}},
      {false, 20, 0, 30, {-20}}, {false, 0, 0, 30, {}}, {false, 20, 5, 30, {-15}},
  };
  for (const Case& k : cases) {
    SceneObject* root = SceneObject::CreateUI("Bar");
    auto* bar = root->AddComponent<UniProgressBar>();
    bar->Initialized(k.min, 100);  // no foreground bar: nothing listens, current stays put
    bar->current = k.current;
    std::vector<float> seen;
    auto sub = bar->Progress().Subscribe(
        [&seen](const ExtraReactive::TensePair<float>& p) { seen.push_back(p.Value()); });
    if (k.increase) bar->IncreaseGuard(k.change);
    else bar->DecreaseGuard(k.change);
    EXPECT_EQ(seen, k.published) << k.increase << " " << k.current << " " << k.min;
  }
}

TEST_F(UniProgressBarTest, DurationGrowsPastOneUnitAndInitializingTwiceChangesNothing) {
  // Up to one unit of 10 the time grows in proportion, so 5 gives half of 0.2 s. Past it the
  // expected times follow 0.2 + 0.004 * value: 20 gives 0.28 and 100 gives 0.6. The sign does not
  // count, as -10 takes as long as 10.
  const std::vector<std::pair<float, float>> cases = {{5, 0.1f}, {10, 0.2f}, {-10, 0.2f}, {20, 0.28f}, {100, 0.6f}};
  for (auto [value, seconds] : cases)
    EXPECT_NEAR(ProgressHelper::CaculateDuration(value, 10, 20, 0.2f), seconds, 1e-6f) << value;

  UniProgressBar* bar = Make(ProgressMode::LocalScale, false);
  bar->Increase(40);
  bar->Initialized(0, 10);
  EXPECT_FLOAT_EQ(bar->Max(), 100.0f);
  EXPECT_FLOAT_EQ(bar->Current(), 40.0f);
  // A strategy of the wrong class is swapped at initialization; a reset takes new limits.
  bar->curveForegroundBar = true;
  bar->ResetProgress(0, 50);
  EXPECT_NE(dynamic_cast<ProgressCurve*>(bar->MotionForegroundBar()), nullptr);
  EXPECT_EQ(bar->MotionDelayedBar(), nullptr);
  EXPECT_FLOAT_EQ(bar->Max(), 50.0f);
  EXPECT_FLOAT_EQ(bar->Current(), 0.0f);
}

}  // namespace
