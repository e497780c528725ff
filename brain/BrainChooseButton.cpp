/*
 * Turns a click, bound on waking, into a verdict: a wrong press gets a passing mark, while the
 * right one sets _isChoosedAnwser, keeps its tick in _correct and raises the callback. Later
 * presses stop at that flag, and destruction unbinds the click and releases the tick.
 */
#include "brain/BrainChooseButton.h"

#include "brain/BrainLevelAsset.h"
#include "brain/BrainRiddle.h"

namespace Pellar_Tavlin::Control {

namespace {
constexpr float kMarkScale = 1.0f;
}  // namespace

void BrainChooseButton::Fields(engine::FieldTable<BrainChooseButton>& t) {
  t.Field("isAnswer", &BrainChooseButton::isAnswer, false).Field("levelAsset", &BrainChooseButton::levelAsset);
}

void BrainChooseButton::Awake() {
  _btnChoose = GetComponent<engine::Button>();
  if (engine::Button* b = _btnChoose.get()) {
    const auto click = engine::Action<>::Bind(this, &BrainChooseButton::OnClickButton);
    // Removing first leaves one binding if this handler is already in the list, so a press is not
    // judged twice.
    b->onClick.RemoveListener(click);
    b->onClick.AddListener(click);
  }
}

void BrainChooseButton::OnDestroy() {
  if (engine::Button* b = _btnChoose.get())
    b->onClick.RemoveListener(engine::Action<>::Bind(this, &BrainChooseButton::OnClickButton));
  BrainRiddle::Release(_correct);
}

void BrainChooseButton::OnClickButton() {
  if (BrainRiddle::InputLocked() || _isChoosedAnwser) return;
  engine::Transform* self = transform();
  const BrainRiddle::Placement at{self->position(), self, false};
  if (isAnswer) {
    // Set before the report, so a press arriving during the callback is already ignored.
    _isChoosedAnwser = true;
    _correct = BrainRiddle::ShowCorrect(levelAsset.get(), true, at, kMarkScale, true);
    Report();
    return;
  }
  BrainRiddle::ShowWrong(levelAsset.get(), true, at, kMarkScale, false);
}

void BrainChooseButton::Report() { actionChooseAnswer(); }

void BrainChooseButton::Hide() { gameObject()->SetActive(false); }

}  // namespace Pellar_Tavlin::Control
