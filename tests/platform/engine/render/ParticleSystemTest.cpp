// The particle emitter: how many particles rate and bursts make, how playback ends and what the stop
// action does, children following Play and Stop, seeded repeatability, life curves, flying to a
// target, simulation space and the template form of its modules.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/assets/Template.h"

using namespace engine;

namespace {

// Drives emitters by whole frames and checks what they leave behind: particle counts, play states,
// callbacks, meshes and bounds. Make hands out a silent, empty emitter, so each test turns on only
// the modules it needs and the counts come from those alone. Particles start either from Play with
// a rate or bursts, or directly from Emit. The long default lifetime keeps particles from dying of
// age unless a test shortens it. The last test skips Make and builds its emitter from a template.
class ParticleSystemTest : public ::testing::Test {
 protected:
  Runtime runtime{RuntimeOptions{true, 7}};
  static constexpr float kFrame = 1.0f / 60.0f;

  // A still emitter (no speed, long lives) that does not start by itself.
  ParticleSystem* Make(const char* name = "fx", SceneObject* parent = nullptr) {
    auto* ps = SceneObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startSpeed = 0;
    ps->main.startLifetime = 100;
    ps->emission.rateOverTime = 0;
    ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on being added
    return ps;
  }
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame: 0.05 s gives 3. Plain truncation could lose a
    // frame when the product falls just below a whole number.
    for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) runtime.Frame(kFrame);
  }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheirCounts) {
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    float seconds;
    int expected;
  };
  // Fires three particles at 0.5, 0.6 and 0.7 s, which makes the 9 expected below.
  ParticleBurst repeating(0.5f, 3);
  repeating.cycleCount = 3;
  repeating.repeatInterval = 0.1f;
  // A cycle count of 0 means no limit. One particle each at 0, 0.25, 0.5 and 0.75 s makes 4 in one
  // second.
  ParticleBurst forever(0.0f, 1);
  forever.cycleCount = 0;
  forever.repeatInterval = 0.25f;
  // The systems loop with a duration of 1 s, so in the last case 2.5 s holds three loop starts, at
  // 0, 1 and 2 s, and 3 * 2 = 6 particles.
  std::vector<Case> cases = {
      {"rate only", 10, {}, 1.0f, 10},
      {"burst at the start", 0, {ParticleBurst(0, 5)}, 0.05f, 5},
      {"burst not yet due", 0, {ParticleBurst(0.5f, 5)}, 0.4f, 0},
      {"repeating burst", 0, {repeating}, 1.0f, 9},
      {"endless burst", 0, {forever}, 1.0f, 4},
      {"bursts again each loop", 0, {ParticleBurst(0, 2)}, 2.5f, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = Make(c.name);
    ps->main.duration = 1.0f;
    ps->emission.rateOverTime = c.rate;
    ps->emission.bursts = c.bursts;
    ps->Play();
    Run(c.seconds);
    // A rate may land one particle to either side of the end of the run, while bursts have to
    // match exactly.
    EXPECT_NEAR(ps->particleCount(), c.expected, c.rate > 0 ? 1 : 0);
    Destroy(ps->gameObject());
    runtime.Frame(kFrame);
  }
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem* ps = Make();
  ps->main.maxParticles = 7;
  // The burst asks for 50 but only 7 fit. It is cut to the room left, not dropped as a whole.
  ps->emission.bursts = {ParticleBurst(0, 50)};
  ps->Play();
  Run(0.1f);
  EXPECT_EQ(ps->particleCount(), 7);
  // A direct Emit obeys the same cap, so a full system gains nothing.
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 7);
}

TEST_F(ParticleSystemTest, OneShotsEndWhenTheirLastParticleDiesAndRunTheStopAction) {
  ParticleSystem* ps = Make();
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 1.0f;
  ps->main.stopAction = ParticleSystemStopAction::Destroy;
  ps->emission.bursts = {ParticleBurst(0, 4)};
  // The Ref tests false once the object is destroyed, so the end can be checked without touching
  // ps.
  Ref<SceneObject> object = ps->gameObject();
  ps->Play();
  // At 0.6 s the 0.5 s duration is over, but the burst from time 0 lives until 1 s. The second run
  // goes on to 1.2 s, past the last death and the stop action.
  Run(0.6f);
  ASSERT_TRUE(object);
  EXPECT_TRUE(ps->isPlaying());  // emission is over, particles are not
  EXPECT_FALSE(ps->isEmitting());
  Run(0.6f);
  EXPECT_FALSE(object);

  ParticleSystem* cb = Make("callback");
  cb->main.stopAction = ParticleSystemStopAction::Callback;
  int stopped = 0;
  cb->onStopped = [&] { ++stopped; };
  cb->emission.bursts = {ParticleBurst(0, 3)};
  cb->Play();
  Run(0.1f);
  // Clearing leaves no particle to wait for, so the callback must already have run when Stop
  // returns. No frame passes before the count is checked.
  cb->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(cb->isStopped());
  EXPECT_FALSE(cb->IsAlive());
}

