// Pull-out pins on the game's own templates: a held finger pulls a pin once and the pull completes
// once, reporting to the season pass; a pin that runs into another near its rest position goes back
// and never completes, and can be pulled again after its click wait; bonus pins pay out only with
// bonuses on and only when never sent back; pins wear the player's pin skin, or keep their own
// sprite when none is worn; latch pins slide back and forth without counting.
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "pieces/PinBonus.h"
#include "pieces/PinDirection.h"
#include "pieces/PinNormal.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::SkinPinData;
using Pellar_Tavlin::Data::SkinPinResources;

namespace {

struct Recorder {
  int clicks = 0;
  int completed = 0;
  int payouts = 0;
  void Listen(PinNormal* pin) {
    pin->ActionClick += [this](PinNormal*) { ++clicks; };
    pin->ActionMoveCompleted += [this](PinNormal*) { ++completed; };
  }
};

Vector3 ModelAt(const PinNormal* pin) { return pin->model->transform()->position(); }

class PinNormalTest : public piecestest::SceneTest {
 protected:
  // The level's effects: a blocked pin sparks at the contact.
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
  }
  // Touches the pin every frame for that many frames (a held finger), at a point far from the pin.
  void Hold(Pin* pin, int frames) {
    for (int i = 0; i < frames; ++i) {
      pin->Move(Vector3(40.0f + static_cast<float>(i), -30.0f, 0.0f));
      runtime.Frame(piecestest::kFrame);
    }
  }
  void WearSkin(const std::string& id, const std::string& sprite) {
    auto skins = std::make_unique<SkinPinResources>();
    SkinPinData skin;
    skin.id = id;
    skin.icon = engine::Sprites::Find(sprite);
    skins->skins.push_back(skin);
    Pellar_Tavlin::Data::Catalogue<SkinPinResources>::Set(std::move(skins));
    GameData::IDPinSkinCurrent(id);
  }
};

TEST_F(PinNormalTest, AHeldFingerPullsThePinOnceAndItCompletesOnce) {
  SceneObject* obj = Place("pin_normal", Vector3(1.0f, 2.0f, 0.0f));
  auto* pin = obj->GetComponent<PinNormal>();
  ASSERT_NE(pin, nullptr);
  Recorder rec;
  rec.Listen(pin);
  const Vector3 start = ModelAt(pin);
  EXPECT_EQ(start, pin->posDefaut);

  Hold(pin, 120);  // two seconds; the slide of 4 at 10 takes 0.4 s

  EXPECT_EQ(rec.clicks, 1);
  EXPECT_EQ(rec.completed, 1);
  EXPECT_TRUE(pin->IsMoved());
  EXPECT_TRUE(pin->IsMove());
  EXPECT_FALSE(pin->isMoveBack);
  EXPECT_NEAR(ModelAt(pin).x, start.x - pin->disMax, 1e-3f);
  EXPECT_NEAR(ModelAt(pin).y, start.y, 1e-3f);
  EXPECT_EQ(PullReports(), 1);

  // A pulled pin ignores later touches.
  Hold(pin, 60);
  EXPECT_EQ(rec.clicks, 1);
  EXPECT_EQ(rec.completed, 1);
  EXPECT_EQ(PullReports(), 1);
}

TEST_F(PinNormalTest, ThePullTakesDisMaxOverSpeedAlongTheTiltedRightAxis) {
  SceneObject* obj = Place("pin_normal", Vector3(0.0f, 0.0f, 0.0f), 90.0f);
  auto* pin = obj->GetComponent<PinNormal>();
  Recorder rec;
  rec.Listen(pin);
  pin->Move(Vector3());
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return (++frames, rec.completed == 1); }, 120));
  // 4 / 10 = 0.4 s = 24 frames, give or take the frame the tween starts in.
  EXPECT_NEAR(frames, 25, 2);
  EXPECT_NEAR(ModelAt(pin).x, 0.0f, 1e-3f);
  EXPECT_NEAR(ModelAt(pin).y, -4.0f, 1e-3f);
}

