/*
 * Builds the option list out of ordinary UI objects each time it opens and destroys them when it
 * closes. A click on a row runs Choose, which closes the list and then goes through Set, and Set
 * refreshes the caption before raising the event. The refs list_, blocker_ and items_ describe the
 * open list together, and list_ by itself decides whether the dropdown counts as expanded. Code
 * that edits the options directly has to call RefreshShownValue itself, and rows already on screen
 * keep their old content until the list is opened again.
 */
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace engine {
namespace {

// The list sorts at 30000 and the blocker at 29999, so rows receive a tap first and the blocker
// catches what misses them.
constexpr int kListSortingOrder = 30000;

// With the anchors on the parent's corners and a zero size delta, the rect equals the parent's
// rect and follows its size.
void Stretch(RectTransform* rt) {
  rt->anchorMin(Vector2(0, 0));
  rt->anchorMax(Vector2(1, 1));
  rt->sizeDelta(Vector2(0, 0));
  rt->anchoredPosition(Vector2(0, 0));
}

}  // namespace

void Dropdown::OptionData::Fields(FieldTable<OptionData>& t) {
  t.Field("text", &OptionData::text).Field("image", &OptionData::image);
}

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0. The empty case is handled apart because
  // std::clamp needs an upper bound that is not below the lower one.
  const int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  // An unchanged value raises no event, but the caption is still redrawn because the option behind
  // the index may have changed.
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
  // The value and caption are updated before the event, so a listener reads the new state.
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Written directly, so clearing the options does not raise onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // An index outside the options, as with an empty list, gives null and blanks the caption.
  const OptionData* o =
      value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value_)] : nullptr;
  if (Label* l = captionText.get()) l->text(o ? o->text : "");
  if (Image* img = captionImage.get()) {
    img->sprite = o ? o->image : nullptr;
    // An option without a picture hides the caption image.
    img->enabled(img->sprite != nullptr);
  }
}

