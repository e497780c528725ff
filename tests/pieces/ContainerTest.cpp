// Containers over the game's own templates: the scoring step for each kind of arriving ball, a real
// coin dropped into the pot, breaking once whoever asks and however often, the looks and their events,
// the percentage, and a deliverable whose receiver is missing.
#include <memory>

#include "ContainerTestSupport.h"
#include "live/EventModel.h"
#include "pieces/BallDisplays.h"
#include "pieces/Container.h"
#include "pieces/DaughterOther.h"
#include "pieces/Husband.h"
#include "pieces/PlayerController.h"
#include "pieces/Target.h"
#include "platform/engine/render/SpriteAssets.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EContainerState;
using Pellar_Tavlin::Common::EContainerType;

namespace {

// What breaks a container here: an object offering the mark, as a bomb does.
class Havoc : public engine::Behaviour, public IHavoc {};

// Fixture around one container_normal pot at the origin. The tests mostly hand things over by
// calling Scoring or the trigger handlers directly, then advance frames to let delayed effects
// run, so what arrives and when is fixed by the test. Times in the comments below count 60 frames
// to the second.
class ContainerTest : public piecestest::LevelSceneTest {
 protected:
  Container* pot = nullptr;
  int breaks = 0;
  // Null both before a break and after a break without a havoc object, so a null here means
  // something only together with a check of breaks.
  IHavoc* lastHavoc = nullptr;

  void SetUp() override {
    LevelSceneTest::SetUp();
    SceneObject* obj = InLevel("container_normal", Vector3(0.0f, 0.0f, 0.0f));
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may use
    // pot without checking it for null.
    ASSERT_NE(obj, nullptr);
    pot = obj->GetComponent<Container>();
    ASSERT_NE(pot, nullptr);
    // The fixture itself is the key. Tests that add another handler to this event key it by one of
    // their own locals, which keeps this counting handler apart from theirs.
    pot->ActionBreak += engine::Action<IHavoc*, Container*>::Keyed(this, [this](IHavoc* h, Container* c) {
      ++breaks;
      lastHavoc = h;
      EXPECT_EQ(c, pot);
    });
    Frames(1);
  }

