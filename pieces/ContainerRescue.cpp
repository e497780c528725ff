/*
 * Counts water balls into a pool and turns the count into rises of a board, played one after
 * another. An accepted ball raises count, AddBallWater decides whether another row is due and
 * queues it, and RiseNext moves the board to that row, shows the next water row and calls itself
 * until the queue is empty. Start must run first, since it works out the share of a row and resets
 * the queue. Correct and OnBallWrong then change the scenery around the pool.
 */
#include "pieces/ContainerRescue.h"

#include "data/Constant.h"
#include "flow/LevelMap.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController.h"
#include "platform/tweens/Shortcuts.h"

using pieces::Show;
using engine::SceneObject;

namespace {

// An index past the end is ignored: length comes from ListRowWater alone, so the left list may
// hold fewer rows.
void ShowAt(const std::vector<engine::Ref<SceneObject>>& rows, int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) Show(rows[static_cast<std::size_t>(index)], true);
}

}  // namespace

void ContainerRescue::Fields(engine::FieldTable<ContainerRescue>& t) {
  t.Inherit<Container>()
      .Field("woodenBoard", &ContainerRescue::woodenBoard)
      .Field("ListRowWater", &ContainerRescue::ListRowWater)
      .Field("ListRowWaterLeft", &ContainerRescue::ListRowWaterLeft)
      .Field("WaterRowRight", &ContainerRescue::WaterRowRight)
      .Field("WaterRowLeft", &ContainerRescue::WaterRowLeft)
      .Field("WaterDecor", &ContainerRescue::WaterDecor)
      .Field("wallShowWIn", &ContainerRescue::wallShowWIn)
      .Field("numRowCurrent", &ContainerRescue::numRowCurrent)
      .Field("numRowActive", &ContainerRescue::numRowActive)
      .Field("length", &ContainerRescue::length)
      .Field("countInRow", &ContainerRescue::countInRow)
      .Field("speed", &ContainerRescue::speed, 50.0f)
      .Field("isActive", &ContainerRescue::isActive);
}

void ContainerRescue::Start() {
  Show(WaterRowRight, true);
  Show(WaterRowLeft, true);
  for (const auto& row : ListRowWater) Show(row, false);
  for (const auto& row : ListRowWaterLeft) Show(row, false);
  Pellar_Tavlin::Control::LevelMap* map = LevelMapOf();
  if (SceneObject* board = woodenBoard.get(); board && map && map->IsMorePlayer()) {
    // The daughters become children of the board, so moving the board in RiseNext carries them
    // along.
    for (const auto& ref : map->Players())
      if (PlayerController* p = ref.get(); p && p->type == PlayerController::EPeopleType::PEOPLE_DAUGHTER)
        p->gameObject()->SetParent(board, true);
  }
  Show(wallShowWIn, false);
  numRowCurrent = numRowActive = 0;
  length = static_cast<int32_t>(ListRowWater.size());
  // A row's share of countMax, rounded up; nothing to share without rows.
  countInRow = length > 0 ? countMax / length + (countMax % length != 0 ? 1 : 0) : 0;
  pendingRises_.clear();
  // Must start false: while it is true AddBallWater only queues rows and relies on a running rise
  // to fetch them.
  rising_ = false;
  sequence = tweens::NewSequence();
}

void ContainerRescue::OnTriggerEnterCheckEvent(SceneObject* go) {
  if (!pieces::OnLayer(go, Pellar_Tavlin::Common::Constant::LAYER_BALL)) return;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  if (!ball || ball->type != ballType || ball->isComplete) return;
  engine::Ref<ContainerRescue> self(this);
  engine::Ref<Ball> drop(ball);
  // The report may end the level and come back here (Correct): carry on only with what is left.
  ball->BallComplete();
  if (Ball* b = drop.get()) b->gameObject()->SetActive(false);
  ContainerRescue* me = self.get();
  if (!me || me->count >= me->countMax) return;
  me->count += 1;
  me->AddBallWater();
  me->UpdateText(true);
}

void ContainerRescue::AddBallWater() {
  if (length <= 0 || countInRow <= 0) return;
  // With countMax 10 and 3 rows a share is 4: balls 1 to 4 raise nothing, ball 5 asks for the
  // first rise (4 * 1 < 5) and ball 9 for the second (4 * 2 < 9).
  if (countInRow * (numRowActive + 1) >= count) return;
  if (numRowActive == 0) ShowRow(0);
  numRowActive += 1;
  isActive = true;
  // numRowActive counts the rises asked for and numRowCurrent those finished; they differ while a
  // rise is playing or queued.
  pendingRises_.push_back(numRowActive - 1);
  if (!rising_) RiseNext();
}

void ContainerRescue::ShowRow(int32_t index) {
  ShowAt(ListRowWater, index);
  ShowAt(ListRowWaterLeft, index);
}

void ContainerRescue::RiseNext() {
  SceneObject* board = woodenBoard.get();
  rising_ = !pendingRises_.empty();
  if (!rising_) return;
  const int32_t row = pendingRises_.front();
  pendingRises_.pop_front();
  const SceneObject* level = (row >= 0 && static_cast<std::size_t>(row) < ListRowWater.size())
                                 ? ListRowWater[static_cast<std::size_t>(row)].get()
                                 : nullptr;
  engine::Ref<ContainerRescue> self(this);
  // Runs at the end of each rise: the water row above the one just reached appears, then the next
  // queued rise starts.
  auto risen = [self] {
    ContainerRescue* me = self.get();
    if (!me) return;
    me->numRowCurrent += 1;
    me->ShowRow(me->numRowCurrent);
    me->RiseNext();
  };
  sequence = tweens::NewSequence();
  // Without a board or a row object the sequence holds only the callback, so the row count still
  // advances and the queue still drains.
  if (board && level) sequence.Append(tweens::DOMoveY(board->transform(), level->transform()->position().y, kRise));
  sequence.AppendCallback(risen);
}

void ContainerRescue::Correct() {
  Container::Correct();
  engine::Ref<ContainerRescue> self(this);
  After(kWallAfterWin, [self] {
    ContainerRescue* me = self.get();
    if (!me) return;
    Show(me->wallShowWIn, true);
    Show(me->WaterDecor, false);
    Show(me->WaterRowLeft, false);
  });
}

// The wall shows at once here and the water stays, whereas Correct waits kWallAfterWin and also
// hides the decor and the left water.
void ContainerRescue::OnBallWrong() {
  Container::OnBallWrong();
  Show(wallShowWIn, true);
}
