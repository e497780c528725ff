/*
 * Carries delivered items to a character's hand with tweens. Init records the item's local scale,
 * which the flights then use as their base size, so it has to run before Applly. Applly stops
 * whatever was moving the item, works out the travel time from distance and speed, and starts the
 * tweens. Bag and Clothe grow first and travel afterwards, while LifeBouy does both at once; the
 * caller's callback runs when the move completes.
 */
#include "pieces/Target.h"

#include <cmath>
#include <utility>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "platform/tweens/Shortcuts.h"

using engine::Vector3;

namespace {

// Travel time at a speed; a speed that is not positive and finite arrives at once.
float TravelTime(float distance, float speed) {
  // Written as a negated comparison so that NaN is caught along with zero and negative speeds.
  if (!(speed > 0.0f) || !std::isfinite(speed)) return 0.0f;
  const float t = distance / speed;
  // A tiny speed can overflow the division to infinity, which also counts as arriving at once.
  // Normally a distance of 10 at speed 5 gives 2 seconds.
  return std::isfinite(t) ? t : 0.0f;
}

// The common start of a flight to a hand: no running tweens, no spin, no drift.
void StopForFlight(Ball& item) {
  // Tweens may be registered on the transform or on the object, so both are cleared before new
  // ones start.
  tweens::DOKill(item.transform());
  tweens::DOKill(item.gameObject());
  if (engine::Rigidbody2D* body = item.Rig()) {
    body->freezeRotation(true);
    body->velocity(engine::Vector2(0.0f, 0.0f));
  }
}

// Bag and Clothe: grow, then fly and shrink back; done runs on arrival.
void GrowThenFly(Ball& item, Vector3 newPos, Vector3 scale, float speedMove, std::function<void()> done) {
  StopForFlight(item);
  engine::Transform* t = item.transform();
  // Measured before the growth begins, so the travel time is already fixed when the second stage
  // starts.
  const float d = (t->position() - newPos).magnitude();
  tweens::DOLocalRotate(t, Vector3(0.0f, 0.0f, 0.0f), 0.5f).SetEase(tweens::Ease::OutBack);
  // The second stage begins a second later, when the item may be gone; then no move starts and
  // done does not run.
  engine::Ref<engine::Transform> ref(t);
  const float seconds = TravelTime(d, speedMove);
  // Growth takes one second and the flight follows it: with a travel time of 2 seconds, done runs
  // about 3 seconds after the call.
  tweens::DOScale(t, scale * 1.5f, 1.0f).SetEase(tweens::Ease::OutBack).OnComplete([ref, newPos, scale, seconds, done] {
    engine::Transform* tr = ref.get();
    if (!tr) return;
    tweens::DOScale(tr, scale, seconds);
    tweens::DOMove(tr, newPos, seconds).OnComplete([done] {
      if (done) done();
    });
  });
}

}  // namespace

void Target::OutSide() {
  if (auto* relay = Collision())
    relay->gameObject()->layer(engine::LayerMask::NameToLayer(Pellar_Tavlin::Common::Constant::LAYER_OUT_SIDE));
}

void Bag::Fields(engine::FieldTable<Bag>& t) {
  t.Inherit<Target>()
      .Field("soundCompleted", &Bag::soundCompleted)
      .Field("speedMove", &Bag::speedMove, 5.0f)
      .Field("scaleDefaut", &Bag::scaleDefaut, Vector3(1.0f, 1.0f, 1.0f));
}

void Bag::Init() {
  Target::Init();
  // Replaces the registered scale with the object's own, so a bag placed at 0.8 grows to 1.2 and
  // returns to 0.8.
  scaleDefaut = transform()->localScale();
}

void Bag::Applly(Vector3 newPos, std::function<void()> ActionCompleted) {
  engine::Ref<Bag> self(this);
  // The sound lives in the bag and is skipped if the bag is gone, but ActionCompleted does not
  // depend on it.
  GrowThenFly(*this, newPos, scaleDefaut, speedMove, [self, ActionCompleted] {
    if (Bag* me = self.get()) Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudio(&me->soundCompleted);
    if (ActionCompleted) ActionCompleted();
  });
}

void Clothe::Fields(engine::FieldTable<Clothe>& t) {
  t.Inherit<Target>()
      .Field("peopleType", &Clothe::peopleType)
      .Field("clotherType", &Clothe::clotherType)
      .Field("skinName", &Clothe::skinName)
      .Field("level", &Clothe::level)
      .Field("speedMove", &Clothe::speedMove, 5.0f)
      .Field("scaleDefaut", &Clothe::scaleDefaut, Vector3(1.0f, 1.0f, 1.0f));
}

void Clothe::Init() {
  Target::Init();
  scaleDefaut = transform()->localScale();
}

void Clothe::Applly(Vector3 newPos, std::function<void()> ActionCompleted) {
  // Same flight as the bag's, but without an arrival sound; the callback is handed straight on.
  GrowThenFly(*this, newPos, scaleDefaut, speedMove, std::move(ActionCompleted));
}

void Food::Fields(engine::FieldTable<Food>& t) {
  t.Inherit<Target>()
      .Field("peopleType", &Food::peopleType)
      .Field("skinName", &Food::skinName)
      .Field("objFollow", &Food::objFollow);
}

void LifeBouy::Fields(engine::FieldTable<LifeBouy>& t) {
  t.Inherit<Target>()
      .Field("speedMove", &LifeBouy::speedMove, 10.0f)
      .Field("scaleDefaut", &LifeBouy::scaleDefaut, Vector3(1.0f, 1.0f, 1.0f));
}

void LifeBouy::Init() {
  Target::Init();
  scaleDefaut = transform()->localScale();
}

void LifeBouy::Applly(Vector3 newPos, std::function<void()> ActionCompleted) {
  StopForFlight(*this);
  if (engine::SceneObject* carried = Fx()) carried->SetActive(false);
  engine::Transform* t = transform();
  const float seconds = TravelTime((t->position() - newPos).magnitude(), speedMove);
  tweens::DOLocalRotate(t, Vector3(0.0f, 0.0f, 0.0f), 0.5f).SetEase(tweens::Ease::OutBack);
  // Runs for the same time as the move, so full size is reached on arrival: distance 10 at speed
  // 10 takes 1 second.
  tweens::DOScale(t, scaleDefaut * 2.0f, seconds);
  tweens::DOMove(t, newPos, seconds).OnComplete([done = std::move(ActionCompleted)] {
    if (done) done();
  });
}

void PuzzleTarget::UpdateView(const engine::SpriteRef& sprite) {
  if (engine::SpriteRenderer* m = model.get()) m->sprite = sprite;
}
