/*
 * Fades a picture from kStartAlpha to full while an effect object shows beside it for a fixed
 * time. Awake sets the hidden state and Start plays the fade once, so a later showing does not
 * repeat it.
 */
#include "pieces/ContainerLostHalfBG.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;

void ContainerLostHalfBG::Fields(engine::FieldTable<ContainerLostHalfBG>& t) {
  t.Field("bg", &ContainerLostHalfBG::bg).Field("Fx", &ContainerLostHalfBG::Fx);
}

void ContainerLostHalfBG::Awake() {
  for (const auto& child : gameObject()->children()) child->SetActive(false);
  if (SceneObject* b = bg.get())
    if (auto* r = b->GetComponent<engine::SpriteRenderer>()) r->color = engine::Color(1.0f, 1.0f, 1.0f, kStartAlpha);
}

void ContainerLostHalfBG::Start() {
  if (SceneObject* b = bg.get()) {
    b->SetActive(true);
    if (auto* r = b->GetComponent<engine::SpriteRenderer>()) tweens::DOFade(r, 1.0f, kFadeIn);
  }
  if (SceneObject* f = Fx.get()) {
    f->SetActive(true);
    StartCoroutine(HideFxLater());
  }
}

engine::Coroutine ContainerLostHalfBG::HideFxLater() {
  // This object may be destroyed during the wait, so it is looked up again through the Ref before
  // Fx is touched.
  engine::Ref<ContainerLostHalfBG> self(this);
  co_await engine::WaitForSeconds(kFxShown);
  if (ContainerLostHalfBG* me = self.get())
    if (SceneObject* f = me->Fx.get()) f->SetActive(false);
}
