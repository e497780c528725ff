// The classic character over the game's mother and daughter: which animation and sound set it takes
// for each container, how it wins and loses (the first reaction decides), its personal target
// container, its pet, and that its skeletons hold every animation it can name. Also the smallest
// family pieces it meets: the husband and the dog.
#include <memory>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "pieces/Container.h"
#include "pieces/Dog.h"
#include "pieces/Husband.h"
#include "pieces/PetController.h"
#include "pieces/Bomb.h"
#include "pieces/PlayerController.h"
#include "pieces/Thief.h"
#include "pieces/Target.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EContainerType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Data::GameData;

namespace {

// Drives PlayerController through Init, then Win or one of the lose calls, and reads back its
// state, its chosen names and clips, and what plays on skeleton track 0. Init picks the animation
// and sound set from the container, the ball and what else stands in the level, so a test changes
// those first. The tables rebuild the level for each row, so that nothing from one row can sway
// the next. Sounds are checked through the engine's recording, which is cleared after Init where a
// test counts or compares them.
class PlayerControllerTest : public piecestest::LevelSceneTest {
 protected:
  Container* pot = nullptr;
  PlayerController* mother = nullptr;

  // Places the pot and the mother but leaves Init to each test, which may still change the pot's
  // kind or ball. Left as it is, the pot holds coins, which is why tests that change nothing
  // expect the gold set.
  void SetUp() override {
    LevelSceneTest::SetUp();
    pot = InLevel("container_normal", Vector3(1.5f, 0.0f, 0.0f))->GetComponent<Container>();
    mother = InLevel("player_mother", Vector3(-1.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(mother, nullptr);
  }

  // A missing clip becomes the text "(none)", so a table can name a cleared sound like any other
  // and the comparison needs no null check.
  static std::string Clip(const Ball::Sound& s) { return s.audioClip ? s.audioClip->name() : std::string("(none)"); }
  // Names the animation on track 0, with separate texts for a missing skeleton and an empty track,
  // so a failed comparison shows which of the two it was.
  std::string Playing(PlayerController* p) const {
    skeleton::SkeletonAnimation* ske = p->skePlayer.get();
    if (!ske || !ske->AnimationState()) return "(no skeleton)";
    skeleton::TrackEntry* e = ske->AnimationState()->GetCurrent(0);
    return e && e->Animation() ? std::string(e->Animation()->Name()) : std::string("(nothing)");
  }
  // An empty track counts as not looping. The character must have a skeleton with its animation
  // state built, which Playing does not require.
  bool PlayingLoops(PlayerController* p) const {
    skeleton::TrackEntry* e = p->skePlayer->AnimationState()->GetCurrent(0);
    return e && e->Loop();
  }
  // Adds one for each exact match in the recorded list, so a sound started twice gives 2 and is
  // not mistaken for one.
  int PlayedCount(const std::string& clip) const {
    int n = 0;
    for (const std::string& c : Played()) n += c == clip;
    return n;
  }
};

// What joins the pot in the level before Init. OwnTarget differs from the rest: it places a second
// container and hands it to the character directly.
enum class Extra { None, FoodForMother, FoodForChild, FoodForDog, Dog, Couple, OwnTarget };

// One row of the choice table: kind, ball and extra are set up before Init, and the remaining
// fields are what must be found after it. followsPot tells whether the container's objFollow ends
// up being the character's own pot object.
struct ChoiceCase {
  const char* name;
  EContainerType kind;
  EBallType ball;
  Extra extra;
  const char* idle;
  const char* lose;
  const char* win1;
  const char* win2;
  const char* soundIdle;
  const char* soundLose;
  const char* soundWin;
  bool followsPot;
};

// Animation and sound are chosen apart: a snowman ball keeps idle_gold and lose_gold but wins with
// win1_couple and the couple sounds. Following goes by the ball and not by the set, so the
// thirsty, dog and couple rows, all with coins, still follow. The personal target row has coins
// too and does not.
TEST_F(PlayerControllerTest, TheAnimationAndSoundSetForEachContainer) {
  using K = EContainerType;
  using B = EBallType;
  const ChoiceCase cases[] = {
      {"coins", K::CONTAINER_NORMAL, B::BALL_COIN, Extra::None, "idle_gold", "lose_gold", "win1_gold", "win2_gold",
       "soundIdleGold", "soundLoseGold", "soundWinGold", true},
      {"coal", K::CONTAINER_NORMAL, B::BALL_COAL, Extra::None, "idle_coal", "lose_coal", "win1_coal", "win2_coal",
       "soundIdleCoal", "soundLoseCoal", "soundWinCoal", false},
      {"keys lose with the food sound", K::CONTAINER_NORMAL, B::BALL_KEY, Extra::None, "idle_gold", "lose_gold",
       "win1_gold", "win2_gold", "soundIdleKey", "soundLoseFood", "soundWinKey", false},
      {"puzzle", K::CONTAINER_NORMAL, B::BALL_PUZZLE, Extra::None, "idle_food", "lose_food", "win1_clothe",
       "win2_clothe", "soundIdlePuzzle", "soundLosePuzzle", "soundWinPuzzle", false},
      {"candy", K::CONTAINER_NORMAL, B::BALL_CANDY, Extra::None, "idle_gold", "lose_gold", "win1_gold", "win2_gold",
       "soundIdleCandy", "soundLoseCandy", "soundWinCandy", true},
      {"socks", K::CONTAINER_NORMAL, B::BALL_SOCK, Extra::None, "idle_gold", "lose_gold", "win1_gold", "win2_gold",
       "soundIdleCandy", "soundLoseCandy", "soundWinCandy", true},
      {"snowman", K::CONTAINER_NORMAL, B::BALL_SNOW_MAN, Extra::None, "idle_gold", "lose_gold", "win1_couple",
       "win2_couple", "soundIdleCouple", "soundLoseCouple", "soundWinCouple", false},
      {"food for the mother", K::CONTAINER_NORMAL, B::BALL_FOOD, Extra::FoodForMother, "idle_food", "lose_food",
       "win1_food", "win2_food", "soundIdleFood", "soundLoseFood", "soundWinFood", false},
      {"food for the child", K::CONTAINER_NORMAL, B::BALL_FOOD, Extra::FoodForChild, "idle_food_child",
       "lose_food_child", "win1_food_child", "win2_food_child", "soundIdleFood", "soundLoseFood", "soundWinFood",
       false},
      {"food for the dog keeps the asset's set", K::CONTAINER_NORMAL, B::BALL_FOOD, Extra::FoodForDog, "idle", "lose",
       "win1", "win2", "soundIdleContainer", "soundLoseContainer", "soundWinContainer", false},
      {"another ball keeps the asset's set", K::CONTAINER_NORMAL, B::BALL_WATER, Extra::None, "idle", "lose", "win1",
       "win2", "soundIdleContainer", "soundLoseContainer", "soundWinContainer", false},
      {"toilet paper", K::CONTAINER_NORMAL, B::BALL_PAPER_TOILET, Extra::None, "idle_toilet", "lose_toilet",
       "win1_toilet", "win2_toilet", "soundIdleToilet2", "soundLoseToilet2", "soundWinToilet2", false},
      {"bursting", K::CONTAINER_NORMAL, B::BALL_BURSTING, Extra::None, "idle_toilet_bursting", "lose_toilet_bursting",
       "win1_toilet_bursting", "win2_toilet_bursting", "soundIdleToilet1", "soundLoseToilet1", "soundWinToilet1",
       false},
      {"teddy bear", K::CONTAINER_NORMAL, B::BALL_TEDDY_BEAR, Extra::None, "idle_toy", "lose_toy", "win1_toy",
       "win2_toy", "soundIdleToy", "soundLoseToy", "soundWinToy", false},
      {"thirsty, whatever the ball", K::CONTAINER_THIRSTY, B::BALL_COIN, Extra::None, "idle_thirsty", "lose_thirsty",
       "win1_thirsty", "win2_thirsty", "soundIdleThirsty", "soundLoseThirsty", "soundWinThirsty", true},
      {"shower", K::CONTAINER_SHOWER, B::BALL_WATER, Extra::None, "idle_shower", "lose_shower", "win1_shower",
       "win2_shower", "soundIdleShower", "soundLoseShower", "soundWinShower", false},
      {"trash can", K::CONTAINER_TRASHCAN, B::BALL_DIRY, Extra::None, "idle_trashcan", "lose_trashcan", "win1_trashcan",
       "win2_trashcan", "soundIdleTrashCan", "soundLoseTrashCan", "soundWinTrashCan", false},
      {"wooden door", K::CONTAINER_DOORWOODEN, B::BALL_WOOD, Extra::None, "idle_door_wooden", "lose_door_wooden",
       "win1_door_wooden", "win2_door_wooden", "soundIdleDoorWooden", "soundLoseDoorWooden", "soundWinDoorWooden",
       false},
      {"rescue", K::CONTAINER_RESCUE, B::BALL_WATER, Extra::None, "idle_water_rescue", "lose_water_rescue",
       "win1_water_rescue", "win2_water_rescue", "soundIdleWaterRescue", "soundLoseWaterRescue", "soundWinWaterRescue",
       false},
      {"ghost", K::CONTAINER_GHOST, B::BALL_KEY, Extra::None, "idle_escape_ghost", "lose_escape_ghost",
       "win1_escape_ghost", "win2_escape_ghost", "soundIdleEscapeGhost", "soundLoseEscapeGhost", "soundWinEscapeGhost",
       false},
      {"a dog scares the character whatever the container", K::CONTAINER_NORMAL, B::BALL_COIN, Extra::Dog,
       "idle_clothe", "lose_clothe", "win1_clothe", "win2_clothe", "soundIdleScare", "soundLoseScare", "soundWinScare",
       true},
      {"a couple in the thief's place takes the couple set", K::CONTAINER_NORMAL, B::BALL_COIN, Extra::Couple,
       "idle_couple", "lose_couple", "win1_couple", "win2_couple", "soundIdleCouple", "soundLoseCouple",
       "soundWinCouple", true},
      {"a personal target container wins over everything", K::CONTAINER_NORMAL, B::BALL_COIN, Extra::OwnTarget,
       "idle_container", "lose_container", "win1_container", "win2_container", "soundIdleContainer",
       "soundLoseContainer", "soundWinContainer", false},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh level for each case.
    engine::DestroyImmediate(level);
    // Destroying the old level took its pot and mother along, so the fixture's pointers must all
    // be set again before use. Any Food, Dog or Couple of the previous row is gone as well, and
    // Init cannot find it.
    level = SceneObject::Create("Level");
    level->AddComponent<Pellar_Tavlin::Control::LevelMap>();
    pot = InLevel("container_normal", Vector3(1.5f, 0.0f, 0.0f))->GetComponent<Container>();
    mother = InLevel("player_mother", Vector3(-1.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
    // Kind and ball must be in place before Init, which makes the choice; a later change would
    // leave the set picked for coins.
    pot->type = c.kind;
    pot->ballType = c.ball;
    if (c.extra == Extra::FoodForMother || c.extra == Extra::FoodForChild || c.extra == Extra::FoodForDog) {
      auto* food = SceneObject::Create("Food", level)->AddComponent<Food>();
      // The last branch is the dog's, reached when the extra is neither the mother's nor the
      // child's food.
      food->peopleType = c.extra == Extra::FoodForMother  ? EPeopleType::PEOPLE_MOTHER
                         : c.extra == Extra::FoodForChild ? EPeopleType::PEOPLE_CHILD
                                                          : EPeopleType::PEOPLE_DOG;
    }
    if (c.extra == Extra::Dog) SceneObject::Create("Dog", level)->AddComponent<Dog>();
    if (c.extra == Extra::Couple) SceneObject::Create("Couple", level)->AddComponent<Couple>();
    Container* own = nullptr;
    if (c.extra == Extra::OwnTarget) {
      own = InLevel("container_normal", Vector3(5.0f, 0.0f, 0.0f))->GetComponent<Container>();
      // The ordinary pot stays in the level, so this row shows that the personal container is
      // preferred and not just the one found.
      mother->containerTarget = own;
    }
    mother->Init(Map());
    EXPECT_EQ(mother->idle, c.idle);
    EXPECT_EQ(mother->lose, c.lose);
    EXPECT_EQ(mother->win1, c.win1);
    EXPECT_EQ(mother->win2, c.win2);
    EXPECT_EQ(Clip(mother->soundIdle), c.soundIdle);
    EXPECT_EQ(Clip(mother->soundLose), c.soundLose);
    EXPECT_EQ(Clip(mother->soundWin), c.soundWin);
    // Comparing the two truth values checks both directions: a row with false fails if the pot
    // follows after all.
    EXPECT_EQ(pot->objFollow.get() == mother->pot.get(), c.followsPot);
    EXPECT_EQ(mother->state, EPlayerState::PLAYER_IDLE);
    EXPECT_EQ(Playing(mother), c.idle);
    EXPECT_TRUE(PlayingLoops(mother));
    // The mouth and the thirst box go with the thirsty kind and the shower box with the shower
    // kind. In every other row all three must be off.
    EXPECT_EQ(mother->mouthCollision->gameObject()->activeSelf(), c.kind == K::CONTAINER_THIRSTY);
    EXPECT_EQ(mother->boxThirst->activeSelf(), c.kind == K::CONTAINER_THIRSTY);
    EXPECT_EQ(mother->boxShower->activeSelf(), c.kind == K::CONTAINER_SHOWER);
    EXPECT_EQ(mother->IsFollowContainerTarget(), own != nullptr);
    if (own) {
      // The link runs both ways: the personal container also knows which character it belongs to.
      EXPECT_EQ(own->Player(), mother);
    }
  }
}

// win1 plays once and hands over to a looping win2, while the sound waits for its own delay. The
// second half checks the order of states: victory shuts out idle and another win, but not a loss.
TEST_F(PlayerControllerTest, ACoinWinPlaysBothWinAnimationsWithTheSoundALittleLater) {
  mother->Init(Map());
  engine::Audio::ClearRecorded();
  mother->Win();
  EXPECT_EQ(mother->state, EPlayerState::PLAYER_VICTORY);
  EXPECT_EQ(Playing(mother), "win1_gold");
  EXPECT_FALSE(PlayingLoops(mother));
  // The sound must start between 13 and 16 frames after the win, that is after 0.217 s and by
  // 0.267 s at 60 frames a second.
  Frames(13);  // 0.217 s
  EXPECT_EQ(PlayedCount("soundWinGold"), 0);
  Frames(3);
  EXPECT_EQ(PlayedCount("soundWinGold"), 1);
  ASSERT_TRUE(StepUntil([&] { return Playing(mother) == "win2_gold"; }, 120));
  EXPECT_TRUE(PlayingLoops(mother));
  // Won: idle and a second win change nothing.
  mother->Idle();
  mother->Win();
  // Half a second is longer than the sound's delay, so a second win that had been accepted would
  // have been heard by now and raised the count to 2.
  Frames(30);
  EXPECT_EQ(Playing(mother), "win2_gold");
  EXPECT_EQ(PlayedCount("soundWinGold"), 1);
  // A won character can still lose.
  mother->Lose(nullptr, true);
  EXPECT_EQ(mother->state, EPlayerState::PLAYER_DIE);
  EXPECT_EQ(Playing(mother), "lose_gold");
}

// With the bursting ball, Win first sends the character to the container with a looping run and
// starts win1 on arrival. The win is therefore still pending for about a second, and a loss in
// that time has to cancel it.
TEST_F(PlayerControllerTest, AtTheToiletTheCharacterRunsThereBeforeWinning) {
  pot->ballType = EBallType::BALL_BURSTING;
  mother->Init(Map());
  mother->Win();
  EXPECT_EQ(Playing(mother), "run_toilet");
  EXPECT_TRUE(PlayingLoops(mother));
  // 58 frames are 0.967 s, still running; 4 more make 1.033 s, so the run of about one second has
  // ended and win1 plays at the container's position.
  Frames(58);
  EXPECT_EQ(Playing(mother), "run_toilet");
  Frames(4);
  EXPECT_EQ(Playing(mother), "win1_toilet_bursting");
  EXPECT_NEAR((mother->transform()->position() - pot->transform()->position()).magnitude(), 0.0f, 1e-4f);
  // Lost on the way: the win never plays.
  pot->ballType = EBallType::BALL_BURSTING;
  PlayerController* girl = InLevel("player_daughter", Vector3(-3.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
  girl->Init(Map());
  girl->Win();
  // Lose comes in the same frame as Win, with the run just begun. The 90 frames that follow, 1.5
  // s, outlast the run, so a win left pending would replace the lose animation.
  girl->Lose(nullptr, true);
  Frames(90);
  EXPECT_EQ(Playing(girl), "lose_toilet_bursting");
}

// The reverse of losing after a win: once the state is PLAYER_DIE, Win may change neither the
// animation nor the state, nor start its delayed sound. The 30 frames leave time for that sound to
// show up.
TEST_F(PlayerControllerTest, WinAfterLoseDoesNothing) {
  mother->Init(Map());
  mother->Lose(nullptr, true);
  mother->Win();
  Frames(30);
  EXPECT_EQ(mother->state, EPlayerState::PLAYER_DIE);
  EXPECT_EQ(Playing(mother), "lose_gold");
  EXPECT_EQ(PlayedCount("soundWinGold"), 0);
}

// Which lose call a row makes. Lose and LoseLoopless are the same method with its second argument
// true or false, and LoseBomb is that method given a Bomb.
enum class Reaction { Lose, LoseLoopless, LoseDirty, LoseFire, LoseBallOut, LoseBomb };

// One row of the lose table: the first fields are set before Init, the reaction is then called,
// and the rest is what must follow. A sound of "(none)" demands both a cleared clip and silence.
struct LoseCase {
  const char* name;
  EContainerType kind;
  EBallType ball;
  EPeopleType people;
  Reaction reaction;
  const char* animation;  // what plays on track 0 right after the call
  bool loops;
  const char* sound;  // what the lose sound is, "(none)" when cleared
  const char* then;   // what follows when the first one ends, or nullptr
};

// The looping argument is a request that the container can overrule: the wooden door is asked to
// loop and plays once. A child at the infusion bag stays on its looping idle, yet its state is
// PLAYER_DIE and the sound plays.
TEST_F(PlayerControllerTest, EachLoseReactionPlaysItsAnimationAndSound) {
  using K = EContainerType;
  using B = EBallType;
  using P = EPeopleType;
  // A bomb's animation depends on the ball: coins give lose_bomb, candy gives
  // lose_bomb_have_child, and toilet paper gives the same lose_FireToilet as a fire there.
  const LoseCase cases[] = {
      {"plain", K::CONTAINER_NORMAL, B::BALL_COIN, P::PEOPLE_MOTHER, Reaction::Lose, "lose_gold", true, "soundLoseGold",
       nullptr},
      {"thirsty, ran out of balls", K::CONTAINER_THIRSTY, B::BALL_WATER, P::PEOPLE_MOTHER, Reaction::LoseBallOut,
       "lose_BallOut", true, "soundLoseBallOut", nullptr},
      {"thirsty, lost otherwise", K::CONTAINER_THIRSTY, B::BALL_WATER, P::PEOPLE_MOTHER, Reaction::Lose, "lose_thirsty",
       false, "soundLoseThirsty", "lose_thirsty2"},
      {"infusion bag, a child: no animation but the sound", K::CONTAINER_INFUSIONBAG, B::BALL_WATER, P::PEOPLE_CHILD,
       Reaction::Lose, "idle_infusion_bag", true, "soundLoseInfusionBag", nullptr},
      {"infusion bag, the mother: once", K::CONTAINER_INFUSIONBAG, B::BALL_WATER, P::PEOPLE_MOTHER, Reaction::Lose,
       "lose_infusion_bag", false, "soundLoseInfusionBag", nullptr},
      {"infusion bag, the daughter: looping", K::CONTAINER_INFUSIONBAG, B::BALL_WATER, P::PEOPLE_DAUGHTER,
       Reaction::Lose, "lose_infusion_bag", true, "soundLoseInfusionBag", nullptr},
      {"wooden door: once", K::CONTAINER_DOORWOODEN, B::BALL_WOOD, P::PEOPLE_MOTHER, Reaction::Lose, "lose_door_wooden",
       false, "soundLoseDoorWooden", nullptr},
      {"dirty", K::CONTAINER_NORMAL, B::BALL_COIN, P::PEOPLE_MOTHER, Reaction::LoseDirty, "lose_dirty", true,
       "soundLoseDirty", nullptr},
      {"dirty at the trash can", K::CONTAINER_TRASHCAN, B::BALL_DIRY, P::PEOPLE_MOTHER, Reaction::LoseDirty,
       "lose_dirty", true, "soundLoseTrashCan", nullptr},
      {"fire", K::CONTAINER_NORMAL, B::BALL_COIN, P::PEOPLE_MOTHER, Reaction::LoseFire, "lose_Fire", false, "(none)",
       nullptr},
      {"fire at the toilet", K::CONTAINER_NORMAL, B::BALL_PAPER_TOILET, P::PEOPLE_MOTHER, Reaction::LoseFire,
       "lose_FireToilet", false, "(none)", nullptr},
      {"not looping when asked", K::CONTAINER_NORMAL, B::BALL_COAL, P::PEOPLE_MOTHER, Reaction::LoseLoopless,
       "lose_coal", false, "soundLoseCoal", nullptr},
      {"a bomb at a coin pot", K::CONTAINER_NORMAL, B::BALL_COIN, P::PEOPLE_MOTHER, Reaction::LoseBomb, "lose_bomb",
       true, "(none)", nullptr},
      {"a bomb at any other pot", K::CONTAINER_NORMAL, B::BALL_CANDY, P::PEOPLE_MOTHER, Reaction::LoseBomb,
       "lose_bomb_have_child", true, "(none)", nullptr},
      {"a bomb at the toilet burns", K::CONTAINER_NORMAL, B::BALL_PAPER_TOILET, P::PEOPLE_MOTHER, Reaction::LoseBomb,
       "lose_FireToilet", false, "(none)", nullptr},
  };
  for (const LoseCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::DestroyImmediate(level);
    level = SceneObject::Create("Level");
    level->AddComponent<Pellar_Tavlin::Control::LevelMap>();
    pot = InLevel("container_normal", Vector3(1.5f, 0.0f, 0.0f))->GetComponent<Container>();
    mother = InLevel("player_mother", Vector3(-1.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
    pot->type = c.kind;
    pot->ballType = c.ball;
    // The mother's template serves for the child and the daughter too, by changing this field
    // alone.
    mother->type = c.people;
    mother->Init(Map());
    // Played() is compared as a whole list below, so whatever Init may have played has to be
    // dropped first.
    engine::Audio::ClearRecorded();
    switch (c.reaction) {
      case Reaction::Lose:
        mother->Lose(nullptr, true);
        break;
      case Reaction::LoseLoopless:
        mother->Lose(nullptr, false);
        break;
      case Reaction::LoseDirty:
        mother->LoseDirty();
        break;
      case Reaction::LoseFire:
        mother->LoseFire();
        break;
      case Reaction::LoseBallOut:
        mother->LoseBallOut();
        break;
      case Reaction::LoseBomb: {
        SceneObject* bombObj = SceneObject::Create("Bomb", level);
        bombObj->SetActive(false);  // only its kind matters here
        // The bomb is created under the level, so it goes away with it when the next row starts.
        mother->Lose(bombObj->AddComponent<Bomb>(), true);
        break;
      }
    }
    EXPECT_EQ(mother->state, EPlayerState::PLAYER_DIE);
    EXPECT_EQ(Playing(mother), c.animation);
    EXPECT_EQ(PlayingLoops(mother), c.loops);
    EXPECT_EQ(Clip(mother->soundLose), c.sound);
    // Comparing the full list catches a second or a wrong sound as well as a missing one.
    EXPECT_EQ(Played(),
              c.sound == std::string("(none)") ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
    // The first reaction wins: the level map's own lose afterwards changes nothing.
    mother->Lose(nullptr, true);
    EXPECT_EQ(Playing(mother), c.animation);
    if (c.then) {
      // Rows with a follow-up play their first animation once; within 200 frames, about 3.3 s, it
      // must give way to a second one that loops.
      ASSERT_TRUE(StepUntil([&] { return Playing(mother) == c.then; }, 200));
      EXPECT_TRUE(PlayingLoops(mother));
    }
  }
}

// No Win or Lose is called on the character here. Init ties her to the container, whose Correct
// and OnBallWrong then bring about her victory and her loss.
TEST_F(PlayerControllerTest, APersonalTargetContainerWinsAndLosesTheCharacter) {
  Container* own = InLevel("container_normal", Vector3(5.0f, 0.0f, 0.0f))->GetComponent<Container>();
  // This must come before Init, which does the wiring and picks the container set.
  mother->containerTarget = own;
  mother->Init(Map());
  mother->Init(Map());  // preparing twice wires once
  own->Correct();
  EXPECT_EQ(mother->state, EPlayerState::PLAYER_VICTORY);
  EXPECT_EQ(Playing(mother), "win1_container");
  // The container was answered correctly a moment ago, yet a wrong ball still turns the victory
  // into a loss.
  own->OnBallWrong();
  EXPECT_EQ(mother->state, EPlayerState::PLAYER_DIE);
  EXPECT_EQ(Playing(mother), "lose_container");
  EXPECT_TRUE(PlayingLoops(mother));
  // Gone: the container's looks reach nobody.
  engine::DestroyImmediate(mother->gameObject());
  Container* again = own;
  // Puts the container back to idle, so that the two calls below do not act on one already settled
  // by the earlier calls. They pass by returning, though the character they were wired to is
  // destroyed.
  again->state = Pellar_Tavlin::Common::EContainerState::CONTAINER_IDLE;
  again->Correct();
  again->OnBallWrong();
}

// Without Init the character has been given no level map, and each call must cope with that. Win
// runs before Lose and its delayed steps get 30 frames to fire; the loss must still stand at the
// end.
TEST_F(PlayerControllerTest, NothingFailsBeforeInit) {
  mother->UpdateSkinCurrent();
  mother->Idle();
  mother->Win();
  mother->Lose(nullptr, true);
  mother->LoseBallOut();
  mother->PlaySoundIdle();
  mother->UpdatePlayerIntro();
  Frames(30);
  EXPECT_EQ(mother->state, EPlayerState::PLAYER_DIE);
}

// The first half runs a character whose pet is hidden. The second sets up two pets and a new
// character, because the pet is expected to be dressed as soon as she is placed, before Init.
TEST_F(PlayerControllerTest, ThePetFollowsTheChosenPetAndIsLeftAloneWithoutOne) {
  // No pet chosen (the template's default): the pet is hidden and its calls are ignored.
  EXPECT_FALSE(mother->IsHavePet());
  EXPECT_FALSE(mother->pet->gameObject()->activeSelf());
  mother->Init(Map());
  mother->Win();
  Frames(5);

  auto pets = std::make_unique<Pellar_Tavlin::Data::PetCollection>();
  // Two infos go with the two skeleton assets, and both lists are counted from zero: CurrentPet(1)
  // below means the second entry, pet_dog.
  pets->petInfos.resize(2);
  pets->petDataAssets = {skeleton::SkeletonDataAssets::Find("pet_cat"), skeleton::SkeletonDataAssets::Find("pet_dog")};
  // The catalogue takes over the collection here, so pets is empty afterwards and must be filled
  // before this point.
  Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::PetCollection>::Set(std::move(pets));
  GameData::CurrentPet(1);
  GameData::PetLevel(2);
  PlayerController* girl = InLevel("player_daughter", Vector3(-3.0f, -0.7f, 0.0f))->GetComponent<PlayerController>();
  ASSERT_TRUE(girl->IsHavePet());
  skeleton::SkeletonAnimation* pet = girl->pet->skePet.get();
  ASSERT_TRUE(pet->IsValid());
  EXPECT_EQ(pet->skeletonDataAsset->name(), "pet_dog");
  EXPECT_EQ(pet->AnimationName(), "Idle");
  ASSERT_NE(pet->Skeleton()->Skin(), nullptr);
  EXPECT_EQ(pet->Skeleton()->Skin()->Name(), "new_skin");
  girl->Init(Map());
  // The character passes her own loss on to the pet, which switches from Idle to Lose.
  girl->Lose(nullptr, true);
  EXPECT_EQ(pet->AnimationName(), "Lose");

  // Levels outside 1 to 5 add no level skin.
  GameData::PetLevel(0);
  // ChangeSkin rebuilds the combined skin from the stored level. Level 0 adds nothing, so the
  // result is a skin without attachments and not the one from level 2.
  girl->pet->ChangeSkin();
  EXPECT_TRUE(pet->Skeleton()->Skin()->Attachments().empty());
}

// A ball is swallowed when it is water or dirt and also complete. Unfinished water and a finished
// coin each miss one of the two conditions and must stay active.
TEST_F(PlayerControllerTest, TheMouthSwallowsSettledDirtAndWater) {
  pot->type = EContainerType::CONTAINER_THIRSTY;
  mother->Init(Map());
  struct Case {
    EBallType type;
    bool complete;
    bool swallowed;
  };
  for (const Case c : {Case{EBallType::BALL_WATER, true, true}, Case{EBallType::BALL_DIRY, true, true},
                       Case{EBallType::BALL_WATER, false, false}, Case{EBallType::BALL_COIN, true, false}}) {
    // The ball stands at x = 20, far from the mouth, so the collision system does not report it.
    // The handler is called by hand below, once for each case.
    SceneObject* obj = Place("ball_coin", Vector3(20.0f, 0.0f, 0.0f));
    Ball* b = obj->GetComponent<Ball>();
    b->type = c.type;
    b->isComplete = c.complete;
    mother->mouthCollision->actionTriggerEnter(obj);
    EXPECT_EQ(obj->activeSelf(), !c.swallowed);
  }
}

// Every name a character can play is an animation of both characters' skeletons.
TEST_F(PlayerControllerTest, TheSkeletonsHoldEveryAnimationTheCharacterNames) {
  // This component is made on the stack and belongs to no scene object; it is used just to read
  // the default names held in its fields.
  PlayerController names;
  // The list starts with 5 names, gains 4 for each animation set and 1 for each extra, and must
  // come to 118. A new set in the shared macro list thus calls for 122 here, which keeps the list
  // from shrinking or growing unnoticed.
  std::vector<std::string> all = {names.idle, names.lose, names.win1, names.win2, "lose_thirsty"};
// For a set called food this appends idle_food, lose_food, win1_food and win2_food, read from the
// fields and not spelled out, so renamed animations are followed.
#define NW_TEST_SET(x) all.insert(all.end(), {names.idle_##x, names.lose_##x, names.win1_##x, names.win2_##x});
  NW_PLAYER_ANIM_SETS(NW_TEST_SET)
#undef NW_TEST_SET
#define NW_TEST_NAME(x) all.push_back(names.x);
  NW_PLAYER_ANIM_EXTRAS(NW_TEST_NAME)
#undef NW_TEST_NAME
  EXPECT_EQ(all.size(), 118u);
  for (const char* file : {"mother", "daughter"}) {
    SCOPED_TRACE(file);
    auto asset = skeleton::SkeletonDataAssets::Find(file);
    ASSERT_NE(asset, nullptr);
    const skeleton::SkeletonData* data = asset->GetSkeletonData();
    ASSERT_NE(data, nullptr);
    for (const std::string& name : all) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    // These two are looked up as literals and are not part of the counted list.
    for (const char* water : {"under_water", "win_water"}) EXPECT_NE(data->FindAnimation(water), nullptr) << water;
  }
  for (const char* file : {"pet_cat", "pet_dog", "pet_bunny", "pet_fox", "pet_panda", "pet_dragon"}) {
    const skeleton::SkeletonData* data = skeleton::SkeletonDataAssets::Find(file)->GetSkeletonData();
    // Every pet skeleton needs these four names, since the same calls are used whichever pet is
    // chosen.
    for (const char* name : {"Idle", "Win", "Lose", "Run"})
      EXPECT_NE(data->FindAnimation(name), nullptr) << file << " " << name;
  }
}

// The husband is added to a bare object without a skeleton, so choosing names, following and
// changing state must work with nothing to animate. A rose ball gives him the flower set.
TEST_F(PlayerControllerTest, TheHusbandTakesThePresentsSetAndReactsOnce) {
  pot->ballType = EBallType::BALL_ROSE;
  SceneObject* obj = SceneObject::Create("Husband", level);
  auto* husband = obj->AddComponent<Husband>();
  // A bare component has no pot object from a template, so one is made here; without it the follow
  // check below would have nothing to compare.
  husband->pot = SceneObject::Create("Pot", obj);
  husband->Init(Map());
  EXPECT_EQ(husband->idle, "idle_flower");
  EXPECT_EQ(husband->win2, "win2_flower");
  EXPECT_EQ(pot->objFollow.get(), husband->pot.get());
  EXPECT_EQ(husband->container.get(), pot);
  husband->Lose(nullptr, true);
  // He has already lost, so neither this win nor the fire after it may move him out of PLAYER_DIE.
  husband->Win();
  EXPECT_EQ(husband->state, EPlayerState::PLAYER_DIE);
  husband->LoseFire();
  EXPECT_EQ(husband->state, EPlayerState::PLAYER_DIE);
}

// Like the husband, the dog has no skeleton here, so eating takes no time and the callback runs
// inside Win itself.
TEST_F(PlayerControllerTest, TheDogEatsThenWalksOffAndDiesOnce) {
  SceneObject* obj = SceneObject::Create("Dog", level);
  auto* dog = obj->AddComponent<Dog>();
  int deaths = 0, picks = 0;
  dog->ActionDie += engine::Action<>::Keyed(&deaths, [&deaths] { ++deaths; });
  dog->Win([&picks] { ++picks; });
  EXPECT_EQ(picks, 1) << "without a skeleton the pick completes at once";
  // A negative x scale means the dog has been mirrored for its walk.
  EXPECT_LT(obj->transform()->localScale().x, 0.0f);
  // 10 units at speed 5 take 2 s, or 120 frames; the 10 extra frames let the walk finish and show
  // that the dog then stops at kWalkDistance.
  Frames(130);  // 10 units at speed 5
  EXPECT_NEAR(obj->transform()->position().x, Dog::kWalkDistance, 1e-3f);
  dog->Lose();
  // The second loss must not raise ActionDie again, or listeners would count two deaths for one
  // dog.
  dog->Lose();
  EXPECT_EQ(deaths, 1);
}

}  // namespace
