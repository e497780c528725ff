// TextCounter: the numbers a count shows step by step, counting from the latest target, and a zero
// duration showing the target at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "widgets/TextCounter.h"

using namespace Skyloom::UniUI;

namespace {

constexpr float kFrame = 1 / 60.f;

class TextCounterTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  TextCounter* counter = nullptr;

  void SetUp() override {
    engine::SceneObject* o = engine::SceneObject::CreateUI("Counter");
    counter = o->AddComponent<TextCounter>();
    counter->text = o->AddComponent<engine::Label>();
  }
  // Every distinct text the label shows over the given time.
  std::vector<std::string> Shown(float seconds) {
    std::vector<std::string> seen{counter->text->text()};
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      runtime.Frame(kFrame);
      if (counter->text->text() != seen.back()) seen.push_back(counter->text->text());
    }
    return seen;
  }
};

TEST_F(TextCounterTest, CountsInStepsAndEndsOnTheTarget) {
  struct Case {
    int32_t from;
    int32_t to;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {0, 5, {"1", "2", "3", "4", "5"}},
      {10, 5, {"9", "8", "7", "6", "5"}},
      {0, 100, {"6", "12", "18", "24", "30", "36", "42", "48", "54", "60", "66", "72", "78", "84", "90", "96", "100"}},
      {0, 160, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120", "130", "140", "150", "160"}},
  };
  for (const Case& k : cases) {
    counter->Initialize(k.from);
    counter->Jump(k.to);
    EXPECT_EQ(Shown(1.5f), k.shown) << k.from << " -> " << k.to;
    EXPECT_EQ(counter->Value(), k.to);
  }
}

TEST_F(TextCounterTest, NewCountsStartFromTheLatestTargetNotFromTheScreen) {
  counter->format = "x{0}";
  counter->Initialize(0);
  counter->Jump(100);
  for (int i = 0; i < 30; ++i) runtime.Frame(kFrame);
  ASSERT_LT(counter->Value(), 100);
  counter->Jump(200);
  EXPECT_EQ(counter->text->text(), "x106");  // 100 + (200 - 100) / 16
  counter->Increase(50);
  EXPECT_EQ(counter->text->text(), "x203");  // from 200 towards 250, steps of 50 / 16
  Shown(1.5f);
  EXPECT_EQ(counter->text->text(), "x250");
}

TEST_F(TextCounterTest, ZeroDurationShowsTheTargetAtOnce) {
  counter->duration = 0;
  counter->Initialize(3);
  counter->Jump(40);
  EXPECT_EQ(counter->text->text(), "40");
  EXPECT_EQ(counter->Value(), 40);
}

}  // namespace

namespace {

// However long the count is set to take, it takes no longer, and shows no more steps than it has.
TEST_F(TextCounterTest, ACountTakesAtMostItsDuration) {
  struct Case {
    float duration;
    int32_t fps;
    int steps;  // trunc(duration * fps)
  };
  const std::vector<Case> cases = {{0.5f, 16, 8}, {1.0f, 16, 16}, {2.0f, 16, 32}, {3.0f, 10, 30}, {1.5f, 4, 6}};
  // Frames of 1/80 s land exactly on every tick of these rates.
  constexpr float kStep = 1 / 80.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    counter->duration = c.duration;
    counter->fps = c.fps;
    counter->Initialize(0);
    counter->Jump(100001);  // no step lands on it: the exact target comes last
    int shown = 1;
    std::string last = counter->text->text();
    int frames = 0;
    const int bound = static_cast<int>(c.duration * c.duration * 80) + 400;
    for (; frames < bound && counter->text->text() != "100001"; ++frames) {
      runtime.Frame(kStep);
      if (counter->text->text() != last) {
        last = counter->text->text();
        ++shown;
      }
    }
    EXPECT_LE(frames * kStep, c.duration + 1e-4f);
    EXPECT_GE(frames * kStep, c.duration - 1.0f / c.fps - 1e-4f);
    EXPECT_EQ(shown, c.steps + 1) << "each step, then the exact target";
  }
}

}  // namespace
