/*
 * Drives a bar and its label from one value, either by a jump or by a tween, and tells listeners
 * the result. Both ways draw through SetFill and UpdateText and finish in ReportFull, which clamps
 * the value before ActionFull gets it. ActionCompleted comes last in both.
 */
#include "ui/ProcessUI.h"

#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::UI {

void ProcessUI::Fields(engine::FieldTable<ProcessUI>& t) {
  t.Field("type", &ProcessUI::type)
      .Ref("process", &ProcessUI::process)
      .Field("ease", &ProcessUI::ease, tweens::Ease::Linear)
      .Ref("text", &ProcessUI::text)
      .Field("strFormat", &ProcessUI::strFormat, std::string("{0}"))
      .Field("valueMax", &ProcessUI::valueMax, 1.0f);
}

void ProcessUI::SetFill(float value) {
  // A maximum of 0 shows an empty bar instead of dividing by zero; 5 of 20 fills 0.25.
  if (engine::Image* bar = process.get()) bar->fillAmount = valueMax != 0.0f ? value / valueMax : 0.0f;
}

void ProcessUI::ReportFull() {
  const bool full = valueCurrent >= valueMax;
  if (full) valueCurrent = valueMax;
  // Called with false as well, so a listener hears of each finished change.
  if (ActionFull) ActionFull(full);
}

void ProcessUI::UpdateUI(float value) {
  valueCurrent = value;
  SetFill(value);
  UpdateText(value);
  ReportFull();
  if (ActionCompleted) ActionCompleted();
}

void ProcessUI::Run(float valueUpdate, float time, std::function<void()> actionCompleted) {
  if (!isUpdateDefault) {
    UpdateUI(valueUpdate);
    isUpdateDefault = true;
    return;
  }
  valueCache = valueCurrent;
  // Takes the target at once, so IsFull already answers for the end of the animation while
  // valueCache follows the value being drawn.
  valueCurrent = valueUpdate;
  engine::Ref<ProcessUI> self = this;
  tweens::Float(valueCache, valueUpdate, time,
                [self](float v) {
                  ProcessUI* p = self.get();
                  if (!p) return;
                  p->valueCache = v;
                  p->SetFill(v);
                  if (p->ActionUpdate) p->ActionUpdate();
                  p->UpdateText(v);
                })
      .SetEase(ease)
      .OnComplete([self, done = std::move(actionCompleted)] {
        ProcessUI* p = self.get();
        if (!p) return;
        p->ReportFull();
        if (done) done();
        if (p->ActionCompleted) p->ActionCompleted();
      });
}

// Fractions are cut off, and the percent sign has to come from strFormat: 3 of 10 gives "3/10" or
// "30". Only the first {0} is replaced, and a format without one is returned unchanged.
std::string ProcessUI::TextFor(float value) const {
  std::string number;
  if (type == EProcessType::PROCESS_COUNT)
    number = std::to_string(static_cast<int32_t>(value)) + "/" + std::to_string(static_cast<int32_t>(valueMax));
  else
    number = std::to_string(static_cast<int32_t>(valueMax != 0.0f ? value / valueMax * 100.0f : 0.0f));
  std::string out = strFormat;
  const size_t at = out.find("{0}");
  if (at == std::string::npos) return out;
  return out.replace(at, 3, number);
}

void ProcessUI::UpdateText(float value) {
  if (engine::Label* l = text.get()) l->text(TextFor(value));
}

void ButtonActive::Fields(engine::FieldTable<ButtonActive>& t) {
  t.Ref("active", &ButtonActive::active).Ref("deactive", &ButtonActive::deactive);
}

void ButtonActive::UpdateView(bool isActive) {
  // A look that is not set is skipped.
  if (engine::SceneObject* a = active.get()) a->SetActive(isActive);
  if (engine::SceneObject* d = deactive.get()) d->SetActive(!isActive);
}

}  // namespace Pellar_Tavlin::UI
