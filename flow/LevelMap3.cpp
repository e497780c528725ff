/*
 * Turns the reports of many kinds of riddle object into one level outcome. SetUp gives the objects
 * callbacks, and a callback wins at once, updates a counter sized from the objects found, or looks
 * over the recipe slots; nothing polls per frame. They all end in Win, whose state check lets the
 * first call through and drops later ones. A win then runs through ShowWin to GameWin and a loss
 * from Lose to GameLose, with After supplying the pauses. Because outside calls may destroy the
 * map, delayed steps hold a Ref and test it before touching members.
 */
#include "flow/LevelMap3.h"

#include <string>

#include "brain/BrainChooseButton.h"
#include "brain/BrainCollectObject.h"
#include "brain/BrainFindByArea.h"
#include "brain/BrainGamemanager.h"
#include "brain/BrainGroupObject.h"
#include "brain/BrainInputAnswer.h"
#include "brain/BrainObjectLinked.h"
#include "brain/BrainOutSideScreen.h"
#include "brain/BrainRecipeSlot.h"
#include "brain/BrainSplitObject.h"
#include "brain/BrainTapDifference.h"
#include "brain/BrainTapObject.h"
#include "brain/BrainTapPlaySound.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/LevelDebug.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/gesture/GestureInput.h"
#include "ui/GamePopup.h"

using engine::Ref;
using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Data::GameData;

namespace Pellar_Tavlin::Control {

namespace {

// Every component of type T below root, inactive objects included.
template <class T>
std::vector<T*> AllBelow(const LevelMap3& root) {
  return root.GetComponentsInChildren<T>(true);
}

}  // namespace

void LevelMap3::Fields(engine::FieldTable<LevelMap3>& t) {
  t.Field("levelDescription", &LevelMap3::levelDescription).Field("_coinBonus", &LevelMap3::_coinBonus);
}

// ---- Set-up -------------------------------------------------------------------------------------------

void LevelMap3::Awake() { SetUp(); }

// The number panels appear a moment after the level shows. Not on waking: the brain manager hides a
// new level for a frame, and hiding ends the waits it had begun.
void LevelMap3::Start() {
  // The panel is held through a Ref, since it may be destroyed during the 0.4 seconds before Show
  // is called.
  for (BrainInputAnswer* input : AllBelow<BrainInputAnswer>(*this))
    After(kInputShowDelay, [panel = Ref<BrainInputAnswer>(input)] {
      if (BrainInputAnswer* p = panel.get()) p->Show();
    });
}

// Runs its body once, guarded by setUp_. A second pass would add another listener to each
// difference, so one found difference would be counted twice.
void LevelMap3::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  state = ELevelState::LEVEL_PLAY;
  // The manager is dereferenced further down for its camera and question label, so it has to exist
  // before a map wakes.
  BrainGamemanager* gm = BrainGamemanager::Instance();

  allObjects.clear();
  for (BrainTapObject* o : AllBelow<BrainTapObject>(*this)) {
    allObjects.emplace_back(o);
    o->actionChooseAnswer = engine::Action<>::Bind(this, &LevelMap3::OnChooseCorrectAnswer);
  }
  allButtonChooses.clear();
  for (BrainChooseButton* b : AllBelow<BrainChooseButton>(*this)) {
    allButtonChooses.emplace_back(b);
    b->actionChooseAnswer = engine::Action<>::Bind(this, &LevelMap3::OnChooseCorrectAnswer);
  }

  // Number panels are bound straight to Win; they need no counter because one correct answer
  // solves the level.
  for (BrainInputAnswer* input : AllBelow<BrainInputAnswer>(*this))
    input->actionChooseAnswer = engine::Action<>::Bind(this, &LevelMap3::Win);

  engine::Camera* cameraUI = gm->CameraUI();
  for (engine::Canvas* canvas : AllBelow<engine::Canvas>(*this)) canvas->worldCamera = cameraUI;

  allFindByArea.clear();
  for (BrainFindByArea* f : AllBelow<BrainFindByArea>(*this)) {
    allFindByArea.emplace_back(f);
    f->actionChooseAnswer = engine::Action<>::Bind(this, &LevelMap3::OnChooseCorrectAnswer);
  }

