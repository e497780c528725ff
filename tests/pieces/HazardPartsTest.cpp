// The small parts around the hero levels' hazards: the boss's health bar, the bar that moves an
// object back and forth, and the one-time spider hint.

#include "ContainerTestSupport.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "pieces/EnemyBoss.h"
#include "pieces/HealthBar.h"
#include "pieces/MoveBar.h"
#include "pieces/SpawnSpider.h"
#include "platform/engine/ui/Image.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr int kSecond = 60;  // frames

class HazardPartsTest : public piecestest::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    auto* gm = SceneObject::Create("Gamemanager")->AddComponent<Gamemanager>();
    gm->enabled(false);
    gm->State(EGameState::GAME_PLAYING);
  }
  static HealthBar* Bar(SceneObject* parent = nullptr) {
    SceneObject* obj = SceneObject::CreateUI("HealthBar");
    if (parent) obj->SetParent(parent, false);
    auto* bar = obj->AddComponent<HealthBar>();
    SceneObject* fill = SceneObject::CreateUI("Fill");
    fill->SetParent(obj, false);
    bar->m_imgFillProcess = fill->AddComponent<engine::Image>();
    return bar;
  }
  static SceneObject* Point(const char* name, Vector3 at) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->position(at);
    return o;
  }
};

// The fill shows the share of lives left; at zero the bar stays a half second, then hides.
TEST_F(HazardPartsTest, TheHealthBarShowsTheLivesLeftAndHidesHalfASecondAfterZero) {
  HealthBar* bar = Bar();
  bar->Init(2.0f, 2.0f);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 1.0f);
  bar->SetHp(1.0f);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 0.5f);
  Frames(kSecond);
  EXPECT_TRUE(bar->gameObject()->activeSelf()) << "a bar with lives left stays";
  bar->SetHp(0.0f);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 0.0f);
  Frames(kSecond / 2 - 3);
  EXPECT_TRUE(bar->gameObject()->activeSelf()) << "not before half a second";
  EXPECT_TRUE(StepUntil([&] { return !bar->gameObject()->activeSelf(); }, 6));
}

// A boss with a bar among its children counts its lives down on it.
TEST_F(HazardPartsTest, TheBossCountsItsLivesDownOnItsBar) {
  auto t = Fixture("enemy_boss");
  ASSERT_TRUE(t);
  SceneObject* obj = nullptr;
  HealthBar* bar = nullptr;
  {
    engine::Runtime::LifecycleBatch batch;
    obj = t->Instantiate(Vector3(0.0f, 0.0f, 0.0f), engine::Quaternion::identity(), level);
    bar = Bar(obj);
  }
  auto* boss = obj->GetComponent<EnemyBoss>();
  ASSERT_EQ(boss->m_healthBar.get(), bar);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 1.0f);
  boss->TakeDame(1.0f);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 0.5f);
}

// Looping, the object goes back and forth between the points for good; once, it stops at the end.
TEST_F(HazardPartsTest, AMoveBarRunsOnceOrBackAndForthForGood) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    SceneObject* moved = Point("Blade", Vector3(5.0f, 5.0f, 0.0f));
    SceneObject* holder = SceneObject::Create("MoveBar");
    holder->SetActive(false);
    auto* bar = holder->AddComponent<MoveBar>();
    bar->go = moved;
    bar->startPoint = Point("Start", Vector3(0.0f, 0.0f, 0.0f));
    bar->endPoint = Point("End", Vector3(2.0f, 0.0f, 0.0f));
    bar->speed = 2.0f;  // one second a run
    bar->isLoop = loop;
    bar->ease = tweens::Ease::Linear;
    holder->SetActive(true);
    EXPECT_EQ(moved->transform()->position(), Vector3(0.0f, 0.0f, 0.0f)) << "it starts at the start point";
    Frames(kSecond + 2);
    const float afterOne = moved->transform()->position().x;
    Frames(kSecond / 2);
    const float afterOneAndAHalf = moved->transform()->position().x;
    if (loop) {
      EXPECT_LT(afterOneAndAHalf, 1.5f) << "it comes back";
      Frames(10 * kSecond);
      EXPECT_GT(moved->transform()->position().x, 0.0f);
      EXPECT_LT(moved->transform()->position().x, 2.0f);
    } else {
      EXPECT_FLOAT_EQ(afterOne, 2.0f);
      EXPECT_FLOAT_EQ(afterOneAndAHalf, 2.0f) << "it stays at the end";
    }
  }
}

// The spider hint shows in the first normal level with a spider, and never again; a mission run
// shows none and keeps it for later.
TEST_F(HazardPartsTest, TheSpiderHintShowsOnceInANormalRun) {
  struct Case {
    const char* name;
    bool shownBefore, normalRun, shows;
  };
  const Case cases[] = {
      {"first normal level", false, true, true},
      {"shown before", true, true, false},
      {"daily mission", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::IsShowTextSpider(c.shownBefore);
    GameData::IsPlayNormalGame = c.normalRun;
    SceneObject* obj = SceneObject::Create("SpawnSpider");
    SceneObject* label = SceneObject::Create("Hint");
    label->SetActive(false);
    obj->AddComponent<SpawnSpider>()->text = label;
    Frames(1);
    EXPECT_EQ(label->activeSelf(), c.shows);
    EXPECT_EQ(GameData::IsShowTextSpider(), c.shownBefore || c.shows);
  }
  GameData::IsPlayNormalGame = true;
}

}  // namespace
