// Stepping the world: pose write-back, contact pairs found in the step, and their events dispatched
// after it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PhysicsInternal.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/system/Log.h"

namespace engine {
namespace detail {

namespace {

// The contact callbacks any behaviour on the object hears.
uint8_t ListenerHooks(const SceneObject* o) {
  uint8_t hooks = 0;
  for (auto& c : o->components())
    if (auto* b = dynamic_cast<const Behaviour*>(c.get())) hooks |= b->contactHooks();
  // The bits of all behaviours are merged, so a set bit means at least one of them wants that
  // callback, not which one.
  return hooks;
}

}  // namespace

// ---- filtering

bool PhysicsWorld::Pass(const Collider2D* a, const Collider2D* b) const {
  const int la = a->gameObject()->layer(), lb = b->gameObject()->layer();
  // Only a's row is read, so the answer is the same for (a, b) and (b, a) just as long as the
  // matrix is symmetric.
  if (!(settings().matrix[static_cast<std::size_t>(la)] & (1 << lb))) return false;
  if (!ignored.empty() && ignored.count(KeyOf(a, b))) return false;
  return true;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  // A fixture without a collider is not filtered here; Record leaves it out of the events.
  if (!a || !b) return true;
  return Pass(a, b);
}

// ---- stepping

void PhysicsWorld::Step(float dt) {
  // Dispatch runs inside Step and walks pairs by index. A nested step would free and reuse those
  // slots under it.
  if (stepping_) {
    Log::Warning("Physics2D::Simulate inside a contact callback is ignored");
    return;
  }
  stepping_ = true;
  // The destructor lowers the flag on each way out, an exception from a callback included;
  // otherwise later steps would be refused.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{stepping_};
  lastDt_ = dt;
  if (!pendingExits_.empty()) {
    // Taken into a local because the exit callbacks may queue further exits while the list is
    // walked.
    std::vector<PairEvent> exits = std::move(pendingExits_);
    pendingExits_.clear();
    Dispatch(exits);
    // Freed after the dispatch, which still reads the sides from the pair. FreePair leaves ended
    // set, and the removal below depends on that.
    for (const PairEvent& e : exits) FreePair(e.pair);
    // Pairs ended between steps leave the live list, so that their freed slots cannot be met there.
    live_.erase(std::remove_if(live_.begin(), live_.end(), [this](uint32_t i) { return pairs_[i].ended; }),
                live_.end());
    // liveSlot is the pair's place in live_, and the removal has shifted those places.
    for (std::size_t k = 0; k < live_.size(); ++k) pairs_[live_[k]].liveSlot = static_cast<uint32_t>(k);
  }
  // Comes after the exit callbacks, so what they changed reaches the bodies before the solver
  // runs.
  Sync();
  world_.SetGravity(ToB2(settings().gravity));
  // A step of zero length gives queued moves zero velocity instead of a division by zero.
  const float inv = dt > 0.0f ? 1.0f / dt : 0.0f;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody) continue;
    // The solver is about to change these. The position restores frozen axes afterwards, and the
    // velocities give Record the speed at which things met.
    rb->preStepPosition_ = FromB2(b->GetPosition());
    rb->preStepVelocity_ = FromB2(b->GetLinearVelocity());
    rb->preStepAngular_ = b->GetAngularVelocity();
    if (rb->moveQueued_) {
      rb->savedVelocity_ = rb->preStepVelocity_;
      // A queued move becomes the velocity that would cover the gap in this one step, so the body
      // meets things on its way instead of jumping. From x = 1 to x = 3 with dt 0.02 that is 2 *
      // 50 = 100.
      b->SetLinearVelocity(ToB2((rb->moveTarget_ - rb->preStepPosition_) * inv));
      b->SetAwake(true);
    }
    if (rb->rotateQueued_) {
      rb->savedAngular_ = rb->preStepAngular_;
      // The target is in degrees and the body's angle in radians. The difference is not wrapped,
      // so going from 0 to 350 turns 350 degrees forward, not 10 back.
      float delta = rb->rotateTarget_ * kDegToRad - b->GetAngle();
      b->SetAngularVelocity(delta * inv);
      b->SetAwake(true);
    }
    const auto c = rb->constraints;
    // Done after the queued move has set its velocity, so a move cannot carry the body along a
    // frozen axis.
    if ((c & RigidbodyConstraints2D::FreezePosition) != RigidbodyConstraints2D::None) {
      b2Vec2 v = b->GetLinearVelocity();
      if ((c & RigidbodyConstraints2D::FreezePositionX) != RigidbodyConstraints2D::None) v.x = 0;
      if ((c & RigidbodyConstraints2D::FreezePositionY) != RigidbodyConstraints2D::None) v.y = 0;
      b->SetLinearVelocity(v);
    }
  }
  world_.Step(dt, settings().velocityIterations, settings().positionIterations);
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody) continue;
    const bool dynamic = b->GetType() == b2_dynamicBody;
    if (rb->moveQueued_) {
      // The velocity was just a means to reach the target. A dynamic body gets back the one it
      // had, while a kinematic one, which nothing would slow down, is stopped.
      b->SetLinearVelocity(dynamic ? ToB2(rb->savedVelocity_) : b2Vec2(0, 0));
      rb->moveQueued_ = false;
    }
    if (rb->rotateQueued_) {
      b->SetAngularVelocity(dynamic ? rb->savedAngular_ : 0.0f);
      rb->rotateQueued_ = false;
    }
    const auto c = rb->constraints;
    const bool fx = (c & RigidbodyConstraints2D::FreezePositionX) != RigidbodyConstraints2D::None;
    const bool fy = (c & RigidbodyConstraints2D::FreezePositionY) != RigidbodyConstraints2D::None;
    // Contacts can still push a body along a frozen axis during the solve, so its old coordinate
    // is put back. This must come before WritePoses, or the transform would show the push.
    if (fx || fy) {
      b2Vec2 p = b->GetPosition();
      b2Vec2 v = b->GetLinearVelocity();
      if (fx) p.x = rb->preStepPosition_.x, v.x = 0;
      if (fy) p.y = rb->preStepPosition_.y, v.y = 0;
      b->SetTransform(p, b->GetAngle());
      b->SetLinearVelocity(v);
    }
  }
  WritePoses();
  // Raised before any pair is recorded, because Record marks pairs with this number and the exit
  // loop below looks for that mark.
  ++stepCount_;
  found_.clear();
  found_.reserve(live_.size() + 16);
  CollectPairs();
  KinematicPass();
  // Found pairs enter or stay, in the order found; live pairs not found again exit, in their order.
  std::vector<PairEvent> events = std::move(eventBuffer_);
  // Both lists are borrowed from members and handed back at the end, so their memory is reused
  // from step to step.
  std::vector<uint32_t> exits = std::move(exitBuffer_);
  events.clear();
  exits.clear();
  for (uint32_t index : found_) {
    Pair& p = pairs_[index];
    // The live flag still tells of the step before. Colliders touching in steps 5, 6 and 7 but not
    // in 8 get Enter, Stay, Stay and Exit.
    events.push_back({p.live ? EventKind::Stay : EventKind::Enter, index});
    p.live = true;
  }
  for (uint32_t index : live_) {
    const Pair& p = pairs_[index];
    if (p.ended || p.seen == stepCount_) continue;
    events.push_back({EventKind::Exit, index});
    // Unlinked now, so IsTouching is already false inside the exit callbacks. The slot itself is
    // freed after Dispatch, since the event refers to it by index.
    Unlink(index);
    exits.push_back(index);
  }
  // The found pairs become the live ones, and the old list is scratch space that the next step
  // clears.
  live_.swap(found_);
  for (std::size_t k = 0; k < live_.size(); ++k) pairs_[live_[k]].liveSlot = static_cast<uint32_t>(k);
  BreakJoints(dt);
  // Callbacks run once the live list and its slots are consistent, so a query from inside an enter
  // callback already finds the pair touching.
  Dispatch(events);
  for (uint32_t index : exits) FreePair(index);
  eventBuffer_ = std::move(events);
  exitBuffer_ = std::move(exits);
}