  const std::vector<BrainObjectLinked*> linked = AllBelow<BrainObjectLinked>(*this);
  _countLinkedObject = static_cast<int32_t>(linked.size());
  for (BrainObjectLinked* l : linked) l->onLinkedObjectAction = engine::Action<>::Bind(this, &LevelMap3::OnLinkedObjectValidate);

  const std::vector<BrainSplitObject*> splits = AllBelow<BrainSplitObject>(*this);
  _countSplitObject = 0;
  // One less than the number of pieces: four pieces give a total of 3. With no pieces the value is
  // -1, but then no piece is there to report against it.
  _totalSplitObject = static_cast<int32_t>(splits.size()) - 1;
  for (BrainSplitObject* s : splits)
    s->actionChangeSplitObject = engine::Action<int32_t>::Bind(this, &LevelMap3::OnSplitObjectCountChange);

  allRecipe.clear();
  for (BrainRecipeSlot* r : AllBelow<BrainRecipeSlot>(*this)) {
    allRecipe.emplace_back(r);
    r->onCheckRecipe = engine::Action<>::Bind(this, &LevelMap3::OnRecipeCheck);
  }

  const std::vector<BrainOutSideScreen*> outside = AllBelow<BrainOutSideScreen>(*this);
  _totalVisibleObject = static_cast<int32_t>(outside.size());
  for (BrainOutSideScreen* o : outside) o->onWinCheck = engine::Action<>::Bind(this, &LevelMap3::OnVisibleCheck);

  // Only the first group found is wired; a second group in the same level would report to nobody
  // here.
  if (BrainGroupObject* group = GetComponentInChildren<BrainGroupObject>(true))
    group->actionWinCheck = engine::Action<>::Bind(this, &LevelMap3::OnChooseCorrectAnswer);

  // Differences keep what already listens to them (a twin, the template): the count is added.
  allTapDiff.clear();
  for (BrainTapDifference* d : AllBelow<BrainTapDifference>(*this)) {
    allTapDiff.emplace_back(d);
    d->actionChooseAnswer += engine::Action<>::Bind(this, &LevelMap3::OnCheckDiffence);
  }
  // Counts components rather than differences, so a difference shown in two pictures contributes
  // two.
  _countDiferenceObject = static_cast<int32_t>(allTapDiff.size());

  // Only an active catcher plays.
  if (BrainCollectObject* catcher = GetComponentInChildren<BrainCollectObject>(false))
    catcher->actionCollectObject = engine::Action<>::Bind(this, &LevelMap3::OnChooseCorrectAnswer);

  if (engine::Label* question = gm->TxtLevelTarget()) question->gameObject()->SetActive(true);
}

// ---- Win checks ---------------------------------------------------------------------------------------

void LevelMap3::OnChooseCorrectAnswer() { Win(); }

// Each report takes one from the count and the one that reaches zero wins: with three linked
// objects, the third report. A report arriving at zero goes straight to Win, which ignores it if
// the level has already ended.
void LevelMap3::OnLinkedObjectValidate() {
  if (_countLinkedObject > 0) {
    --_countLinkedObject;
    if (_countLinkedObject == 0) Win();
    return;
  }
  Win();
}

// Adds signed reports. With four pieces the total is 3, so three reports of +1 start the wait; a
// -1 within it leaves 2 and the wait ends without a win. Several waits can overlap, and Win
// accepts only the first.
void LevelMap3::OnSplitObjectCountChange(int32_t count) {
  _countSplitObject += count;
  if (_countSplitObject < _totalSplitObject) return;
  // A piece pushed back during the wait takes the win away again.
  After(kSplitWinDelay, [self = Ref<LevelMap3>(this)] {
    if (LevelMap3* me = self.get(); me && me->_countSplitObject >= me->_totalSplitObject) me->Win();
  });
}

// Checks every slot afresh on each report, so slots may be filled in any order. A destroyed slot
// counts as unfilled and holds the win back.
void LevelMap3::OnRecipeCheck() {
  for (const auto& slot : allRecipe) {
    const BrainRecipeSlot* s = slot.get();
    if (!s || !s->HasProduct()) return;
  }
  // Dragging stops only after all slots have passed, so an incomplete recipe can still be
  // rearranged.
  for (const auto& slot : allRecipe)
    if (BrainRecipeSlot* s = slot.get()) s->StopDrag();
  Win();
}

