// Animator bindings: parameters polled back by name, the root rotation bound through the quaternion
// form, stored IK targets, and the trigger forms (fired for every value, or fired on true and reset).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bindings/AnimatorBindings.h"
#include "platform/engine/Engine.h"

using namespace engine;
using ExtraReactive::BindingTypes;
using ExtraReactive::Bindings::AnimatorExtensions;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The runtime is a member, so it already exists when SetUp creates the scene object and outlives
// the test body. The tests drive time by hand, and a change made on the animator's side reaches a
// property only once Step has run a frame.
class AnimatorBindingsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Animator* animator = nullptr;
  void SetUp() override {
    auto c = std::make_shared<RuntimeAnimatorController>();
    c->AddLayer("Base");
    c->AddClip("Idle", 1.0f, true);
    c->AddState("Idle", "Idle");
    // These are the only two parameters on the controller. Tests reach them by name or through
    // StringToHash, and the trigger binding behaves differently for the two forms.
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    c->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
    animator = SceneObject::Create("hero")->AddComponent<Animator>();
    animator->runtimeAnimatorController(c);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
  // Whether the trigger is set; clears it so the next fire can be seen.
  bool TakeJump() {
    bool set = animator->GetBool("Jump");
    animator->ResetTrigger("Jump");
    return set;
  }
};

}  // namespace

TEST_F(AnimatorBindingsTest, AFloatParameterChangedByTheAnimatorReachesTheProperty) {
  rx::ReactiveProperty<float> speed(1.5f);
  auto binding = AnimatorExtensions::BindFloatTo(animator, "Speed", speed);
  // Binding pushes the property's value to the animator at once, with no frame in between.
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
  // The write goes through the hash although the binding was made by name; both address the same
  // parameter, so the next poll picks up 3.
  animator->SetFloat(Animator::StringToHash("Speed"), 3.0f);
  Step();
  EXPECT_FLOAT_EQ(speed.Value(), 3.0f);
  binding->Dispose();
}

TEST_F(AnimatorBindingsTest, StoredTargets) {
  rx::ReactiveProperty<Quaternion> rotation(Quaternion::Euler(0, 0, 90));
  rx::ReactiveProperty<Vector3> position(Vector3(1, 2, 3));
  rx::ReactiveProperty<float> weight(0.5f);
  rx::ReactiveProperty<bool> feet(true);
  // The value type picks the overload: BindRootPositionTo given a quaternion property drives
  // rootRotation, and the root position checked below stays at zero.
  std::vector<rx::DisposablePtr> bindings{
      AnimatorExtensions::BindRootPositionTo(animator, rotation),
      AnimatorExtensions::BindIkPositionTo(animator, AvatarIKGoal::LeftHand, position),
      AnimatorExtensions::BindIkPositionWeightnTo(animator, AvatarIKGoal::LeftHand, weight),
      AnimatorExtensions::BindStabilizeFeetTo(animator, feet)};
  EXPECT_EQ(animator->rootRotation(), Quaternion::Euler(0, 0, 90)) << "the quaternion form binds the rotation";
  EXPECT_EQ(animator->rootPosition(), Vector3());
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
  // The other hand stays at its default, which shows that targets are kept per goal.
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3());
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.5f);
  EXPECT_TRUE(animator->stabilizeFeet());
  // The weight also travels back: 0.5 becomes 1 on the animator and the property has it after one
  // poll.
  animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
  Step();
  EXPECT_FLOAT_EQ(weight.Value(), 1.0f);
  for (auto& b : bindings) b->Dispose();
}

TEST_F(AnimatorBindingsTest, ByNameTheTriggerFiresForEveryValue) {
  rx::ReactiveProperty<bool> source(false);
  auto binding = AnimatorExtensions::BindTriggerTo(animator, "Jump", source);
  EXPECT_TRUE(TakeJump()) << "fired at binding, for false too";
  source.Value(true);
  EXPECT_TRUE(TakeJump());
  source.Value(false);
  EXPECT_TRUE(TakeJump());
  // The property already holds false, so this assignment is no change and must not set the trigger
  // that TakeJump has just cleared.
  source.Value(false);
  EXPECT_FALSE(TakeJump()) << "a repeat does not fire";
  binding->Dispose();
}

TEST_F(AnimatorBindingsTest, ByIdATrueFiresOnceAndIsResetToFalse) {
  const int32_t jump = Animator::StringToHash("Jump");
  rx::ReactiveProperty<bool> source(false);
  // Passing the id instead of the name selects the form that fires on true only and then writes
  // false back into the source. That write is what makes a later true a change again; without it
  // the second assignment would be a repeat and fire nothing.
  auto binding = AnimatorExtensions::BindTriggerTo(animator, jump, source);
  EXPECT_FALSE(TakeJump()) << "false at binding fires nothing";
  source.Value(true);
  EXPECT_TRUE(TakeJump());
  EXPECT_FALSE(source.Value()) << "back to false at once";
  source.Value(true);
  EXPECT_TRUE(TakeJump()) << "the next true fires again";
  EXPECT_FALSE(source.Value());
  binding->Dispose();
}

TEST_F(AnimatorBindingsTest, ByIdWithAGetterThePolledTrueIsResetThroughTheSetter) {
  const int32_t jump = Animator::StringToHash("Jump");
  bool wanted = true;
  int resets = 0;
  // The getter and setter share wanted by reference. The poll reads true, fires the trigger and
  // calls the setter, which puts wanted back to false and counts the reset.
  auto binding = AnimatorExtensions::BindTriggerTo(
      animator, jump, ExtraReactive::Bindings::Getter<bool>([&]() { return wanted; }), [&](const bool& v) {
        wanted = v;
        ++resets;
      });
  EXPECT_FALSE(TakeJump()) << "not before the first poll";
  Step();
  EXPECT_TRUE(TakeJump());
  EXPECT_EQ(resets, 1);
  // Two more polls read the false left by the setter, so the trigger stays clear. Had the reset
  // been lost, each frame would fire again.
  Step(2);
  EXPECT_FALSE(TakeJump());
  wanted = true;
  Step();
  EXPECT_TRUE(TakeJump());
  binding->Dispose();

  // This form has to put the true back to false, which it cannot do without a setter, so a null
  // one is refused when binding rather than at the first poll.
  EXPECT_THROW(AnimatorExtensions::BindTriggerTo(animator, jump,
                                                 ExtraReactive::Bindings::Getter<bool>([] { return true; }), nullptr),
               ExtraReactive::Exceptions::SetterNotProvidedException);
}

TEST_F(AnimatorBindingsTest, DestroyingTheAnimatorsObjectEndsTheBinding) {
  rx::ReactiveProperty<float> speed(2.0f);
  auto binding = AnimatorExtensions::BindSpeedTo(animator, speed);
  EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
  Destroy(animator->gameObject());
  // The test still holds the binding and has not disposed it, so the observer can only have gone
  // because the animator's object was destroyed.
  Step(2);
  EXPECT_FALSE(speed.HasObservers());
}