void PhysicsWorld::WritePoses() {
  // When nothing else moved since the last sync, the transforms written here match their bodies
  // afterwards and, with no body below another, nothing else depends on them: the next sync need
  // not look at poses again.
  const bool absorb = everSynced_ && !nestedBodies_ && Transform::WatchedWrites() == syncedWrites_ &&
                      bodiesEpoch_ == syncedBodiesEpoch_;
  // The test above has to be made before this call, which itself raises the count of watched
  // writes.
  WritePosesOf();
  // Takes the writes just made as already synced. If something else had moved, the count is left
  // behind so that the next sync does look.
  if (absorb) syncedWrites_ = Transform::WatchedWrites();
}

void PhysicsWorld::WritePosesOf() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    // Static, sleeping and disabled bodies were not moved by the solver, so their transforms are
    // left alone.
    if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    Transform* t = TransformOf(rb);
    const b2Vec2 p = b->GetPosition();
    const float deg = b->GetAngle() * kRadToDeg;
    const uint64_t before = ChainStamp(t, nullptr);
    bool wrote = false;
    Vector3 position, euler;
    if (before == rb->writtenStamp_) {
      // Untouched since the last write-back: it still holds what was written, no need to read it.
      position = rb->writtenPosition_;
      euler = rb->writtenEuler_;
    } else {
      position = t->position();
      euler = t->eulerAngles();
    }
    if (position.x != p.x || position.y != p.y) {
      // Box2D knows no depth, so z is carried over from the transform.
      position = Vector3(p.x, p.y, position.z);
      t->position(position);
      wrote = true;
    }
    // DeltaAngle compares around the circle, so 370 and 10 count as the same angle, and the small
    // tolerance keeps rounding from causing a write each step.
    if (euler.z != deg && std::fabs(Mathf::DeltaAngle(euler.z, deg)) > 1e-5f) {
      euler = Vector3(euler.x, euler.y, deg);
      t->eulerAngles(euler);
      wrote = true;
    }
    rb->writtenPosition_ = position;
    rb->writtenEuler_ = euler;
    // Writing changes the stamp, so it has to be read again; with no write the earlier one still
    // holds.
    const uint64_t after = wrote ? ChainStamp(t, nullptr) : before;
    if (after != rb->writtenStamp_) rb->writtenFrom_ = before;
    // While nobody else touches the transform, the next step finds this stamp unchanged and skips
    // reading the pose.
    rb->poseStamp_ = rb->writtenStamp_ = after;
  }
}

