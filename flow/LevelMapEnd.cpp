// The classic level map's outcome: losing once, the win with its rewards, the staging that leaves the
// main cast on screen, the delayed reports and the roll-back of the level counters.
#include <stdexcept>

#include "data/Config.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/CamFollow.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "flow/LevelDebug.h"
#include "flow/LevelEventToken.h"
#include "flow/LevelMap.h"

#include "data/DataController.h"
#include "flow/PoolManager.h"
#include "flow/SpawnManager.h"
#include "live/EventManager.h"
#include "live/EventModel.h"
#include "live/RoyalPassGame.h"
#include "pieces/BGProgress.h"
#include "pieces/BackGround.h"
#include "pieces/Ball.h"
#include "pieces/Bomb.h"
#include "pieces/Container.h"
#include "pieces/DaughterOther.h"
#include "pieces/Dog.h"
#include "pieces/Husband.h"
#include "pieces/PlayerController.h"
#include "pieces/Target.h"
#include "pieces/TargetSpecial.h"
#include "pieces/Thief.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/object/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tweens/Shortcuts.h"
#include "platform/tweens/Tweens.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace Pellar_Tavlin::Control {

namespace {

// Does nothing when the reference is empty or its object is gone, so the staging code can name
// optional cast members without checking each one.
template <class T>
void SetActive(const Ref<T>& c, bool active) {
  if (T* p = c.get()) p->gameObject()->SetActive(active);
}

template <class T>
void SetParent(const Ref<T>& c, SceneObject* parent) {
  if (T* p = c.get()) p->gameObject()->SetParent(parent, true);
}

// The bomb behind a havoc, or null.
Bomb* BombOf(IHavoc* havoc) { return dynamic_cast<Bomb*>(havoc); }

// Delivered keys, ring boxes and teddy bears stay where they rest when the level ends.
bool IsKeptTarget(EBallType t) {
  return t == EBallType::BALL_KEY || t == EBallType::BALL_RING_BOX || t == EBallType::BALL_TEDDY_BEAR;
}

// Piles that only a win shows.
bool IsShownOnlyOnWin(EBallType t) {
  return t == EBallType::BALL_COIN || t == EBallType::BALL_WATER || t == EBallType::BALL_FIRE ||
         t == EBallType::BALL_CANDY || t == EBallType::BALL_DIRY || t == EBallType::BALL_SOCK;
}

}  // namespace

// ---- Losing ---------------------------------------------------------------------------------------------

void LevelMap::Lose(IHavoc* havoc, Container* loseContainer) {
  // Only an earlier loss stops this one. A loss after a win goes on, takes back the counters
  // through UpdateLevel and sets the state that DelayTimeWin tests before reporting.
  if (state == ELevelState::LEVEL_LOSE) return;
  state = ELevelState::LEVEL_LOSE;
  // The follow handlers called next may destroy the map or the container, so both are held by Ref
  // and tested again after each such call.
  Ref<LevelMap> self(this);
  Ref<Container> lost(loseContainer);
  ActionFollowPlayer(nullptr);
  if (!self) return;
  if (Container* c = container.get()) c->StopUpdateText();
  if (Container* c2 = container2.get()) c2->StopUpdateText();
  UpdateLevel();
  if (Container* c = container.get(); c && c->ballType == EBallType::BALL_SMOKE)
    FxManager::Instance()->CreateSmokeRoom(transform()->position(), false);
  isCheckball = false;
  EndGame(false, kStageLose);
  if (!self) return;

  // With a single container, that container shows the failure, the progress background loses, and
  // in a two-stage level every stage is switched off.
  if (!IsTwoContainer()) {
    if (Container* c = container.get()) c->OnBallWrong();
    if (BGProgress* bg = bgProgress.get()) bg->Lose();
    if (isTwoLevelProgress)
      for (std::size_t i = 0; i < ListLevelProcess.size(); ++i) ActivateStage(i, false);
  } else if (Container* lc = lost.get()) {
    // With two containers only the one that was lost reacts. The camera action is given it only if
    // it has a player, and the container is looked up again afterwards because a handler may have
    // removed it.
    if (lc->player) ActionFollowPlayer(lc);
    if (!self) return;
    if (Container* again = lost.get()) {
      if (again == container.get() || again == container2.get()) again->OnBallWrong();
    }
  }

  // Characters. The bomb that broke the container is passed on; any other havoc loses plainly.
  Bomb* byBomb = BombOf(havoc);
  // A bomb reaches the whole cast, including players that are following a container. The exemption
  // for followers below applies only to a loss without a bomb, and only when there is more than
  // one player.
  if (byBomb) {
    for (PlayerController* p : Cast()) p->Lose(byBomb, true);
    if (Husband* h = husband.get()) h->Lose(byBomb, true);
  } else {
    if (IsMorePlayer()) {
      for (PlayerController* p : Cast())
        if (!p->IsFollowContainerTarget()) p->Lose(nullptr, true);
    } else if (PlayerController* p = player.get()) {
      p->Lose(nullptr, true);
    }
    if (Husband* h = husband.get()) h->Lose(nullptr, true);
  }
  DelayTimeLose(kReportDelay);
}

