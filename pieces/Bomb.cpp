/*
 * Times a bomb's fuse and carries out its blast. A trigger contact or another bomb leads to
 * DoExplode, which restarts the fuse animation and waits for one cycle; Explode then destroys,
 * pushes and chains, in that order. Explosions, pushes and listeners may destroy pieces or the
 * bomb itself, so live references are checked again after such calls. World lookups go through
 * Query, so another BlastQuery can stand in for physics.
 */
#include "pieces/Bomb.h"

#include <algorithm>
#include <cmath>

#include "data/AudioManager.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "pieces/Ball.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Vibration.h"
#include "platform/tweens/Shortcuts.h"

using Pellar_Tavlin::Component::CollisionComponent;

namespace {

// Lengths up to this count as zero, so no direction is computed by dividing by almost nothing.
constexpr float kTiny = 0.00001f;

class PhysicsBlastQuery : public BlastQuery {
 public:
  std::vector<engine::Collider2D*> Overlap(engine::Vector2 center, float radius, int32_t mask) override {
    return engine::Physics2D::OverlapCircleAll(center, radius, mask);
  }
  std::optional<engine::Vector2> Ray(engine::Vector2 origin, engine::Vector2 direction, float length,
                                     int32_t mask) override {
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, length, mask);
    if (!hit) return std::nullopt;
    return hit.point;
  }
};

engine::Vector2 Flat(engine::Vector3 v) { return engine::Vector2(v.x, v.y); }

}  // namespace

void Bomb::Fields(engine::FieldTable<Bomb>& t) {
  t.Field("skeleton", &Bomb::skeleton)
      .Field("radiusExplosion", &Bomb::radiusExplosion, 4.0f)
      .Field("radiusVabration", &Bomb::radiusVabration, 6.0f)
      .Field("force", &Bomb::force, 5.0f)
      .Field("collider2d", &Bomb::collider2d)
      .Field("explodeMask", &Bomb::explodeMask)
      .Field("noExplodeMask", &Bomb::noExplodeMask)
      .Field("effect", &Bomb::effect)
      .Field("isLeverActivated", &Bomb::isLeverActivated)
      .Field("offset", &Bomb::offset, 0.3f)
      .Field("_exploded", &Bomb::_exploded)
      .Field("collision", &Bomb::collision);
}

engine::Vector3 Bomb::ExplosionCenter() const {
  if (engine::Collider2D* c = collider2d.get()) return c->bounds().center();
  return transform()->position();
}

void Bomb::Awake() {
  if (skeleton::SkeletonAnimation* s = skeleton.get()) {
    s->Initialize(false);
    if (s->AnimationState()) s->AnimationState()->SetAnimation(kFuseTrack, kFuseAnimation, true);
  }
  // A relay already set through Fields is kept; the children are searched only when there is none.
  if (!collision) collision = GetComponentInChildren<CollisionComponent>(true);
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter += engine::Action<engine::SceneObject*>::Bind(this, &Bomb::OntriggerEnter);
  if (engine::SceneObject* fx = effect.get()) fx->SetActive(false);
}

void Bomb::OnDestroy() {
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter -= engine::Action<engine::SceneObject*>::Bind(this, &Bomb::OntriggerEnter);
}

void Bomb::OntriggerEnter(engine::SceneObject*) {
  // The scene object passed in is ignored: the collider that entered is read from the relay, and
  // without one nothing happens.
  CollisionComponent* relay = collision.get();
  if (engine::Collider2D* other = relay ? relay->collider2D.get() : nullptr) TriggerEnter2D(other);
}

void Bomb::TriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  const int layer = other->gameObject()->layer();
  // Each layer is one bit of the mask: for layer 9 and a mask of 0x200, shifting right by 9 leaves
  // 1, so the contact is ignored. The range test is needed because shifting a 32-bit value by 32
  // or more is undefined.
  if (layer >= 0 && layer < 32 && ((static_cast<uint32_t>(noExplodeMask.value()) >> layer) & 1u) != 0) return;
  if (layer == engine::LayerMask::NameToLayer("Rope")) return;
  CheckCollision(other);
}

