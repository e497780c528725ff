#include "pieces/Key.h"

#include <utility>

#include "pieces/ObjectHelpers.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Shortcuts.h"

namespace {
constexpr float kSwell = 1.75f;          // scale at the height of the swell, times the resting scale
constexpr float kSwellSeconds = 0.5f;    // to the height, and again back
constexpr float kFlightDelay = 0.75f;    // from the call to the start of the flight
constexpr float kFlightSeconds = 1.0f;
}  // namespace

void Key::Fields(engine::FieldTable<Key>& t) {
  t.Field("effectIdle", &Key::effectIdle)
      .Field("effect", &Key::effect)
      .Field("canMove", &Key::canMove, true)
      .Field("isCompleted", &Key::isCompleted);
}

void Key::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  scaleDefaut = transform()->localScale();
  pieces::Show(effectIdle, true);
  pieces::Show(effect, false);
}

void Key::Start() { Prepare(); }

void Key::OnDisable() { tweens::DOKill(transform()); }

engine::Vector3 Key::Position() { return transform()->position(); }

void Key::Move(engine::Vector3 pos, std::function<void()> arrived) {
  Prepare();
  engine::Transform* t = transform();
  tweens::DOKill(t);
  pieces::Show(effectIdle, false);
  pieces::Show(effect, true);
  tweens::NewSequence()
      .Append(tweens::DOScale(t, scaleDefaut * kSwell, kSwellSeconds))
      .Append(tweens::DOScale(t, scaleDefaut, kSwellSeconds).SetEase(tweens::Ease::InQuint))
      .SetTarget(t);
  engine::Ref<Key> self(this);
  tweens::DOMove(t, pos, kFlightSeconds)
      .SetEase(tweens::Ease::OutQuint)
      .SetDelay(kFlightDelay)
      .OnComplete([self, then = std::move(arrived)] {
        Key* key = self.get();
        if (!key) return;
        // Hiding stops the key's tweens, this one included: keep what is still to run.
        std::function<void()> done = then;
        key->gameObject()->SetActive(false);
        if (done) done();
      });
}
