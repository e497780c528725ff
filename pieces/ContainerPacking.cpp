/*
 * Turns the running ball count into a number of visible pieces. Start fixes the target and hides
 * the pieces; a knock by an accepted ball recomputes the worth of count and shows pieces from the
 * front when the result differs from indexCache.
 */
#include "pieces/ContainerPacking.h"

#include <algorithm>
#include <cmath>

#include "flow/LevelMap.h"

void ContainerPacking::Fields(engine::FieldTable<ContainerPacking>& t) {
  t.Inherit<Container>()
      .Field("puzzles", &ContainerPacking::puzzles)
      .Field("countBallMax", &ContainerPacking::countBallMax, 10)
      .Field("indexCache", &ContainerPacking::indexCache);
}

int32_t ContainerPacking::PiecesWorth(int32_t countValue, int32_t ballMax, int32_t pieces) {
  if (ballMax <= 0 || pieces <= 0) return 0;
  // With 10 balls and 4 pieces a piece is worth 2.5 balls: 1 ball gives 0.4, so none, and 4 balls
  // give 1.6, so 2.
  const double perPiece = static_cast<double>(ballMax) / static_cast<double>(pieces);
  // Rounded in the default mode: to nearest, halves to even. Past one more than every piece nothing
  // more is shown, so the value is held there before the cast.
  const double k = std::nearbyint(static_cast<double>(countValue) / perPiece);
  return static_cast<int32_t>(std::clamp(k, -1.0, static_cast<double>(pieces) + 1.0));
}

void ContainerPacking::Start() {
  if (Pellar_Tavlin::Control::LevelMap* map = LevelMapOf()) countBallMax = map->BallTargetCount();
  for (const auto& p : puzzles)
    if (engine::SceneObject* piece = p.get()) piece->SetActive(false);
}

void ContainerPacking::OnCollisionEnterBoxEvent(engine::SceneObject* go) {
  Container::OnCollisionEnterBoxEvent(go);
  Ball* ball = go ? go->GetComponent<Ball>() : nullptr;
  if (!ball || ball->type != ballType) return;
  const int32_t n = static_cast<int32_t>(puzzles.size());
  const int32_t k = PiecesWorth(count, countBallMax, n);
  if (k == indexCache) return;
  indexCache = k;
  if (k < 1 || k > n) return;
  // Starts from 0 each time because the worth can jump by several: 3 balls for 6 pieces show two
  // more per ball.
  for (int32_t i = 0; i < k; ++i)
    if (engine::SceneObject* piece = puzzles[static_cast<std::size_t>(i)].get()) piece->SetActive(true);
}
