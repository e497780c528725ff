// ContainerTrashCan: the can that takes the level's dirty balls. A dirty ball that lands in the area
// in front of the character instead is pulled onto the character and disappears; once more of them
// have arrived there than the level tolerates, every character plays the dirty lose and the can
// breaks, which loses the level. It loses at most once.
#pragma once

#include "pieces/Container.h"

class ContainerTrashCan : public Container {
 public:
  // Dirty balls tolerated when the can has no count to reach.
  static constexpr int32_t kDirtyWithoutCount = 10;
  // Radius of the spread around PlayerPos where dirty balls end.
  static constexpr float kPlayerSpread = 0.1f;

  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> m_CollisionCheckPlayer;  // in front of the character
  engine::Ref<engine::SceneObject> PlayerPos;  // where dirty balls that reach the character go
  int32_t numBallDirty = 0;
  int32_t m_countBallStart = 0;
  bool m_isCount = true;

  static void Fields(engine::FieldTable<ContainerTrashCan>& t);

  // How many dirty balls may reach the character: kDirtyWithoutCount when countMax is 0, else
  // countMax / q + 1 with q = winPercent / (100 - winPercent) in whole numbers. When q is 0 or cannot
  // be computed (winPercent of 100 or more), 0: the first dirty ball loses.
  static int32_t DirtyBallsTolerated(int32_t countMax, int32_t winPercent);

  // Listens to the character's area and works out numBallDirty from countMax (set by the level map's
  // Init before this) and the configured win percentage.
  void Start() override;
  void OnDestroy() override;

  // A dirty ball (on obj or its parents, obj on the layer "Ball") reached the character: pulled to
  // PlayerPos and hidden there. Anything else is ignored.
  void ActionTriggerEnter(engine::SceneObject* obj);

 private:
  bool listening_ = false;
};