PairSide PhysicsWorld::SideOf(Collider2D* c) const {
  PairSide s;
  s.collider = c;
  s.object = c->gameObject();
  if (c->attached_) {
    s.body = c->attached_;
    // Set only when the body sits on another object. An object holding both the collider and the
    // body would otherwise hear each event twice.
    if (c->attached_->gameObject() != c->gameObject()) s.bodyObject = c->attached_->gameObject();
  }
  return s;
}

// ---- contact pairs

uint32_t PhysicsWorld::NewPair(Collider2D* a, Collider2D* b) {
  uint32_t index;
  // Freed slots are used up before the pool grows, so an index can come to mean another pair once
  // FreePair has run on it.
  if (!freePairs_.empty()) {
    index = freePairs_.back();
    freePairs_.pop_back();
  } else {
    index = static_cast<uint32_t>(pairs_.size());
    pairs_.emplace_back();
  }
  Pair& p = pairs_[index];
  p.a = SideOf(a);
  p.b = SideOf(b);
  p.ca = a;
  p.cb = b;
  // Differs from the number of the running step, which makes Record start the pair's data afresh.
  p.seen = 0;
  p.live = false;
  p.ended = false;
  p.sidesEpoch = attachmentEpoch_;
  // Taken before the push, so it is the place the new link will get. Unlink uses it to remove the
  // link without a search.
  p.linkA = static_cast<uint32_t>(a->links_.size());
  a->links_.push_back({b, index});
  p.linkB = static_cast<uint32_t>(b->links_.size());
  b->links_.push_back({a, index});
  return index;
}

