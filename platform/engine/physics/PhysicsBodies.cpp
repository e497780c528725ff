// Bodies and colliders: registration with the world, fixtures built from the collider shapes, and
// the sync of transforms and authored settings into them.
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

// Moves a collider from its old body's list to the new one's; either body may be null. Returning
// early when nothing changes keeps attachmentEpoch_ counting real moves only.
void PhysicsWorld::SetAttached(Collider2D* c, Rigidbody2D* rb) {
  if (c->attached_ == rb) return;
  if (c->attached_) Delist(c->attached_->colliders_, c, &Collider2D::attachSlot_);
  c->attached_ = rb;
  if (rb) Enlist(rb->colliders_, c, &Collider2D::attachSlot_);
  ++attachmentEpoch_;
}

// Replays the writes queued on the component in their order, and needs body_ to exist. Order
// decides the outcome: on a body of mass 2, velocity 3 and then impulse 4 along it ends at 5,
// while the reverse ends at 3, because setting a velocity overwrites it.
void PhysicsWorld::ApplyPending(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  using W = Rigidbody2D::PendingWrite;
  for (const W& w : rb->pending_) {
    const bool force = w.mode == ForceMode2D::Force;
    switch (w.kind) {
      case W::Velocity: b->SetLinearVelocity(ToB2(w.value)); break;
      case W::AngularVelocity: b->SetAngularVelocity(w.amount * kDegToRad); break;
      case W::Force:
        if (force) b->ApplyForceToCenter(ToB2(w.value), true);
        else b->ApplyLinearImpulseToCenter(ToB2(w.value), true);
        break;
      case W::ForceAt:
        if (force) b->ApplyForce(ToB2(w.value), ToB2(w.at), true);
        else b->ApplyLinearImpulse(ToB2(w.value), ToB2(w.at), true);
        break;
      case W::Torque:
        if (force) b->ApplyTorque(w.amount, true);
        else b->ApplyAngularImpulse(w.amount, true);
        break;
      // Box2D clears velocities and forces when it puts a body to sleep, so this also cancels
      // motion queued earlier.
      case W::Sleep: b->SetAwake(false); break;
      case W::Wake: b->SetAwake(true); break;
    }
  }
  rb->pending_.clear();
}

// ---- bodies

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  if (!Enlist(bodies_, rb, &Rigidbody2D::slot_)) return;
  ++bodiesEpoch_;
  rb->transform()->Watch();
  if (rb->body_) return;
  b2BodyDef def;
  const b2Transform pose = PoseOf(rb->transform());
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.type = rb->bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
             : rb->bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                          : b2_staticBody;
  def.awake = rb->sleepMode != RigidbodySleepMode2D::StartAsleep;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = world_.CreateBody(&def);
  rb->appliedMass_ = -1.0f;  // forces every setting through
  // Apart from the drags, these marks match what the new Box2D body already has, so ApplySettings
  // calls a setter only where the component differs. The -1 drags match no ordinary value and so
  // get sent.
  rb->appliedType_ = rb->bodyType;
  rb->appliedSimulated_ = true;
  rb->appliedConstraints_ = RigidbodyConstraints2D::None;
  rb->appliedGravity_ = 1.0f;
  rb->appliedDrag_ = rb->appliedAngularDrag_ = -1.0f;
  rb->appliedDetection_ = CollisionDetectionMode2D::Discrete;
  rb->appliedSleepAllowed_ = true;
  // The body was just created at this pose. Without the stamp the next SyncPoses would take the
  // transform as moved and wake a body that should start asleep.
  rb->poseStamp_ = ChainStamp(rb->transform(), nullptr);
  rb->writtenStamp_ = 0;
  // Fixtures come first because mass is computed from them, then settings, then the queued writes,
  // whose impulses depend on the final mass.
  ReattachSubtree(rb->gameObject());
  ApplySettings(rb);
  ApplyPending(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  if (!Delist(bodies_, rb, &Rigidbody2D::slot_)) return;
  ++bodiesEpoch_;
  rb->pending_.clear();
  b2Body* body = rb->body_;
  if (!body) return;
  // Its colliders leave it first, so no fixture outlives its collider's record of it; the next sync
  // puts them on another body up the tree or on a static body of their own.
  while (!rb->colliders_.empty()) DestroyFixtures(rb->colliders_.back());
  // A joint hanging from this body as its connected body breaks; a joint of its own object loses its
  // Box2D joint (the goodbye below) and is made again when the body returns.
  for (b2JointEdge* e = body->GetJointList(); e;) {
    b2JointEdge* next = e->next;
    if (Joint2D* j = JointOf(e->joint); j && e->joint->GetBodyA() == body) BreakJoint(j);
    e = next;
  }
  rb->body_ = nullptr;
  world_.DestroyBody(body);
}

