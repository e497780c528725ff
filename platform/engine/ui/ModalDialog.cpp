/*
 * Builds popups as ordinary UI objects, each under its own root canvas, and keeps references to
 * the live ones in function-local statics. Showing a dialog adds it to a list, and closing removes
 * it before its object is destroyed; a toast has a single slot that the next toast takes over.
 * Lookups skip objects whose destruction is pending, so callers don't get a popup that is on its
 * way out.
 */
#include "platform/engine/ui/ModalDialog.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace engine {
namespace {

// A root overlay canvas scaled from the reference screen.
SceneObject* OverlayRoot(const std::string& name, int sortingOrder) {
  SceneObject* root = SceneObject::CreateUI(name);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;
  // Runs after the scaler's setting is made, so the root has its layout before children are placed
  // under it.
  canvas->UpdateRootLayout();
  return root;
}

// On an axis where the two anchors differ, the size is added to the anchored span; where they
// coincide, it is the size itself. The title spans a 900 wide panel with -80, so it is 820 wide
// and 100 high.
RectTransform* Place(SceneObject* o, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
  RectTransform* rt = o->rectTransform();
  rt->anchorMin(anchorMin);
  rt->anchorMax(anchorMax);
  rt->anchoredPosition(position);
  rt->sizeDelta(size);
  return rt;
}

Label* AddText(SceneObject* parent, const std::string& name, const std::string& text, float size, Color color,
               Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 sizeDelta) {
  SceneObject* o = SceneObject::CreateUI(name, parent);
  Place(o, anchorMin, anchorMax, position, sizeDelta);
  auto* l = o->AddComponent<Label>();
  l->fontSize = size;
  l->color = color;
  l->alignment = TextAnchor::MiddleCenter;
  // Text takes no raycasts, so a tap on a caption reaches the button graphic behind it.
  l->raycastTarget = false;
  l->text(text);
  return l;
}

std::vector<Ref<ModalDialog>>& Dialogs() {
  static std::vector<Ref<ModalDialog>> open;
  return open;
}

Ref<Toast>& CurrentToast() {
  static Ref<Toast> toast;
  return toast;
}

}  // namespace

// Drops the references without destroying the objects they name.
void ModalDialog::ResetShared() {
  Dialogs().clear();
  CurrentToast().reset();
}

ModalDialog* ModalDialog::Show(const std::string& title, const std::string& message, std::vector<DialogButton> buttons) {
  if (buttons.empty()) buttons.push_back({"OK", {}});
  // Three buttons take 3 * 240 + 2 * 40 = 800 of the panel's 900 units; a fourth would need 1080.
  if (buttons.size() > 3) {
    Log::Warning("ModalDialog: only three buttons fit; the rest are left out");
    buttons.resize(3);
  }
  auto& open = Dialogs();
  // Dialogs already listed push the new one higher: with one open, the next gets 32001.
  const int order = kSortingOrder + static_cast<int>(open.size());
  SceneObject* root = OverlayRoot("ModalDialog", order);
  auto* dialog = root->AddComponent<ModalDialog>();
  dialog->title_ = title;
  dialog->message_ = message;

  SceneObject* blocker = SceneObject::CreateUI("Blocker", root);
  Place(blocker, Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0));
  blocker->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);

  SceneObject* panel = SceneObject::CreateUI("Panel", root);
  Place(panel, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 620));
  panel->AddComponent<Image>()->color = Color(0.97f, 0.96f, 0.93f, 1.0f);
  const Color ink(0.15f, 0.15f, 0.2f, 1.0f);
  AddText(panel, "Title", title, 56, ink, Vector2(0, 1), Vector2(1, 1), Vector2(0, -80), Vector2(-80, 100));
  AddText(panel, "Message", message, 40, ink, Vector2(0, 0.5f), Vector2(1, 0.5f), Vector2(0, 30), Vector2(-100, 240));

  const int n = static_cast<int>(buttons.size());
  const float width = 240.0f, gap = 40.0f;
  const float total = static_cast<float>(n) * width + static_cast<float>(n - 1) * gap;
  // The click listener holds a Ref, so it can tell when the dialog is gone before calling Close.
  Ref<ModalDialog> me(dialog);
  for (int i = 0; i < n; ++i) {
    SceneObject* b = SceneObject::CreateUI("Button" + std::to_string(i), panel);
    // Centres the row on the panel: three buttons give a total of 800 and x values of -280, 0 and
    // 280; two give -140 and 140.
    const float x = -total * 0.5f + width * 0.5f + static_cast<float>(i) * (width + gap);
    Place(b, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(x, 90), Vector2(width, 110));
    b->AddComponent<Image>()->color = i == n - 1 ? Color(0.25f, 0.6f, 0.95f, 1.0f) : Color(0.7f, 0.72f, 0.76f, 1.0f);
    auto* button = b->AddComponent<Button>();
    // Copied for the listener, because the buttons vector ends with this call.
    std::function<void()> callback = buttons[static_cast<std::size_t>(i)].onClick;
    button->onClick.AddListener([me, callback] {
      // Closing comes first, so a callback that asks for the open dialogs no longer finds this one
      // and can show another.
      if (ModalDialog* d = me.get()) d->Close();
      if (callback) callback();
    });
    AddText(b, "Text", buttons[static_cast<std::size_t>(i)].label, 40, Color::white(), Vector2(0, 0), Vector2(1, 1),
            Vector2(0, 0), Vector2(0, 0));
    dialog->buttons_.emplace_back(b);
  }
  open.emplace_back(dialog);
  return dialog;
}

