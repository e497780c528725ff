// ContainerPacking: a box that fills with the pieces of a jigsaw as balls come in. Before its first
// frame it takes the level's target count as the number of balls that fill it and hides every piece;
// each accepted ball that knocks on its body then shows as many pieces, in order, as the count so far
// is worth (rounded to the nearest, halves to even). Pieces are never taken away.
#pragma once

#include <vector>

#include "pieces/Container.h"

class ContainerPacking : public Container {
 public:
  std::vector<engine::Ref<engine::SceneObject>> puzzles;  // shown in this order
  int32_t countBallMax = 10;
  int32_t indexCache = 0;

  static void Fields(engine::FieldTable<ContainerPacking>& t);

  // The pieces that count balls of countBallMax are worth over pieces pieces: count / (countBallMax /
  // pieces) rounded to the nearest whole number, halves to the even one. 0 when countBallMax or
  // pieces is not positive (an empty box, never a division by zero).
  static int32_t PiecesWorth(int32_t count, int32_t countBallMax, int32_t pieces);

  // countBallMax from the level map's target count (kept without a map); hides every piece.
  void Start() override;
  // The container's knock, then the pieces for a ball (on go itself) of the accepted type.
  void OnCollisionEnterBoxEvent(engine::SceneObject* go) override;
};
