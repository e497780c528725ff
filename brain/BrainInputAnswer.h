// BrainInputAnswer: the number panel of a brain level, solved by entering the right number. What it
// reports: actionChooseAnswer, once the confirmed number is right. The level controller sets the
// callback when the level is created, before this object wakes, and shows the panel a moment later.
//
// Minus takes one off (never below 0), plus adds one (no upper limit), delete clears to 0, and confirm
// compares the number with result: a tick and the report when equal, otherwise a cross for a second
// with the entered number left as it is. Every button is ignored while the level is being won or ended.
#pragma once

#include <cstdint>
#include <memory>

#include "data/Sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

class BrainInputAnswer : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnMinus;
  engine::Ref<engine::Button> btnAdd;
  engine::Ref<engine::Button> btnDelete;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Label> txtNumber;
  int32_t result = 0;
  Data::Sound soundNumberChange;
  Data::Sound soundDelete;
  std::shared_ptr<const BrainLevelAsset> brainLevelAsset;
  int32_t _number = 0;
  engine::Ref<engine::SceneObject> _correct;
  engine::Action<> actionChooseAnswer;

  static constexpr float kMarkScale = 1.0f;

  static void Fields(engine::FieldTable<BrainInputAnswer>& t);

  // Binds the four buttons and clears the number (with the delete sound).
  void Start() override;
  void OnDestroy() override;

  void OnMinus();
  void OnAdd();
  void OnDelete();
  void OnConfirm();

  // Report raises actionChooseAnswer: the confirm button calls it on the right number.
  void Report();
  // Puts the panel on the screen (its object is activated).
  void Show();

 private:
  void ShowNumber();
  void Play(const Data::Sound& sound);
};

}  // namespace Pellar_Tavlin::Control