// Rebuilds the listed colliders under root whose nearest body has changed, such as those that
// stood on a static body of their own until a body appeared above them.
void PhysicsWorld::ReattachSubtree(SceneObject* root) {
  for (Collider2D* c : root->GetComponentsInChildren<Collider2D>(true)) {
    if (c->slot_ < 0) continue;
    Rigidbody2D* rb = nullptr;
    BodyFor(c, rb);
    if (rb != c->attached_ || (rb && c->ownBody_)) BuildFixtures(c);
  }
}

// Climbs from the collider's own object and takes the first usable body. The slot test rules out
// one that RemoveBody has delisted but not yet destroyed. A null result tells BuildFixtures to
// make a static body.
b2Body* PhysicsWorld::BodyFor(Collider2D* c, Rigidbody2D*& rb) {
  for (SceneObject* o = c->gameObject(); o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* r = dynamic_cast<Rigidbody2D*>(comp.get()); r && r->body_ && r->slot_ >= 0) {
        rb = r;
        return r->body_;
      }
  rb = nullptr;
  return nullptr;
}

// Gives a dynamic body its mass, either from the fixture densities, written back to the component,
// or from the authored value. Other types are left alone; a later switch to dynamic leads back
// here through ApplySettings.
void PhysicsWorld::UpdateMass(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  if (rb->useAutoMass) {
    rb->mass = b->GetMass();
  } else {
    b2MassData md;
    b->GetMassData(&md);
    const float m = std::max(rb->mass, Rigidbody2D::kMinMass);
    if (md.mass > 0.0f) {
      // Scales inertia along with mass: fixtures of mass 2 and inertia 3 with an authored mass of
      // 6 give inertia 9.
      md.I *= m / md.mass;
    } else {
      md.center.SetZero();
      md.I = m * 0.1f;
    }
    md.mass = m;
    b->SetMassData(&md);
  }
  // Stores the authored number, not the raised m; otherwise a mass below kMinMass would differ
  // from its mark and be recomputed at each sync.
  rb->appliedMass_ = rb->mass;
  rb->appliedAutoMass_ = rb->useAutoMass;
}

// Sends Box2D only what differs from the applied marks. A new setting needs its own mark here and
// a starting value for it in AddBody.
void PhysicsWorld::ApplySettings(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  if (!b) return;
  bool mass = rb->massDirty_ || rb->mass != rb->appliedMass_ || rb->useAutoMass != rb->appliedAutoMass_;
  if (rb->bodyType != rb->appliedType_) {
    b->SetType(rb->bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody);
    rb->appliedType_ = rb->bodyType;
    // Box2D recomputes mass from the fixtures when the type or the fixed rotation changes, which
    // would drop an authored mass, so both branches ask for UpdateMass.
    mass = true;
  }
  if (rb->gravityScale != rb->appliedGravity_) b->SetGravityScale(rb->appliedGravity_ = rb->gravityScale);
  if (rb->drag != rb->appliedDrag_) b->SetLinearDamping(rb->appliedDrag_ = rb->drag);
  if (rb->angularDrag != rb->appliedAngularDrag_) b->SetAngularDamping(rb->appliedAngularDrag_ = rb->angularDrag);
  if (rb->constraints != rb->appliedConstraints_) {
    b->SetFixedRotation(rb->freezeRotation());
    rb->appliedConstraints_ = rb->constraints;
    mass = true;
  }
  if (rb->simulated != rb->appliedSimulated_) b->SetEnabled(rb->appliedSimulated_ = rb->simulated);
  if (rb->collisionDetectionMode != rb->appliedDetection_) {
    rb->appliedDetection_ = rb->collisionDetectionMode;
    b->SetBullet(rb->collisionDetectionMode == CollisionDetectionMode2D::Continuous);
  }
  const bool sleepAllowed = rb->sleepMode != RigidbodySleepMode2D::NeverSleep;
  if (sleepAllowed != rb->appliedSleepAllowed_) b->SetSleepingAllowed(rb->appliedSleepAllowed_ = sleepAllowed);
  if (mass) {
    UpdateMass(rb);
    rb->massDirty_ = false;
  }
}

// ---- colliders