TEST_F(PinNormalTest, TheClickWaitRefusesTouchesForAQuarterSecond) {
  auto* pin = Place("pin_normal", Vector3())->GetComponent<PinNormal>();
  pin->Move(Vector3());
  EXPECT_TRUE(pin->isClick);
  Frames(10);  // 0.17 s
  EXPECT_TRUE(pin->isClick);
  ASSERT_TRUE(StepUntil([&] { return !pin->isClick; }, 30));
  EXPECT_TRUE(pin->IsMove());  // still sliding: a new touch only starts a new wait
}

// A pin that slides into another: near its rest position it is sent back and never completes; far
// from it the contact is ignored and the pull completes.
struct BlockCase {
  const char* name;
  Vector3 other;       // where the resting pin stands, turned upright
  bool blocked;
};

class PinBlockTest : public PinNormalTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PinBlockTest, APinRunningIntoAnotherNearItsRestGoesBack) {
  const BlockCase& c = GetParam();
  auto* pin = Place("pin_normal", Vector3())->GetComponent<PinNormal>();
  auto* other = Place("pin_normal", c.other, 90.0f)->GetComponent<PinNormal>();
  Frames(1);
  Recorder rec, otherRec;
  rec.Listen(pin);
  otherRec.Listen(other);
  const Vector3 otherAt = ModelAt(other);
  int pinContacts = 0;
  pin->collision->actionCollisionEnter += [&](SceneObject* o) {
    if (o->GetComponentInParent<PinNormal>() == other) ++pinContacts;
  };

  pin->Move(Vector3());
  Frames(180);

