/*
 * Turns a touch on a breaking layer into a single burst. OnCollisionEnterEvent tests the layer,
 * Break closes the door to repeats and silences the body, and MakeBalls fills listBall.
 * ActionBreak comes last, so its listeners find the released balls already in the list.
 */
#include "pieces/TargetSpecial.h"

#include "flow/FxManager.h"

using engine::SceneObject;

void TargetSpecial::Fields(engine::FieldTable<TargetSpecial>& t) {
  t.Inherit<Ball>()
      .Field("ballTarget", &TargetSpecial::ballTarget)
      .Field("count", &TargetSpecial::count, 10)
      .Field("force", &TargetSpecial::force, 80.0f)
      .Field("layerBreak", &TargetSpecial::layerBreak)
      .Field("audioComponent", &TargetSpecial::audioComponent)
      .Field("soundBreak", &TargetSpecial::soundBreak)
      .Field("isBreak", &TargetSpecial::isBreak);
}

void TargetSpecial::Init() {
  Ball::Init();
  isBreak = false;
}

void TargetSpecial::OnCollisionEnterEvent(SceneObject* go) {
  engine::Ref<TargetSpecial> self(this);
  Ball::OnCollisionEnterEvent(go);
  // The base rule may destroy this object, so self is checked before any member is read.
  if (!self || !go) return;
  const int32_t layer = go->layer();
  // The mask holds one bit per layer: layer 8 is tested with 1 << 8, which is 256. The range check
  // keeps the shift valid.
  if (layer >= 0 && layer < 32 && (layerBreak.value() & (1 << layer))) Break();
}

void TargetSpecial::Break() {
  if (isBreak) return;
  // Set before the balls are made, so a collision or callback during the burst cannot start
  // another.
  isBreak = true;
  engine::Ref<TargetSpecial> self(this);
  MakeBalls();
  // Once broken its balls carry the outcome: the emptied body stops moving and reports nothing, so
  // it neither knocks the released balls about nor counts as leaving the level.
  isOutBound = true;
  if (engine::Rigidbody2D* body = Rig()) body->simulated = false;
  if (engine::SpriteRenderer* m = model.get()) m->gameObject()->SetActive(false);
  if (auto* audio = audioComponent.get()) audio->PlaySound(&soundBreak);
  if (FxManager* fx = FxManager::Instance()) fx->CreateFxTargetSpecialBreak(transform()->position(), true);
  // The calls above may end this object's life, so the event is raised only if it still exists.
  if (self) ActionBreak(this);
}

void TargetSpecial::MakeBalls() {
  listBall.clear();
  if (!ballTarget) {
    if (count > 0)
      engine::Log::Warning("TargetSpecial '" + gameObject()->name() + "': no ballTarget; it breaks into nothing");
    return;
  }
  engine::Transform* parentTransform = transform()->parent();
  SceneObject* parent = parentTransform ? parentTransform->gameObject() : nullptr;
  const engine::Vector3 at = transform()->position();
  for (int32_t i = 0; i < count; ++i) {
    SceneObject* made = ballTarget->Instantiate(at, engine::Quaternion::identity(), parent);
    // A failed copy, or one without a Ball, is skipped, so listBall can end up shorter than count.
    if (!made) continue;
    ::Ball* ball = made->GetComponentInChildren<::Ball>(true);
    if (!ball) continue;
    if (engine::Rigidbody2D* body = ball->Rig()) {
      // Dropping z leaves a vector no longer than 1, so with force 80 each push is between 0 and
      // 80 in a random direction.
      const engine::Vector3 push = engine::Random::insideUnitSphere();
      body->AddForce(engine::Vector2(push.x, push.y) * force);
    }
    listBall.emplace_back(ball);
  }
}
