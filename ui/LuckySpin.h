// LuckySpin: the coin multiplier bar of the win popups. A pointer slides left and right over a bar of
// multiplier segments (fastest over the middle); the segment it last entered is the multiplier, and a
// stop request halts it shortly after. SpinItem is one segment with its multiplier and its looks.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

class SpinItem : public engine::Behaviour {
 public:
  int32_t value = 1;
  engine::Ref<engine::Label> txtSellect;
  engine::Ref<engine::Label> txtUnSellect;

  static void Fields(engine::FieldTable<SpinItem>& t);

  int32_t Value() const { return value; }
  void Awake() override { UpdateView(); }
  // Both looks read "X" and the multiplier.
  void UpdateView();
  void Sellect();
  void UnSellect();
};

namespace Pellar_Tavlin::Control {

class LuckySpin : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> anchor;
  float speed = 6.0f;
  float delayTimeRotation = 0.2f;
  float minAngleRotate = 0.0f;
  float maxAngleRotate = 180.0f;
  engine::Ref<engine::RectTransform> font;
  float speedDeltaMax = 1.5f;
  float offset = 20.0f;
  bool isRun = false;
  bool isLeft = false;
  // Told the multiplier of each segment the pointer enters.
  std::function<void(int32_t)> ActionSelectItem;
  float size = 100.0f;
  engine::Ref<SpinItem> spinItemCurrent;

  static void Fields(engine::FieldTable<LuckySpin>& t);

  void Awake() override { isLeft = false; }
  // size = the bar's width times its horizontal scale; starts the pointer.
  void Initialize();
  // Lets the pointer run again (after a declined bonus).
  void Reset() { isRun = true; }
  // While running: the pointer keeps moving for delayTimeRotation seconds, then stops and
  // actionRotateCompleted runs. While stopped nothing happens and it is not called.
  void OnPauseRun(std::function<void()> actionRotateCompleted);

  void Update() override;

  // One pointer step for a frame of dt seconds, then the segment check.
  void DoMove(float dt);
  // The swinging variant: turns the pointer between minAngleRotate and maxAngleRotate.
  void DoRotation(float dt);
  // The speed boost at local position x: speedDeltaMax at the centre, falling to 0 at the run's
  // ends, 1 at or beyond them.
  float SpeedBoost(float x) const;
  // Reports a newly entered segment: the pointer's centre inside a segment it was not inside before.
  void CheckSegment();

 private:
  engine::Ref<SpinItem> _overlapped;
  int32_t _pauseCount = 0;
};

}  // namespace Pellar_Tavlin::Control
