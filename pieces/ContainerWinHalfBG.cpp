/*
 * Plays a one-time reveal by one of two routes that meet in Reveal. With a door, the door pulses
 * and Reveal runs when the pulse ends; without one, Fx shows at once and Reveal follows after
 * kRevealDelay. Awake comes first, hiding the children and shrinking bg so that Reveal can grow
 * it.
 */
#include "pieces/ContainerWinHalfBG.h"

#include "data/util/Waits.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Extension::DoScale;
using Pellar_Tavlin::Common::Extension::ScaleOneTime;

namespace {

void HideChildren(SceneObject* obj) {
  for (const auto& child : obj->children()) child->SetActive(false);
}

}  // namespace

void ContainerWinHalfBG::Fields(engine::FieldTable<ContainerWinHalfBG>& t) {
  t.Field("bg", &ContainerWinHalfBG::bg)
      .Field("door", &ContainerWinHalfBG::door)
      .Field("decors", &ContainerWinHalfBG::decors)
      .Field("Fx", &ContainerWinHalfBG::Fx);
}

void ContainerWinHalfBG::Awake() {
  HideChildren(gameObject());
  if (SceneObject* b = bg.get()) b->transform()->localScale(engine::Vector3(kRevealScale, kRevealScale, kRevealScale));
}

void ContainerWinHalfBG::Start() {
  if (SceneObject* d = door.get()) {
    d->SetActive(true);
    // The pulse may outlast this object, so its end goes through a Ref.
    engine::Ref<ContainerWinHalfBG> self(this);
    DoScale(d, kPulseScale, kPulseUp, kPulseBack, [self] {
      if (ContainerWinHalfBG* me = self.get()) me->Reveal();
    });
    return;
  }
  if (SceneObject* f = Fx.get()) f->SetActive(true);
  StartCoroutine(RevealLater());
}

engine::Coroutine ContainerWinHalfBG::RevealLater() {
  engine::Ref<ContainerWinHalfBG> self(this);
  co_await engine::WaitForSeconds(kRevealDelay);
  if (ContainerWinHalfBG* me = self.get()) me->Reveal();
}

void ContainerWinHalfBG::Reveal() {
  if (SceneObject* b = bg.get()) {
    b->SetActive(true);
    ScaleOneTime(b, 1.0f, 0.1f, nullptr);
  }
  // Without a door, Start has already shown Fx; with one, it was held back until the pulse ended.
  if (door)
    if (SceneObject* f = Fx.get()) f->SetActive(true);
  for (const auto& ref : decors)
    if (SceneObject* d = ref.get()) {
      d->SetActive(true);
      DoScale(d, kPulseScale, kPulseUp, kPulseBack, nullptr);
    }
}

// Reads only the transform, so it answers whether or not Fx has been shown yet.
engine::Vector3 ContainerWinHalfBG::PositionFx() const {
  const SceneObject* f = Fx.get();
  return f ? f->transform()->position() : transform()->position();
}