TEST_F(ParticleSystemTest, PlayStopAndPauseReachChildrenWhenAsked) {
  ParticleSystem* parent = Make("parent");
  ParticleSystem* child = Make("child", parent->gameObject());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Pause();
  EXPECT_TRUE(child->isPaused());
  // Passing false keeps the call to this one system, so the child stays paused while the parent
  // resumes.
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isPaused());
  // Wakes the child again, so that the following Stop(false) can show it still playing.
  parent->Play();
  parent->Stop(false);
  // The emitter has no particles, so stopping takes effect at once.
  EXPECT_TRUE(parent->isStopped());
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(parent->IsAlive());  // through its child
  EXPECT_FALSE(parent->IsAlive(false));
  parent->Stop();
  EXPECT_TRUE(child->isStopped());
}

TEST_F(ParticleSystemTest, SeededSystemsRepeatAndSimulateMatchesPlaying) {
  // Both systems get the same fixed seed and settings, so their random draws must agree particle
  // by particle. Leaving the automatic seed on would defeat the comparison.
  auto make = [&](const char* name) {
    ParticleSystem* ps = Make(name);
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 1234;
    ps->main.startSpeed = MinMaxCurve(1, 3);
    ps->main.startSize = MinMaxCurve(0.1f, 0.5f);
    ps->main.startColor = MinMaxGradient(Color::red(), Color::blue());
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->emission.rateOverTime = 30;
    return ps;
  };
  ParticleSystem* a = make("a");
  ParticleSystem* b = make("b");
  a->Play();
  Run(1.0f);
  // Covers in one call the second that the other system played frame by frame, and leaves the
  // system paused at that time.
  b->Simulate(1.0f);
  EXPECT_TRUE(b->isPaused());
  EXPECT_NEAR(b->time(), 1.0f, 1e-4f);
  std::vector<Particle> pa, pb;
  a->GetParticles(pa);
  b->GetParticles(pb);
  ASSERT_EQ(pa.size(), pb.size());
  // A rate of 30 gives about 30 particles in one second, with one allowed to fall just past the
  // end.
  ASSERT_GE(pa.size(), 29u);
  for (std::size_t i = 0; i < pa.size(); ++i) {
    // Positions get a small tolerance because they build up over time, while the drawn colours
    // must be identical.
    EXPECT_NEAR(pa[i].position.x, pb[i].position.x, 1e-3f);
    EXPECT_NEAR(pa[i].position.y, pb[i].position.y, 1e-3f);
    EXPECT_EQ(pa[i].startColor, pb[i].startColor);
  }
  // The draws really vary between particles, within their ranges.
  EXPECT_NE(pa[0].startSize, pa[1].startSize);
  for (const Particle& p : pa) {
    EXPECT_GE(p.startSize, 0.1f);
    EXPECT_LE(p.startSize, 0.5f);
  }
  // Paused systems hold still.
  Run(0.5f);
  std::vector<Particle> later;
  b->GetParticles(later);
  EXPECT_EQ(later.size(), pb.size());
  EXPECT_EQ(later[0].position, pb[0].position);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirLifeCurves) {
  ParticleSystem* ps = Make();
  ps->main.startLifetime = 1.0f;
  ps->main.startSize = 2.0f;
  ps->sizeOverLifetime.enabled = true;
  // The multiplier runs from 1 at birth to 0 at death. At half of the 1 s life, size 2 is drawn as
  // 1 and alpha 255 as about 128.
  ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  ps->Emit(1);
  ps->Play();
  // Stops new particles only. The one already emitted goes on ageing, which keeps the mesh at a
  // single quad.
  ps->emission.enabled = false;
  Run(0.5f);
  std::vector<Mesh2D> meshes;
  ps->BuildMesh(meshes);
  ASSERT_EQ(meshes.size(), 1u);
  const Mesh2D& m = meshes[0];
  ASSERT_EQ(m.vertices.size(), 4u);
  // Vertices 0 and 2 are opposite corners of the quad, so their difference in x is its width.
  EXPECT_NEAR(m.vertices[2].position.x - m.vertices[0].position.x, 1.0f, 0.05f);  // half of 2
  EXPECT_NEAR(m.vertices[0].color.a, 128, 5);
  Bounds b = ps->bounds();
  EXPECT_GE(b.size().x, 1.0f);
}