void PhysicsWorld::AddCollider(Collider2D* c) {
  if (!Enlist(colliders_, c, &Collider2D::slot_)) return;
  c->id_ = c->GetInstanceID();
  c->transform()->Watch();
  if (c->fixtures_.empty()) BuildFixtures(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
  if (!Delist(colliders_, c, &Collider2D::slot_)) return;
  if (pressed.get() == c) pressed = nullptr;
  // Its live pairs end now; the exit events go out with the next step, in the order they were found.
  if (!c->links_.empty()) {
    std::vector<uint32_t> ended;
    for (const auto& link : c->links_) ended.push_back(link.pair);
    // Sorted before the first Unlink, so the comparison reads the slots as they stood: live slots
    // 7, 2 and 5 go out as 2, 5, 7.
    std::sort(ended.begin(), ended.end(),
              [this](uint32_t x, uint32_t y) { return pairs_[x].liveSlot < pairs_[y].liveSlot; });
    for (uint32_t index : ended) {
      Unlink(index);
      pendingExits_.push_back({EventKind::Exit, index});
    }
  }
  DestroyFixtures(c);
}

// Compares the values shared by the collider types; geometry goes through ShapeKey instead. A new
// shared value must be added here and recorded in BuildFixtures, or changes to it go unnoticed.
bool PhysicsWorld::SameSettings(const Collider2D* c) {
  return c->offset.x == c->builtOffset_.x && c->offset.y == c->builtOffset_.y && c->isTrigger == c->builtTrigger_ &&
         c->friction == c->builtFriction_ && c->bounciness == c->builtBounciness_ && c->density == c->builtDensity_;
}

// Hashes the transform chain up to the body together with the world scale; a new value makes
// SyncPoses rebuild the fixtures. Scale goes in bit for bit and in order, so (2, 1, 1) and (1, 2,
// 1) count as different.
uint64_t PhysicsWorld::ShapeStamp(const Transform* t, const Rigidbody2D* rb) {
  const Vector3 s = t->lossyScale();
  uint64_t stamp = ChainStamp(t, rb ? rb->transform() : t);
  uint32_t bits[3];
  std::memcpy(bits, &s, sizeof bits);
  for (uint32_t b : bits) stamp = Mix(stamp, b);
  return stamp;
}

void PhysicsWorld::DestroyFixtures(Collider2D* c) {
  if (c->ownBody_) {
    world_.DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
  } else if (!c->fixtures_.empty()) {
    b2Body* body = c->fixtures_.front()->GetBody();
    // Box2D calls SayGoodbye for fixtures lost with their body but not for those destroyed one by
    // one, so fixtures_ does not shrink under this loop.
    for (b2Fixture* f : c->fixtures_) body->DestroyFixture(f);
    if (Rigidbody2D* rb = RigidbodyOf(body)) rb->massDirty_ = true;
  }
  c->fixtures_.clear();
  // Runs even when there were no fixtures: RemoveBody loops until its collider list is empty and
  // relies on each call to take one out.
  SetAttached(c, nullptr);
}

void PhysicsWorld::BuildFixtures(Collider2D* c) {
  DestroyFixtures(c);
  Rigidbody2D* rb = nullptr;
  b2Body* body = BodyFor(c, rb);
  b2Transform pose;
  if (!body) {
    b2BodyDef def;
    pose = PoseOf(c->transform());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    c->ownBody_ = body = world_.CreateBody(&def);
  } else {
    pose = PoseOf(rb->transform());
  }
  SetAttached(c, rb);
  ShapeBuilder builder(c->transform(), pose, c->offset);
  c->BuildShapes(builder);
  for (auto& s : builder.shapes) {
    b2FixtureDef def;
    def.shape = s->get();
    def.friction = c->friction;
    def.restitution = c->bounciness;
    def.density = c->density;
    def.isSensor = c->isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    // CreateFixture copies the shape, so the builder can free its own afterwards. One collider may
    // yield several fixtures.
    c->fixtures_.push_back(body->CreateFixture(&def));
  }
  c->builtKey_.clear();
  c->ShapeKey(c->builtKey_);
  c->builtOffset_ = c->offset;
  c->builtTrigger_ = c->isTrigger;
  c->builtFriction_ = c->friction;
  c->builtBounciness_ = c->bounciness;
  c->builtDensity_ = c->density;
  c->poseStamp_ = ShapeStamp(c->transform(), rb);
  ChainStamps(c->transform(), c->ownBodyStamp_, c->parentStamp_);
  c->attachEpoch_ = bodiesEpoch_;
  if (rb) {
    // Adding a fixture with density makes Box2D recompute the body's mass, so the authored mass is
    // put back at once.
    rb->massDirty_ = true;
    ApplySettings(rb);
  }
}

// Makes Box2D test the collision filter again for existing contacts and look for new pairs, as a
// change in what may collide requires.
void PhysicsWorld::Refilter(Collider2D* c) {
  for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsWorld::Refilter(SceneObject* obj) {
  if (!obj) return;
  for (auto* c : obj->GetComponents<Collider2D>()) Refilter(c);
}

// ---- sync

void PhysicsWorld::Sync() {
  // Every watched transform change counts, hierarchy changes included (they rewrite the moved
  // transform), so an unchanged count means no pose a body or shape was built from has moved.
  const bool moved = !everSynced_ || Transform::WatchedWrites() != syncedWrites_ || bodiesEpoch_ != syncedBodiesEpoch_;
  // Makes the syncedIn_ marks of earlier passes stale, so SyncPoses reuses only stamps taken in
  // this pass.
  ++syncCount_;
  if (moved) SyncPoses();
  else SyncFields();
  everSynced_ = true;
  syncedWrites_ = Transform::WatchedWrites();
  syncedBodiesEpoch_ = bodiesEpoch_;
  SyncJoints();
}

void PhysicsWorld::SyncFields() {
  // Authored fields are plain members that game code may write at any time: each sync compares
  // them with what was applied or built (a few values each, no walk up the hierarchy).
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_) ApplySettings(rb);
  std::vector<float>& key = keyScratch_;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    // A collider on a rigid body whose shapes came out empty has neither fixtures nor an own body,
    // so it is tried again at each sync.
    bool rebuild = (c->fixtures_.empty() && !c->ownBody_) || !SameSettings(c);
    if (!rebuild) {
      key.clear();
      c->ShapeKey(key);
      rebuild = key != c->builtKey_;
    }
    if (rebuild) BuildFixtures(c);
  }
}

