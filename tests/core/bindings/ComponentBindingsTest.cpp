// Material, behaviour and particle system bindings: the texture getter form named like the colour one,
// materials outliving their users, the enabled switch polled back, and a particle system that ends
// by itself reported at the next poll.
#include <gtest/gtest.h>

#include <memory>

#include "core/bindings/ComponentBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/SpriteRenderer.h"

using namespace engine;
using ExtraReactive::BindingTypes;
using ExtraReactive::Bindings::BehaviourExtensions;
using ExtraReactive::Bindings::MaterialExtensions;
using ExtraReactive::Bindings::ParticleSystemExtensions;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Frames advance only through Step. Writes from a property reach the component at once, while
// component changes and getter values need a frame to be polled.
class ComponentBindingsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
};

}  // namespace

TEST_F(ComponentBindingsTest, MaterialPropertiesAndTheTextureGetterForm) {
  auto material = std::make_shared<Material>();
  rx::ReactiveProperty<Color> colour(Color::red());
  auto b1 = MaterialExtensions::BindColorTo(material, colour);
  EXPECT_EQ(material->color, Color::red());

  auto texture = std::make_shared<Texture>(2, 2, "t");
  std::shared_ptr<Texture> held;
  // The getter's value type decides the target: a texture pointer goes to mainTexture even though
  // the method is the one used for colours. Nothing is assigned until the first poll, hence the
  // Step before the checks.
  auto b2 = MaterialExtensions::BindColorTo(
      material, ExtraReactive::Bindings::Getter<std::shared_ptr<Texture>>([&]() { return texture; }),
      [&](const std::shared_ptr<Texture>& t) { held = t; });
  Step();
  EXPECT_EQ(material->mainTexture, texture) << "the texture, not the colour";
  EXPECT_EQ(material->color, Color::red());

  rx::ReactiveProperty<ShaderRef> shader(std::make_shared<const Shader>(Shader{"glow"}));
  auto b3 = MaterialExtensions::BindShaderTo(material, shader);
  EXPECT_EQ(material->shader->name, "glow");

  // A material binding outlives the objects that draw with it.
  SceneObject* user = SceneObject::Create("user");
  // The material is shared by the test and the renderer, so destroying the renderer's object
  // leaves it alive. The binding is not tied to that object either, and green still arrives.
  user->AddComponent<SpriteRenderer>()->material = material;
  Destroy(user);
  Step(2);
  colour.Value(Color::green());
  EXPECT_EQ(material->color, Color::green());
  for (auto& b : {b1, b2, b3}) b->Dispose();
  // After disposal the property moves on alone and the material keeps green, the last colour it
  // was given.
  colour.Value(Color::blue());
  EXPECT_EQ(material->color, Color::green());
}

TEST_F(ComponentBindingsTest, EnabledIsPolledBackAndEndsWithItsObject) {
  SceneObject* o = SceneObject::Create("o");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  rx::ReactiveProperty<bool> enabled(true);
  auto binding = BehaviourExtensions::BindEnabledTo(renderer, enabled);
  // The switch is flipped on the component, so it takes a frame to reach the property; the
  // opposite direction below needs none.
  renderer->enabled(false);
  Step();
  EXPECT_FALSE(enabled.Value());
  enabled.Value(true);
  EXPECT_TRUE(renderer->enabled());
  Destroy(o);
  Step(2);
  EXPECT_FALSE(enabled.HasObservers());
}

TEST_F(ComponentBindingsTest, PlayFollowsASystemThatFinishesByItself) {
  SceneObject* o = SceneObject::Create("sparks");
  auto* sparks = o->AddComponent<ParticleSystem>();
  sparks->main.playOnAwake = false;
  sparks->main.loop = false;
  sparks->main.duration = 0.05f;
  sparks->main.startLifetime = MinMaxCurve(0.05f);
  // With play on awake off and the system stopped and cleared, the isPlaying seen after binding
  // can only come from the binding.
  sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  Step();
  rx::ReactiveProperty<bool> playing(true);
  auto binding = ParticleSystemExtensions::BindPlayTo(sparks, playing);
  EXPECT_TRUE(sparks->isPlaying());
  int frames = 0;
  // Emission of 0.05 s plus a lifetime of 0.05 s is about 0.1 s, or some six frames. The cap of 60
  // turns a property that never follows into a failed check instead of an endless loop.
  while (playing.Value() && frames < 60) {
    Step();
    ++frames;
  }
  EXPECT_FALSE(playing.Value()) << "the property follows the system once it stopped";
  EXPECT_FALSE(sparks->isPlaying());

  // Switched off one-way: emission stops and live particles go on.
  rx::ReactiveProperty<bool> on(true);
  // Looping with five-second times keeps the system from running out by itself, so the stop seen
  // below is the binding's doing.
  sparks->main.loop = true;
  sparks->main.duration = 5.0f;
  sparks->main.startLifetime = MinMaxCurve(5.0f);
  // The earlier two-way binding must go first, or two properties would be driving the same system.
  binding->Dispose();
  auto oneWay = ParticleSystemExtensions::BindPlayTo(sparks, on, BindingTypes::OneWay);
  // Three particles are emitted by hand so that some are surely alive when emission is switched
  // off.
  sparks->Emit(3);
  on.Value(false);
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(sparks->IsAlive()) << "particles already alive finish their lives";
  oneWay->Dispose();
}