  EXPECT_GE(pinContacts, 1) << "the sliding pin met the other";
  EXPECT_FALSE(other->IsMove());
  EXPECT_EQ(ModelAt(other), otherAt) << "the resting pin stays where it is";
  EXPECT_EQ(otherRec.clicks, 0);
  EXPECT_EQ(rec.clicks, 1);
  if (c.blocked) {
    EXPECT_TRUE(pin->isMoveBack);
    EXPECT_FALSE(pin->IsMove());
    EXPECT_FALSE(pin->IsMoved());
    EXPECT_EQ(rec.completed, 0);
    EXPECT_EQ(PullReports(), 0);
    EXPECT_NEAR((ModelAt(pin) - pin->posDefaut).magnitude(), 0.0f, 1e-3f);
    // Back at rest and past its click wait, it can be pulled again.
    pin->Move(Vector3());
    EXPECT_EQ(rec.clicks, 2);
    EXPECT_TRUE(pin->IsMove());
  } else {
    EXPECT_FALSE(pin->isMoveBack);
    EXPECT_TRUE(pin->IsMoved());
    EXPECT_EQ(rec.completed, 1);
    EXPECT_EQ(PullReports(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Contacts, PinBlockTest,
                         ::testing::Values(BlockCase{"NextToTheGrip", Vector3(-2.6f, 0.0f, 0.0f), true},
                                           BlockCase{"PastTheSpriteWidth", Vector3(-5.6f, 0.0f, 0.0f), false}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(PinNormalTest, APinWearsTheCurrentSkinOrKeepsItsOwnSprite) {
  const engine::SpriteRef own = engine::Sprites::Find("pin_steel_bar");
  ASSERT_TRUE(own);
  // No skin worn (an unknown id): the pin keeps the sprite it was made with.
  GameData::IDPinSkinCurrent("no_such_skin");
  auto* plain = Place("pin_normal", Vector3())->GetComponent<PinNormal>();
  EXPECT_EQ(plain->SR()->sprite, own);

  WearSkin("pin_03", "pin_skin_03");
  auto* skinned = Place("pin_normal", Vector3(0.0f, 3.0f, 0.0f))->GetComponent<PinNormal>();
  EXPECT_EQ(skinned->SR()->sprite, engine::Sprites::Find("pin_skin_03"));
  // The skinned pin keeps its length: the block test measures by it.
  EXPECT_NEAR(skinned->SR()->localBounds().size().x, 3.0f, 1e-4f);
}

struct BonusCase {
  const char* name;
  bool haveBonus;
  bool sentBackFirst;
  bool pays;
};

class PinBonusTest : public PinNormalTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(PinBonusTest, ABonusPinPaysOnlyWithBonusesOnAndWhenNeverSentBack) {
  const BonusCase& c = GetParam();
  Config::IsHaveBonus(c.haveBonus);
  WearSkin("pin_03", "pin_skin_03");
  auto* pin = Place("pin_bonus", Vector3(0.0f, 1.0f, 0.0f))->GetComponent<PinBonus>();
  ASSERT_NE(pin, nullptr);
  engine::TextMesh* label = pin->text.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), std::to_string(pin->Value()));
  EXPECT_FALSE(label->gameObject()->activeSelf());
  EXPECT_EQ(pin->isBonus, c.haveBonus);
  EXPECT_EQ(pin->SR()->sprite == engine::Sprites::Find("pin_skin_03"), !c.haveBonus)
      << "with bonuses off it wears the player's skin";

  Recorder rec;
  rec.Listen(pin);
  int payouts = 0;
  pin->ActionSellect += [&](PinBonus* p) {
    ++payouts;
    EXPECT_EQ(p, pin);
  };
  SceneObject* blocker = nullptr;
  if (c.sentBackFirst) {
    blocker = Place("pin_normal", Vector3(-2.6f, 1.0f, 0.0f), 90.0f);
    pin->Move(Vector3());
    ASSERT_TRUE(StepUntil([&] { return pin->isMoveBack && !pin->IsMove() && !pin->isClick; }, 180));
    engine::DestroyImmediate(blocker);
  }
  pin->Move(Vector3());
  ASSERT_TRUE(StepUntil([&] { return rec.completed == 1; }, 120));
  EXPECT_EQ(payouts, c.pays ? 1 : 0);
  EXPECT_EQ(label->gameObject()->activeSelf(), c.pays);
  if (c.pays) {
    // The label rises to offset above the pin, then hides.
    const float top = pin->transform()->position().y + pin->offset;
    ASSERT_TRUE(StepUntil([&] { return !label->gameObject()->activeSelf(); }, 120));
    EXPECT_NEAR(label->transform()->position().y, top, 1e-3f);
  }
  Frames(60);
  EXPECT_EQ(payouts, c.pays ? 1 : 0);
  EXPECT_EQ(rec.completed, 1);
  EXPECT_EQ(PullReports(), 1);
}

INSTANTIATE_TEST_SUITE_P(Payout, PinBonusTest,
                         ::testing::Values(BonusCase{"BonusesOn", true, false, true},
                                           BonusCase{"BonusesOff", false, false, false},
                                           BonusCase{"SentBackOnce", true, true, false}),
                         [](const ::testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.name); });

TEST_F(PinNormalTest, ALatchPinPulledTwiceEndsWhereItStartedWithoutCounting) {
  auto* pin = Place("pin_direction", Vector3())->GetComponent<PinDirection>();
  ASSERT_NE(pin, nullptr);
  Recorder rec;
  rec.Listen(pin);
  SceneObject* arrow = pin->direction.get();
  const float arrowScale = arrow->transform()->localScale().x;
  const Vector3 start = ModelAt(pin);
  const float size = pin->Size();
  EXPECT_NEAR(size, 1.55f + 0.25f, 1e-4f);
  EXPECT_NEAR(pin->disMax, size, 1e-4f);

  for (int slide = 1; slide <= 2; ++slide) {
    ASSERT_TRUE(StepUntil([&] { return !pin->isClick; }, 30));
    pin->Move(Vector3());
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] { return (++frames, rec.completed == slide); }, 120));
    EXPECT_NEAR(frames, size / pin->speed * 60.0f + 1.0f, 2.0f) << "slide " << slide;
    EXPECT_FALSE(pin->IsMove());
    EXPECT_FALSE(pin->IsMoved());
    EXPECT_EQ(arrow->transform()->localScale().x, slide == 1 ? -arrowScale : arrowScale);
  }
  EXPECT_EQ(rec.clicks, 2);
  EXPECT_NEAR((ModelAt(pin) - start).magnitude(), 0.0f, 1e-3f);
  EXPECT_EQ(PullReports(), 0);
}

TEST_F(PinNormalTest, AListenerThatDestroysThePinOnItsClickStopsThePull) {
  auto* pin = Place("pin_normal", Vector3())->GetComponent<PinNormal>();
  int completed = 0;
  pin->ActionClick += [](PinNormal* p) { engine::DestroyImmediate(p->gameObject()); };
  pin->ActionMoveCompleted += [&](PinNormal*) { ++completed; };
  pin->Move(Vector3());
  Frames(60);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(PullReports(), 0);
}

}  // namespace