void Bomb::CheckCollision(engine::Collider2D*) { DoExplode(); }

void Bomb::DoExplode() {
  if (_exploded) return;
  // Raised before the fuse starts. Two bombs within each other's reach would otherwise keep
  // setting each other off.
  _exploded = true;
  skeleton::SkeletonAnimation* s = skeleton.get();
  skeleton::AnimationState* state = s ? s->AnimationState() : nullptr;
  // Starting the animation afresh makes the wait one whole cycle, not whatever is left of the idle
  // loop begun in Awake.
  skeleton::TrackEntry* entry = state ? state->SetAnimation(kFuseTrack, kFuseAnimation, true) : nullptr;
  if (!entry || entry->StandIn()) {
    // Without a fuse animation there is no cycle to wait for: the blast follows at once.
    engine::Log::Warning("Bomb '" + gameObject()->name() + "' has no \"animation\" to time its fuse; exploding now");
    Explode();
    return;
  }
  entry->Complete += engine::Action<skeleton::TrackEntry*>::Bind(this, &Bomb::OnFuseComplete);
}

void Bomb::OnFuseComplete(skeleton::TrackEntry* entry) {
  // The fuse loops: only its first completed cycle sets the blast off.
  if (entry) entry->Complete -= engine::Action<skeleton::TrackEntry*>::Bind(this, &Bomb::OnFuseComplete);
  Explode();
}

BlastQuery& Bomb::Query() {
  // Physics is the fallback, created at first use; a query assigned before that is kept.
  if (!query) query = std::make_shared<PhysicsBlastQuery>();
  return *query;
}

std::vector<Bomb::Hit> Bomb::Bombers(const std::vector<engine::Collider2D*>& colliders) const {
  std::vector<Hit> out;
  for (engine::Collider2D* c : colliders) {
    if (!c) continue;
    IBomber* b = c->GetComponentInParent<IBomber>();
    if (!b) continue;
    // A piece with several colliders in the circle is found once for each, but must be hit only
    // once.
    if (std::any_of(out.begin(), out.end(), [b](const Hit& h) { return h.bomber == b; })) continue;
    // The plain IBomber pointer cannot tell when its piece is destroyed, so the component behind
    // it is held as a live reference. It is null when the IBomber is not a component, and Explode
    // skips such hits.
    out.push_back(Hit{b, engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(b))});
  }
  return out;
}

bool Bomb::Shielded(const Hit& hit, engine::Vector3 center) {
  // A piece that names no object of its own is measured where its IBomber sits.
  engine::SceneObject* obj = hit.bomber->GameObj();
  if (!obj) obj = hit.carrier->gameObject();
  const engine::Vector3 p = obj->transform()->position();
  engine::Vector2 d(p.x - center.x, p.y - center.y);
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  d = length > kTiny ? engine::Vector2(d.x / length, d.y / length) : engine::Vector2(0.0f, 0.0f);
  const float length2 = std::sqrt(d.x * d.x + d.y * d.y);
  const engine::Vector2 u = length2 > kTiny ? engine::Vector2(d.x / length2, d.y / length2) : engine::Vector2(0.0f, 0.0f);
  // The ray starts a little way towards the piece. With the centre at (0, 0), the piece at (3, 4)
  // and an offset of 0.3, it starts at (0.18, 0.24), which is 4.7 from the piece.
  const engine::Vector2 origin(center.x + u.x * offset, center.y + u.y * offset);
  const std::optional<engine::Vector2> wall = Query().Ray(origin, d, kShieldRayLength, noExplodeMask.value());
  if (!wall) return false;
  const auto distance = [&origin](engine::Vector2 to) {
    return std::sqrt((to.x - origin.x) * (to.x - origin.x) + (to.y - origin.y) * (to.y - origin.y));
  };
  // Both distances run from the ray's start. In that example a wall hit 2 away shields the piece,
  // while one 6 away lies behind it and does not.
  return distance(*wall) < distance(Flat(p));
}