uint32_t PhysicsWorld::FindPair(const Collider2D* a, const Collider2D* b) const {
  // A wall may touch hundreds of colliders while each of those touches a few: search the shorter list.
  const bool fromA = a->links_.size() <= b->links_.size();
  const Collider2D* other = fromA ? b : a;
  for (const auto& link : (fromA ? a : b)->links_)
    if (link.other == other) return link.pair;
  // Stands for no such pair; Record and IsTouching test for it before indexing the pool.
  return UINT32_MAX;
}

void PhysicsWorld::Unlink(uint32_t index) {
  Pair& p = pairs_[index];
  // Each side knows where its link sits: move the last link into the gap and tell its pair.
  auto drop = [this](Collider2D* c, uint32_t at) {
    auto& links = c->links_;
    const Collider2D::PairLink moved = links.back();
    // With four links and at = 1, link 3 moves into place 1 and its pair is told so. This takes
    // the same time however many links there are, but does not keep their order.
    links[at] = moved;
    links.pop_back();
    // The dropped link was itself the last one, so nothing moved and no pair needs telling.
    if (at == links.size()) return;
    Pair& q = pairs_[moved.pair];
    (q.ca == c ? q.linkA : q.linkB) = at;
  };
  if (p.ca) drop(p.ca, p.linkA);
  if (p.cb) drop(p.cb, p.linkB);
  // The sides in p.a and p.b stay, because the exit event still has to be delivered from them.
  // With both pointers null, a second call drops nothing more.
  p.ca = p.cb = nullptr;
  p.ended = true;
}

void PhysicsWorld::FreePair(uint32_t index) {
  Pair& p = pairs_[index];
  p.a = PairSide{};
  p.b = PairSide{};
  p.points.clear();
  p.live = false;
  // Stays set while the slot waits for reuse, so a leftover index in the live list is recognized
  // as dead; NewPair clears it.
  p.ended = true;
  freePairs_.push_back(index);
}

uint64_t PhysicsWorld::ListenerStamp() const {
  const uint64_t version = SceneObject::ComponentListVersion();
  // Folds two versions, component lists and attachments, into one number, so a cache needs a
  // single comparison to know whether its answer still holds.
  if (version != stampedVersion_ || attachmentEpoch_ != stampedAttachment_) {
    stampedVersion_ = version;
    stampedAttachment_ = attachmentEpoch_;
    ++listenerStamp_;
  }
  return listenerStamp_;
}

uint8_t PhysicsWorld::Receives(SceneObject* target, Collider2D* collider, bool bodySide) {
  if (!collider) return Behaviour::kAllContactHooks;  // nothing to cache on: let every behaviour hear it
  // The collider's own object and the body's object have separate caches. They are asked in turn
  // for the same collider, and with one cache each would push the other out.
  Collider2D::ReceiverCache& cache = bodySide ? collider->bodyReceivers_ : collider->objectReceivers_;
  // While no object gained or lost a component (or was freed), the answer for the same object holds;
  // a body's object may be another one by now, so it is also known by its id.
  const uint64_t stamp = ListenerStamp();
  const uint64_t id = bodySide ? target->GetInstanceID() : 0;
  if (cache.stamp == stamp && cache.object == target && cache.objectId == id) return cache.hooks;
  cache.hooks = ListenerHooks(target);
  cache.object = target;
  cache.objectId = id;
  cache.stamp = stamp;
  return cache.hooks;
}

