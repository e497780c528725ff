// The level backdrops over the game's templates: the picture swap and the darkening, the half that
// each progress step finishes, the window backdrop's timeline with and without its coin flight, its
// snowy failure, and the half-screen result looks revealing themselves.
#include "ContainerTestSupport.h"
#include "pieces/BGProgressWindow.h"
#include "pieces/BackGround.h"
#include "pieces/CoinFxMove.h"
#include "pieces/ContainerLostHalfBG.h"
#include "pieces/ContainerWinHalfBG.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Drives the backdrops frame by frame and reads back which objects are active, how they are tinted
// or scaled, and which animation plays. The window tests begin with MakeWindow, which fills the
// shared window pointer that LeftShown, RightShown and WindowPlaying read, so those helpers must
// not run before it. Timed checks count frames of 1/60 s and bracket an event, with one check just
// before it is due and one just after. Changing a delay in the window's timeline therefore means
// recounting the frames here.
class BackdropTest : public piecestest::LevelSceneTest {
 protected:
  BGProgressWindow* window = nullptr;

  // The ASSERT leaves only this helper, not the calling test. A missing component would leave
  // window null for the lines that follow in the test.
  void MakeWindow() {
    window = InLevel("background_progress_window", Vector3())->GetComponent<BGProgressWindow>();
    ASSERT_NE(window, nullptr);
    Frames(1);
  }
  bool LeftShown() const { return window->winLeftObj->gameObject()->activeSelf(); }
  bool RightShown() const { return window->winRightObj->gameObject()->activeSelf(); }
  // Reads track 0 and gives an empty string when nothing plays there, so a comparison fails
  // instead of dereferencing null.
  std::string WindowPlaying() const {
    skeleton::TrackEntry* e = window->skeWindow->skeletonAnimation->AnimationState()->GetCurrent(0);
    return e && e->Animation() ? std::string(e->Animation()->Name()) : std::string();
  }
};

TEST_F(BackdropTest, TheBackdropSwapsItsPictureAndDarkens) {
  auto* bg = InLevel("background_level", Vector3())->GetComponent<BackGround>();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->listSpriteRender.size(), 3u) << "the hidden cover is found too";
  bg->UpdateSpriteByString("bg_level_night");
  EXPECT_EQ(bg->spriteRender->sprite->name, "bg_level_night");
  // An unknown name must leave the previous picture in place.
  bg->UpdateSpriteByString("no such picture");
  EXPECT_EQ(bg->spriteRender->sprite->name, "bg_level_night");
  bg->UpdateSpriteByIndex(0);
  EXPECT_EQ(bg->spriteRender->sprite->name, "bg_level_wall");
  // Without an argument only the tint changes, to half brightness at full alpha. With a number the
  // cover is shown too, and the number becomes its sorting order.
  bg->Fade();
  for (const auto& r : bg->listSpriteRender) EXPECT_EQ(r->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_FALSE(bg->fade->gameObject()->activeSelf());
  bg->Fade(40);
  EXPECT_TRUE(bg->fade->gameObject()->activeSelf());
  EXPECT_EQ(bg->fade->sortingOrder, 40);

  // None of this component's fields are set up. The calls have no expectations: the check is that
  // they return at all.
  auto* bare = SceneObject::Create("Bare")->AddComponent<BackGround>();
  bare->Fade();
  bare->Fade(3);
  bare->UpdateSpriteByString("bg_level_wall");
}

TEST_F(BackdropTest, APictureOutsideTheListIsReportedAndChangesNothing) {
  auto* bg = InLevel("background_level", Vector3())->GetComponent<BackGround>();
  // One index past the end and one below zero; each must log one error, hence the count of 2.
  bg->UpdateSpriteByIndex(2);
  bg->UpdateSpriteByIndex(-1);
  EXPECT_EQ(bg->spriteRender->sprite->name, "bg_level_wall");
  EXPECT_EQ(engine::Log::ErrorCount(), 2);
  engine::Log::Reset();
}

