// BGProgress: a two-halved backdrop showing the progress inside one level. At half of the goal one
// half turns into its finished look; at the win the other half follows. Its variants
// (BGProgressWindow) dress the same steps with their own effects.
#pragma once

#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/ContainerWinHalfBG.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

enum class EBGProgressWin : int32_t { BG_LEFT = 0, BG_RIGHT = 1 };
enum class EBGProgressType : int32_t { BG_WINDOW = 0 };

class BGProgress : public engine::Behaviour {
 public:
  engine::Ref<ContainerWinHalfBG> winLeftObj, winRightObj;
  engine::Ref<engine::SceneObject> loseLeftObj, loseRightObj;
  EBGProgressWin typeWin = EBGProgressWin::BG_RIGHT;
  EBGProgressType typeBG = EBGProgressType::BG_WINDOW;
  bool isWinHaftProgress = false;

  static void Fields(engine::FieldTable<BGProgress>& t);

  // Both won halves start hidden.
  void Awake() override;

  // The half finished at half progress, and the other one; null when not set.
  ContainerWinHalfBG* HalfProgressObj() const;
  ContainerWinHalfBG* EndProgressObj() const;
  // Their effect anchors (the zero vector for a half that is not set).
  engine::Vector3 PosHalfProgress() const;
  engine::Vector3 PosEndProgress() const;

  // PosCoinStart: where coins start, in world space.
  virtual void WinHaftProgress(engine::Vector3 PosCoinStart);
  virtual void Win(engine::Vector3 PosCoinStart);
  virtual void Lose() {}

  EBGProgressType TypeBG() const { return typeBG; }
  void TypeBG(EBGProgressType value) { typeBG = value; }
};

// Member names for templates.
void RegisterBGProgressNames(engine::ComponentRegistry& registry);