uint8_t PhysicsWorld::Listens(Collider2D* c) {
  const uint64_t stamp = ListenerStamp();
  // While the stamp stands, neither object needs asking, which matters because this runs for each
  // pair in each step.
  if (c->listensStamp_ == stamp) return c->listens_;
  Rigidbody2D* rb = c->attached_;
  uint8_t hooks = Receives(c->gameObject(), c, false);
  // Skipped when the body is on the collider's own object, which has been asked already.
  if (rb && rb->gameObject() != c->gameObject()) hooks |= Receives(rb->gameObject(), c, true);
  c->listens_ = hooks;
  c->listensStamp_ = stamp;
  return hooks;
}

// CollectPairs passes a contact and no world manifold, KinematicPass a ready world manifold, or no
// manifold at all for sensors. Fixture pairs of the same two colliders end up in one Pair.
void PhysicsWorld::Record(b2Fixture* fa, b2Fixture* fb, const b2Manifold* m, const b2Contact* contact,
                          const b2WorldManifold* wm) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  // Only registered colliders take part (a fixture of one being switched off is on its way out).
  if (!a || !b || a->slot_ < 0 || b->slot_ < 0) return;
  // The smaller id becomes a, so the stored directions do not depend on the order of the fixtures.
  // For ids 7 and 3 the two are swapped and the normal is turned round below.
  const bool flip = a->id_ > b->id_;
  if (flip) std::swap(a, b);
  uint32_t index = FindPair(a, b);
  if (index == UINT32_MAX) index = NewPair(a, b);
  Pair& p = pairs_[index];
  if (p.seen != stepCount_) {
    // First fixture pair of this collider pair in this step: start its data afresh.
    p.seen = stepCount_;
    found_.push_back(index);
    p.trigger = false;
    p.normal.SetZero();
    p.relativeVelocity.SetZero();
    p.points.clear();
    // Some collider changed its body since the sides were filled in. Just the side whose body
    // differs is rebuilt.
    if (p.sidesEpoch != attachmentEpoch_) {
      if (p.a.body.id() != (a->attached_ ? a->attached_->GetInstanceID() : 0)) p.a = SideOf(a);
      if (p.b.body.id() != (b->attached_ ? b->attached_->GetInstanceID() : 0)) p.b = SideOf(b);
      p.sidesEpoch = attachmentEpoch_;
    }
    p.hooks = Listens(a) | Listens(b);
    // Exit events carry no contact points, so the work of gathering them is saved unless someone
    // hears enter or stay.
    p.wantsPoints = (p.hooks & (Behaviour::kCollisionEnter | Behaviour::kCollisionStay)) != 0;
    p.listenStamp = ListenerStamp();
  }
  // One sensor fixture makes the whole collider pair a trigger for this step, and solid fixtures
  // recorded after it add no points.
  if (fa->IsSensor() || fb->IsSensor()) p.trigger = true;
  if (p.trigger || !m || m->pointCount == 0 || !p.wantsPoints) return;
  b2WorldManifold fromContact;
  // Worked out this late because most early returns above make it unnecessary.
  if (!wm) {
    if (!contact) return;
    contact->GetWorldManifold(&fromContact);
    wm = &fromContact;
  }
  // Box2D's normal points from the first fixture to the second; after the flip it points from a to
  // b.
  const b2Vec2 n = flip ? -wm->normal : wm->normal;
  // The first manifold with points settles the normal and the relative velocity of the pair; later
  // ones just add their points.
  if (p.points.empty()) {
    p.normal = n;
    auto vel = [](const Collider2D* c, b2Vec2 at) -> b2Vec2 {
      const Rigidbody2D* rb = c->attachedRigidbody();
      if (!rb || !rb->body() || rb->body()->GetType() == b2_staticBody) return {0, 0};
      const b2Vec2 center = rb->body()->GetWorldCenter();
      const b2Vec2 v = ToB2(rb->preStepVelocity_);
      // Velocity of the body at the contact point, from before the step, since the solver has
      // already taken away the closing speed. At 2 radians per second, a point 3 to the right of
      // the center adds (0, 6).
      return v + b2Cross(rb->preStepAngular_, at - center);
    };
    p.relativeVelocity = vel(b, wm->points[0]) - vel(a, wm->points[0]);
  }
  for (int i = 0; i < m->pointCount; ++i)
    p.points.push_back({wm->points[i], wm->separations[i], m->points[i].normalImpulse, m->points[i].tangentImpulse});
}

