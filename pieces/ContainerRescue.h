// ContainerRescue: the rescue pool. The water balls that fall in fill it row by row and lift the
// wooden board floating on it; in a level with several characters the daughters stand on the board
// and rise with it. The board rises once for every countInRow balls past the first row's share.
#pragma once

#include <deque>
#include <vector>

#include "pieces/Container.h"
#include "platform/tweens/Sequence.h"

class ContainerRescue : public Container {
 public:
  // One rise of the board to the next row.
  static constexpr float kRise = 0.1f;
  // After the win, the pool's wall shows this much later.
  static constexpr float kWallAfterWin = 3.0f;

  engine::Ref<engine::SceneObject> woodenBoard;
  // The water rows of the right and left sides, bottom first.
  std::vector<engine::Ref<engine::SceneObject>> ListRowWater, ListRowWaterLeft;
  engine::Ref<engine::SceneObject> WaterRowRight, WaterRowLeft, WaterDecor, wallShowWIn;
  int32_t numRowCurrent = 0;
  int32_t numRowActive = 0;
  int32_t length = 0;
  int32_t countInRow = 0;
  // The rise playing now; later rises wait for it.
  tweens::Sequence sequence;
  float speed = 50.0f;
  bool isActive = false;

  static void Fields(engine::FieldTable<ContainerRescue>& t);

  // Before the first frame: the rows hidden, the daughters on the board, the share of a row.
  void Start() override;

  // Only a water ball of ballType not yet complete: reported complete and hidden; up to countMax it
  // is counted and may raise the water.
  void OnTriggerEnterCheckEvent(engine::SceneObject* go) override;
  void Correct() override;
  void OnBallWrong() override;

  // Raises the board one row when count has passed the rows already risen. A pool without rows
  // never rises.
  void AddBallWater();

 private:
  void ShowRow(int32_t index);
  void RiseNext();
  // Rises asked for while one plays, in order (the row the board goes to).
  std::deque<int32_t> pendingRises_;
  bool rising_ = false;
};