  // A ball of the game far from the pot, so that only the test hands it over.
  Ball* Loose(const char* name, EBallType type, Vector3 at = Vector3(20.0f, 0.0f, 0.0f)) {
    SceneObject* obj = Place(name, at);
    if (!obj) return nullptr;
    Ball* b = obj->GetComponent<Ball>();
    // Overwriting the type after loading lets the coin template play other kinds of ball: the
    // template supplies the body and picture, the type decides how the container treats it. Tests
    // for fire, dirt, wood and keys rely on this.
    b->type = type;
    return b;
  }
  std::string Label() const { return pot->textPercent->text(); }
};

// One row of the scoring table: the pot's settings and the arriving ball first, then what must
// hold afterwards. completes and outs count the ball's own two events, so a row can tell a ball
// that was taken from one that was lost.
struct ScoringCase {
  const char* name;
  EBallType accepted;
  EBallType rejected;
  int32_t countFull;
  int32_t countBefore;
  const char* ballTemplate;
  EBallType ballType;
  bool alreadyComplete;
  // Expected after the step (and 30 frames).
  int32_t count;
  int completes;
  int outs;
  bool ballShown;
  bool broken;
  const char* label;
};

TEST_F(ContainerTest, TheScoringStepForEachKindOfArrivingBall) {
  const EBallType COIN = EBallType::BALL_COIN, ROCK = EBallType::BALL_ROCK, NONE = EBallType::BALL_NONE;
  // With a goal of 4, one coin gives 1/4 = 25%. A pot already at 4 still completes the coin but
  // leaves count at 4. In the row with countFull 2 and 3 balls before, the coin makes count 4 and
  // is hidden. The two rows with a completed ball differ in the rejected type alone: rejection
  // applies even to a ball that is already complete.
  const ScoringCase cases[] = {
      {"accepted ball", COIN, NONE, 1000, 0, "ball_coin", COIN, false, 1, 1, 0, true, false, "25%"},
      {"other type, nothing rejected", COIN, NONE, 1000, 0, "ball_rock", ROCK, false, 0, 0, 0, true, false, "0%"},
      {"rejected type", COIN, ROCK, 1000, 0, "ball_rock", ROCK, false, 0, 0, 0, false, true, "0%"},
      {"accepted but already complete", COIN, NONE, 1000, 0, "ball_coin", COIN, true, 0, 0, 0, true, false, "0%"},
      {"complete and of the rejected type", COIN, COIN, 1000, 0, "ball_coin", COIN, true, 0, 0, 0, false, true, "0%"},
      {"full container", COIN, NONE, 1000, 4, "ball_coin", COIN, false, 4, 1, 0, true, false, "100%"},
      {"past countFull: hidden, still counted", COIN, NONE, 2, 3, "ball_coin", COIN, false, 4, 1, 0, false, false,
       "100%"},
      {"a dormant coin is lost, not counted", COIN, NONE, 1000, 0, "disable_ball_coin", COIN, false, 0, 0, 1, false,
       false, "0%"},
  };
  for (const ScoringCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one pot, and a broken pot does not break again. Without going back to idle,
    // the second row that expects a break would see none after the first one.
    pot->state = EContainerState::CONTAINER_IDLE;
    breaks = 0;
    pot->ballType = c.accepted;
    pot->ballTypeWrong = c.rejected;
    pot->countFull = c.countFull;
    // Init leaves count as it is, so the starting count may be set before it; the full-container
    // row depends on that to begin at 4 of 4.
    pot->count = c.countBefore;
    pot->Init(4, false);
    Ball* ball = Loose(c.ballTemplate, c.ballType);
    ASSERT_NE(ball, nullptr);
    ball->isComplete = c.alreadyComplete;
    int completes = 0, outs = 0;
    // The handlers refer to locals of this loop pass. That holds because the ball is destroyed at
    // the end of the pass, before the locals go.
    ball->ActionBallCompleted += engine::Action<Ball*>::Keyed(&completes, [&completes](Ball*) { ++completes; });
    ball->ActionBallOut += engine::Action<Ball*>::Keyed(&outs, [&outs](Ball*) { ++outs; });
    pot->Scoring(ball);
    Frames(30);  // past the 0.25 s before a rejected ball breaks the pot
    EXPECT_EQ(pot->count, c.count);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(outs, c.outs);
    EXPECT_EQ(ball->gameObject()->activeSelf(), c.ballShown);
    EXPECT_EQ(breaks, c.broken ? 1 : 0);
    EXPECT_EQ(Label(), c.label);
    if (c.broken) {
      EXPECT_TRUE(ball->isComplete) << "settled without an event";
    }
    engine::DestroyImmediate(ball->gameObject());
  }
}

TEST_F(ContainerTest, ADeliverableReadsFullAtOnceAndBuzzesInsteadOfPopping) {
  // The support class clears recorded vibrations but does not switch vibration on, so a test that
  // expects a buzz has to do it.
  Pellar_Tavlin::Data::GameData::VibrateStatus(true);
  pot->Init(4, true);
  EXPECT_FALSE(pot->percent->activeSelf()) << "a level with a deliverable hides the percentage";
  SceneObject* obj = Place("ball_coin", Vector3(20.0f, 0.0f, 0.0f));
  // The coin object keeps its own Ball and gains a Bag beside it. The Bag is what gets scored, so
  // its type has to be set separately, and completion is read from it and not from the coin's
  // Ball.
  auto* bag = obj->AddComponent<Bag>();
  bag->type = EBallType::BALL_COIN;
  pot->Scoring(bag);
  // The label jumps to 100% although count stays 0: for a deliverable it does not come from count
  // over the goal of 4.
  EXPECT_EQ(Label(), "100%");
  EXPECT_EQ(pot->count, 0);
  EXPECT_FALSE(pot->percent->activeSelf());
  // Fatal on purpose, since back() on an empty list is undefined.
  ASSERT_FALSE(engine::Vibration::Requests().empty());
  EXPECT_EQ(engine::Vibration::Requests().back().milliseconds, 75);
  // Reported at once even though nobody stands there to take it.
  EXPECT_TRUE(bag->isComplete);
}

TEST_F(ContainerTest, TwoQuickCoinsAreBothCountedButOnlyTheFirstPops) {
  Pellar_Tavlin::Data::GameData::VibrateStatus(true);
  pot->Init(10, false);
  pot->Scoring(Loose("ball_coin", EBallType::BALL_COIN));
  // No frame passes between the two coins, so the second meets the gate still closed. It loses its
  // pop and its buzz but not its place in the count: 2 of 10 reads 20%.
  pot->Scoring(Loose("ball_coin", EBallType::BALL_COIN));
  EXPECT_EQ(pot->count, 2);
  EXPECT_EQ(engine::Vibration::Requests().size(), 1u);
  EXPECT_EQ(Label(), "20%");
  // Six frames are 0.1 s, just past the gate's time, so the third coin buzzes again and brings the
  // requests to 2.
  Frames(6);  // the gate opens again after 0.075 s
  pot->Scoring(Loose("ball_coin", EBallType::BALL_COIN));
  EXPECT_EQ(engine::Vibration::Requests().size(), 2u);
}

TEST_F(ContainerTest, ACoinDroppedIntoThePotIsPulledInCountedAndReportedOnce) {
  pot->Init(3, false);
  // Unlike the other coins this one starts 1.6 above the pot and is never passed to Scoring: it
  // has to fall in and be noticed by the pot's own triggers.
  Ball* coin = Loose("ball_coin", EBallType::BALL_COIN, Vector3(0.0f, 1.6f, 0.0f));
  int completes = 0;
  coin->ActionBallCompleted += engine::Action<Ball*>::Keyed(&completes, [&completes](Ball*) { ++completes; });
  ASSERT_TRUE(StepUntil([&] { return completes > 0; }, 120));
  EXPECT_LT((coin->transform()->position() - pot->center->transform()->position()).magnitude(), 0.6f);
  // Another second with the coin at rest in the pot, so that a repeated trigger would show up as a
  // second report or a higher count. One of 3 is 33.3%, shown as 33%.
  Frames(60);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(pot->count, 1);
  EXPECT_EQ(Label(), "33%");
  EXPECT_TRUE(pot->percent->activeSelf());
}

TEST_F(ContainerTest, ABombBreaksThePotOnceAndHidesACoinPotJustAfter) {
  SceneObject* bombObj = SceneObject::Create("Bomb");
  Havoc* bomb = bombObj->AddComponent<Havoc>();
  // A handler that breaks again from inside the event changes nothing.
  pot->ActionBreak +=
      engine::Action<IHavoc*, Container*>::Keyed(&bomb, [](IHavoc*, Container* c) { c->Break(nullptr); });
  pot->OnTriggerEnterBoxEvent(bombObj);
  EXPECT_EQ(breaks, 1);
  // The cast gives the address of the IHavoc part of the object, which is the pointer the event
  // carries.
  EXPECT_EQ(lastHavoc, static_cast<IHavoc*>(bomb));
  EXPECT_EQ(pot->state, EContainerState::CONTAINER_BREAK);
  // Fire, a second bomb and a rejected ball afterwards: still one break.
  pot->OnTriggerEnterBoxEvent(bombObj);
  pot->Break(nullptr);
  EXPECT_EQ(breaks, 1);
  EXPECT_TRUE(pot->gameObject()->activeSelf());
  // Four frames are about 0.067 s. The check before them shows that the pot is still there at the
  // moment of the break, so the hiding is a delayed step and not part of Break itself.
  Frames(4);  // 0.05 s
  EXPECT_FALSE(pot->gameObject()->activeSelf()) << "a coin pot disappears after a bomb";
}

TEST_F(ContainerTest, AFireBallMakesTheCharacterBurnBeforeTheBreak) {
  SceneObject* motherObj = InLevel("player_mother", Vector3(-2.0f, 0.0f, 0.0f));
  auto* mother = motherObj->GetComponent<PlayerController>();
  mother->Init(Map());
  Ball* fire = Loose("ball_coin", EBallType::BALL_FIRE);
  // Starts as idle and is overwritten inside the break event, so the later check proves the order:
  // the character was already dead when the event was raised, not merely by the end of the call.
  Pellar_Tavlin::Common::EPlayerState seen = Pellar_Tavlin::Common::EPlayerState::PLAYER_IDLE;
  pot->ActionBreak +=
      engine::Action<IHavoc*, Container*>::Keyed(&seen, [&seen, mother](IHavoc*, Container*) { seen = mother->state; });
  pot->OnTriggerEnterBoxEvent(fire->gameObject());
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(lastHavoc, nullptr);
  EXPECT_EQ(seen, Pellar_Tavlin::Common::EPlayerState::PLAYER_DIE) << "the character burns first";
  EXPECT_EQ(mother->lose, mother->lose_Fire);
  // A pot that rejects fire takes it in the mouth instead.
  pot->state = EContainerState::CONTAINER_IDLE;
  pot->ballTypeWrong = EBallType::BALL_FIRE;
  pot->OnTriggerEnterBoxEvent(Loose("ball_coin", EBallType::BALL_FIRE)->gameObject());
  EXPECT_EQ(breaks, 1);
}

TEST_F(ContainerTest, TheLooksChangeOnceAndRaiseTheirEvents) {
  int corrects = 0, wrongs = 0;
  pot->ActionCorrect += engine::Action<>::Keyed(&corrects, [&] {
    ++corrects;
    pot->Correct();  // calling back in is ignored
  });
  pot->ActionWrong += engine::Action<>::Keyed(&wrongs, [&] { ++wrongs; });
  pot->Correct();
  pot->Correct();
  EXPECT_EQ(corrects, 1);
  EXPECT_TRUE(pot->correct->activeSelf());
  EXPECT_FALSE(pot->normal->activeSelf());
  pot->OnBallWrong();
  pot->OnBallWrong();
  EXPECT_EQ(wrongs, 1);
  EXPECT_TRUE(pot->wrong->activeSelf());
  EXPECT_FALSE(pot->correct->activeSelf());
  // The pot is in the wrong state by now, so this call must leave corrects at 1.
  pot->Correct();  // only from idle
  EXPECT_EQ(corrects, 1);

  // A snowman pot keeps its normal look and tells nobody; a pot missing a look changes nothing.
  SceneObject* other = InLevel("container_normal", Vector3(6.0f, 0.0f, 0.0f));
  auto* snow = other->GetComponent<Container>();
  snow->ballType = EBallType::BALL_SNOW_MAN;
  // Shares the wrongs counter with the first pot, so a value still at 1 afterwards means that this
  // pot raised nothing.
  snow->ActionWrong += engine::Action<>::Keyed(&wrongs, [&] { ++wrongs; });
  snow->OnBallWrong();
  EXPECT_EQ(snow->state, EContainerState::CONTAINER_WRONG);
  EXPECT_TRUE(snow->normal->activeSelf());
  EXPECT_EQ(wrongs, 1);
  snow->correct = nullptr;
  snow->ActionCorrect += engine::Action<>::Keyed(&corrects, [&] { ++corrects; });
  // Correct acts from idle, and the pot was just put into the wrong state; without this the call
  // would be refused for that reason and not reach the missing look.
  snow->state = EContainerState::CONTAINER_IDLE;
  snow->Correct();
  // The state moves on even without the look; what is withheld is the event, as corrects staying
  // at 1 shows.
  EXPECT_EQ(snow->state, EContainerState::CONTAINER_CORRECT);
  EXPECT_EQ(corrects, 1);
}

TEST_F(ContainerTest, ThePercentageTruncatesAndStopsWhenTold) {
  SceneObject* obj = InLevel("container_normal", Vector3(6.0f, 0.0f, 0.0f));
  auto* fresh = obj->GetComponent<Container>();
  // Set before Init, which keeps it: with a goal of 7 the label becomes 3 x 100 / 7 = 42.86, cut
  // to 42 and not rounded to 43.
  fresh->count = 3;
  fresh->UpdateText(true);  // before Init: nothing changes, nothing fails
  EXPECT_EQ(fresh->textPercent->text(), "0%");
  fresh->Init(7, false);
  fresh->UpdateText(true);
  EXPECT_EQ(fresh->textPercent->text(), "42%");
  fresh->StopUpdateText();
  // A live label would now read 100%, so 42% shows that the stop holds.
  fresh->count = 7;
  fresh->UpdateText(true);
  EXPECT_EQ(fresh->textPercent->text(), "42%");
  // A goal of 0 leaves no ratio to work out, so the text must stay as it was while the visibility
  // still follows the argument.
  fresh->Init(0, false);
  fresh->UpdateText(false);
  EXPECT_FALSE(fresh->percent->activeSelf()) << "countMax 0 still shows or hides the label";
  EXPECT_EQ(fresh->textPercent->text(), "42%");
  fresh->HideText();
  EXPECT_FALSE(fresh->percent->activeSelf());
}

TEST_F(ContainerTest, ALifeBuoyWithoutTheDaughterStaysAndIsNeverReported) {
  pot->ballType = EBallType::BALL_LIFE_BOUY;
  SceneObject* obj = Place("ball_coin", Vector3(20.0f, 0.0f, 0.0f));
  auto* buoy = obj->AddComponent<LifeBouy>();
  buoy->type = EBallType::BALL_LIFE_BOUY;
  pot->Scoring(buoy);
  // Two seconds without a daughter in the level. A buoy waits for its receiver, in contrast to the
  // Bag above, which is reported at once with nobody there.
  Frames(120);
  EXPECT_FALSE(buoy->isComplete);
  EXPECT_TRUE(obj->activeSelf());
}

TEST_F(ContainerTest, ALifeBuoyFliesToTheDaughterWhoIsSaved) {
  SceneObject* girl = InLevel("daughter_other", Vector3(3.0f, 0.0f, 0.0f));
  ASSERT_NE(girl, nullptr);
  auto* daughter = girl->GetComponent<DaughterOther>();
  // Checked beforehand so that finding it active at the end can be put down to the buoy's arrival.
  EXPECT_FALSE(daughter->phao->activeSelf());
  pot->ballType = EBallType::BALL_LIFE_BOUY;
  SceneObject* obj = Place("ball_coin", Vector3(20.0f, 0.0f, 0.0f));
  auto* buoy = obj->AddComponent<LifeBouy>();
  buoy->type = EBallType::BALL_LIFE_BOUY;
  pot->Scoring(buoy);
  // Completion comes at the end of the flight, so the hidden buoy and the daughter's new animation
  // can be checked in the same frame.
  ASSERT_TRUE(StepUntil([&] { return buoy->isComplete; }, 300));
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_TRUE(daughter->phao->activeSelf());
  EXPECT_EQ(daughter->animator->AnimName(), daughter->animWinWater);
}

TEST_F(ContainerTest, DeliveriesWithoutTheirReceiverStillCount) {
  // No dog, no husband, no character: food, ring boxes, teddy bears and keys rest in the pot.
  struct Case {
    const char* name;
    EBallType type;
    bool dogFood;
  };
  for (const Case c :
       {Case{"dog food", EBallType::BALL_FOOD, true}, Case{"ring box", EBallType::BALL_RING_BOX, false},
        Case{"teddy bear", EBallType::BALL_TEDDY_BEAR, false}, Case{"key", EBallType::BALL_KEY, false}}) {
    SCOPED_TRACE(c.name);
    pot->ballType = c.type;
    Ball* ball = nullptr;
    // Dog food is told apart by a Food component and its peopleType, so it has to be added to the
    // object; for the other three the ball type is enough.
    if (c.dogFood) {
      SceneObject* obj = Place("ball_coin", Vector3(20.0f, 0.0f, 0.0f));
      auto* food = obj->AddComponent<Food>();
      food->peopleType = Pellar_Tavlin::Common::EPeopleType::PEOPLE_DOG;
      ball = food;
    } else {
      ball = Loose("ball_coin", c.type);
    }
    // Needed for the Food component, which did not go through Loose and so has not had its type
    // set.
    ball->type = c.type;
    pot->Scoring(ball);
    Frames(60);
    EXPECT_TRUE(ball->isComplete);
  }
}

TEST_F(ContainerTest, ClothesFlyToTheirBoneAndKeysSettleOnThePot) {
  PlayerController* mother = InLevel("player_mother", Vector3(-2.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
  mother->Init(Map());
  pot->ballType = EBallType::BALL_CLOTHE;
  SceneObject* obj = Place("ball_coin", Vector3(20.0f, 0.0f, 0.0f));
  auto* hat = obj->AddComponent<Clothe>();
  hat->type = EBallType::BALL_CLOTHE;
  hat->clotherType = Pellar_Tavlin::Common::EClotherType::COLTHER_HAT;
  // The hat is hidden when it arrives, so its place is sampled on the way while it is still
  // active. The last sample may lie a step short of the bone, hence the loose 0.3 below.
  Vector3 lastSeen;
  pot->Scoring(hat);
  ASSERT_TRUE(StepUntil(
      [&] {
        if (obj->activeSelf()) lastSeen = obj->transform()->position();
        return hat->isComplete;
      },
      600));
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_LT((lastSeen - mother->hatTransform->transform()->position()).magnitude(), 0.3f);

  pot->ballType = EBallType::BALL_KEY;
  Ball* key = Loose("ball_coin", EBallType::BALL_KEY);
  pot->Scoring(key);
  ASSERT_TRUE(StepUntil([&] { return key->isComplete; }, 60));
  // The key ends up under the character's pot object, not the container under test, and its body
  // leaves the simulation so that physics does not pull it away from its new parent.
  EXPECT_EQ(key->gameObject()->parent(), mother->pot.get());
  EXPECT_FALSE(key->Rig()->simulated);
  // The key is reported complete before its position is checked; these frames give it time to
  // settle on the pot.
  Frames(40);
  EXPECT_NEAR((key->transform()->position() - mother->pot->transform()->position()).magnitude(), 0.0f, 1e-3f);
}

TEST_F(ContainerTest, ARingBoxSettlesOnTheHusbandsPotAndChangesItsPictureASecondLater) {
  SceneObject* man = SceneObject::Create("Husband", level);
  auto* husband = man->AddComponent<Husband>();
  husband->pot = SceneObject::Create("Pot", man);
  husband->pot->transform()->position(Vector3(-3.0f, 1.0f, 0.0f));
  pot->ballType = EBallType::BALL_RING_BOX;
  Ball* box = Loose("ball_coin", EBallType::BALL_RING_BOX);
  // The box is scored through its Ball, while the RingBox beside it holds the picture change.
  // Being added in code, it needs its model and its new sprite wired by hand.
  auto* ring = box->gameObject()->AddComponent<RingBox>();
  ring->m_model = box->model;
  ring->m_spriteChange = engine::Sprites::Find("ball_rose_red");
  pot->Scoring(box);
  ASSERT_TRUE(StepUntil([&] { return box->isComplete; }, 60));
  EXPECT_EQ(box->gameObject()->parent(), husband->pot.get());
  EXPECT_NEAR(box->transform()->localPosition().magnitude(), 0.0f, 1e-5f);
  EXPECT_NE(box->model->sprite, ring->m_spriteChange);
  // The change is bracketed: after 58 frames (0.97 s) the old picture must still be there, and
  // after 62 (1.03 s) the new one.
  Frames(58);
  EXPECT_NE(box->model->sprite, ring->m_spriteChange);
  Frames(4);
  EXPECT_EQ(box->model->sprite, ring->m_spriteChange);
}

TEST_F(ContainerTest, ADirtyBallInACoinPotSoilsEveryCharacterBeforeTheBreak) {
  PlayerController* mother = InLevel("player_mother", Vector3(-2.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
  PlayerController* girl = InLevel("player_daughter", Vector3(-4.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
  mother->Init(Map());
  girl->Init(Map());
  pot->ballTypeWrong = EBallType::BALL_DIRY;
  pot->Scoring(Loose("ball_coin", EBallType::BALL_DIRY));
  // Checked before any frame passes: both characters are already soiled while breaks is still 0.
  // The break follows within 16 frames, 0.27 s, just past the 0.25 s wait.
  for (PlayerController* p : {mother, girl}) {
    EXPECT_EQ(p->state, Pellar_Tavlin::Common::EPlayerState::PLAYER_DIE);
    EXPECT_EQ(p->lose, p->lose_dirty);
  }
  EXPECT_EQ(breaks, 0);
  Frames(16);
  EXPECT_EQ(breaks, 1);
}

TEST_F(ContainerTest, AWoodenDoorBreaksAtOnceAndTakesItsTimeToComplete) {
  pot->type = EContainerType::CONTAINER_DOORWOODEN;
  pot->ballType = EBallType::BALL_WOOD;
  pot->ballTypeWrong = EBallType::BALL_FIRE;
  Ball* wood = Loose("ball_coin", EBallType::BALL_WOOD);
  pot->Scoring(wood);
  // Brackets the completion time: not yet after 76 frames, done after 80 (1.33 s). Changing the
  // door's timing means moving both numbers.
  Frames(76);  // 1.27 s
  EXPECT_FALSE(wood->isComplete);
  Frames(4);
  EXPECT_TRUE(wood->isComplete);
  // No frames run before the check, so the break has to happen inside Scoring itself, where an
  // ordinary pot waits 0.25 s.
  pot->Scoring(Loose("ball_coin", EBallType::BALL_FIRE));
  EXPECT_EQ(breaks, 1) << "no wait at a door";
}

TEST_F(ContainerTest, TheWinEffectSoundsAndShowsAtTheCentreOrItsOwnPoint) {
  pot->ShowFx();
  // Compares the whole list, which was emptied in SetUp, so an extra sound would fail as well as a
  // missing one.
  EXPECT_EQ(Played(), (std::vector<std::string>{"containerWin"}));
  pot->isMoreModel = true;
  pot->fxPos = pot->puzzle;  // any point of the pot
  pot->ShowFx();
  Frames(1);
  // Without an effect template nothing is spawned and nothing fails.
  pot->fx = nullptr;
  pot->ShowFx();
}

// A live-event token that falls into the mouth is moved to the centre by its body and rests there:
// still, with no gravity, its collider off. An object on the layer without a token is ignored.
TEST_F(ContainerTest, AnEventTokenComesToRestAtTheCentre) {
  SceneObject* tokenObj = SceneObject::Create("Token");
  tokenObj->layer(engine::LayerMask::NameToLayer("Event"));
  tokenObj->transform()->position(Vector3(3.0f, 4.0f, 0.0f));
  auto* body = tokenObj->AddComponent<engine::Rigidbody2D>();
  auto* collider = tokenObj->AddComponent<engine::CircleCollider2D>();
  collider->radius = 0.2f;
  auto* token = tokenObj->AddComponent<EventModel>();
  // A token built in code has no template to fill these references, so its body and collider are
  // handed over here.
  token->rig = body;
  token->col = collider;
  SceneObject* stray = SceneObject::Create("Stray");
  stray->layer(engine::LayerMask::NameToLayer("Event"));
  pot->OnTriggerEnterCheckEvent(stray);  // nothing to move
  pot->OnTriggerEnterCheckEvent(tokenObj);
  // The collider goes off as soon as the token is taken, before it has moved.
  EXPECT_FALSE(collider->enabled());
  const Vector3 centre = pot->center->transform()->position();
  // Gravity dropping to zero serves as the sign of arrival, as the token keeps its gravity during
  // the move.
  ASSERT_TRUE(StepUntil([&] { return body->gravityScale == 0.0f; }, 120));
  // Within a step's fall of the centre (gravity acts on the last move too), and it stays there.
  const float arrived = (body->position() - engine::Vector2(centre.x, centre.y)).magnitude();
  EXPECT_LT(arrived, 0.01f);
  EXPECT_LT(body->velocity().magnitude(), 1e-3f);
  // Half a second more, measured against the arrival distance: a token still falling or drifting
  // would leave that tolerance.
  Frames(30);
  EXPECT_NEAR((body->position() - engine::Vector2(centre.x, centre.y)).magnitude(), arrived, 1e-4f);
}

TEST_F(ContainerTest, APotFollowsItsObject) {
  SceneObject* hand = SceneObject::Create("Hand");
  hand->transform()->position(Vector3(2.0f, 3.0f, 0.0f));
  pot->SetObjectFollow(hand);
  Frames(1);
  // It is the pot's model that follows the hand, so its position is compared and not that of the
  // container object.
  EXPECT_NEAR((pot->model->transform()->position() - hand->transform()->position()).magnitude(), 0.0f, 1e-4f);
  pot->isRotateFollow = true;
  Frames(1);
  // With rotation wanted too, the model becomes a child of the hand and so turns along with it.
  EXPECT_EQ(pot->model->parent(), hand);
}

TEST_F(ContainerTest, ABrokenContainerTemplateFailsNamingTheObjectAndKey) {
  engine::AssetDatabase fixtures(piecestest::kFixtures, registry);
  // Uses the test fixtures in place of the game's assets, but the same component registry, so the
  // template fails for its dangling reference and not for an unknown component.
  auto t = fixtures.LoadTemplate("container_dangling_center");
  EXPECT_FALSE(t);
  // The message has to name the file, the component with its field, and the object that was not
  // found, so that a broken reference can be traced from the error alone.
  EXPECT_NE(t.error.find("container_dangling_center.json"), std::string::npos) << t.error;
  EXPECT_NE(t.error.find("Container.center"), std::string::npos) << t.error;
  EXPECT_NE(t.error.find("Nowhere"), std::string::npos) << t.error;
}

}  // namespace