TEST_F(ParticleSystemTest, ParticlesFlyToTheirTargetAndDieThere) {
  ParticleSystem* ps = Make();
  ps->main.startSpeed = 2;
  ps->shape.enabled = false;  // every direction, some away from the target
  SceneObject* counter = SceneObject::Create("counter");
  counter->transform()->position(Vector3(3, 4, 0));
  int arrived = 0;
  ps->onParticleArrived = [&] { ++arrived; };
  ps->SetTarget(counter->transform(), 8.0f);
  // Play is never called, so particles from Emit must move by themselves. The target is 5 units
  // away, and at speed 8 the 3 s run leaves ample time even for those that start the wrong way.
  ps->Emit(12);
  Run(3.0f);
  EXPECT_EQ(arrived, 12);
  // With a lifetime of 100 s nothing dies of age here, so an empty system means that arrival
  // removed the particles.
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterWorldOnesStay) {
  for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    ParticleSystem* ps = Make();
    ps->main.simulationSpace = space;
    ps->shape.enabled = false;
    ps->Emit(1);
    // The emitter moves after the particle is born, with no frame between. A local particle is
    // carried along to x 5, and a world one stays at 0.
    ps->transform()->position(Vector3(5, 0, 0));
    const float expected = space == ParticleSystemSimulationSpace::Local ? 5.0f : 0.0f;
    EXPECT_NEAR(ps->bounds().center().x, expected, 1e-4f);
    Destroy(ps->gameObject());
  }
  ParticleSystem* falling = Make();
  falling->main.gravityModifier = 1;
  falling->Emit(1);
  Run(1.0f);
  std::vector<Particle> p;
  falling->GetParticles(p);
  ASSERT_EQ(p.size(), 1u);
  // One second at a gravity modifier of 1 from zero start speed gives the plain 9.81 downwards.
  EXPECT_NEAR(p[0].velocity.y, -9.81f, 0.05f);
}

TEST_F(ParticleSystemTest, TemplatesReadModulesRangesAndColourPairs) {
  ComponentRegistry registry;
  // Registration has to come before Parse, which looks up "ParticleSystem" by name. The source
  // keeps only a pointer, so the registry must stay alive while it is used.
  RegisterRenderComponents(registry);
  TemplateSource source;
  source.registry = &registry;
  auto t = Template::Parse(R"({"name": "Sparks", "components": [{"type": "ParticleSystem",
      "main": {"loop": false, "startSpeed": [1, 4], "startSize": 0.25, "startColor": ["#FF0000", "yellow"],
               "simulationSpace": "World", "playOnAwake": false},
      "emission": {"rateOverTime": 0, "bursts": [{"time": 0.1, "count": [2, 6], "cycleCount": 2}]},
      "shape": {"shapeType": "Circle", "radius": 0.5}}]})",
                           "inline", source);
  ASSERT_TRUE(t) << t.error;
  auto* ps = t.value->Instantiate()->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_FALSE(ps->main.loop);
  // A pair of numbers becomes a random range and a single number a constant. Colours follow the
  // same rule, whether written as hex or by name.
  EXPECT_TRUE(ps->main.startSpeed.random);
  EXPECT_FLOAT_EQ(ps->main.startSpeed.constantMax, 4);
  EXPECT_FALSE(ps->main.startSize.random);
  EXPECT_TRUE(ps->main.startColor.random);
  EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
  ASSERT_EQ(ps->emission.burstCount(), 1);
  EXPECT_EQ(ps->emission.bursts[0].cycleCount, 2);
  EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Circle);
  // The template's playOnAwake is respected on Instantiate, so no explicit Stop is needed here as
  // it is in Make.
  EXPECT_FALSE(ps->isPlaying());

  auto bad = Template::Parse(R"({"components": [{"type": "ParticleSystem", "main": {"startSpeed": "fast"}}]})",
                             "inline", source);
  // The message gives the dotted path of the key, so the author of a template can find the wrong
  // value.
  EXPECT_NE(bad.error.find("main.startSpeed: expected a number or [min, max]"), std::string::npos) << bad.error;
}

}  // namespace