// The count may drop below zero when objects keep leaving after the win; the repeated Win calls
// are then ignored.
void LevelMap3::OnVisibleCheck() {
  --_totalVisibleObject;
  if (_totalVisibleObject <= 0) Win();
}

void LevelMap3::OnCheckDiffence() {
  // A found difference reports from both pictures; the level is solved with one report to spare.
  --_countDiferenceObject;
  // With ten components, the ninth report leaves 1 and wins.
  if (_countDiferenceObject <= 1) Win();
}

// ---- Winning and losing -------------------------------------------------------------------------------

void LevelMap3::Win() {
  // The state changes before any outside call, so a report that comes back in during those calls
  // stops here.
  if (state == ELevelState::LEVEL_WIN || state == ELevelState::LEVEL_LOSE) return;
  state = ELevelState::LEVEL_WIN;
  _isCheckWin = true;
  // Nothing in this class switches touch or mouse input back on.
  gesture::GestureInput::touchEnabled(false);
  gesture::GestureInput::mouseEnabled(false);
  for (BrainTapPlaySound* sound : AllBelow<BrainTapPlaySound>(*this)) sound->CanTapSound(false);

  Ref<LevelMap3> self(this);
  BrainGamemanager* gm = BrainGamemanager::Instance();
  gm->State(EGameState::GAME_WIN);
  // Read before UpdateLevelBrainCurrent below changes the index, so the tutorial key carries the
  // level just solved, such as brain_tutorial_1.
  const int32_t level = GameData::LevelBrainCurrent();
  if (level == 1 || level == 2) engine::PlayerPrefs::SetInt(kTutorialKey + std::to_string(level), 1);
  gm->UpdateLevelBrainCurrent();
  if (!self) return;
  ShowWin();
}

// On an inactive map the win stays recorded by Win, but the pass step and the report are skipped.
void LevelMap3::ShowWin() {
  if (!gameObject()->activeInHierarchy()) return;
  Data::RoyalPassGame::UpdateCompleteBrainModeLevel(1);
  EndGame(true, kReportDelay);
  After(kReportDelay, [self = Ref<LevelMap3>(this)] {
    if (LevelMap3* me = self.get()) me->GameWin();
  });
}

void LevelMap3::Lose() {
  // A level ends once: a loss after a win is as ignored as a second loss.
  if (state != ELevelState::LEVEL_PLAY) return;
  state = ELevelState::LEVEL_LOSE;
  UpdateLevel();
  EndGame(false, kReportDelay);
  After(kReportDelay, [self = Ref<LevelMap3>(this)] {
    if (LevelMap3* me = self.get()) me->GameLose();
  });
}

void LevelMap3::EndGame(bool, float) {
  if (auto* popups = engine::FindObjectOfType<UI::GamePopup>()) popups->HideAll();
}

void LevelMap3::GameWin() {
  Ref<LevelMap3> self(this);
  actionLevelWin();
  // The win's handlers may end the level.
  if (!self) return;
  for (const auto& button : allButtonChooses)
    if (BrainChooseButton* b = button.get()) b->Hide();
}

void LevelMap3::GameLose() { actionLevelLose(); }

void LevelMap3::UpdateLevel() {
  // The flag is cleared on the first call, so one win cannot be taken back twice. An index of 8 is
  // written as 7 and saved at once.
  if (!_isCheckWin) return;
  _isCheckWin = false;
  // In test mode the win advanced nothing.
  if (LevelDebug::IsTest) return;
  GameData::LevelBrainCurrent(GameData::LevelBrainCurrent() - 1);
  DataController::SaveLevelBrainCurrent();
}

// ---- Waits --------------------------------------------------------------------------------------------

void LevelMap3::After(float seconds, std::function<void()> action) {
  // The action is discarded rather than postponed when the map is inactive or disabled, so callers
  // must not rely on it running.
  if (!gameObject()->activeInHierarchy() || !enabled()) return;
  StartCoroutine(Util::WaitTime(seconds, std::move(action)));
}

}  // namespace Pellar_Tavlin::Control
