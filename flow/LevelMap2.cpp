/*
 * Runs a level whose outcome hangs on targets and a hero instead of counted balls. Awake gathers
 * the pieces below the map and binds their events. From then on control arrives through those
 * callbacks: completed targets lead to WinNormal or WinChest, while a dead hero, a broken target
 * or a lost coin or candy ball leads to GameLose. A win is recorded in the level counter at once
 * but reported only after a delay, and isLost_ and isCheckWin let a loss inside that delay cancel
 * the report and roll the counter back. Two-part maps add a boss that must complete twice.
 */
#include "flow/LevelMap2.h"

#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/Gamemanager.h"
#include "flow/LevelEventToken.h"
#include "flow/LevelDebug.h"
#include "flow/LevelProgressUI.h"
#include "flow/SpawnManager.h"
#include "home/PetCollection.h"
#include "live/EventManager.h"
#include "live/EventModel.h"
#include "live/RoyalPassGame.h"
#include "data/DataController.h"
#include "data/Config.h"
#include "pieces/BackGround.h"
#include "pieces/Ball.h"
#include "pieces/BonusStar.h"
#include "pieces/BoxGift.h"
#include "pieces/Chest.h"
#include "pieces/DaughterController.h"
#include "pieces/EnemyBoss.h"
#include "pieces/IEnemy.h"
#include "pieces/ITarget.h"
#include "pieces/PinNormal.h"
#include "pieces/PlayerController2.h"
#include "pieces/PositionMap2.h"
#include "pieces/Thief2.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tweens/Shortcuts.h"
#include "platform/tweens/Tweens.h"
#include "ui/GamePopup.h"
#include "ui/PopupEggFound.h"

using engine::Ref;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Common::EStickMoveType;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Interface::ITarget;

