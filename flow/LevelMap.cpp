/*
 * Runs one pin level from set-up to its win or loss. SetUp finds the pieces under the map once,
 * subscribes to their events and derives how many balls exist and how many must arrive; after that
 * the map is driven by callbacks. A completed piece enters OnBallComplete, which picks one of four
 * schemes (a target, two containers, two stages or a plain count), and a lost one enters
 * OnBallOut, which compares what remains with the goal. Delayed steps go through After and hold a
 * Ref to the map, since it may be gone when they fire. Registration of the flow components closes
 * the code.
 */
#include "flow/LevelMap.h"

#include "flow/LevelEventToken.h"
#include "flow/LevelMap2.h"
#include "flow/LevelMap3.h"
#include "flow/LevelSolution.h"

#include "data/Config.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "flow/CamFollow.h"
#include "flow/FxManager.h"
#include "flow/GamePlayController.h"
#include "flow/Gamemanager.h"
#include "flow/Hand.h"
#include "flow/InputManager.h"
#include "flow/LevelProgressUI.h"
#include "flow/PoolManager.h"
#include "flow/SpawnManager.h"
#include "home/DecorResource.h"
#include "live/EventManager.h"
#include "live/EventModel.h"
#include "pieces/BGProgress.h"
#include "pieces/BackGround.h"
#include "pieces/Ball.h"
#include "pieces/BoxCheckOut.h"
#include "pieces/Container.h"
#include "pieces/ContainerGhost.h"
#include "pieces/DaughterOther.h"
#include "pieces/Dog.h"
#include "pieces/Husband.h"
#include "pieces/PinBonus.h"
#include "pieces/PinNormal.h"
#include "pieces/PlayerController.h"
#include "pieces/SpinPin.h"
#include "pieces/Target.h"
#include "pieces/TargetSpecial.h"
#include "pieces/Thief.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EClotherType;
using Pellar_Tavlin::Common::EContainerType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace Pellar_Tavlin::Control {

namespace {

template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& items) {
  return std::vector<Ref<T>>(items.begin(), items.end());
}

void SetActive(SceneObject* go, bool active) {
  if (go) go->SetActive(active);
}

template <class T>
void SetActive(const Ref<T>& c, bool active) {
  if (T* p = c.get()) p->gameObject()->SetActive(active);
}

// The stored best piece of one person's clothing slot.
struct OwnedClothe {
  int32_t (*level)() = nullptr;
  std::string (*name)() = nullptr;
};

// Finds the getters with one switch over the person and, inside it, one over the slot, both
// written out with the macros below. For PEOPLE_MOTHER and COLTHER_HAT the pasted names are
// HatMotherLevel and HatMotherName.
OwnedClothe StoredClothe(EPeopleType person, EClotherType slot) {
  using G = GameData;
// The cast names the signature without arguments, so taking the address still resolves if GameData
// overloads the name with a setter.
#define NW_SLOT(Slot, NameSlot, Person)                              \
  case EClotherType::Slot:                                           \
    return {static_cast<int32_t (*)()>(&G::NameSlot##Person##Level), \
            static_cast<std::string (*)()>(&G::NameSlot##Person##Name)};
// The scarf is spelled out because its two getters begin differently (Scarf for the level, Scrarf
// for the name), while NW_SLOT pastes one prefix into both.
#define NW_PERSON(Person)                                                \
  switch (slot) {                                                        \
    NW_SLOT(COLTHER_HAT, Hat, Person)                                    \
    NW_SLOT(COLTHER_SHIRT, Shirt, Person)                                \
    NW_SLOT(COLTHER_PANT, Pant, Person)                                  \
    NW_SLOT(COLTHER_SHOES, Shoes, Person)                                \
    NW_SLOT(COLTHER_HEADTOP, HeadTop, Person)                            \
    NW_SLOT(COLTHER_GLOVES, Gloves, Person)                              \
    case EClotherType::COLTHER_SCARF:                                    \
      return {static_cast<int32_t (*)()>(&G::Scarf##Person##Level),      \
              static_cast<std::string (*)()>(&G::Scrarf##Person##Name)}; \
    default:                                                             \
      return {};                                                         \
  }
  switch (person) {
    case EPeopleType::PEOPLE_MOTHER:
      NW_PERSON(Mother)
    case EPeopleType::PEOPLE_CHILD:
      NW_PERSON(Child)
    case EPeopleType::PEOPLE_DAUGHTER:
      NW_PERSON(Daughter)
    default:
      return {};
  }
#undef NW_PERSON
#undef NW_SLOT
}

}  // namespace

void LevelMap::Fields(engine::FieldTable<LevelMap>& t) {
  t.Field("listPin", &LevelMap::listPin)
      .Field("isLongMap", &LevelMap::isLongMap)
      .Field("type", &LevelMap::type)
      .Field("ListLevelProcess", &LevelMap::ListLevelProcess);
}

// ---- Properties ---------------------------------------------------------------------------------------

int32_t LevelMap::BallTargetCount() const { return target ? ballMaxCount : ballMaxCount * Config::WinPercent() / 100; }

// The goal is the full number when the map has a target, otherwise a percentage rounded down by
// integer division: with 7 balls and a WinPercent of 80, 7 * 80 / 100 gives 5. BallTargetCount
// does the same for the first container or stage.
int32_t LevelMap::BallTargetCount2() const {
  return target ? ballMaxCount2 : ballMaxCount2 * Config::WinPercent() / 100;
}

Target* LevelMap::TargetObj() const { return target.get(); }
PlayerController* LevelMap::Player() const { return player.get(); }
BackGround* LevelMap::BG() const { return backGround.get(); }
Container* LevelMap::ContainerObj() const { return container.get(); }
DaughterOther* LevelMap::DaughterOhter() const { return daughterOther.get(); }
Dog* LevelMap::DogObj() const { return dog.get(); }
Thief* LevelMap::ThiefObj() const { return thief.get(); }
Husband* LevelMap::HusbandObj() const { return husband.get(); }
EventModel* LevelMap::EventModelObj() const { return eventModel.get(); }
BGProgress* LevelMap::BgProcess() const { return bgProgress.get(); }
void LevelMap::BgProcess(BGProgress* value) { bgProgress = value; }

// Returns only characters that still exist, so callers need no null test and an empty result
// simply skips their loops. The players list it reads for several characters is filled by SetUp,
// and only on a map with a container.
std::vector<PlayerController*> LevelMap::Cast() const {
  std::vector<PlayerController*> cast;
  if (IsMorePlayer()) {
    for (const auto& p : players)
      if (PlayerController* pc = p.get()) cast.push_back(pc);
  } else if (PlayerController* pc = player.get()) {
    cast.push_back(pc);
  }
  return cast;
}

// ---- Stages ---------------------------------------------------------------------------------------------

SceneObject* LevelMap::Stage(std::size_t index) const {
  return index < ListLevelProcess.size() ? ListLevelProcess[index].get() : nullptr;
}

void LevelMap::ActivateStage(std::size_t index, bool active) { SetActive(Stage(index), active); }

void LevelMap::MoveStage(std::size_t index, float dx) {
  if (SceneObject* s = Stage(index)) s->transform()->Translate(Vector3(dx, 0.0f, 0.0f), engine::Space::World);
}

// Parks the later stages beside the level and switches all of them on, because the component
// queries in SetUp pass over inactive objects. Where there is no second container, SetUp hides the
// later stages again after counting; CompleteTarget and CompleteTwoStages undo the shift when a
// stage's turn comes. Other list sizes mean a level without stages.
void LevelMap::FindStages() {
  if (ListLevelProcess.size() == 3) {
    isThreeLevelProgress = true;
    MoveStage(1, kStageOffset);
    MoveStage(2, -kStageOffset);
    for (std::size_t i = 0; i < 3; ++i) ActivateStage(i, true);
  } else if (ListLevelProcess.size() == 2) {
    isTwoLevelProgress = true;
    MoveStage(1, kStageOffset);
    ActivateStage(0, true);
    ActivateStage(1, true);
  }
}

// ---- Set-up ---------------------------------------------------------------------------------------------

void LevelMap::Awake() { SetUp(); }

void LevelMap::WireBall(Ball* ball) {
  if (!ball) return;
  ball->ActionBallOut += engine::Action<Ball*>::Bind(this, &LevelMap::OnBallOut);
  ball->ActionBallCompleted += engine::Action<Ball*>::Bind(this, &LevelMap::OnBallComplete);
}

// Adds the declared count of each spawner of the container's kind to maxCount and wires the balls
// already under it. The token test stands before the kind test, so a spawner of another kind can
// carry the token, and isCreateEventModel keeps it to one per level.
void LevelMap::CountSpawners(Container& c, int32_t& maxCount) {
  // No manager in the scene: no event runs.
  auto* events = engine::FindObjectOfType<Data::EventManager>();
  for (const auto& s : spawnManagers) {
    SpawnManager* spawner = s.get();
    if (!spawner) continue;
    if (!isCreateEventModel && PlaceEventToken(events, spawner)) isCreateEventModel = true;
    if (spawner->type != c.ballType) continue;
    maxCount += spawner->count;
    for (Ball* ball : spawner->GetComponentsInChildren<Ball>()) WireBall(ball);
  }
}

void LevelMap::SetUp() {
  // A repeated call must do nothing: the ball totals below are added up, so a second pass would
  // count the balls twice.
  if (setUp_) return;
  setUp_ = true;
  isCheckWin = false;
  isCheckball = true;
  state = ELevelState::LEVEL_PLAY;
  isWin1 = isWin2 = false;
  player = GetComponentInChildren<PlayerController>();
  daughterOther = GetComponentInChildren<DaughterOther>();

  // Has to come before the queries below, which would otherwise miss the pieces of stages saved as
  // inactive.
  FindStages();

  ListTarget = Refs(GetComponentsInChildren<Target>());
  target = ListTarget.empty() ? nullptr : ListTarget.front();
  pinBonus = Refs(GetComponentsInChildren<PinBonus>());
  for (const auto& p : pinBonus)
    if (PinBonus* pin = p.get()) pin->ActionSellect = engine::Action<PinBonus*>::Bind(this, &LevelMap::OnClickPinBonus);
  bgProgress = GetComponentInChildren<BGProgress>();
  levelProcessUI = GetComponentInChildren<LevelProgressUI>();
  spawnManagers = Refs(GetComponentsInChildren<SpawnManager>());

  for (const auto& t : ListTarget) WireBall(t.get());

  thief = GetComponentInChildren<Thief>();
  dog = GetComponentInChildren<Dog>();
  husband = GetComponentInChildren<Husband>();
  if (Dog* d = dog.get()) {
    // The dog's death wins the level.
    d->ActionDie += engine::Action<>::Keyed(this, [self = Ref<LevelMap>(this)] {
      LevelMap* me = self.get();
      if (!me) return;
      me->Win();
      if (Container* c = me->container.get()) c->Correct();
    });
  }

  const std::vector<Container*> containers = GetComponentsInChildren<Container>();
  // With two containers the query order decides which one is counted as the first. Any number
  // other than one or two leaves both empty, and the container set-up below is skipped.
  if (containers.size() == 2) {
    container = containers[0];
    container2 = containers[1];
  } else if (containers.size() == 1) {
    container = containers[0];
  }

  if (Container* c = container.get()) {
    decorData = nullptr;
    c->ActivePuzlle(false);
    players = Refs(GetComponentsInChildren<PlayerController>());
    if (c->ballType == EBallType::BALL_PUZZLE) ChoosePuzzle(*c);
    // The order matters: CountSpawners fills ballMaxCount, Init takes the goal derived from it,
    // and the remaining count starts from the same total.
    CountSpawners(*c, ballMaxCount);
    c->Init(BallTargetCount(), static_cast<bool>(target));
    c->ActionBreak += engine::Action<IHavoc*, Container*>::Bind(this, &LevelMap::Lose);
    ballCurrentCount = ballMaxCount;
    listBoxCheck = Refs(GetComponentsInChildren<BoxCheckOut>());
    for (const auto& b : listBoxCheck)
      if (BoxCheckOut* box = b.get()) box->Init(c->ballType);
  }

  if (Container* c2 = container2.get()) {
    CountSpawners(*c2, ballMaxCount2);
    c2->Init(BallTargetCount2(), static_cast<bool>(target));
    c2->ActionBreak += engine::Action<IHavoc*, Container*>::Bind(this, &LevelMap::Lose);
    ballCurrentCount2 = ballMaxCount2;
  } else if (isTwoLevelProgress) {
    // Stage 2's spawners are inactive now, so the active ones are stage 1's.
    ActivateStage(1, false);
    int32_t stage1 = 0;
    if (Container* c = container.get())
      for (SpawnManager* s : GetComponentsInChildren<SpawnManager>())
        if (s->type == c->ballType) stage1 += s->count;
    // The first count ran with both stages active, so ballMaxCount holds the sum. With 10 balls in
    // total and 6 of them in stage 1, stage 2 gets 10 - 6 = 4 and the first total becomes 6.
    ballMaxCount2 = ballCurrentCount2 = ballMaxCount - stage1;
    ballMaxCount = ballCurrentCount = stage1;
  } else if (isThreeLevelProgress) {
    ActivateStage(1, false);
    ActivateStage(2, false);
  }

  backGround = GetComponentInChildren<BackGround>();
  PrepareCharacters();

  listTargetSpecial = Refs(GetComponentsInChildren<TargetSpecial>());
  for (const auto& ts : listTargetSpecial) {
    TargetSpecial* special = ts.get();
    if (!special) continue;
    // Raises the first total after the container was initialised with the old one, which is why
    // Init is repeated below: 20 spawned balls and one special target with a count of 5 make 25.
    ballMaxCount += special->count;
    special->ActionBreak += engine::Action<TargetSpecial*>::Bind(this, &LevelMap::OnTargetSpecialBreak);
    special->ActionBallOut += engine::Action<Ball*>::Bind(this, &LevelMap::OntargetSpecialOut);
    for (const auto& b : listBoxCheck)
      if (BoxCheckOut* box = b.get()) box->Init(special->type);
  }
  if (!listTargetSpecial.empty()) {
    ballCurrentCount = ballMaxCount;
    if (Container* c = container.get()) c->Init(BallTargetCount(), static_cast<bool>(target));
  }

  spinPin = GetComponentInChildren<SpinPin>();
  if (SpinPin* spin = spinPin.get()) {
    if (!GameData::IsShowTutorialSpinPin()) {
      hand = FxManager::Instance()->CreateHand(spin->transform()->position(), false);
      spin->ActionChangeRotation = engine::Action<SpinPin*>::Bind(this, &LevelMap::OnSpinPinChangeRotation);
    }
  }
}

// Until the level tutorial flag is set, the single player only gets its intro update and no Init;
// afterwards everyone in Cast is initialised with this map. The husband is initialised in both
// cases.
void LevelMap::PrepareCharacters() {
  if (GameData::IsShowLevelTutorial()) {
    for (PlayerController* p : Cast()) p->Init(this);
  } else if (PlayerController* p = player.get()) {
    p->UpdatePlayerIntro();
  }
  if (Husband* h = husband.get()) h->Init(this);
}

// Picks the decor and the piece this level can award. Each early return leaves hasPuzzleItem as it
// was, and the container's puzzle view is switched on only once the current decor is found.
void LevelMap::ChoosePuzzle(Container& c) {
  Data::DecorResource& decors = Data::DecorResource::Instance();
  if (decors.GetRandomDecor().empty()) return;
  decorRandomCurrentIndex_ = GameData::RandomDecorIndexCurrent();
  decorRandomCurrent = decors.GetDecorByIndex(decorRandomCurrentIndex_);
  if (!decorRandomCurrent) {
    // A stored index past the catalogue: this level awards no piece rather than reading a missing decor.
    engine::Log::Warning("LevelMap '" + gameObject()->name() + "': no decor at the stored index " +
                         std::to_string(GameData::RandomDecorIndexCurrent()) + "; no puzzle piece this level");
    return;
  }
  c.ActivePuzlle(true);
  decorDataIndex_ = decorRandomCurrentIndex_;
  // -1 stands for no other decor waiting, so the current one is taken without a draw.
  if (GameData::RandomDecorIndexOther() == -1) {
    decorData = decorRandomCurrent;
  } else {
    // One 0 for each missing piece of the current decor, then one 1 for the other decor.
    const int32_t missing = static_cast<int32_t>(decorRandomCurrent->GetPuzzleNotHas().size());
    // With 3 pieces missing the draw runs from 0 to 3, and only 3 picks the other decor, a chance
    // of 1 in 4. The fewer pieces are missing, the likelier the other decor becomes; with none
    // missing it is certain.
    if (engine::Random::Range(0, missing + 1) == missing) {
      decorDataIndex_ = GameData::RandomDecorIndexOther();
      decorData = decors.GetDecorByIndex(decorDataIndex_);
      GameData::RandomDecorIndexOther(-1);
    } else {
      decorData = decorRandomCurrent;
    }
  }
  if (!decorData) return;
  puzzleItem = decorData->GetRandom();
  hasPuzzleItem = true;
  if (auto* puzzleTarget = dynamic_cast<PuzzleTarget*>(target.get())) puzzleTarget->UpdateView(puzzleItem.icon);
}

// Looks both decors up again from the indices ChoosePuzzle kept, without a new draw, so the level
// stays with the decor it chose.
void LevelMap::ResolveDecors() {
  const Data::DecorResource& decors = Data::DecorResource::Instance();
  decorRandomCurrent = decors.GetDecorByIndex(decorRandomCurrentIndex_);
  decorData = decors.GetDecorByIndex(decorDataIndex_);
}

void LevelMap::OnEnable() { CheckClothe(); }

void LevelMap::CheckClothe() {
  auto* clothe = dynamic_cast<Clothe*>(target.get());
  if (!clothe) return;
  const OwnedClothe stored = StoredClothe(clothe->peopleType, clothe->clotherType);
  if (!stored.level || !stored.name) return;
  if (clothe->level < stored.level() || stored.name().empty()) return;
  const Vector3 at = clothe->transform()->position();
  clothe->gameObject()->SetActive(false);
  SceneObject* bag = FxManager::Instance()->CreateBag(at);
  if (bag) {
    bag->SetParent(gameObject(), true);
    bag->transform()->position(at);
  }
  target = bag ? bag->GetComponentInChildren<Target>() : nullptr;
  if (Container* c = container.get()) c->ballType = EBallType::BALL_BAG;
  if (Target* t = target.get()) {
    // The bag was made after SetUp had wired the targets, so its Target is connected here;
    // otherwise neither its arrival nor its loss would reach the map.
    t->ActionBallOut = engine::Action<Ball*>::Bind(this, &LevelMap::OnBallOut);
    t->ActionBallCompleted = engine::Action<Ball*>::Bind(this, &LevelMap::OnBallComplete);
  }
}

void LevelMap::Start() {
  if (GameData::LevelCurrent() <= Config::LevelTutorial()) ShowPinHand();
  eventModel = GetComponentInChildren<EventModel>();
  if (isLongMap) {
    Gamemanager* gm = Gamemanager::Instance();
    // InputManager works on pieces only in GAME_PLAYING, so no pin can be dragged until the
    // opening delay below has passed.
    gm->state = EGameState::GAME_WATTING;
    After(kLongMapOpening, [self = Ref<LevelMap>(this)] {
      LevelMap* me = self.get();
      if (!me) return;
      Gamemanager* manager = Gamemanager::Instance();
      manager->state = EGameState::GAME_PLAYING;
      Container* c = me->container.get();
      if (!c) return;
      for (const auto& s : me->spawnManagers) {
        SpawnManager* spawner = s.get();
        if (!spawner || spawner->type != c->ballType) continue;
        me->ballFollow = spawner->GetComponentInChildren<Ball>();
        break;
      }
      if (CamFollow* cam = manager->cameraFollow.get())
        cam->Follow(me->ballFollow ? me->ballFollow->gameObject() : nullptr);
    });
  }
}

// ---- Tutorial hand --------------------------------------------------------------------------------------

void LevelMap::ShowPinHand() {
  // Puts the hand on the first pin in listPin whose isMove is unset. OnPinMoved calls this again,
  // so the hand walks along the list pin by pin, and the order of listPin is the order shown to
  // the player; it ends when no unmoved pin is left.
  for (const auto& p : listPin) {
    PinNormal* pin = p.get();
    if (!pin || pin->isMove) continue;
    hand = FxManager::Instance()->CreateHand(pin->transform()->position(), false);
    pin->ActionMoveCompleted += engine::Action<PinNormal*>::Bind(this, &LevelMap::OnPinMoved);
    pin->ActionClick = engine::Action<PinNormal*>::Bind(this, &LevelMap::OnPinClick);
    return;
  }
}

void LevelMap::HideHand() { SetActive(hand.get(), false); }

void LevelMap::OnPinClick(PinNormal*) { HideHand(); }

void LevelMap::OnPinMoved(PinNormal*) { ShowPinHand(); }

void LevelMap::OnSpinPinChangeRotation(SpinPin*) {
  GameData::IsShowTutorialSpinPin(true);
  HideHand();
}

void LevelMap::OnClickPinBonus(PinBonus* pin) {
  if (pin) coinBonus += pin->value;
}

void LevelMap::PlaySoundIdle() {
  for (PlayerController* p : Cast()) p->PlaySoundIdle();
  if (Husband* h = husband.get()) h->PlaySoundIdle();
}

// ---- Counting ---------------------------------------------------------------------------------------------

void LevelMap::After(float seconds, std::function<void()> action) {
  // The action is dropped, not postponed, when the map is inactive or disabled, so a step given to
  // After must not be relied on while the map is hidden.
  if (!gameObject()->activeInHierarchy() || !enabled()) return;
  StartCoroutine(AfterRoutine(seconds, std::move(action)));
}

// Both parameters are taken by value, so the coroutine keeps its own copy of the action during the
// wait, when After has long returned.
engine::Coroutine LevelMap::AfterRoutine(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  if (action) action();
}

void LevelMap::CompleteTarget() {
  Ref<LevelMap> self(this);
  if (!isTwoLevelProgress && !isThreeLevelProgress) {
    if (GameData::IsShowLevelTutorial())
      if (Container* c = container.get()) c->Correct();
    // Correct may end with this map destroyed, so the reference is tested before Win touches a
    // member.
    if (self) Win();
    return;
  }
  // Two-stage levels advance by ball counts in CompleteTwoStages; a completed target changes
  // nothing there.
  if (isTwoLevelProgress) return;
  auto* ghost = dynamic_cast<ContainerGhost*>(container.get());
  switch (stateProgress) {
    case ELevelProgress::LEVEL_PROGRESS_1:
      stateProgress = ELevelProgress::LEVEL_PROGRESS_2;
      ActivateStage(0, false);
      if (ghost) ghost->GotoProgress2();
      After(kThreeStageNext, [self] {
        LevelMap* me = self.get();
        if (!me) return;
        if (LevelProgressUI* ui = me->levelProcessUI.get()) ui->GoToProcess2();
        // Takes back the +kStageOffset of FindStages, so the stage stands at its designed place
        // before it is shown. Stage 2 was shifted the other way and so gets the opposite sign
        // below.
        me->MoveStage(1, -kStageOffset);
        me->ActivateStage(1, true);
      });
      break;
    case ELevelProgress::LEVEL_PROGRESS_2:
      stateProgress = ELevelProgress::LEVEL_PROGRESS_3;
      ActivateStage(1, false);
      if (ghost) ghost->GotoProgress3();
      After(kThreeStageNext, [self] {
        LevelMap* me = self.get();
        if (!me) return;
        if (LevelProgressUI* ui = me->levelProcessUI.get()) ui->GoToProcess3();
        me->MoveStage(2, kStageOffset);
        me->ActivateStage(2, true);
      });
      break;
    case ELevelProgress::LEVEL_PROGRESS_3:
      ActivateStage(2, false);
      if (ghost) ghost->Correct();
      After(kThreeStageEnd, [self] {
        LevelMap* me = self.get();
        if (!me) return;
        if (LevelProgressUI* ui = me->levelProcessUI.get()) ui->GoToEnd();
        me->Win();
      });
      break;
  }
}

// Counts the ball for the container of its kind; a ball of neither kind changes no counter. Each
// side sets its own flag, so the goals may be reached in either order and Win runs only when both
// are set.
void LevelMap::CompleteTwoContainers(Ball& ball) {
  Container* c = container.get();
  Container* c2 = container2.get();
  if (c && ball.type == c->ballType) {
    ++ballCompleteCount;
    if (ballCompleteCount >= BallTargetCount()) {
      isWin1 = true;
      c->Correct();
    }
  } else if (c2 && ball.type == c2->ballType) {
    ++ballCompleteCount2;
    if (ballCompleteCount2 >= BallTargetCount2()) {
      isWin2 = true;
      c2->Correct();
    }
  }
  if (isWin1 && isWin2) Win();
}

void LevelMap::CompleteTwoStages() {
  Ref<LevelMap> self(this);
  Container* c = container.get();
  const Vector3 centre = c && c->center ? c->center->transform()->position() : transform()->position();
  if (stateProgress == ELevelProgress::LEVEL_PROGRESS_1) {
    ++ballCompleteCount;
    if (isWin1 || ballCompleteCount < BallTargetCount()) return;
    isWin1 = true;
    // From here on completed balls go to the second counter, even before stage 2 is shown.
    stateProgress = ELevelProgress::LEVEL_PROGRESS_2;
    if (BGProgress* bg = bgProgress.get()) bg->WinHaftProgress(centre);
    After(kTwoStageHide, [self] {
      if (LevelMap* me = self.get()) me->ActivateStage(0, false);
    });
    After(kTwoStageNext, [self] {
      LevelMap* me = self.get();
      if (!me) return;
      if (LevelProgressUI* ui = me->levelProcessUI.get()) ui->GoToProcess2();
      me->MoveStage(1, -kStageOffset);
      me->ActivateStage(1, true);
    });
    return;
  }
  ++ballCompleteCount2;
  if (isWin2 || ballCompleteCount2 < BallTargetCount2()) return;
  isWin2 = true;
  if (GameData::IsShowLevelTutorial() && c) c->Correct();
  if (BGProgress* bg = bgProgress.get()) bg->Win(centre);
  After(kTwoStageHide, [self] {
    LevelMap* me = self.get();
    if (!me) return;
    for (const auto& s : me->spawnManagers) {
      SpawnManager* spawner = s.get();
      if (!spawner) continue;
      // Moves the spawners out of the stages before these are hidden, so completed balls stay
      // visible; the ones not completed are switched off one by one.
      spawner->gameObject()->SetParent(me->gameObject(), true);
      for (Ball* b : spawner->GetComponentsInChildren<Ball>())
        if (!b->isComplete) b->gameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < me->ListLevelProcess.size(); ++i) me->ActivateStage(i, false);
  });
  After(kTwoStageEnd, [self] {
    LevelMap* me = self.get();
    if (!me) return;
    if (LevelProgressUI* ui = me->levelProcessUI.get()) ui->GoToEnd();
    me->Win();
  });
}

// The order of the tests decides the scheme: a target comes before any count, then two containers,
// then two stages, then the plain count. With 10 balls, no target and a WinPercent of 80, the
// plain count wins at the 8th ball. Clearing isCheckball stops all counting here and in OnBallOut.
void LevelMap::OnBallComplete(Ball* ball) {
  if (!isCheckball || !ball) return;
  if (dynamic_cast<Target*>(ball)) {
    CompleteTarget();
    return;
  }
  if (IsTwoContainer()) {
    CompleteTwoContainers(*ball);
    return;
  }
  if (isTwoLevelProgress) {
    CompleteTwoStages();
    return;
  }
  ++ballCompleteCount;
  if (ballCompleteCount >= BallTargetCount()) {
    if (GameData::IsShowLevelTutorial())
      if (Container* c = container.get()) c->Correct();
    Win();
  }
}

void LevelMap::LoseFrom(Container& c) {
  if (c.type == EContainerType::CONTAINER_THIRSTY)
    if (PlayerController* p = player.get()) p->LoseBallOut();
  Lose(nullptr, nullptr);
}

void LevelMap::OnBallOut(Ball* ball) {
  if (!isCheckball || !ball) return;
  Ref<LevelMap> self(this);
  if (dynamic_cast<Target*>(ball)) {
    // In a two-stage level the ball counts decide, so a lost target is passed over.
    if (isTwoLevelProgress && !isThreeLevelProgress) return;
    Lose(nullptr, nullptr);
    return;
  }
  Container* c = container.get();
  if (!c) return;

  // The camera's ball is the one that was lost, so a ball with isOutBound unset is looked for to
  // follow instead; without one, ballFollow stays as it is.
  if (ballFollow.get() == ball) {
    for (const auto& s : spawnManagers) {
      SpawnManager* spawner = s.get();
      if (!spawner || spawner->type != c->ballType) continue;
      for (Ball* b : spawner->GetComponentsInChildren<Ball>())
        if (!b->isOutBound) {
          ballFollow = b;
          break;
        }
    }
    if (CamFollow* cam = Gamemanager::Instance()->cameraFollow.get())
      cam->Follow(ballFollow ? ballFollow->gameObject() : nullptr);
  }

  if (ball->type == c->ballType) {
    if (isTwoLevelProgress) {
      if (stateProgress == ELevelProgress::LEVEL_PROGRESS_2)
        --ballCurrentCount2;
      else if (stateProgress == ELevelProgress::LEVEL_PROGRESS_1)
        --ballCurrentCount;
    } else {
      --ballCurrentCount;
    }
  }
  // Lost as soon as too few balls remain for the goal: of 10 balls with a goal of 8, the second
  // loss leaves 8 and play goes on, the third leaves 7 and ends it.
  if (ballCurrentCount < BallTargetCount()) {
    LoseFrom(*c);
    // LoseFrom may lead to the map's destruction, so no member is read after it without this test.
    if (!self) return;
  }

  if (Container* c2 = container2.get()) {
    if (ball->type == c2->ballType)
      --ballCurrentCount2;
    else if (ball->type == c->ballType)
      --ballCurrentCount;  // a first-kind ball counts twice here
    if (ballCurrentCount2 < BallTargetCount2()) {
      // A container with a player is broken instead of going through LoseFrom; SetUp bound its
      // ActionBreak to Lose.
      if (!c2->player)
        LoseFrom(*c2);
      else
        c2->Break(nullptr);
      if (!self) return;
    }
    if (Container* first = container.get(); first && ballCurrentCount < BallTargetCount()) {
      if (first->player)
        first->Break(nullptr);
      else
        LoseFrom(*first);
    }
    return;
  }
  if (isTwoLevelProgress && ballCurrentCount2 < BallTargetCount2()) LoseFrom(*c);
}

void LevelMap::OnTargetSpecialBreak(TargetSpecial* targetSpecial) {
  if (!targetSpecial) return;
  // The balls of a special target are connected when it breaks, so from then on they are counted
  // like those of a spawner.
  for (const auto& b : targetSpecial->listBall) WireBall(b.get());
}

// Unlike OnBallOut this keeps no count: one ball reported as out by a special target loses the
// level at once.
void LevelMap::OntargetSpecialOut(Ball*) {
  if (!isCheckball) return;
  Lose(nullptr, nullptr);
}

void LevelMap::OnBombExplosion(const std::vector<IBomber*>& pieces) {
  Container* c = container.get();
  if (!c) return;
  // Collected as Refs before anything is reported, because OnBallOut can lose the level and remove
  // pieces; entries gone by their turn are passed over. Only balls of the first container's kind
  // are gathered.
  std::vector<Ref<Ball>> hit;
  for (IBomber* piece : pieces)
    if (auto* ball = dynamic_cast<Ball*>(piece); ball && ball->type == c->ballType) hit.emplace_back(ball);
  for (const auto& b : hit)
    if (Ball* ball = b.get()) OnBallOut(ball);
}

}  // namespace Pellar_Tavlin::Control

namespace Pellar_Tavlin::Common {

void RegisterLevelEnumNames(engine::ComponentRegistry& registry) {
  registry.Enum<ELevelState>({{"LEVEL_PLAY", ELevelState::LEVEL_PLAY},
                              {"LEVEL_WIN", ELevelState::LEVEL_WIN},
                              {"LEVEL_LOSE", ELevelState::LEVEL_LOSE}});
  registry.Enum<ELevelTargetType>({{"LEVEL_KILL_THEM", ELevelTargetType::LEVEL_KILL_THEM},
                                   {"LEVEL_OPEN_THE_BOX", ELevelTargetType::LEVEL_OPEN_THE_BOX}});
  registry.Enum<EWinType>({{"WIN_NORMAL", EWinType::WIN_NORMAL}, {"WIN_CHEST", EWinType::WIN_CHEST}});
  registry.Enum<ELevelProgress>({{"LEVEL_PROGRESS_1", ELevelProgress::LEVEL_PROGRESS_1},
                                 {"LEVEL_PROGRESS_2", ELevelProgress::LEVEL_PROGRESS_2},
                                 {"LEVEL_PROGRESS_3", ELevelProgress::LEVEL_PROGRESS_3}});
  registry.Enum<ELevelLoadType>({{"LEVEL_NORMAL", ELevelLoadType::LEVEL_NORMAL},
                                 {"LEVEL_GP2", ELevelLoadType::LEVEL_GP2},
                                 {"LEVEL_PUZZLE", ELevelLoadType::LEVEL_PUZZLE}});
}

}  // namespace Pellar_Tavlin::Common

// Registers the component types under string names that are separate from the C++ class names, so
// renaming a class leaves its registered name unchanged.
void RegisterFlowComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  Pellar_Tavlin::Common::RegisterLevelEnumNames(registry);
  Pellar_Tavlin::Control::RegisterLevelSolution(registry);
  registry.Register<LevelMap>("LevelMap");
  registry.Register<LevelMap2>("LevelMap2");
  registry.Register<LevelMap3>("LevelMap3");
  RegisterGameStateNames(registry);
  registry.Register<Gamemanager>("Gamemanager");
  registry.Register<GamePlayController>("GamePlayController");
  registry.Register<InputManager>("InputManager");
  registry.Register<::CamFollow>("CamFollow");
  registry.Register<PoolManager>("PoolManager");
  registry.Register<SpawnManager>("SpawnManager");
  registry.Register<FxManager>("FxManager");
  registry.Register<FxRotation>("FxRotation");
  registry.Register<Hand>("Hand");
  registry.Register<TutorialElement>("TutorialElement");
  registry.Register<LevelTutAniamtor>("LevelTutAniamtor");
  registry.Register<LevelProgressUI>("LevelProgressUI");
  registry.Register<LevelMapProgress>("LevelMapProgress");
  registry.Register<GamePlayViewPresenter>("GamePlayViewPresenter");
  // The live-event token and its manager have no folder registration yet; levels hold the token.
  registry.Register<EventModel>("EventModel");
  registry.Register<Pellar_Tavlin::Data::EventManager>("EventManager");
  // Level templates name their layers; the table must be filled before any of them loads.
  Pellar_Tavlin::Common::Constant::UseLayerTable();
}
