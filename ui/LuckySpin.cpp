/*
 * Slides a pointer back and forth over a bar of multiplier segments and reports the segment it
 * enters. Initialize measures the bar and sets isRun; from then on Update moves the pointer each
 * frame and CheckSegment follows it. OnPauseRun ends the run after a delay, and the last entered
 * segment stays in spinItemCurrent.
 */
#include "ui/LuckySpin.h"

#include <cmath>
#include <string>

void SpinItem::Fields(engine::FieldTable<SpinItem>& t) {
  t.Field("value", &SpinItem::value, 1).Ref("txtSellect", &SpinItem::txtSellect).Ref("txtUnSellect", &SpinItem::txtUnSellect);
}

// Awake calls this once, so a later change to value shows only after another call: 3 reads "X3".
void SpinItem::UpdateView() {
  const std::string text = "X" + std::to_string(value);
  if (engine::Label* l = txtSellect.get()) l->text(text);
  if (engine::Label* l = txtUnSellect.get()) l->text(text);
}

void SpinItem::Sellect() {
  if (engine::Label* l = txtSellect.get()) l->gameObject()->SetActive(true);
  if (engine::Label* l = txtUnSellect.get()) l->gameObject()->SetActive(false);
}

void SpinItem::UnSellect() {
  if (engine::Label* l = txtSellect.get()) l->gameObject()->SetActive(false);
  if (engine::Label* l = txtUnSellect.get()) l->gameObject()->SetActive(true);
}

namespace Pellar_Tavlin::Control {

void LuckySpin::Fields(engine::FieldTable<LuckySpin>& t) {
  t.Ref("anchor", &LuckySpin::anchor)
      .Field("speed", &LuckySpin::speed, 6.0f)
      .Field("delayTimeRotation", &LuckySpin::delayTimeRotation, 0.2f)
      .Field("minAngleRotate", &LuckySpin::minAngleRotate, 0.0f)
      .Field("maxAngleRotate", &LuckySpin::maxAngleRotate, 180.0f)
      .Ref("font", &LuckySpin::font)
      .Field("speedDeltaMax", &LuckySpin::speedDeltaMax, 1.5f)
      .Field("offset", &LuckySpin::offset, 20.0f);
}

void LuckySpin::Initialize() {
  // A bar 400 wide at scale 1.5 gives 600. Without a bar, size keeps its previous value.
  if (engine::RectTransform* bar = font.get()) size = bar->rect().width() * bar->localScale().x;
  isRun = true;
}

void LuckySpin::OnPauseRun(std::function<void()> actionRotateCompleted) {
  if (!isRun) return;
  engine::Ref<LuckySpin> self = this;
  // The counter gives each request its own name. isRun stays true until the delay ends, so the
  // selected segment can still change; the final one is known when the callback runs.
  Invoke("pause" + std::to_string(++_pauseCount), [self, done = std::move(actionRotateCompleted)] {
    LuckySpin* s = self.get();
    if (!s) return;
    s->isRun = false;
    if (done) done();
  }, delayTimeRotation);
}

void LuckySpin::Update() {
  if (isRun) DoMove(engine::Time::deltaTime());
}

float LuckySpin::SpeedBoost(float x) const {
  const float h = size / 2.0f - offset;
  const float room = h - std::fabs(x);
  // With size 600 and offset 20, h is 280: x = 140 gives 1.5 * 140 / 280 = 0.75. At the ends the
  // value is 1 instead of 0.
  return room > 0.0f && h > 0.0f ? speedDeltaMax * room / h : 1.0f;
}

void LuckySpin::DoMove(float dt) {
  engine::RectTransform* a = anchor.get();
  if (!a) return;
  const float h = size / 2.0f - offset;
  engine::Vector3 p = a->localPosition();
  float step = speed * (dt + SpeedBoost(p.x));
  if (isLeft) step = -step;
  p.x += step;
  a->localPosition(p);
  if (p.x >= h) isLeft = true;
  if (p.x <= -h) isLeft = false;
  CheckSegment();
}

void LuckySpin::DoRotation(float dt) {
  engine::RectTransform* a = anchor.get();
  if (!a) return;
  engine::Vector3 e = a->localEulerAngles();
  // Brings angles above 180 into the negative range, so 350 becomes -10 and compares correctly
  // with the limits.
  float z = e.z > 180.0f ? e.z - 360.0f : e.z;
  z += isLeft ? -speed * dt : speed * dt;
  e.z = z;
  a->localEulerAngles(e);
  if (z >= maxAngleRotate) isLeft = true;
  if (z <= minAngleRotate) isLeft = false;
}

void LuckySpin::CheckSegment() {
  engine::RectTransform* a = anchor.get();
  engine::RectTransform* bar = font.get();
  if (!a || !bar) return;
  const engine::Vector3 tip = a->position();
  SpinItem* under = nullptr;
  for (SpinItem* item : bar->gameObject()->GetComponentsInChildren<SpinItem>(false)) {
    auto* rt = dynamic_cast<engine::RectTransform*>(item->transform());
    if (!rt) continue;
    // Measured in the segment's own space, so scaling and nesting are accounted for. Only x
    // counts, and on a shared edge the first segment found wins.
    const engine::Vector3 local = rt->InverseTransformPoint(tip);
    const engine::Rect r = rt->rect();
    if (local.x >= r.x() && local.x <= r.x() + r.width()) {
      under = item;
      break;
    }
  }
  if (under == _overlapped.get()) return;
  // Also cleared over a gap, while spinItemCurrent keeps the last segment. Coming back to that
  // segment then counts as a new entry.
  _overlapped = under;
  if (!under) return;
  // Must come before Sellect: on re-entry both are the same segment, and the reverse order would
  // leave it looking unselected.
  if (SpinItem* previous = spinItemCurrent.get()) previous->UnSellect();
  spinItemCurrent = under;
  under->Sellect();
  if (ActionSelectItem) ActionSelectItem(under->value);
}

}  // namespace Pellar_Tavlin::Control