SceneObject* Dropdown::ItemObject(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  if (IsExpanded()) Hide();
  else Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled()) return;
  RectTransform* self = gameObject()->rectTransform();
  Canvas* root = GetComponentInParent<Canvas>();
  if (!self || !root) return;
  // The nearest canvas may be a nested one covering part of the screen, so the blocker goes under
  // the root instead.
  root = root->rootCanvas();
  // The listeners hold a Ref and test it when they run, since the blocker sits outside the
  // dropdown's own subtree.
  Ref<Dropdown> me(this);

  // A transparent full-screen blocker under the list: a tap outside the list closes it.
  SceneObject* blocker = SceneObject::CreateUI("Blocker", root->gameObject());
  Stretch(blocker->rectTransform());
  auto* bc = blocker->AddComponent<Canvas>();
  bc->overrideSorting = true;
  bc->sortingOrder = kListSortingOrder - 1;
  auto* bi = blocker->AddComponent<Image>();
  // The colour only makes the image invisible; it remains a raycast target and so still takes the
  // tap.
  bi->color = Color::clear();
  auto* bb = blocker->AddComponent<Button>();
  bb->transition = Selectable::Transition::None;
  bb->onClick.AddListener([me] {
    if (Dropdown* d = me.get()) d->Hide();
  });
  blocker_ = blocker;

  const float rowHeight = itemHeight > 0 ? itemHeight : self->rect().height();
  const int n = static_cast<int>(options.size());
  SceneObject* list = SceneObject::CreateUI("Dropdown List", gameObject());
  RectTransform* lr = list->rectTransform();
  // Anchored to the dropdown's bottom edge with the pivot at the top, the list hangs downwards and
  // is as wide as the dropdown. Four rows of 60 give a height of 240.
  lr->anchorMin(Vector2(0, 0));
  lr->anchorMax(Vector2(1, 0));
  lr->pivot(Vector2(0.5f, 1.0f));
  lr->anchoredPosition(Vector2(0, 0));
  lr->sizeDelta(Vector2(0, rowHeight * static_cast<float>(n)));
  auto* lc = list->AddComponent<Canvas>();
  lc->overrideSorting = true;
  lc->sortingOrder = kListSortingOrder;
  list->AddComponent<Image>()->color = listColor;
  list_ = list;

  items_.clear();
  Label* caption = captionText.get();
  for (int i = 0; i < n; ++i) {
    const OptionData& o = options[static_cast<std::size_t>(i)];
    SceneObject* row = SceneObject::CreateUI("Item " + std::to_string(i) + ": " + o.text, list);
    RectTransform* rr = row->rectTransform();
    rr->anchorMin(Vector2(0, 1));
    rr->anchorMax(Vector2(1, 1));
    rr->pivot(Vector2(0.5f, 1.0f));
    // Rows stack down from the list's top: with a height of 60, row 2 sits at -120.
    rr->anchoredPosition(Vector2(0, -rowHeight * static_cast<float>(i)));
    rr->sizeDelta(Vector2(0, rowHeight));
    row->AddComponent<Image>()->color = i == value_ ? selectedItemColor : itemColor;
    auto* b = row->AddComponent<Button>();
    b->onClick.AddListener([me, i] {
      if (Dropdown* d = me.get()) d->Choose(i);
    });
    float textLeft = 16.0f;
    if (o.image) {
      SceneObject* icon = SceneObject::CreateUI("Item Image", row);
      RectTransform* ir = icon->rectTransform();
      ir->anchorMin(Vector2(0, 0.5f));
      ir->anchorMax(Vector2(0, 0.5f));
      ir->pivot(Vector2(0, 0.5f));
      ir->anchoredPosition(Vector2(textLeft, 0));
      ir->sizeDelta(Vector2(rowHeight * 0.7f, rowHeight * 0.7f));
      auto* img = icon->AddComponent<Image>();
      img->sprite = o.image;
      img->preserveAspect = true;
      img->raycastTarget = false;
      // The label starts after the icon and a gap: with a row height of 60 that is 16 + 42 + 12 =
      // 70.
      textLeft += rowHeight * 0.7f + 12.0f;
    }
    SceneObject* text = SceneObject::CreateUI("Item Label", row);
    RectTransform* tr = text->rectTransform();
    Stretch(tr);
    // The offsets must follow Stretch, which would otherwise reset them to the full row.
    tr->offsetMin(Vector2(textLeft, 0));
    tr->offsetMax(Vector2(-16.0f, 0));
    auto* label = text->AddComponent<Label>();
    label->raycastTarget = false;
    if (caption) {
      label->font = caption->font;
      label->fontSize = caption->fontSize;
    }
    label->alignment = TextAnchor::MiddleLeft;
    label->color = itemTextColor;
    label->text(o.text);
    items_.emplace_back(row);
  }
}

void Dropdown::Hide() {
  if (SceneObject* l = list_.get()) Destroy(l);
  if (SceneObject* b = blocker_.get()) Destroy(b);
  // The refs are dropped at once, so IsExpanded is false as soon as Hide returns.
  list_.reset();
  blocker_.reset();
  items_.clear();
}

void Dropdown::Choose(int index) {
  // Closing comes first, so a listener of onValueChanged finds the list closed and may open it
  // anew.
  Hide();
  value(index);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker hangs under the root canvas and would stay there, catching taps, if disabling the
  // dropdown did not remove it.
  if (Runtime::CurrentOrNull()) Hide();
}

void Dropdown::Fields(FieldTable<Dropdown>& t) {
  t.Inherit<Selectable>();
  t.Field("options", &Dropdown::options)
      .Field("captionText", &Dropdown::captionText)
      .Field("captionImage", &Dropdown::captionImage)
      .Field("itemHeight", &Dropdown::itemHeight)
      .Field("listColor", &Dropdown::listColor)
      .Field("itemColor", &Dropdown::itemColor)
      .Field("selectedItemColor", &Dropdown::selectedItemColor)
      .Field("itemTextColor", &Dropdown::itemTextColor)
      .Field("value", &Dropdown::value_);
}

}  // namespace engine
