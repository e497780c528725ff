/*
 * One table of button and handler pairs drives both the wiring in Start and the unwiring in
 * OnDestroy, so the two cannot drift apart. The handlers work on a single piece of entry state,
 * _number, and push it to the label through ShowNumber after each change. OnConfirm leaves the
 * number alone and chooses between the correct mark with a report and the wrong mark.
 */
#include "brain/BrainInputAnswer.h"

#include <string>

#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"
#include "data/AudioManager.h"

namespace Pellar_Tavlin::Control {

namespace {

using Handler = void (BrainInputAnswer::*)();

struct Binding {
  engine::Ref<engine::Button> BrainInputAnswer::*button;
  Handler handler;
};

constexpr Binding kBindings[] = {{&BrainInputAnswer::btnMinus, &BrainInputAnswer::OnMinus},
                                 {&BrainInputAnswer::btnAdd, &BrainInputAnswer::OnAdd},
                                 {&BrainInputAnswer::btnDelete, &BrainInputAnswer::OnDelete},
                                 {&BrainInputAnswer::btnConfirm, &BrainInputAnswer::OnConfirm}};

}  // namespace

void BrainInputAnswer::Fields(engine::FieldTable<BrainInputAnswer>& t) {
  t.Ref("btnMinus", &BrainInputAnswer::btnMinus)
      .Ref("btnAdd", &BrainInputAnswer::btnAdd)
      .Ref("btnDelete", &BrainInputAnswer::btnDelete)
      .Ref("btnConfirm", &BrainInputAnswer::btnConfirm)
      .Ref("txtNumber", &BrainInputAnswer::txtNumber)
      .Field("result", &BrainInputAnswer::result, 0)
      .Field("soundNumberChange", &BrainInputAnswer::soundNumberChange)
      .Field("soundDelete", &BrainInputAnswer::soundDelete)
      .Field("brainLevelAsset", &BrainInputAnswer::brainLevelAsset);
}

void BrainInputAnswer::Start() {
  for (const Binding& b : kBindings)
    if (engine::Button* button = (this->*b.button).get()) {
      const auto click = engine::Action<>::Bind(this, b.handler);
      // Removing first keeps a single registration if the listener is already there; a doubled one
      // would make each click count twice.
      button->onClick.RemoveListener(click);
      button->onClick.AddListener(click);
    }
  OnDelete();
}

void BrainInputAnswer::OnDestroy() {
  for (const Binding& b : kBindings)
    if (engine::Button* button = (this->*b.button).get())
      button->onClick.RemoveListener(engine::Action<>::Bind(this, b.handler));
}

void BrainInputAnswer::OnMinus() {
  if (BrainRiddle::InputLocked()) return;
  // At 0 the number stays put, but the label is still redrawn and the sound still plays.
  if (_number > 0) --_number;
  ShowNumber();
  Play(soundNumberChange);
}

void BrainInputAnswer::OnAdd() {
  if (BrainRiddle::InputLocked()) return;
  ++_number;
  ShowNumber();
  Play(soundNumberChange);
}

void BrainInputAnswer::OnDelete() {
  if (BrainRiddle::InputLocked()) return;
  _number = 0;
  ShowNumber();
  Play(soundDelete);
}

void BrainInputAnswer::OnConfirm() {
  if (BrainRiddle::InputLocked()) return;
  const BrainRiddle::Placement at{engine::Vector3::zero(), transform(), true};
  // With result 12, confirming 11 shows the cross and keeps 11, so one press of plus and another
  // confirm succeed. The mark is stored before Report, so no member is touched once the callback
  // has run.
  if (_number == result) {
    _correct = BrainRiddle::ShowCorrect(brainLevelAsset.get(), true, at, kMarkScale, true);
    Report();
    return;
  }
  BrainRiddle::ShowWrong(brainLevelAsset.get(), true, at, kMarkScale, true);
}

void BrainInputAnswer::Report() { actionChooseAnswer(); }

void BrainInputAnswer::Show() { gameObject()->SetActive(true); }

void BrainInputAnswer::ShowNumber() {
  if (engine::Label* label = txtNumber.get()) label->text(std::to_string(_number));
}

void BrainInputAnswer::Play(const Data::Sound& sound) {
  // A sound without a clip counts as none, which lets a level leave either button sound unset.
  if (!sound.audioClip) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(sound);
}

}  // namespace Pellar_Tavlin::Control
