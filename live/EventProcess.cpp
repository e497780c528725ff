/*
 * Places stage markers along a progress bar and fills the bar as the count grows.
 * EventProcess::Init stores the cells, sets them up and pairs each marker it makes with its cell
 * in dic. UpdateProcess stores the new count, tweens the fill and then calls UpdateView on the
 * cells. A cell's ActionUpdate leads to OnGiftUpdate, which finds the marker through dic and
 * compares the cell's count with countCurrent. Init has to come before UpdateProcess, since the
 * fill is measured against the last cell's count.
 */
#include "live/EventProcess.h"

#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::UI {

void EventProcessIcon::Fields(engine::FieldTable<EventProcessIcon>& t) {
  t.Ref("model", &EventProcessIcon::model)
      .Ref("active", &EventProcessIcon::active)
      .Ref("deactive", &EventProcessIcon::deactive)
      .Ref("txtCount", &EventProcessIcon::txtCount)
      .Ref("thisRectTransform", &EventProcessIcon::thisRectTransform);
}

void EventProcessIcon::Init(int32_t count) {
  if (engine::Label* l = txtCount.get()) l->text(std::to_string(count));
  engine::SceneObject* marker = model.get();
  // The rect is taken from model and replaces whatever the asset had set; without a model it is
  // null, and Transtion and Stop do nothing.
  thisRectTransform = marker ? marker->GetComponent<engine::RectTransform>() : nullptr;
  if (engine::RectTransform* rect = thisRectTransform.get()) {
    const engine::Vector2 at = rect->anchoredPosition();
    posDefaut = engine::Vector3(at.x, at.y, 0.0f);
  }
}

void EventProcessIcon::UpdateView(bool isActive) {
  if (engine::SceneObject* o = active.get()) o->SetActive(isActive);
  if (engine::SceneObject* o = deactive.get()) o->SetActive(!isActive);
}

void EventProcessIcon::Transtion() {
  // Ending the old tween and going back to rest first keeps repeated calls from stacking loops or
  // starting in mid-bob.
  Stop();
  engine::RectTransform* rect = thisRectTransform.get();
  if (!rect) return;
  tweens::DOAnchorPosY(rect, posDefaut.y + kBob, kBobTime)
      .SetEase(tweens::Ease::Linear)
      .SetLoops(-1, tweens::LoopType::Yoyo);
}

void EventProcessIcon::Stop() {
  engine::RectTransform* rect = thisRectTransform.get();
  if (!rect) return;
  tweens::Kill(rect);
  rect->anchoredPosition(engine::Vector2(posDefaut.x, posDefaut.y));
}

void EventProcess::Fields(engine::FieldTable<EventProcess>& t) {
  t.Ref("process", &EventProcess::process)
      .Ref("iconPrefab", &EventProcess::iconPrefab)
      .Field("listEventGift", &EventProcess::listEventGift);
}

// Relies on stage order: the last cell is taken as the one with the highest count, without a
// search.
int32_t EventProcess::countMax() const {
  if (listEventGift.empty()) return 0;
  const EventGift* last = listEventGift.back().get();
  return last ? last->Count() : 0;
}

float EventProcess::Ratio(int32_t count) const {
  const int32_t max = countMax();
  return max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0.0f;
}

void EventProcess::Init(const std::vector<engine::Ref<EventGift>>& gifts) {
  listEventGift = gifts;
  engine::Image* bar = process.get();
  engine::RectTransform* barRect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
  const float w = barRect ? barRect->rect().width() : 0.0f;
  const float h = barRect ? barRect->rect().height() : 0.0f;
  // The markers already exist; going on would copy them again and bind the handler a second time.
  if (!dic.empty()) return;
  const int32_t max = countMax();
  engine::SceneObject* parent = barRect && barRect->parent() ? barRect->parent()->gameObject() : gameObject();
  for (const engine::Ref<EventGift>& ref : listEventGift) {
    EventGift* gift = ref.get();
    if (!gift) continue;
    gift->Init();
    if (gift->Count() <= 0) continue;
    gift->ActionUpdate += engine::Action<EventGift*>::Bind(this, &EventProcess::OnGiftUpdate);
    EventProcessIcon* prefab = iconPrefab.get();
    engine::SceneObject* copy = prefab ? engine::Instantiate(prefab->gameObject(), parent) : nullptr;
    EventProcessIcon* icon = copy ? copy->GetComponent<EventProcessIcon>() : nullptr;
    if (!icon) continue;
    copy->SetActive(true);
    // Counts map onto the bar's width around its centre: with w 400 and max 200, count 50 lands at
    // 400 * 50 / 200 - 200 = -100 and count 200 at +200, the right end.
    if (auto* rect = copy->GetComponent<engine::RectTransform>())
      rect->anchoredPosition(engine::Vector2(w * static_cast<float>(gift->Count()) / static_cast<float>(max) - w / 2.0f,
                                             h + kMarkerAbove));
    // Comes after the placement, because Init reads the model's anchored position as the rest
    // position of the bob.
    icon->Init(gift->Count());
    dic.emplace_back(ref, icon);
  }
}

void EventProcess::OnDestroy() {
  for (auto& [ref, icon] : dic)
    if (EventGift* gift = ref.get()) gift->ActionUpdate -= engine::Action<EventGift*>::Bind(this, &EventProcess::OnGiftUpdate);
}

void EventProcess::UpdateProcess(int32_t countUpdate) {
  engine::Image* bar = process.get();
  const int32_t from = countCurrent;
  // Stored before the fill moves, so OnGiftUpdate already judges by the new count while the bar is
  // still growing.
  countCurrent = countUpdate;
  // The tween can finish after this bar is destroyed; the Ref then reads null and refresh does
  // nothing.
  engine::Ref<EventProcess> self(this);
  auto refresh = [self, countUpdate] {
    EventProcess* p = self.get();
    if (!p) return;
    const auto cells = p->listEventGift;  // a cell's refresh may call back into this bar
    for (const engine::Ref<EventGift>& ref : cells)
      if (EventGift* gift = ref.get()) gift->UpdateView(countUpdate >= gift->Count());
  };
  if (!bar) {
    refresh();
    return;
  }
  tweens::Kill(bar);
  bar->fillAmount = Ratio(from);
  const int32_t max = countMax();
  // Going from 20 to 70 with max 100 takes 50 / 100 = 0.5 seconds; an equal or lower count gives
  // 0.
  const float time = max > 0 && countUpdate > from ? static_cast<float>(countUpdate - from) / static_cast<float>(max) : 0.0f;
  tweens::DOFillAmount(bar, Ratio(countUpdate), time).SetEase(tweens::Ease::Linear).OnComplete(refresh);
}

EventProcessIcon* EventProcess::IconOf(const EventGift* eventGift) const {
  for (const auto& [ref, icon] : dic)
    if (ref.get() == eventGift) return icon.get();
  return nullptr;
}

void EventProcess::OnGiftUpdate(EventGift* eventGift) {
  EventProcessIcon* icon = IconOf(eventGift);
  // A cell with a count of 0 or less gets no marker in Init, so a null icon is a normal case.
  if (!icon || !eventGift) return;
  const bool reached = countCurrent >= eventGift->Count();
  icon->UpdateView(reached);
  icon->UpdateTranstion(reached && !eventGift->IsClaimed());
}

}  // namespace Pellar_Tavlin::UI