std::vector<ModalDialog*> ModalDialog::Open() {
  std::vector<ModalDialog*> out;
  auto& open = Dialogs();
  // Prunes dialogs that were destroyed without going through Close.
  std::erase_if(open, [](const Ref<ModalDialog>& d) { return !d || d->gameObject()->IsDestroyPending(); });
  for (auto& d : open) out.push_back(d.get());
  return out;
}

void ModalDialog::Close() {
  auto& open = Dialogs();
  std::erase_if(open, [this](const Ref<ModalDialog>& d) { return !d || d.get() == this; });
  // The check makes a repeated Close, or one during teardown, harmless to the pending destruction.
  if (!gameObject()->IsDestroyPending()) Destroy(gameObject());
}

SceneObject* ModalDialog::ButtonObject(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(index)].get();
}

Toast* Toast::Show(const std::string& message, float seconds) {
  Ref<Toast>& current = CurrentToast();
  // The old toast goes at once, without fading; the shared reference is overwritten once the new
  // one is complete.
  if (Toast* old = current.get()) Destroy(old->gameObject());
  SceneObject* root = OverlayRoot("Toast", kSortingOrder);
  auto* group = root->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;  // a toast never takes a touch
  group->interactable = false;
  auto* toast = root->AddComponent<Toast>();
  toast->message_ = message;
  // A zero or negative time becomes 0, which ends the toast on its first Update.
  toast->duration_ = seconds > 0 ? seconds : 0.0f;
  SceneObject* panel = SceneObject::CreateUI("Panel", root);
  Place(panel, Vector2(0.5f, 0.15f), Vector2(0.5f, 0.15f), Vector2(0, 0), Vector2(860, 140));
  panel->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.12f, 0.85f);
  AddText(panel, "Text", message, 40, Color::white(), Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-60, 0));
  current = toast;
  return toast;
}

Toast* Toast::Current() {
  Toast* t = CurrentToast().get();
  return t && !t->gameObject()->IsDestroyPending() ? t : nullptr;
}

void Toast::Update() {
  Runtime& rt = Runtime::Current();
  elapsed_ += rt.time().unscaledDeltaTime;
  if (CanvasGroup* g = GetComponent<CanvasGroup>()) {
    const float left = duration_ - elapsed_;
    // Full opacity until the last 0.3 seconds, then linear: 0.15 seconds left gives 0.5. A toast
    // shorter than the fade starts partly transparent.
    g->alpha = left >= kFadeSeconds ? 1.0f : Mathf::Clamp01(left / kFadeSeconds);
  }
  if (elapsed_ >= duration_ && !gameObject()->IsDestroyPending()) {
    // Clears the slot only while it still names this toast, so a replacement stays registered.
    if (CurrentToast().get() == this) CurrentToast().reset();
    Destroy(gameObject());
  }
}

}  // namespace engine