// Releases the camera from what it follows just before the loss is reported. If the map is
// destroyed during the wait, neither happens.
void LevelMap::DelayTimeLose(float timeDelay) {
  After(timeDelay, [self = Ref<LevelMap>(this)] {
    LevelMap* me = self.get();
    if (!me) return;
    if (CamFollow* cam = Gamemanager::Instance()->cameraFollow.get()) cam->UnFollow();
    me->GameLose();
  });
}

void LevelMap::GameLose() { ActionLevelLose(); }

// ---- Winning --------------------------------------------------------------------------------------------

void LevelMap::Win() {
  // Marks the win as one that UpdateLevel may roll back; Lose relies on this flag when it arrives
  // after a win.
  isCheckWin = true;
  isCheckball = false;
  Ref<LevelMap> self(this);
  CollectEventToken(eventModel.get(), transform()->position());
  if (!self) return;
  // While the tutorial has not been shown, the level ends by loading a scene. The level counter is
  // not advanced and ShowWin is not reached.
  if (!GameData::IsShowLevelTutorial()) {
    PlayTutorialEnd();
    return;
  }
  Gamemanager::Instance()->UpdateLevelCurrent();
  if (!self) return;
  if (!hasPuzzleItem) {
    ShowWin();
    return;
  }
  PlayPuzzleFlight();
}

// Flies a puzzle piece to the middle of the scene before the win is shown. When the container, the
// piece or the popup manager is absent, it goes to ShowWin directly, so the level still finishes.
void LevelMap::PlayPuzzleFlight() {
  Container* c = container.get();
  if (!c) {
    ShowWin();
    return;
  }
  c->ActivePuzlle(false);
  // Starts from the puzzle object inside the container, or from the container itself when there is
  // none.
  const Vector3 from = c->puzzle ? c->puzzle->transform()->position() : c->transform()->position();
  SceneObject* piece = FxManager::Instance()->CreatePuzzle(from, false);
  if (!piece) {
    ShowWin();
    return;
  }
  if (auto* sprite = piece->GetComponentInChildren<engine::SpriteRenderer>()) sprite->sprite = puzzleItem.icon;
  Ref<LevelMap> self(this);
  Ref<SceneObject> pieceRef(piece);
  engine::Transform* t = piece->transform();
  // Two chained tweens: the piece grows in place, then moves to the world origin. The callbacks
  // run later, so they capture Refs and look up the map and the piece again.
  tweens::DOScale(t, t->localScale() * kPuzzleGrowScale, kPuzzleGrow)
      .SetEase(tweens::Ease::OutBack)
      .OnComplete([self, pieceRef] {
        SceneObject* p = pieceRef.get();
        if (!p) return;
        tweens::DOMove(p->transform(), Vector3(0.0f, 0.0f, 0.0f), kPuzzleFlight)
            .SetEase(tweens::Ease::OutExpo)
            .OnComplete([self, pieceRef] {
              LevelMap* me = self.get();
              if (!me) return;
              // The piece is marked as owned before the decor is checked, so that IsFull takes it
              // into account. When the decor is full, both random indexes become -1.
              me->puzzleItem.IsHas(true);
              me->ResolveDecors();
              if (me->decorRandomCurrent && me->decorRandomCurrent->IsFull()) {
                GameData::RandomDecorIndexCurrent(-1);
                GameData::RandomDecorIndexOther(-1);
              }
              if (SceneObject* p2 = pieceRef.get()) PoolManager::ReleaseObject(p2);
              MyAnalytic::LogEvent("level_puzzle_completed");
              // An inactive map stops here: the puzzle piece stays collected, but neither popup
              // nor win follows.
              if (!me->gameObject()->activeInHierarchy()) return;
              auto* popups = engine::FindObjectOfType<UI::GamePopup>();
              if (!popups) {
                engine::Log::Warning("LevelMap: no popup manager to show the puzzle; the win goes on");
                me->ShowWin();
                return;
              }
              // The win waits for the popup to call back, and the Ref covers the map being
              // destroyed while the popup is open.
              popups->ShowPopupPuzzle(
                  [self] {
                    if (LevelMap* m = self.get()) m->ShowWin();
                  },
                  const_cast<Data::DecorData*>(me->decorData));
            });
      });
}