namespace Pellar_Tavlin::Control {

namespace {

// The ball kinds whose loss ends the level; SetUp leaves balls of other kinds unwired, so they may
// leave without any effect here.
bool IsCoinOrCandy(EBallType t) { return t == EBallType::BALL_COIN || t == EBallType::BALL_CANDY; }

void HidePopups() {
  if (auto* popups = engine::FindObjectOfType<UI::GamePopup>()) popups->HideAll();
}

}  // namespace

void LevelMap2::Fields(engine::FieldTable<LevelMap2>& t) {
  t.Field("targetValue", &LevelMap2::targetValue).Field("coinBonus", &LevelMap2::coinBonus);
}

// ---- Set-up -------------------------------------------------------------------------------------------

void LevelMap2::Awake() { SetUp(); }

void LevelMap2::SetUp() {
  // The guard matters because the handlers below are added with += and the lists other than
  // targets are not cleared: a second pass would double both, and each completed target would then
  // count twice.
  if (setUp_) return;
  setUp_ = true;
  isCheckWin = false;

  // ITarget is an interface and not a component type, so every component is visited and
  // cross-cast. The list keeps the component Refs, and users of the list cast back to ITarget.
  targets.clear();
  for (engine::Component* c : GetComponentsInChildren<engine::Component>())
    if (dynamic_cast<ITarget*>(c)) targets.emplace_back(c);
  player2 = GetComponentInChildren<PlayerController2>();
  backGround = GetComponentInChildren<::BackGround>();
  for (Ball* b : GetComponentsInChildren<Ball>()) balls.emplace_back(b);
  for (PinNormal* p : GetComponentsInChildren<PinNormal>()) pinNormals.emplace_back(p);
  for (SpawnManager* s : GetComponentsInChildren<SpawnManager>()) spawnManagers.emplace_back(s);
  for (::BonusStar* s : GetComponentsInChildren<::BonusStar>()) bonusStars.emplace_back(s);
  thief = GetComponentInChildren<Thief2>();
  positionMap2 = GetComponentInChildren<PositionMap2>();
  // The markers alone make a map two-part; the boss is not consulted here.
  isTwoProgress = static_cast<bool>(positionMap2);
  levelProcessUI = GetComponentInChildren<LevelProgressUI>();
  enemyBoss = GetComponentInChildren<EnemyBoss>();

  for (const auto& s : bonusStars)
    if (::BonusStar* star = s.get()) star->ActionCollision = engine::Action<::BonusStar*>::Bind(this, &LevelMap2::OnStartCollion);

  // Pins that do not move the hero are filtered again in OnPinMoveCompleted; here only those with
  // no stick movement are left out.
  for (const auto& p : pinNormals)
    if (PinNormal* pin = p.get(); pin && pin->stickMoveType != EStickMoveType::SICK_NONE)
      pin->ActionMoveCompleted += engine::Action<PinNormal*>::Bind(this, &LevelMap2::OnPinMoveCompleted);

  // Covers the balls present in the hierarchy at this moment, not ones added to it later.
  for (const auto& b : balls)
    if (Ball* ball = b.get(); ball && IsCoinOrCandy(ball->type))
      ball->ActionBallOut += engine::Action<Ball*>::Bind(this, &LevelMap2::OutBall);

  // The live event's token: at most one per map, at the first coin or candy spawner.
  auto* events = engine::FindObjectOfType<Data::EventManager>();
  for (const auto& s : spawnManagers) {
    if (isCreateEventModel) break;
    if (PlaceEventToken(events, s.get())) isCreateEventModel = true;
  }

  if (PlayerController2* hero = player2.get())
    hero->ActionPlayerDied() += engine::Action<>::Bind(this, &LevelMap2::GameLose);

  for (const auto& t : targets) {
    auto* target = dynamic_cast<ITarget*>(t.get());
    if (!target) continue;
    // Counts on top of the value already held. Starting from 0, three targets without a chest give
    // 3, and the third CheckTarget call wins.
    ++targetValue;
    // A chest is counted but completes through WinChest, which ignores targetValue. Starting from
    // 0 with one chest and two other targets, the count stops at 1 once those two are done, so the
    // level still waits for the chest.
    if (auto* c = dynamic_cast<::Chest*>(target)) {
      chest = c;
      target->ActionCompleted() += engine::Action<>::Bind(this, &LevelMap2::WinChest);
    } else {
      if (auto* d = dynamic_cast<DaughterController*>(target)) daughter = d;
      target->ActionCompleted() += engine::Action<>::Bind(this, &LevelMap2::CheckTarget);
    }
    target->ActionBreak() += engine::Action<>::Bind(this, &LevelMap2::GameLose);
  }
  // Must follow the loop above, which is where chest gets set.
  type = chest ? ELevelTargetType::LEVEL_OPEN_THE_BOX : ELevelTargetType::LEVEL_KILL_THEM;

  if (PositionMap2* markers = positionMap2.get())
    if (EnemyBoss* boss = enemyBoss.get()) {
      boss->ActionCompleted() += engine::Action<>::Bind(this, &LevelMap2::CheckDieBoss);
      boss->actionChangeMap = engine::Action<>::Bind(this, &LevelMap2::ChangeMap);
      boss->SetPositionMap2(markers->PosEnemyMap2());
      boss->SetPositionTele(markers->PosEnemyTele());
    }

  boxGift = GetComponentInChildren<::BoxGift>();
}

// Looked up here and not in SetUp, so that a token placed under the map during Awake is found as
// well.
void LevelMap2::Start() { eventModel = GetComponentInChildren<::EventModel>(); }

// Only the left and right sticks send the hero walking; the direction is set before the flag that
// asks for the search.
void LevelMap2::OnPinMoveCompleted(PinNormal* pin) {
  if (!pin) return;
  const EStickMoveType stick = pin->stickMoveType;
  if (stick != EStickMoveType::STICK_RIGHT && stick != EStickMoveType::STICK_LEFT) return;
  PlayerController2* hero = player2.get();
  if (!hero) return;
  hero->isMoveRight = stick == EStickMoveType::STICK_RIGHT;
  hero->isMoveFindTarget = true;
}

void LevelMap2::OnStartCollion(::BonusStar* star) {
  if (star) coinBonus += star->Value();
}

// ---- Winning --------------------------------------------------------------------------------------------

void LevelMap2::CheckTarget() {
  // The test is <= 0, so a completion beyond the expected count still reaches WinNormal, whose
  // game state check decides whether it has any effect.
  --targetValue;
  if (targetValue <= 0) WinNormal();
}

void LevelMap2::WinNormal() {
  Gamemanager* gm = Gamemanager::Instance();
  if (gm->State() != EGameState::GAME_PLAYING) return;
  // The calls below run code outside this class that may destroy the map, so the Ref is tested
  // before members are touched again.
  Ref<LevelMap2> self(this);
  HidePopups();
  CollectEventToken(eventModel.get(), transform()->position());
  if (!self) return;
  FadeTime(nullptr, kFadeWin);
  gm->UpdateLevelCurrent();
  // Marks the counter as advanced, which is what allows UpdateLevel to take the step back if a
  // loss follows.
  isCheckWin = true;
  TargetCompleted(EWinType::WIN_NORMAL);
}

void LevelMap2::WinChest() {
  Gamemanager* gm = Gamemanager::Instance();
  if (gm->State() != EGameState::GAME_PLAYING) return;
  FadeTime(nullptr, kFadeWin);
  gm->UpdateLevelCurrent();
  isCheckWin = true;
  TargetCompleted(EWinType::WIN_CHEST);
}

// A map without a hero counts as not dead, so its win can proceed.
bool LevelMap2::IsHeroDead() const {
  const PlayerController2* hero = player2.get();
  return hero && hero->State() == EPlayerState::PLAYER_DIE;
}

void LevelMap2::TargetCompleted(EWinType winType) {
  if (IsHeroDead()) return;
  // A map without a hero still reports its win, with no one to celebrate it.
  if (PlayerController2* hero = player2.get()) hero->Victory();
  After(kReportDelay, [self = Ref<LevelMap2>(this), winType] {
    LevelMap2* me = self.get();
    // Checked again because the hero may die or GameLose may run during the delay; the win is then
    // dropped before any pass progress or egg shard is credited.
    if (!me || me->isLost_ || me->IsHeroDead()) return;
    if (const PlayerController2* hero = me->player2.get()) {
      if (hero->PeopleType() == EPeopleType::PEOPLE_MOTHER) Data::RoyalPassGame::UpdateWinLevelWithMother(1);
      if (hero->PeopleType() == EPeopleType::PEOPLE_DAUGHTER) Data::RoyalPassGame::UpdateWinLevelWithDaughter(1);
      if (hero->IsHavePet()) Data::RoyalPassGame::UpdateWinLevelWithPet(1);
    }
    // Concerns a daughter who is a target of the level, independent of the hero's own type tested
    // above: a daughter hero who frees a daughter target counts for both.
    if (me->daughter) Data::RoyalPassGame::UpdateSaveDaughter(1);
    const int32_t egg = GameData::idEggPetEarn();
    // -1 means no egg was earned, and the win is reported without a popup.
    if (egg == -1) {
      me->ActionLevelWin(winType);
      return;
    }
    Data::PetCollection::AddEggShard(egg, GameData::numEgg1Lv());
    // The popup may run this much later, so it looks the map up again and stays silent if the
    // level was lost meanwhile.
    auto report = [self, winType] {
      if (LevelMap2* again = self.get(); again && !again->isLost_) again->ActionLevelWin(winType);
    };
    UI::GamePopup* popups = engine::FindObjectOfType<UI::GamePopup>();
    if (popups) popups->ShowPopupEggFound(report);
    // No popup to wait for: the win is reported now rather than never.
    if (!popups || !popups->popupEggFoundHandler || !popups->popupEggFoundHandler->gameObject()->activeSelf()) {
      engine::Log::Warning("LevelMap2: no egg popup to show; the win is reported at once");
      report();
    }
  });
}

// ---- Two-part maps ------------------------------------------------------------------------------------

void LevelMap2::CheckDieBoss() {
  if (!isTwoProgress) return;
  // The first completion only moves to part two; the second, with stateProgress already at
  // LEVEL_PROGRESS_2, wins.
  if (stateProgress == ELevelProgress::LEVEL_PROGRESS_1) {
    stateProgress = ELevelProgress::LEVEL_PROGRESS_2;
    return;
  }
  if (LevelProgressUI* ui = levelProcessUI.get()) ui->GoToEnd();
  WinNormal();
}

void LevelMap2::ChangeMap() {
  PositionMap2* markers = positionMap2.get();
  if (!markers) return;
  // Used as a distance, not a position: with a marker x of 10, a camera at x 2 glides to 12. The
  // hero's marker further down is an absolute x instead.
  const float shift = markers->PosObjectFollow().x;
  if (CamFollow* rig = Gamemanager::Instance()->CameraFollow()) {
    engine::Transform* t = rig->transform();
    // The indicator follows only once the camera has arrived. The map is held by Ref because it
    // may be gone when the tween ends.
    tweens::DOMoveX(t, t->position().x + shift, kCameraShift).OnComplete([self = Ref<LevelMap2>(this), shift] {
      LevelMap2* me = self.get();
      LevelProgressUI* ui = me ? me->levelProcessUI.get() : nullptr;
      if (!ui) return;
      ui->transform()->Translate(Vector3(shift, 0.0f, 0.0f), engine::Space::World);
      ui->GoToProcess2();
    });
  } else if (LevelProgressUI* ui = levelProcessUI.get()) {
    ui->transform()->Translate(Vector3(shift, 0.0f, 0.0f), engine::Space::World);
    ui->GoToProcess2();
  }
  if (PlayerController2* hero = player2.get()) {
    hero->Move();
    tweens::DOMoveX(hero->transform(), markers->PosPlayerMap2().x, kHeroRun).OnComplete([heroRef = Ref<PlayerController2>(hero)] {
      if (PlayerController2* h = heroRef.get()) h->Idle();
    });
  }
}

// ---- Losing ---------------------------------------------------------------------------------------------

void LevelMap2::GameLose() {
  if (isLost_ || Gamemanager::Instance()->State() == EGameState::GAME_LOSE) return;
  // Set before anything else runs: should Die raise the died event bound in SetUp, the nested
  // GameLose returns at the guard and the loss is reported once.
  isLost_ = true;
  Ref<LevelMap2> self(this);
  // Takes back a win recorded moments earlier whose report is still pending.
  UpdateLevel();
  HidePopups();
  FadeTime(nullptr, kFadeLose);
  // A map without a hero loses without a death.
  if (PlayerController2* hero = player2.get(); hero && hero->State() != EPlayerState::PLAYER_DIE) {
    hero->Die(hero->lose, true);
    if (!self) return;
  }
  ActionLevelLose();
}

void LevelMap2::OutBall(Ball*) { GameLose(); }

void LevelMap2::UpdateLevel() {
  if (!isCheckWin) return;
  // Cleared before the rollback, so repeated calls undo one recorded win only once.
  isCheckWin = false;
  Gamemanager::RollBackLevelCurrent();
}

// ---- Waits --------------------------------------------------------------------------------------------

void LevelMap2::After(float seconds, std::function<void()> action) {
  // On an inactive or disabled map the action is dropped, not postponed; a win report requested
  // then does not arrive.
  if (!gameObject()->activeInHierarchy() || !enabled()) return;
  StartCoroutine(Util::WaitTime(seconds, std::move(action)));
}

void LevelMap2::FadeTime(std::function<void()> actionFadeCompleted, float time) {
  After(time, [self = Ref<LevelMap2>(this), done = std::move(actionFadeCompleted)] {
    LevelMap2* me = self.get();
    if (!me) return;
    if (::BackGround* bg = me->backGround.get()) bg->Fade(kFadeOrder);
    // Both outcomes pass nullptr, and calling an empty std::function would throw.
    if (done) done();
  });
}

// ---- Debug --------------------------------------------------------------------------------------------

void LevelMap2::AllTargetCompleted() {
  // A snapshot: completing one target may win and change the level.
  const std::vector<Ref<engine::Component>> snapshot = targets;
  for (const auto& t : snapshot) {
    engine::Component* c = t.get();
    auto* target = dynamic_cast<ITarget*>(c);
    // Skipping finished targets keeps them from lowering targetValue a second time.
    if (!target || target->IsCompleted()) continue;
    if (auto* enemy = dynamic_cast<Interface::IEnemy*>(c)) {
      enemy->DieNormal();
      continue;
    }
    // The flag is set before the event fires, so handlers already see the target as completed.
    target->IsCompleted(true);
    target->ActionCompleted()();
  }
}

// These accessors return null when the level has no such piece or it is gone, so test the result
// and keep a Ref, not the pointer, across waits.
PlayerController2* LevelMap2::Player2() const { return player2.get(); }
Thief2* LevelMap2::Thief() const { return thief.get(); }
::EventModel* LevelMap2::EventModel() const { return eventModel.get(); }
::BoxGift* LevelMap2::BoxGift() const { return boxGift.get(); }

}  // namespace Pellar_Tavlin::Control