namespace {
// Contact manifold between two shapes (chains by their child edge). Returns false for pairs Box2D has
// no manifold for (edge against edge).
bool Collide(b2Manifold* m, const b2Shape* a, int ia, const b2Transform& xa, const b2Shape* b, int ib,
             const b2Transform& xb, bool& swapped) {
  // These hold the child edges that a and b are pointed at below, so they must live as long as
  // those pointers are used.
  b2EdgeShape ea, eb;
  if (a->GetType() == b2Shape::e_chain) {
    static_cast<const b2ChainShape*>(a)->GetChildEdge(&ea, ia);
    a = &ea;
  }
  if (b->GetType() == b2Shape::e_chain) {
    static_cast<const b2ChainShape*>(b)->GetChildEdge(&eb, ib);
    b = &eb;
  }
  // Box2D's functions take the "bigger" shape first: edge, then polygon, then circle.
  auto rank = [](const b2Shape* s) { return s->GetType() == b2Shape::e_edge ? 0 : s->GetType() == b2Shape::e_polygon ? 1 : 2; };
  // A circle against a polygon has ranks 2 and 1 and is swapped. The caller needs to know, because
  // the manifold is then expressed from the other shape.
  swapped = rank(a) > rank(b);
  const b2Shape* s1 = swapped ? b : a;
  const b2Shape* s2 = swapped ? a : b;
  const b2Transform& x1 = swapped ? xb : xa;
  const b2Transform& x2 = swapped ? xa : xb;
  const int r1 = rank(s1), r2 = rank(s2);
  // The swap guarantees r1 <= r2, so a circle in first place means that both are circles.
  if (r1 == 2) b2CollideCircles(m, static_cast<const b2CircleShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
  else if (r1 == 1 && r2 == 2) b2CollidePolygonAndCircle(m, static_cast<const b2PolygonShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
  else if (r1 == 1) b2CollidePolygons(m, static_cast<const b2PolygonShape*>(s1), x1, static_cast<const b2PolygonShape*>(s2), x2);
  else if (r2 == 2) b2CollideEdgeAndCircle(m, static_cast<const b2EdgeShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
  else if (r2 == 1) b2CollideEdgeAndPolygon(m, static_cast<const b2EdgeShape*>(s1), x1, static_cast<const b2PolygonShape*>(s2), x2);
  else return false;
  return true;
}
}  // namespace
// Box2D makes no contacts unless one of the bodies is dynamic, so kinematic bodies are tested here
// against kinematic and static ones. The finds go through Record like the solver's own and get the
// same events.
void PhysicsWorld::KinematicPass() {
  AabbCollector q;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      for (int ci = 0; ci < f->GetShape()->GetChildCount(); ++ci) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), ci);
        q.fixtures.clear();
        world_.QueryAABB(&q, box);
        for (b2Fixture* g : q.fixtures) {
          b2Body* other = g->GetBody();
          if (other == body || !other->IsEnabled()) continue;
          const bool sensor = f->IsSensor() || g->IsSensor();
          if (other->GetType() == b2_kinematicBody) {
            // Both bodies of a kinematic pair are visited, but one visit may record it. With ids 4
            // and 9, body 4 records the pair and body 9 skips it.
            if (RigidbodyOf(other) && RigidbodyOf(other)->GetInstanceID() < rb->GetInstanceID()) continue;
          } else if (other->GetType() == b2_staticBody) {
            // Solid contact with a static body is reported only when the body asks for it; sensors
            // need no such request.
            if (!sensor && !rb->useFullKinematicContacts) continue;
          } else {
            continue;  // Box2D has it
          }
          // Box2D runs its filter for its own contacts, not for these, so layers and ignored pairs
          // are checked by hand.
          if (!ShouldCollide(f, g)) continue;
          for (int cj = 0; cj < g->GetShape()->GetChildCount(); ++cj) {
            if (sensor) {
              // A trigger event carries no points, so a plain overlap test is enough.
              if (b2TestOverlap(f->GetShape(), ci, g->GetShape(), cj, body->GetTransform(), other->GetTransform()))
                Record(f, g, nullptr, nullptr, nullptr);
              continue;
            }
            b2Manifold m;
            bool swapped = false;
            if (!Collide(&m, f->GetShape(), ci, body->GetTransform(), g->GetShape(), cj, other->GetTransform(), swapped) ||
                m.pointCount == 0)
              continue;
            // The fixtures must follow the order the manifold was made in, or the transforms,
            // radii and normal would belong to the wrong shapes.
            b2Fixture* f1 = swapped ? g : f;
            b2Fixture* f2 = swapped ? f : g;
            b2WorldManifold wm;
            wm.Initialize(&m, f1->GetBody()->GetTransform(), f1->GetShape()->m_radius, f2->GetBody()->GetTransform(),
                          f2->GetShape()->m_radius);
            bool any = false;
            // A manifold may also describe shapes that are close but still apart. One point within
            // b2_linearSlop counts as touching, so a separation of -0.01 does.
            for (int i = 0; i < m.pointCount; ++i) any = any || wm.separations[i] <= b2_linearSlop;
            if (any) Record(f1, f2, &m, nullptr, &wm);
          }
        }
      }
    }
  }
}
void PhysicsWorld::CollectPairs() {
  // Box2D keeps a contact for as long as the enlarged bounding boxes overlap, so those whose
  // shapes do not really touch are passed over.
  for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching() && c->IsEnabled()) Record(c->GetFixtureA(), c->GetFixtureB(), c->GetManifold(), c, nullptr);
}

