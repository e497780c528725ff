/*
 * Simulates particles and turns them into textured quads. Update passes the frame time to Step,
 * which ages and moves the living particles, emits new ones through Spawn, reports arrivals and
 * checks for the end; BuildMesh and bounds read the resulting list. Three flags steer this:
 * playing_ lasts until the final particle is gone, emitting_ can end earlier, and paused_ makes
 * Step return at once. Restart prepares the random stream, clock and delay for a run. Apart from
 * the automatic seed, random choices come from Draw, so the order of its calls decides what a
 * given seed looks like.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/SpriteAssets.h"

namespace engine {

// ------------------------------------------------------------------------------------------------
// Field kinds and tables

void FieldKind<MinMaxCurve>::Read(const json::Document& d, MinMaxCurve& out, ReadContext& ctx) {
  if (d.is_number()) {
    out = MinMaxCurve(fieldkind::ReadFloat(d, ctx));
    return;
  }
  if (d.is_array() && d.size() == 2) {
    float min, max;
    {
      KeyScope s(ctx, "[0]");
      min = fieldkind::ReadFloat(d[0], ctx);
    }
    KeyScope s(ctx, "[1]");
    max = fieldkind::ReadFloat(d[1], ctx);
    // Written only after both elements have been read, so a bad second element leaves no half-made
    // range in out.
    out = MinMaxCurve(min, max);
    return;
  }
  ctx.Fail(std::string("expected a number or [min, max], got ") + fieldkind::JsonKind(d));
}

void FieldKind<MinMaxGradient>::Read(const json::Document& d, MinMaxGradient& out, ReadContext& ctx) {
  // Two colours in a list; a list of numbers is one colour.
  if (d.is_array() && d.size() == 2 && !d[0].is_number()) {
    Color a, b;
    {
      KeyScope s(ctx, "[0]");
      FieldKind<Color>::Read(d[0], a, ctx);
    }
    KeyScope s(ctx, "[1]");
    FieldKind<Color>::Read(d[1], b, ctx);
    out = MinMaxGradient(a, b);
    return;
  }
  Color c;
  FieldKind<Color>::Read(d, c, ctx);
  out = MinMaxGradient(c);
}

void ParticleBurst::Fields(FieldTable<ParticleBurst>& t) {
  t.Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycleCount", &ParticleBurst::cycleCount)
      .Field("repeatInterval", &ParticleBurst::repeatInterval)
      .Field("probability", &ParticleBurst::probability);
}

void ParticleSystem::MainModule::Fields(FieldTable<MainModule>& t) {
  t.Field("duration", &MainModule::duration)
      .Field("loop", &MainModule::loop)
      .Field("startDelay", &MainModule::startDelay)
      .Field("startLifetime", &MainModule::startLifetime)
      .Field("startSpeed", &MainModule::startSpeed)
      .Field("startSize", &MainModule::startSize)
      .Field("startRotation", &MainModule::startRotation)
      .Field("startColor", &MainModule::startColor)
      .Field("gravityModifier", &MainModule::gravityModifier)
      .Field("simulationSpace", &MainModule::simulationSpace)
      .Field("simulationSpeed", &MainModule::simulationSpeed)
      .Field("useUnscaledTime", &MainModule::useUnscaledTime)
      .Field("playOnAwake", &MainModule::playOnAwake)
      .Field("maxParticles", &MainModule::maxParticles)
      .Field("stopAction", &MainModule::stopAction);
}

void ParticleSystem::EmissionModule::Fields(FieldTable<EmissionModule>& t) {
  t.Field("enabled", &EmissionModule::enabled)
      .Field("rateOverTime", &EmissionModule::rateOverTime)
      .Field("bursts", &EmissionModule::bursts);
}

void ParticleSystem::ShapeModule::Fields(FieldTable<ShapeModule>& t) {
  t.Field("enabled", &ShapeModule::enabled)
      .Field("shapeType", &ShapeModule::shapeType)
      .Field("radius", &ShapeModule::radius)
      .Field("radiusThickness", &ShapeModule::radiusThickness)
      .Field("angle", &ShapeModule::angle)
      .Field("arc", &ShapeModule::arc)
      .Field("scale", &ShapeModule::scale)
      .Field("position", &ShapeModule::position)
      .Field("rotation", &ShapeModule::rotation)
      .Field("randomDirectionAmount", &ShapeModule::randomDirectionAmount);
}

void ParticleSystem::SizeOverLifetimeModule::Fields(FieldTable<SizeOverLifetimeModule>& t) {
  t.Field("enabled", &SizeOverLifetimeModule::enabled)
      .Field("size", &SizeOverLifetimeModule::size)
      .Field("sizeMultiplier", &SizeOverLifetimeModule::sizeMultiplier);
}

void ParticleSystem::ColorOverLifetimeModule::Fields(FieldTable<ColorOverLifetimeModule>& t) {
  t.Field("enabled", &ColorOverLifetimeModule::enabled).Field("color", &ColorOverLifetimeModule::color);
}

void ParticleSystem::AttractionModule::Fields(FieldTable<AttractionModule>& t) {
  t.Field("enabled", &AttractionModule::enabled)
      .Field("target", &AttractionModule::target)
      .Field("speed", &AttractionModule::speed)
      .Field("steering", &AttractionModule::steering);
}

void ParticleSystem::Fields(FieldTable<ParticleSystem>& t) {
  t.Field("main", &ParticleSystem::main)
      .Field("emission", &ParticleSystem::emission)
      .Field("shape", &ParticleSystem::shape)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("attraction", &ParticleSystem::attraction)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
      .Field("randomSeed", &ParticleSystem::randomSeed);
  AddRendererFields(t);
}

// ------------------------------------------------------------------------------------------------

namespace {

constexpr float kGravity = 9.81f;
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;

// Positive degrees turn counter-clockwise: (0, 1) turned by 90 becomes (-1, 0). Zero returns
// early, which keeps v exact.
Vector2 Rotated(Vector2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// A soft white dot, drawn once: the look of particles without an image.
std::shared_ptr<Texture> SoftDot() {
  static std::shared_ptr<Texture> dot = [] {
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n, "ParticleDot");
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres are mapped into -1..1: pixel 0 gives -0.96875 and pixel 31 gives 0.96875,
        // so the dot is symmetric. In the corners r exceeds 1, k clamps to 0 and the pixel is
        // transparent.
        const float dx = (x + 0.5f) / n * 2.0f - 1.0f, dy = (y + 0.5f) / n * 2.0f - 1.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float k = Mathf::Clamp01(1.0f - r);
        const float a = k * k * (3.0f - 2.0f * k);  // smooth falloff to the rim
        t->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f))));
      }
    return t;
  }();
  return dot;
}

}  // namespace

float ParticleSystem::Draw() {
  // xorshift32: the system's own stream, so its particles do not depend on other random users.
  uint32_t x = rng_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rng_ = x;
  // The top 24 bits, which a float holds exactly, divided by 2^24: the result runs from 0 up to
  // but not including 1, with no rounding up to 1.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = gameObject()->GetComponentsInChildren<ParticleSystem>();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

// Begins a new run without touching particles_: Play lets leftovers live on beside the new ones,
// while Simulate and OnEnable clear the list first where they need an empty start.
void ParticleSystem::Restart() {
  uint32_t seed = useAutoRandomSeed ? static_cast<uint32_t>(Random::Range(1, 0x7fffffff)) : randomSeed;
  rng_ = seed * 2654435761u + 0x9E3779B9u;
  // Zero is the one state xorshift cannot leave; every later Draw would return 0.
  if (rng_ == 0) rng_ = 1;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  burstCycles_.assign(emission.bursts.size(), 0);
  // Uses the new stream, so rng_ must be set first; a fixed seed then repeats the same delay too.
  delayLeft_ = std::max(0.0f, main.startDelay.Evaluate(Draw()));
  playing_ = true;
  emitting_ = true;
  paused_ = false;
}

// A paused system resumes where it was, one still emitting is left alone, and one that is only
// letting its last particles die starts a new run.
void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    if (ps->paused_) {
      ps->paused_ = false;
      continue;
    }
    if (ps->playing_ && ps->emitting_) continue;
    ps->Restart();
  }
}

// Without the clear, living particles play out and a later Step finishes the run; paused_ is
// dropped so that they can. With the clear, FinishIfDone finds the list empty and runs the stop
// action inside this call.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* ps : Family(withChildren)) {
    const bool wasRunning = ps->playing_ || ps->paused_;
    ps->emitting_ = false;
    ps->paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    if (wasRunning) ps->FinishIfDone();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren))
    if (ps->playing_) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

// Advances the systems by t at once and leaves those still playing paused, so Update does not move
// them further until Play resumes them from there. paused_ must be false before Step, which
// otherwise does nothing.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
  for (ParticleSystem* ps : Family(withChildren)) {
    if (restart) {
      ps->particles_.clear();
      ps->Restart();
    } else if (!ps->playing_) {
      ps->Restart();
    }
    ps->paused_ = false;
    float left = std::max(0.0f, t);
    const float step = 1.0f / 60.0f;
    if (!fixedTimeStep) {
      ps->Step(left);
    } else {
      // Works in steps of 1/60 s: t = 0.04 gives two full steps and one of about 0.0067. The cap
      // of 36000 steps limits a call to ten minutes of particle time, and the 1e-6 limit keeps a
      // rounding remainder from costing another step.
      for (int i = 0; left > 1e-6f && i < 60 * 60 * 10; ++i) {
        const float dt = std::min(step, left);
        ps->Step(dt);
        left -= dt;
      }
    }
    if (ps->playing_) ps->paused_ = true;
  }
}

void ParticleSystem::Emit(int count) { Spawn(std::max(0, count)); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (playing_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>())
    if (ps != this && (ps->playing_ || !ps->particles_.empty())) return true;
  return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  particles_ = particles;
  if (main.maxParticles >= 0 && particleCount() > main.maxParticles)
    particles_.resize(static_cast<std::size_t>(main.maxParticles));
}

void ParticleSystem::SetTarget(Transform* target, float speed) {
  attraction.enabled = target != nullptr;
  attraction.target = target;
  attraction.speed = speed;
}

void ParticleSystem::ClearTarget() {
  attraction.enabled = false;
  attraction.target.reset();
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) {
    particles_.clear();
    Restart();
  }
}

void ParticleSystem::OnDisable() {
  // A hidden system stops quietly: no stop action.
  particles_.clear();
  playing_ = emitting_ = paused_ = false;
}

void ParticleSystem::Update() {
  const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Step(dt);
}

// A full system drops the surplus instead of replacing older particles: with maxParticles 100 and
// 95 living, a request for 20 adds 5. A negative count adds none.
void ParticleSystem::Spawn(int count) {
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const int room = main.maxParticles - particleCount();
  count = std::min(count, std::max(0, room));
  for (int i = 0; i < count; ++i) {
    // Adding, removing or moving a Draw in this loop shifts the values that follow, which changes
    // how effects with a fixed randomSeed look.
    Particle p;
    p.startLifetime = std::max(0.0f, main.startLifetime.Evaluate(Draw()));
    p.remainingLifetime = p.startLifetime;
    const float speed = main.startSpeed.Evaluate(Draw());
    p.startSize = std::max(0.0f, main.startSize.Evaluate(Draw()));
    p.rotation = main.startRotation.Evaluate(Draw());
    p.startColor = Color32(main.startColor.Evaluate(Draw()));
    p.randomSeed = static_cast<uint32_t>(Draw() * 16777216.0f);

    Vector2 pos(0, 0), dir(0, 1);
    const auto randomDir = [this] {
      const float a = Draw() * 360.0f * kDeg2Rad;
      return Vector2(std::cos(a), std::sin(a));
    };
    if (!shape.enabled) {
      dir = randomDir();
    } else {
      const float thick = Mathf::Clamp01(shape.radiusThickness);
      switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere:
        case ParticleSystemShapeType::Circle: {
          float arc = shape.shapeType == ParticleSystemShapeType::Sphere      ? 360.0f
                      : shape.shapeType == ParticleSystemShapeType::Hemisphere ? 180.0f
                                                                                 : shape.arc;
          const float a = Draw() * arc * kDeg2Rad;
          dir = Vector2(std::cos(a), std::sin(a));
          // Uniform over the ring between the inner radius and the rim.
          const float inner = 1.0f - thick;
          // With full thickness inner is 0, and radius 2 with a draw of 0.25 gives r = 1: a
          // quarter of the area lies within half the radius. Without the root, particles would
          // crowd the centre. Thickness 0 makes inner 1 and puts them on the rim.
          const float r = shape.radius * std::sqrt(inner * inner + (1.0f - inner * inner) * Draw());
          pos = dir * r;
          break;
        }
        case ParticleSystemShapeType::Cone: {
          const float f = (Draw() * 2.0f - 1.0f) * thick;
          pos = Vector2(f * shape.radius, 0);
          // Particles lean outward with their place on the base; a cone with no base fans at random.
          const float lean = shape.radius > 0.0f ? f : (Draw() * 2.0f - 1.0f);
          const float a = lean * shape.angle * kDeg2Rad;
          // The angle is measured from straight up, hence sine for x. With shape.angle 30, full
          // thickness and a draw of 0.75, f is 0.5 and the particle leans 15 degrees towards
          // positive x.
          dir = Vector2(std::sin(a), std::cos(a));
          break;
        }
        case ParticleSystemShapeType::Box:
          pos = Vector2((Draw() - 0.5f) * shape.scale.x, (Draw() - 0.5f) * shape.scale.y);
          break;
        case ParticleSystemShapeType::Edge: pos = Vector2((Draw() * 2.0f - 1.0f) * shape.radius, 0); break;
      }
      if (shape.randomDirectionAmount > 0.0f) {
        Vector2 mixed = Vector2::Lerp(dir, randomDir(), shape.randomDirectionAmount);
        // Normalised so that mixing changes the direction but not the speed. Opposite directions
        // can cancel out at an amount near 0.5; with no length left to normalise, the shape's own
        // direction stays.
        dir = mixed.sqrMagnitude() > 1e-8f ? mixed.normalized() : dir;
      }
      pos = Rotated(pos, shape.rotation) + Vector2(shape.position.x, shape.position.y);
      dir = Rotated(dir, shape.rotation);
    }
    Vector3 localPos(pos.x, pos.y, 0), localVel(dir.x * speed, dir.y * speed, 0);
    // World particles are converted once, at birth, so they stay behind when the object moves.
    // Local ones are converted when drawn and follow it.
    if (world) {
      p.position = transform()->TransformPoint(localPos);
      p.velocity = transform()->TransformDirection(localVel);
    } else {
      p.position = localPos;
      p.velocity = localVel;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::Step(float dt) {
  // Written as a negated test so that a NaN dt is turned away too; dt <= 0 would let it through.
  if (paused_ || !(dt > 0.0f)) return;
  dt *= std::max(0.0f, main.simulationSpeed);
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;

  // Move the living particles first; the newly emitted ones start where they are born.
  Vector3 gravity(0, -kGravity * main.gravityModifier, 0);
  // Gravity is given along the world's axes; local particles need it in the object's axes, or
  // turning the object would turn the direction they fall.
  if (!world) gravity = transform()->InverseTransformDirection(gravity);
  Transform* target = attraction.enabled ? attraction.target.get() : nullptr;
  Vector3 goal;
  if (target) goal = world ? target->position() : transform()->InverseTransformPoint(target->position());
  int arrived = 0;
  // keep is the write position: survivors are copied down over dropped particles in their old
  // order, and the resize cuts off the tail. It never passes i, so no particle is overwritten
  // before it has been read.
  std::size_t keep = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0.0f) continue;
    if (target) {
      Vector3 to = goal - p.position;
      to.z = 0;
      const float dist = to.magnitude();
      const float speed = std::max(attraction.speed, 1e-3f);
      // A goal within reach of this step takes the particle instead of letting it overshoot. The
      // small margin also keeps dist above zero for the divisions below.
      if (dist <= speed * dt + 1e-4f) {
        ++arrived;
        continue;
      }
      const Vector3 desired = to * (speed / dist);
      p.velocity = Vector3::Lerp(p.velocity, desired, std::min(1.0f, dt * attraction.steering));
      // Never slower than the target speed toward it, so every particle arrives.
      const float toward = Vector3::Dot(p.velocity, to / dist);
      // The floor is half the attraction speed: at speed 4, a particle closing in at 0.5 gets 1.5
      // more and approaches at 2. Its sideways motion is kept.
      if (toward < speed * 0.5f) p.velocity += (to / dist) * (speed * 0.5f - toward);
    } else {
      p.velocity += gravity * dt;
    }
    p.position += p.velocity * dt;
    particles_[keep++] = p;
  }
  particles_.resize(keep);

  if (playing_ && emitting_) {
    float emitDt = dt;
    // The delay uses up the front of the step and emission gets the rest: 0.01 s of delay in a
    // 0.016 s step leaves 0.006 s.
    if (delayLeft_ > 0.0f) {
      const float used = std::min(delayLeft_, emitDt);
      delayLeft_ -= used;
      emitDt -= used;
    }
    // Each pass runs at most to the end of the current cycle. A looping system with duration 1, at
    // time 0.9 with a step of 0.3, emits over 0.1, wraps to 0 and emits over the remaining 0.2.
    // The lower limit on duration keeps a zero duration from wrapping without progress.
    while (emitDt > 0.0f && emitting_) {
      const float duration = std::max(main.duration, 0.05f);
      const float end = std::min(duration, time_ + emitDt);
      const float span = end - time_;
      // Bursts may be changed while playing; new ones start with no cycles fired.
      if (burstCycles_.size() != emission.bursts.size()) burstCycles_.resize(emission.bursts.size(), 0);
      if (emission.enabled) {
        rateCarry_ += std::max(0.0f, emission.rateOverTime.Evaluate(Draw())) * span;
        // Fractions are carried between steps: rate 10 over 0.016 s adds 0.16, so from an empty
        // carry the seventh step reaches 1.12, spawns one and keeps 0.12. Without the carry such a
        // system would never emit.
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Spawn(n);
        for (std::size_t b = 0; b < emission.bursts.size(); ++b) {
          const ParticleBurst& burst = emission.bursts[b];
          const float interval = std::max(burst.repeatInterval, 0.0001f);
          // Fires each cycle due by end, several in one step if need be: time 1, three cycles and
          // interval 0.5 give 1, 1.5 and 2. A cycleCount of zero or less repeats until the
          // duration ends, and the lower limit on interval lets that loop finish.
          while ((burst.cycleCount <= 0 || burstCycles_[b] < burst.cycleCount) &&
                 burst.time + static_cast<float>(burstCycles_[b]) * interval <= end) {
            // Counted before the probability test, so a failed chance uses up its cycle instead of
            // being tried again.
            ++burstCycles_[b];
            if (burst.probability >= 1.0f || Draw() < burst.probability)
              Spawn(static_cast<int>(std::lround(burst.count.Evaluate(Draw()))));
          }
        }
      }
      time_ = end;
      emitDt -= span;
      if (time_ >= duration) {
        if (main.loop) {
          time_ = 0.0f;
          burstCycles_.assign(emission.bursts.size(), 0);
        } else {
          emitting_ = false;
        }
      }
      // A remainder too small to change time_ gives a span of 0 and would keep the loop running
      // forever.
      if (span <= 0.0f) break;
    }
  }
  // Called once moving and emitting are over, so a handler that calls Emit or Clear does not
  // disturb the loops above.
  for (int i = 0; i < arrived; ++i)
    if (onParticleArrived) onParticleArrived();
  FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
  if (!playing_ || emitting_ || !particles_.empty()) return;
  // The flags are cleared before the action, so it runs once per run and a Play called from
  // onStopped is not undone afterwards.
  playing_ = false;
  paused_ = false;
  switch (main.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Destroy(gameObject()); break;
    case ParticleSystemStopAction::Callback:
      if (onStopped) onStopped();
      break;
  }
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  float s = p.startSize;
  // A curve without keys counts as 1. Start size 2, a curve value of 0.5 and multiplier 3 give 3.
  if (sizeOverLifetime.enabled)
    s *= (sizeOverLifetime.size.length() > 0 ? sizeOverLifetime.size.Evaluate(p.NormalizedAge()) : 1.0f) *
         sizeOverLifetime.sizeMultiplier;
  return std::max(0.0f, s);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  Color c = p.startColor;
  if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(p.NormalizedAge());
  return c;
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Renderer::bounds();
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Matrix4x4 m = transform()->localToWorldMatrix();
  const Vector3 scale = transform()->lossyScale();
  // The factor is half the diagonal of a unit square: a particle of size 2 at scale 1 reaches
  // 1.414 from its centre when turned by 45 degrees, so the box holds it at any rotation.
  const float k = std::max(std::fabs(scale.x), std::fabs(scale.y)) * 0.70710678f;  // a rotated quad's reach
  Bounds b;
  bool first = true;
  for (const Particle& p : particles_) {
    Vector3 c = world ? p.position : m.MultiplyPoint3x4(p.position);
    c.z = 0;
    const float r = CurrentSize(p) * k;
    Bounds one(c, Vector3(r * 2.0f, r * 2.0f, 0));
    if (first) b = one;
    else b.Encapsulate(one);
    first = false;
  }
  return b;
}

void ParticleSystem::BuildMesh(std::vector<Mesh2D>& out) const {
  if (particles_.empty()) return;
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Matrix4x4 m = transform()->localToWorldMatrix();
  const Vector3 scale = transform()->lossyScale();
  Mesh2D mesh;
  float u0 = 0, u1 = 1, vt = 0, vb = 1;
  if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
    mesh.texture = sprite->texture;
    const float tw = static_cast<float>(sprite->texture->width()), th = static_cast<float>(sprite->texture->height());
    // Turns the rect's pixels into 0..1: pixels 32 to 64 of a texture 128 wide give 0.25 to 0.5. v
    // grows downwards, so the rect's y goes to the top corners.
    u0 = sprite->rect.x() / tw;
    u1 = sprite->rect.xMax() / tw;
    vt = sprite->rect.y() / th;
    vb = sprite->rect.yMax() / th;
  } else if (material && material->mainTexture) {
    mesh.texture = material->mainTexture;
  } else {
    mesh.texture = SoftDot();
  }
  const Color tint = material ? material->color : Color::white();
  mesh.vertices.reserve(particles_.size() * 4);
  mesh.indices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    Vector3 c = world ? p.position : m.MultiplyPoint3x4(p.position);
    const float size = CurrentSize(p);
    // Absolute values keep a mirrored object from reversing the corner order. The object's
    // rotation moves the centres of local particles but does not turn their quads; p.rotation
    // alone does that.
    const float hx = size * 0.5f * std::fabs(scale.x), hy = size * 0.5f * std::fabs(scale.y);
    if (hx <= 0.0f || hy <= 0.0f) continue;
    const Color32 k(CurrentColor(p) * tint);
    const Vector2 centre(c.x, c.y);
    auto corner = [&](float x, float y, float u, float v) {
      return Vertex2D{centre + Rotated(Vector2(x, y), p.rotation), k, Vector2(u, v)};
    };
    mesh.AddQuad(corner(-hx, -hy, u0, vb), corner(-hx, hy, u0, vt), corner(hx, hy, u1, vt), corner(hx, -hy, u1, vb));
  }
  if (!mesh.Empty()) out.push_back(std::move(mesh));
}

}  // namespace engine