TEST_F(BackdropTest, EachProgressStepFinishesItsHalf) {
  struct Case {
    EBGProgressWin typeWin;
    bool leftAtHalf;
  };
  for (const Case c : {Case{EBGProgressWin::BG_RIGHT, false}, Case{EBGProgressWin::BG_LEFT, true}}) {
    SCOPED_TRACE(c.leftAtHalf ? "left first" : "right first");
    // The plain backdrop: each step shows its half at once.
    SceneObject* obj = SceneObject::Create("Progress", level);
    SceneObject* left = SceneObject::Create("Left", obj);
    SceneObject* right = SceneObject::Create("Right", obj);
    auto* progress = obj->AddComponent<BGProgress>();
    progress->winLeftObj = left->AddComponent<ContainerWinHalfBG>();
    progress->winRightObj = right->AddComponent<ContainerWinHalfBG>();
    progress->typeWin = c.typeWin;
    // The halves and typeWin are assigned after AddComponent, so Awake is called by hand once they
    // are in place, and both halves must then be hidden.
    progress->Awake();
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    progress->WinHaftProgress(Vector3());
    EXPECT_TRUE(progress->isWinHaftProgress);
    EXPECT_EQ(left->activeSelf(), c.leftAtHalf);
    EXPECT_EQ(right->activeSelf(), !c.leftAtHalf);
    progress->Win(Vector3());
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    progress->Lose();
    engine::DestroyImmediate(obj);
  }
}

TEST_F(BackdropTest, TheWindowBackdropFliesCoinsBeforeEachHalfWithOrWithoutThem) {
  for (bool withCoins : {true, false}) {
    SCOPED_TRACE(withCoins ? "with coins" : "without coins");
    MakeWindow();
    EXPECT_FALSE(window->FxSnow->activeSelf());
    EXPECT_EQ(WindowPlaying(), "close");
    // Taken before coinFx may be cleared, so both passes can watch the same particle object.
    engine::ParticleSystem* coins = window->coinFx->coinfly.get();
    EXPECT_FALSE(coins->gameObject()->activeSelf());
    if (!withCoins) window->coinFx = nullptr;
    const Vector3 start(0.0f, -3.0f, 0.0f);

    window->WinHaftProgress(start);
    Frames(29);  // 0.48 s
    EXPECT_FALSE(coins->gameObject()->activeSelf());
    // 29 frames are 0.48 s and 31 are 0.52 s, so the coins must start at about 0.5 s.
    Frames(2);
    EXPECT_EQ(coins->gameObject()->activeSelf(), withCoins);
    if (withCoins) {
      EXPECT_NEAR((coins->transform()->position() - start).magnitude(), 0.0f, 1e-4f);
      EXPECT_NEAR((window->coinFx->TargetCoin->transform()->position() - window->PosHalfProgress()).magnitude(), 0.0f,
                  1e-4f);
    }
    // The half is due at about 2 s whether or not coins fly: still hidden after 29 + 2 + 86 = 117
    // frames, shown by frame 121.
    Frames(86);  // 1.97 s in all
    EXPECT_FALSE(RightShown());
    Frames(4);
    EXPECT_TRUE(RightShown()) << "the right half first";
    EXPECT_FALSE(LeftShown());

    window->Win(start);
    Frames(118);
    EXPECT_FALSE(LeftShown());
    Frames(3);
    EXPECT_TRUE(LeftShown());
    EXPECT_TRUE(window->skeWindow->gameObject()->activeSelf());
    Frames(33);  // 0.5 s after the half, with a frame or two to spare
    EXPECT_FALSE(window->skeWindow->gameObject()->activeSelf());
    EXPECT_FALSE(window->oldBed->activeSelf());
    // The loop builds a new window on each pass, so the old one goes at once.
    engine::DestroyImmediate(window->gameObject());
  }
}

