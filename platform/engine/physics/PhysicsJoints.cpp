// Joints in the world: made once both bodies exist, broken by force or when their connected body goes.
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

// ---- joints

void PhysicsWorld::AddJoint(Joint2D* j) {
  // Only lists the joint. The Box2D joint is made by a later SyncJoints, once both bodies exist.
  Enlist(joints_, j, &Joint2D::slot_);
}

void PhysicsWorld::RemoveJoint(Joint2D* j) {
  if (!Delist(joints_, j, &Joint2D::slot_)) return;
  if (j->joint_) {
    world_.DestroyJoint(j->joint_);
    j->joint_ = nullptr;
  }
}

// Can be called again for the same joint: broken_ lets the component be destroyed only once and
// keeps SyncJoints from making the joint anew.
void PhysicsWorld::BreakJoint(Joint2D* j) {
  if (j->joint_) {
    world_.DestroyJoint(j->joint_);
    j->joint_ = nullptr;
  }
  if (j->broken_) return;
  j->broken_ = true;
  if (!j->IsDestroyed()) runtime_.Destroy(j);
}

// Box2D calls this when a joint dies with one of its bodies. broken_ stays unset, so SyncJoints
// can make the joint again.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (Joint2D* j = JointOf(joint)) j->joint_ = nullptr;
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
  Collider2D* c = ColliderOf(fixture);
  if (!c) return;
  auto& list = c->fixtures_;
  list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
}


void PhysicsWorld::SyncJoints() {
  for (Joint2D* j : joints_) {
    if (j->broken_) continue;
    if (!j->joint_) {
      // Its connected body was destroyed: it breaks rather than hang from the world.
      if (j->connectedBody.id() != 0 && !j->connectedBody) {
        BreakJoint(j);
        continue;
      }
      Rigidbody2D* own = j->attachedRigidbody();
      b2Body* a = own ? own->body_ : nullptr;
      b2Body* b = nullptr;
      if (j->connectedBody) {
        b = j->connectedBody->body_;
      } else {
        // One static body, made on first need, serves all joints without a connected body.
        if (!ground_) {
          b2BodyDef def;
          ground_ = world_.CreateBody(&def);
        }
        b = ground_;
      }
      // If a body is missing or both are the same, joint_ stays null and the next sync tries
      // again.
      if (a && b && a != b) j->joint_ = j->Create(a, b);
    } else {
      j->Refresh();
    }
  }
}


void PhysicsWorld::BreakJoints(float dt) {
  if (dt <= 0.0f) return;
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    Joint2D* j = joints_[i];
    if (!j->joint_) continue;
    // Box2D multiplies the step's impulse by the inverse time: an impulse of 2 over 0.02 seconds
    // is a force of 100. The early return keeps dt from being zero here.
    const float force = j->joint_->GetReactionForce(1.0f / dt).Length();
    const float torque = std::fabs(j->joint_->GetReactionTorque(1.0f / dt));
    if (force > j->breakForce || torque > j->breakTorque) BreakJoint(j);
  }
}

}  // namespace detail

}  // namespace engine