void Bomb::Explode() {
  // A guard of its own beside _exploded, which marks the fuse as lit; this one marks the blast as
  // done.
  if (blasted_) return;
  blasted_ = true;
  engine::Ref<Bomb> self(this);
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioBombBreak();
  // One setting governs both the device vibration and the camera shake.
  if (Pellar_Tavlin::Data::GameData::VibrateStatus()) {
    engine::Vibration::VibratePop();
    auto* gm = engine::FindObjectOfType<Pellar_Tavlin::Control::Gamemanager>();
    if (gm && gm->LevelMapCurrent())
      if (engine::Camera* cam = engine::Camera::main())
        tweens::DOShakePosition(cam->transform(), kShakeDuration, kShakeStrength, kShakeVibrato, kShakeRandomness,
                                false, true);
  }
  if (!self) return;
  engine::Collider2D* body = collider2d.get();
  if (engine::SceneObject* fx = effect.get()) {
    // Under the body's parent, so the blast stays in view once the body hides.
    if (body) fx->SetParent(body->gameObject()->parent(), true);
    fx->SetActive(true);
  }

  // Taken once, so both circles share a centre even if the explosions move the body.
  const engine::Vector3 center = ExplosionCenter();
  std::vector<Hit> exploded = Bombers(Query().Overlap(Flat(center), radiusExplosion, explodeMask.value()));
  // All shield tests finish before the first piece explodes, so the order of the hits cannot
  // change who is shielded. The carrier is tested first because Shielded may read it.
  std::erase_if(exploded, [&](const Hit& h) { return !h.carrier || Shielded(h, center); });
  for (const Hit& h : exploded) {
    if (!h.carrier) continue;  // an earlier piece's blast took it
    h.bomber->Explosion();
    // Explosion may have destroyed the piece, so the cast and the out step run only on one that is
    // still there.
    if (!h.carrier) continue;
    if (Ball* ball = dynamic_cast<Ball*>(h.bomber); ball && !ball->IsOutBound() && !ball->IsComplete())
      ball->BallOutSide();
  }
  if (!self) return;

  // Asked after the explosions, so it works on the world they left behind. There is no shield test
  // here: walls stop neither the push nor the chain.
  const std::vector<engine::Collider2D*> shaken = Query().Overlap(Flat(center), radiusVabration, explodeMask.value());
  // Live refs: a push or a listener may destroy what the list names.
  std::vector<engine::Ref<engine::Collider2D>> shakenRefs(shaken.begin(), shaken.end());
  const engine::Vector3 pushFrom = body ? body->transform()->position() : transform()->position();
  std::vector<IBomber*> vibrated;
  for (const Hit& h : Bombers(shaken)) {
    if (!h.carrier) continue;
    h.bomber->Vibration(pushFrom, force);
    // A piece destroyed by its own push is left out of the list given to listeners.
    if (h.carrier) vibrated.push_back(h.bomber);
  }
  if (!self) return;
  ActionVibration(vibrated);
  if (!self) return;

  std::vector<engine::Ref<Bomb>> chained;
  for (const engine::Ref<engine::Collider2D>& c : shakenRefs) {
    Bomb* other = c ? c->GetComponentInParent<Bomb>() : nullptr;
    if (!other || other == this) continue;
    // A bomb can appear through several colliders but is listed once. The list is complete before
    // any bomb is set off, since that may change the scene.
    if (std::none_of(chained.begin(), chained.end(), [other](const engine::Ref<Bomb>& b) { return b.get() == other; }))
      chained.emplace_back(other);
  }
  // A chained bomb usually lights its fuse here and blasts a cycle later. One without a fuse
  // animation runs its whole blast inside this loop, which is why this bomb is checked again
  // below.
  for (const engine::Ref<Bomb>& b : chained)
    if (Bomb* other = b.get()) other->DoExplode();
  if (!self) return;
  // The reference is read afresh because the body may have been destroyed since the pointer above
  // was taken.
  if (engine::Collider2D* c = collider2d.get()) c->gameObject()->SetActive(false);
}
