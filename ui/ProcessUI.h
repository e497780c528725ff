// ProcessUI: a progress bar with an optional number label that animates to a new value and reports
// whether it is full. ButtonActive: a two-look button, exactly one of its looks shown.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/tweens/Ease.h"

namespace Pellar_Tavlin::UI {

enum class EProcessType { PROCESS_PERCENT = 0, PROCESS_COUNT = 1 };

class ProcessUI : public engine::Behaviour {
 public:
  EProcessType type = EProcessType::PROCESS_PERCENT;
  engine::Ref<engine::Image> process;
  tweens::Ease ease = tweens::Ease::Linear;
  engine::Ref<engine::Label> text;
  std::string strFormat = "{0}";
  float valueCurrent = 0.0f;
  float valueCache = 0.0f;
  float valueMax = 1.0f;
  bool isUpdateDefault = false;
  std::function<void()> ActionCompleted;
  std::function<void()> ActionUpdate;
  std::function<void(bool)> ActionFull;

  static void Fields(engine::FieldTable<ProcessUI>& t);

  float ValueCurrent() const { return valueCurrent; }
  bool IsFull() const { return valueCurrent >= valueMax; }

  void Init(float max) { valueMax = max; }
  // Jumps to value, clamps a value past the full one and reports.
  void UpdateUI(float value);
  // Animates to valueUpdate; the very first run of a bar jumps instead and does not call
  // actionCompleted.
  void Run(float valueUpdate, float time, std::function<void()> actionCompleted);
  void UpdateText(float value);
  // The label for value: "3/10" for a count, the whole percent for a percentage, in strFormat.
  std::string TextFor(float value) const;

 private:
  void SetFill(float value);
  void ReportFull();
};

class ButtonActive : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> active;
  engine::Ref<engine::SceneObject> deactive;

  static void Fields(engine::FieldTable<ButtonActive>& t);

  void UpdateView(bool isActive);
  void Active() { UpdateView(true); }
  void Deactive() { UpdateView(false); }
};

}  // namespace Pellar_Tavlin::UI
