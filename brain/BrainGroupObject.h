// BrainGroupObject: the root of a set of members that solve a brain level together: memory cards found
// in pairs, objects sorted into slots by threes, objects dragged away from their spot, or recipe slots
// that make up a picture. It collects the members' reports and reports to the level controller once the
// whole set is done. What it reports: actionWinCheck, once. The level controller sets the callback of
// the first group when the level is created, before this object wakes; the group wires its members in
// its own Awake, before they wake.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;
class BrainRecipeSlot;
class BrainStaticSlot;
class BrainTapPairObject;

class BrainGroupObject : public engine::Behaviour {
 public:
  // Seconds from enough objects away to the win.
  static constexpr float kLeaveWinDelay = 0.3f;
  // Seconds from the finished picture of a recipe set to the win.
  static constexpr float kJigSawWinDelay = 0.5f;
  static constexpr float kCorrectScale = 2.0f;

  engine::Action<> actionWinCheck;
  bool _isShowCorrect = false;
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  std::vector<engine::Ref<BrainTapPairObject>> m_listPairObject;
  int32_t m_numObjOpen = 0;
  int32_t m_numPairCurrent = 0;
  int32_t m_numTripleCurrent = 0;
  std::vector<engine::Ref<BrainStaticSlot>> listSlot;
  int32_t _totalLeaveObject = 0;
  int32_t _countLeaveObject = 0;
  engine::Ref<engine::SceneObject> _correct;
  engine::Ref<engine::SceneObject> m_JigSawFinal;  // optional
  std::vector<engine::Ref<BrainRecipeSlot>> m_listRecipeSlot;

  static void Fields(engine::FieldTable<BrainGroupObject>& t);

  // Finds the members below (cards, slots, leave objects and recipe slots inactive ones too; triple
  // objects only when active) and sets their reports to this group.
  void Awake() override;
  // Gives the correct mark back to the pool.
  void OnDestroy() override;

  // 1 while one unmatched card is open, else 0.
  int32_t NumObjOpen() const { return m_numObjOpen; }
  void NumObjOpen(int32_t value) { m_numObjOpen = value; }
  const std::vector<engine::Ref<BrainStaticSlot>>& ListSlot() const { return listSlot; }

  // A pair found / a triple made: one fewer to go; the last one wins.
  void OnTapPairCorrect();
  void OnTripleDragCorrect();
  // n (+1 or -1) objects more away from their spot; enough of them win 0.3 s later.
  void OnLeaveObject(int32_t n);
  // A recipe slot was filled. Once every slot holds its product the slots and their products stop
  // moving, each product sits on its slot, and the finished picture (when set) shows 0.5 s before the
  // win; without a picture the win comes at once.
  void OnRecipeCheck();
  // Reports and shows the group's correct mark (when _isShowCorrect). A group wins once: later calls
  // do nothing.
  void ShowWin();
  // Closes every open, unmatched card; no card counts as open afterwards.
  void CloseAll();

  // Report raises actionWinCheck: ShowWin calls it.
  void Report();

 private:
  // Runs action after seconds of game time on this group; dropped when the group is inactive or gone.
  void After(float seconds, std::function<void()> action);
  bool won_ = false;
};

}  // namespace Pellar_Tavlin::Control