// Starts loading scene 0 with activation held back, so the load proceeds while the closing
// animation plays and the switch happens when the wait ends.
void LevelMap::PlayTutorialEnd() {
  engine::AsyncOperation load;
  try {
    load = engine::SceneManager::LoadSceneAsync(0);
    load.allowSceneActivation(false);
  } catch (const std::out_of_range& e) {
    engine::Log::Error(std::string("LevelMap: the tutorial level cannot return to the loading scene: ") + e.what());
  }
  engine::Animator* animator = GetComponentInChildren<engine::Animator>();
  if (animator) animator->Play("Action");
  GameData::IsShowLevelTutorial(true);
  SetActive(target, false);
  const float wait = Common::Extension::GetAnimationLenght(animator, "Action", kTutorialSpeed);
  // An inactive map cannot run the waiting routine, so the scene switch is allowed immediately
  // instead of being held for good.
  if (!gameObject()->activeInHierarchy()) {
    load.allowSceneActivation(true);
    return;
  }
  StartCoroutine(TutorialEndRoutine(wait, load));
}

// Both parameters are taken by value, so the coroutine frame keeps its own copies after the caller
// has returned.
engine::Coroutine LevelMap::TutorialEndRoutine(float seconds, engine::AsyncOperation load) {
  co_await engine::WaitForSeconds(seconds);
  if (auto* ads = engine::FindObjectOfType<AdsManager>()) ads->HideAdsBanner();
  load.allowSceneActivation(true);
}

// The cast reacts at once, while staging and the report come from two separate waits started here.
// The thief loses when the hero wins; StageResult gives him the opposite on a loss.
void LevelMap::ShowWin() {
  if (!gameObject()->activeInHierarchy()) return;
  Ref<LevelMap> self(this);
  EndGame(true, kStageWin);
  if (!self) return;
  if (Container* c = container.get()) c->ShowFx();
  if (Thief* t = thief.get()) t->Lose();
  for (PlayerController* p : Cast()) p->Win();
  if (Husband* h = husband.get()) h->Win();
  DelayTimeWin(kReportDelay);
}

void LevelMap::DelayTimeWin(float timeDelay) {
  After(timeDelay, [self = Ref<LevelMap>(this)] {
    LevelMap* me = self.get();
    // A loss during the wait sets LEVEL_LOSE, which suppresses this report so the level does not
    // announce both outcomes.
    if (!me || me->state == ELevelState::LEVEL_LOSE) return;
    me->GameWin(EWinType::WIN_NORMAL);
  });
}

// Pass progress is counted before the report, and nothing touches the map after the handlers run.
// The checks are independent: a mother with a pet advances both the mother and the pet counts.
void LevelMap::GameWin(EWinType winType) {
  if (PlayerController* p = player.get()) {
    if (p->type == EPeopleType::PEOPLE_MOTHER) Data::RoyalPassGame::UpdateWinLevelWithMother(1);
    if (p->type == EPeopleType::PEOPLE_DAUGHTER) Data::RoyalPassGame::UpdateWinLevelWithDaughter(1);
    if (p->isHavePet) Data::RoyalPassGame::UpdateWinLevelWithPet(1);
  }
  if (Container* c = container.get()) {
    if (c->ballType == EBallType::BALL_COIN) Data::RoyalPassGame::UpdateCollectCoin(1);
    if (c->ballType == EBallType::BALL_CANDY) Data::RoyalPassGame::UpdateCollectCandy(1);
  }
  ActionLevelWin(winType);
}

// ---- The end sequence -------------------------------------------------------------------------------

void LevelMap::EndGame(bool isWin, float time) {
  if (auto* popups = engine::FindObjectOfType<UI::GamePopup>()) popups->HideAll();
  if (!isWin)
    if (auto* couple = dynamic_cast<Couple*>(thief.get())) couple->ChangeSkin();
  After(time, [self = Ref<LevelMap>(this), isWin] {
    LevelMap* me = self.get();
    if (me && me->gameObject()->activeInHierarchy()) me->StageResult(isWin);
  });
}