void PhysicsWorld::SyncPoses() {
  nestedBodies_ = false;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_) continue;
    ApplySettings(rb);
    ChainStamps(TransformOf(rb), rb->syncedChain_, rb->syncedParents_);
    rb->syncedIn_ = syncCount_;
    const uint64_t stamp = rb->syncedChain_;
    // A new stamp means the transform changed since the body last took its pose. The body jumps
    // there and is woken, so that it reacts to its new surroundings.
    if (stamp != rb->poseStamp_) {
      const b2Transform pose = PoseOf(rb->transform());
      rb->body_->SetTransform(pose.p, pose.q.GetAngle());
      rb->body_->SetAwake(true);
      rb->poseStamp_ = stamp;
    }
    if (!nestedBodies_) {
      Rigidbody2D* above = nullptr;
      for (SceneObject* o = rb->gameObject()->parent(); o && !above; o = o->parent())
        for (auto& comp : o->components())
          if (auto* r = dynamic_cast<Rigidbody2D*>(comp.get()); r && r->body_ && r->slot_ >= 0) above = r;
      nestedBodies_ = above != nullptr;
    }
  }
  std::vector<float>& key = keyScratch_;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    const Transform* t = TransformOf(c);
    Rigidbody2D* rb = c->attached_;
    uint64_t chain = 0, parents = 0;
    if (rb && rb->syncedIn_ == syncCount_ && rb->gameObject() == c->gameObject()) {
      chain = rb->syncedChain_;  // the same transform, stamped a moment ago
      parents = rb->syncedParents_;
    } else {
      ChainStamps(t, chain, parents);
    }
    // The body a collider joins changes only with the hierarchy above it or with the set of bodies.
    if (c->attachEpoch_ != bodiesEpoch_ || c->parentStamp_ != parents) {
      // rb becomes the body the collider belongs on, while attached_ still names the one it is on.
      // A difference forces a rebuild, which does the actual move.
      BodyFor(c, rb);
      c->attachEpoch_ = bodiesEpoch_;
      c->parentStamp_ = parents;
    }
    bool rebuild = rb != c->attached_ || (c->fixtures_.empty() && !c->ownBody_);
    if (!rebuild) rebuild = !SameSettings(c);
    if (!rebuild) {
      key.clear();
      c->ShapeKey(key);
      rebuild = key != c->builtKey_;
    }
    // An unchanged chain leaves both the shape in body space and the pose of an own body as they are;
    // so does a chain whose only change was the last pose write-back onto the body's own object.
    if (!rebuild && chain != c->ownBodyStamp_) {
      // A pose write-back takes the chain from writtenFrom_ to writtenStamp_. Seeing exactly that
      // pair shows the shape has not moved relative to its body and saves computing ShapeStamp.
      const bool ownWriteOnly = rb && rb->gameObject() == c->gameObject() && chain == rb->writtenStamp_ &&
                                c->ownBodyStamp_ == rb->writtenFrom_;
      rebuild = !ownWriteOnly && ShapeStamp(t, rb) != c->poseStamp_;
      if (!rebuild) {
        // The shape is unchanged but its place may be new, so an own body is moved and keeps its
        // fixtures.
        if (c->ownBody_) {
          const b2Transform pose = PoseOf(t);
          c->ownBody_->SetTransform(pose.p, pose.q.GetAngle());
        }
        c->ownBodyStamp_ = chain;
      }
    }
    if (rebuild) BuildFixtures(c);
  }
}

}  // namespace detail

}  // namespace engine