TEST_F(BackdropTest, TheCoinsChimeAsTheyLand) {
  MakeWindow();
  window->Win(Vector3());
  // 82 frames are 1.37 s and 86 are 1.43 s, so the one sound must fall between them, with nothing
  // played earlier.
  Frames(82);
  EXPECT_TRUE(Played().empty());
  Frames(4);
  EXPECT_EQ(Played(), (std::vector<std::string>{"coinLand"}));
}

TEST_F(BackdropTest, ALostWindowLevelOpensOnceThenLoopsTheSecondOpeningWithSnow) {
  MakeWindow();
  window->Lose();
  EXPECT_EQ(WindowPlaying(), "open");
  EXPECT_FALSE(window->FxSnow->activeSelf());
  // Waits at most 120 frames (2 s) for the change of animation, as the first opening's length is
  // not fixed here.
  ASSERT_TRUE(StepUntil([&] { return WindowPlaying() == "open2"; }, 120));
  EXPECT_TRUE(window->FxSnow->activeSelf());
  EXPECT_TRUE(window->skeWindow->skeletonAnimation->AnimationState()->GetCurrent(0)->Loop());
}

TEST_F(BackdropTest, TheHalfLooksRevealThemselvesWhenFirstShown) {
  MakeWindow();
  ContainerWinHalfBG* withDoor = window->winLeftObj.get();
  ContainerWinHalfBG* plain = window->winRightObj.get();
  // Created on first showing: everything hidden and the picture small until the reveal.
  withDoor->gameObject()->SetActive(true);
  plain->gameObject()->SetActive(true);
  for (ContainerWinHalfBG* half : {withDoor, plain}) {
    // No frame has run since the halves were activated, so this sees the state set by activation
    // itself.
    for (const auto& child : half->gameObject()->children()) EXPECT_FALSE(child->activeSelf()) << child->name();
    EXPECT_NEAR(half->bg->transform()->localScale().x, 0.1f, 1e-5f);
  }
  Frames(1);
  EXPECT_TRUE(withDoor->door->activeSelf());
  EXPECT_FALSE(withDoor->Fx->activeSelf()) << "the door's effect waits for the reveal";
  EXPECT_TRUE(plain->Fx->activeSelf());
  Frames(40);
  for (ContainerWinHalfBG* half : {withDoor, plain}) {
    EXPECT_TRUE(half->bg->activeSelf());
    EXPECT_NEAR(half->bg->transform()->localScale().x, 1.0f, 1e-4f);
    for (const auto& d : half->decors) EXPECT_TRUE(d->activeSelf());
    EXPECT_TRUE(half->Fx->activeSelf());
  }
  EXPECT_NEAR((withDoor->PositionFx() - withDoor->Fx->transform()->position()).magnitude(), 0.0f, 1e-5f);

  // The true argument includes inactive objects, needed because the lost half is not shown until
  // the next step.
  auto* lost = window->loseLeftObj->GetComponentInChildren<ContainerLostHalfBG>(true);
  ASSERT_NE(lost, nullptr);
  window->loseLeftObj->SetActive(true);
  EXPECT_FALSE(lost->bg->activeSelf());
  // The lost half fades in, from alpha 0.2 to 1, where the winning halves grow from scale 0.1 to
  // 1.
  EXPECT_NEAR(lost->bg->GetComponent<engine::SpriteRenderer>()->color.a, 0.2f, 1e-5f);
  Frames(1);
  EXPECT_TRUE(lost->bg->activeSelf());
  EXPECT_TRUE(lost->Fx->activeSelf());
  Frames(40);
  EXPECT_NEAR(lost->bg->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-4f);
  // By now 131 frames, about 2.2 s, have passed since the half was shown, and its effect must have
  // ended while the picture stays.
  Frames(90);
  EXPECT_FALSE(lost->Fx->activeSelf());
}

}  // namespace