// Clears the scene in three steps: cast members are moved directly under the root, root children
// outside a short list are switched off, then selected ones are switched on again. The order
// matters, because an object left under a hidden parent could not be shown by its own flag.
void LevelMap::StageResult(bool isWin) {
  SceneObject* root = gameObject();
  if (!isWin)
    if (Thief* t = thief.get()) t->Win();

  Container* c = container.get();
  // A key, ring box or teddy bear stays under its current parent instead of moving to the root.
  const bool keptTarget = target && IsKeptTarget(target->type);
  SetParent(container, root);
  // Completed balls of special targets move into the container, which is on the keep list, so they
  // stay visible when their old parents are switched off.
  if (c)
    for (const auto& ts : listTargetSpecial)
      if (TargetSpecial* special = ts.get())
        for (const auto& b : special->listBall)
          if (Ball* ball = b.get(); ball && ball->isComplete) ball->gameObject()->SetParent(c->gameObject(), true);
  SetParent(container2, root);
  for (PlayerController* p : Cast()) p->gameObject()->SetParent(root, true);
  SetParent(backGround, root);
  SetParent(dog, root);
  if (!keptTarget) SetParent(target, root);
  SetParent(daughterOther, root);
  SetParent(thief, root);
  SetParent(bgProgress, root);
  SetParent(husband, root);
  for (const auto& s : spawnManagers) SetParent(s, root);

  HideHand();

  auto objectOf = [](const auto& ref) -> SceneObject* { return ref ? ref->gameObject() : nullptr; };
  // Entries may be null when a level lacks that piece; the loop tests for this before comparing.
  const SceneObject* keep[] = {objectOf(player), objectOf(backGround), objectOf(container), objectOf(container2),
                               objectOf(bgProgress)};
  for (int i = 0; i < root->childCount(); ++i) {
    SceneObject* child = root->GetChild(i);
    bool kept = false;
    for (const SceneObject* k : keep) kept = kept || (k && k == child);
    if (!kept) child->SetActive(false);
  }

  // Has to follow the hiding loop, which could otherwise undo it. A kept target is switched on for
  // a win and off for a loss.
  if (keptTarget) SetActive(target, isWin);
  // A puzzle container is hidden even though the keep list spared it.
  if (c && c->ballType == EBallType::BALL_PUZZLE) c->gameObject()->SetActive(false);

  // The dog, the thief, the extra players, the other daughter and the husband are not on the keep
  // list, so the loop has just hidden them as root children and they are shown again here.
  SetActive(dog, true);
  SetActive(thief, true);
  if (IsMorePlayer())
    for (const auto& p : players) SetActive(p, true);
  SetActive(daughterOther, true);
  SetActive(husband, true);

  // The loop above switched off all spawners. Coin, water, fire, candy, diry and sock ones return
  // on a win, without balls that are incomplete or out of bounds; other types stay hidden.
  for (const auto& s : spawnManagers) {
    SpawnManager* spawner = s.get();
    if (!spawner || !IsShownOnlyOnWin(spawner->type)) continue;
    spawner->gameObject()->SetActive(isWin);
    if (!spawner->gameObject()->activeInHierarchy()) continue;
    for (Ball* b : spawner->GetComponentsInChildren<Ball>())
      if (!b->isComplete || b->isOutBound) b->gameObject()->SetActive(false);
  }

  if (SceneObject* pool = PoolManager::Root()) {
    // Objects are collected first and released afterwards, so that releasing cannot disturb the
    // child indexes while the pool is being walked. Inactive children and those without a Ball are
    // left alone.
    std::vector<Ref<SceneObject>> pooled;
    for (int i = 0; i < pool->childCount(); ++i) {
      SceneObject* child = pool->GetChild(i);
      if (child->activeSelf() && child->GetComponentInChildren<Ball>()) pooled.emplace_back(child);
    }
    for (const auto& p : pooled)
      if (SceneObject* obj = p.get()) PoolManager::ReleaseObject(obj);
  }

  if (BackGround* bg = backGround.get()) bg->Fade();
  if (Container* c1 = container.get()) c1->HideText();
}

// ---- Roll-back ------------------------------------------------------------------------------------------

void LevelMap::UpdateLevel() {
  // Does nothing without a recorded win, and clears the flag first, so a repeated call cannot move
  // the level counter back twice.
  if (!isCheckWin) return;
  isCheckWin = false;
  Gamemanager::RollBackLevelCurrent();
}

}  // namespace Pellar_Tavlin::Control