namespace {
uint8_t HookFor(EventKind kind, bool trigger) {
  const uint8_t enter = trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter;
  // Needs the stay and exit bits to sit one and two places above the enter bit, for triggers and
  // collisions alike.
  return static_cast<uint8_t>(kind == EventKind::Enter ? enter : kind == EventKind::Stay ? enter << 1 : enter << 2);
}
}  // namespace

void PhysicsWorld::Dispatch(const std::vector<PairEvent>& events) {
  for (const PairEvent& e : events) {
    // No side hears this kind of event, and no component came or went since that was worked out.
    const Pair& p = pairs_[e.pair];
    // The stamp is compared anew for each event, since callbacks of an earlier one may have added
    // components. If it has moved on, DispatchSide asks the objects again.
    if (p.listenStamp == ListenerStamp() && !(p.hooks & HookFor(e.kind, p.trigger))) continue;
    // The index is passed rather than p, because the callbacks of the first side may change the
    // pool before the second is served.
    DispatchSide(e.kind, e.pair, true);
    DispatchSide(e.kind, e.pair, false);
  }
}

void PhysicsWorld::DispatchSide(EventKind kind, uint32_t index, bool sideA) {
  const Pair& p = pairs_[index];
  const PairSide& self = sideA ? p.a : p.b;
  const PairSide& other = sideA ? p.b : p.a;
  const uint8_t hook = HookFor(kind, p.trigger);
  Collider2D* selfCollider = self.collider.get();
  SceneObject* object = self.object.get();
  SceneObject* bodyObject = self.bodyObject.get();
  const bool toObject = object && (Receives(object, selfCollider, false) & hook);
  // Leaves before the collision record is built when neither object hears this event.
  if (!toObject && !(bodyObject && (Receives(bodyObject, selfCollider, true) & hook))) return;

  // Callbacks may change anything from here on (the pair pool included): work from copies.
  const bool trigger = p.trigger;
  const Ref<Collider2D> selfRef = self.collider;
  const Ref<Collider2D> otherRef = other.collider;
  const Ref<SceneObject> bodyRef = self.bodyObject;
  // The details go into one record reused across deliveries (its buffers keep their room); callbacks
  // that keep it take a copy.
  Collision2D& col = collision_;
  col.contacts_.clear();
  if (!trigger) {
    // Seen from the receiver: collider_ is the one it met and otherCollider_ is its own.
    col.collider_ = other.collider;
    col.otherCollider_ = self.collider;
    // Stored as b's velocity minus a's, so it holds for side a as it is and is negated for side b.
    const b2Vec2 rel = sideA ? p.relativeVelocity : -p.relativeVelocity;
    col.relativeVelocity_ = FromB2(rel);
    // The stored normal points from a to b, while a receiver gets the one pointing towards itself.
    // For a box a resting on ground b, the stored (0, -1) reaches the box as (0, 1).
    const b2Vec2 n = sideA ? -p.normal : p.normal;
    // The colliders have parted, and the points still held come from an earlier step.
    if (kind != EventKind::Exit)
      for (const RawPoint& r : p.points) {
        ContactPoint2D c;
        c.point_ = FromB2(r.point);
        c.normal_ = FromB2(n);
        c.separation_ = r.separation;
        c.normalImpulse_ = r.normalImpulse;
        c.tangentImpulse_ = r.tangentImpulse;
        c.relativeVelocity_ = col.relativeVelocity_;
        c.collider_ = other.collider;
        c.otherCollider_ = self.collider;
        col.contacts_.push_back(c);
      }
  }
  auto hears = [hook](Behaviour* b) { return (b->contactHooks() & hook) != 0; };
  auto deliver = [&](SceneObject* target) {
    if (trigger) {
      ForBehaviours(target, false, hears, [&](Behaviour* b) {
        // Read again for each behaviour, because the one before may have destroyed the other
        // collider.
        Collider2D* o = otherRef.get();
        if (kind == EventKind::Enter) b->OnTriggerEnter2D(o);
        else if (kind == EventKind::Stay) b->OnTriggerStay2D(o);
        else b->OnTriggerExit2D(o);
      });
    } else {
      ForBehaviours(target, false, hears, [&](Behaviour* b) {
        if (kind == EventKind::Enter) b->OnCollisionEnter2D(col);
        else if (kind == EventKind::Stay) b->OnCollisionStay2D(col);
        else b->OnCollisionExit2D(col);
      });
    }
  };
  if (toObject) deliver(object);
  // Asked again after the first delivery, whose callbacks may have removed the object or its
  // behaviours.
  if (SceneObject* target = bodyRef.get(); target && (Receives(target, selfRef.get(), true) & hook)) deliver(target);
  // The record outlives the event, so it lets go of both colliders here.
  col.collider_ = nullptr;
  col.otherCollider_ = nullptr;
}

bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
  const uint32_t index = FindPair(a, b);
  // A pair that Record has made but Step has not yet turned into an enter event is not live and
  // does not count.
  return index != UINT32_MAX && pairs_[index].live;
}

bool PhysicsWorld::IsTouchingLayers(const Collider2D* a, int32_t mask) const {
  for (const auto& link : a->links_) {
    const Pair& p = pairs_[link.pair];
    if (!p.live) continue;
    // The pair may hold the collider on either side, so the opposite one is picked.
    const PairSide& other = p.ca == a ? p.b : p.a;
    // Uses the layer the object has now, which may differ from the one it had when the contact
    // began.
    if (SceneObject* o = other.object.get(); o && (mask & (1 << o->layer()))) return true;
  }
  return false;
}

}  // namespace detail

}  // namespace engine
