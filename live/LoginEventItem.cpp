/*
 * Draws one slot from the flags its data reads out of the preference store, and turns a press on
 * the gift into a single grant. Init copies the slot in and UpdateUI sets the looks and the gift's
 * pulse from the flags. CheckIn and Claim write their flag first and then call UpdateUI, so the
 * look follows what is stored. Init does not refresh by itself, so UpdateUI has to follow it.
 */
#include "live/LoginEventItem.h"

#include "platform/engine/system/NumberText.h"
#include "platform/tweens/Shortcuts.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

namespace {
constexpr float kPulseSeconds = 0.5f;

tweens::Tweener Pulse(engine::Transform* target, float scale) {
  // Without the kill and the reset, a pulse restarted at scale 1.1 would swing between 1.1 and
  // scale instead of from 1.
  tweens::DOKill(target);
  target->localScale(engine::Vector3::one());
  return tweens::DOScale(target, scale, kPulseSeconds).SetLoops(-1, tweens::LoopType::Yoyo);
}

void Stop(engine::Transform* target, tweens::Tweener& tween) {
  tween.Kill();
  tween = {};
  if (!target) return;
  tweens::DOKill(target);
  target->localScale(engine::Vector3::one());
}
}  // namespace

void LoginEventItem::Fields(engine::FieldTable<LoginEventItem>& t) {
  t.Ref("groupActive", &LoginEventItem::groupActive)
      .Ref("groupDeactive", &LoginEventItem::groupDeactive)
      .Ref("gift", &LoginEventItem::gift)
      .Field("scaleValue", &LoginEventItem::scaleValue, 1.25f)
      .Ref("txtCount", &LoginEventItem::txtCount);
}

void LoginEventItem::Awake() {
  if (ButtonBase* b = gift.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &LoginEventItem::Claim));
}

void LoginEventItem::OnDestroy() {
  // The pulses loop without end, so they must be stopped before their transforms go.
  _giftTween.Kill();
  _scaleTween.Kill();
  if (ButtonBase* b = gift.get()) tweens::DOKill(b->transform());
  tweens::DOKill(transform());
}

void LoginEventItem::Init(const Data::LoginEventItemData& slot, int32_t number) {
  data = slot;
  count = number;
  if (engine::Label* l = txtCount.get()) l->text(engine::Format("{0}", number));
}

void LoginEventItem::UpdateUI() {
  if (!data) return;
  if (ButtonBase* g = gift.get()) {
    g->gameObject()->SetActive(data->IsHaveGift() && !data->IsReceivedGift());
    // Opening also needs the check-in, so the gift of a slot still waiting shows but does not
    // pulse.
    if (data->IsCanReceiveGift()) GiftScale();
    else GiftNormal();
  }
  const bool checkedIn = data->IsCheckin();
  if (engine::SceneObject* o = groupActive.get()) o->SetActive(checkedIn);
  if (engine::SceneObject* o = groupDeactive.get()) o->SetActive(!checkedIn);
}

void LoginEventItem::GiftScale() {
  if (ButtonBase* g = gift.get()) _giftTween = Pulse(g->transform(), scaleValue);
}

void LoginEventItem::GiftNormal() {
  ButtonBase* g = gift.get();
  Stop(g ? g->transform() : nullptr, _giftTween);
}

void LoginEventItem::Scale() { _scaleTween = Pulse(transform(), scaleValue); }

void LoginEventItem::Normal() { Stop(transform(), _scaleTween); }

void LoginEventItem::CheckIn() {
  if (!data) return;
  data->IsCheckin(true);
  UpdateUI();
}

void LoginEventItem::Claim() {
  if (!data || !data->IsCanReceiveGift()) return;
  // Stored before the grant, so a second press meanwhile fails the check above.
  data->IsReceivedGift(true);
  data->reward->Collect();
  UpdateUI();
  // Copied because the slot may be gone once the action returns; no member is read after it.
  const int32_t number = count;
  if (ActionClaim) {
    // The screen may replace the subscription (or close) while it runs.
    auto action = ActionClaim;
    action(*this);
  }
  Control::MyAnalytic::LogEventLoginEventRewardDay(number);
}

}  // namespace Pellar_Tavlin::UI
