// ParticleSystem: a simple emitter (rate over time, bursts, start values constant or random between
// two, gravity, an emission shape, size and colour over life, local or world simulation) whose
// particles may fly to a target. It draws itself as one quad per particle; all randomness comes from
// a seed, so a seeded run looks the same every time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
// In the 2D plane: spheres and circles emit outward from a disc, a hemisphere from its upper half, a
// cone and a box upward (local +y), an edge upward from a horizontal segment.
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Circle = 10, Edge = 12 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A constant, or a random value between two constants. In data: a number or [min, max].
struct MinMaxCurve {
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  bool random = false;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
  MinMaxCurve(float min, float max) : constantMin(min), constantMax(max), random(true) {}
  float constant() const { return constantMax; }
  // The value for a random draw in 0..1 (the constant when not random).
  float Evaluate(float draw) const { return random ? constantMin + (constantMax - constantMin) * draw : constantMax; }
};

// A colour, or a random colour between two. In data: a colour or [colour, colour].
struct MinMaxGradient {
  Color colorMin = Color::white();
  Color colorMax = Color::white();
  bool random = false;

  MinMaxGradient() = default;
  MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}
  MinMaxGradient(Color min, Color max) : colorMin(min), colorMax(max), random(true) {}
  Color color() const { return colorMax; }
  Color Evaluate(float draw) const { return random ? Color::LerpUnclamped(colorMin, colorMax, draw) : colorMax; }
};

template <>
struct FieldKind<MinMaxCurve> : CopyByValue<MinMaxCurve> {
  static void Read(const json::Document& d, MinMaxCurve& out, ReadContext& ctx);
};
template <>
struct FieldKind<MinMaxGradient> : CopyByValue<MinMaxGradient> {
  static void Read(const json::Document& d, MinMaxGradient& out, ReadContext& ctx);
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle of the system
  MinMaxCurve count{30.0f};
  int cycleCount = 1;  // 0 repeats for as long as the system emits
  float repeatInterval = 0.01f;
  float probability = 1.0f;

  ParticleBurst() = default;
  ParticleBurst(float t, float n) : time(t), count(n) {}
  static void Fields(FieldTable<ParticleBurst>& t);
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  float startSize = 1.0f;
  Color32 startColor{255, 255, 255, 255};
  float rotation = 0.0f;  // degrees, counter-clockwise
  uint32_t randomSeed = 0;

  // 0 when born, 1 when it dies.
  float NormalizedAge() const {
    return startLifetime > 0.0f ? Mathf::Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f;
  }
};

class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startDelay{0.0f};
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    MinMaxCurve startRotation{0.0f};  // degrees
    MinMaxGradient startColor;
    float gravityModifier = 0.0f;  // times 9.81 units/s² downward
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    static void Fields(FieldTable<MainModule>& t);
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};  // particles per second
    std::vector<ParticleBurst> bursts;
    int burstCount() const { return static_cast<int>(bursts.size()); }
    void SetBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }
    static void Fields(FieldTable<EmissionModule>& t);
  };
  struct ShapeModule {
    // Off: every particle starts at the origin in a random direction.
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;  // 1 emits from the whole disc, 0 from its rim only
    float angle = 25.0f;           // cone half-angle, degrees
    float arc = 360.0f;            // circle arc, degrees from +x counter-clockwise
    Vector3 scale{1.0f, 1.0f, 1.0f};  // box size
    Vector3 position{0.0f, 0.0f, 0.0f};
    float rotation = 0.0f;  // degrees about z
    float randomDirectionAmount = 0.0f;
    static void Fields(FieldTable<ShapeModule>& t);
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    AnimationCurve size;  // multiplier over normalised age; no keys means 1
    float sizeMultiplier = 1.0f;
    static void Fields(FieldTable<SizeOverLifetimeModule>& t);
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour over normalised age
    static void Fields(FieldTable<ColorOverLifetimeModule>& t);
  };
  // Particles steer toward a target at a speed and die on arrival (coins flying to a counter).
  struct AttractionModule {
    bool enabled = false;
    Ref<Transform> target;
    float speed = 5.0f;
    float steering = 6.0f;  // how fast a particle turns toward the target, per second
    static void Fields(FieldTable<AttractionModule>& t);
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  SizeOverLifetimeModule sizeOverLifetime;
  ColorOverLifetimeModule colorOverLifetime;
  AttractionModule attraction;
  // The particle image; without one particles are soft round dots (or the material's texture).
  SpriteRef sprite;
  bool useAutoRandomSeed = true;
  uint32_t randomSeed = 0;

  // Called for each particle that reaches the target, and with the Callback stop action when the
  // system has stopped and its last particle died.
  std::function<void()> onParticleArrived;
  std::function<void()> onStopped;

  // Play, Stop, Pause, Clear and Simulate reach this system and, withChildren, every particle system
  // in its active children.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Advances t seconds at once (in fixed steps when fixedTimeStep) and leaves the system paused; with
  // restart it starts over from time 0 first.
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
  // Emits count particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  bool IsAlive(bool withChildren = true) const;
  // Playback position within the current cycle, seconds.
  float time() const { return time_; }
  void time(float t) { time_ = t < 0.0f ? 0.0f : t; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  int GetParticles(std::vector<Particle>& out) const;
  void SetParticles(const std::vector<Particle>& particles);

  void SetTarget(Transform* target, float speed);
  void ClearTarget();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Bounds bounds() const override;
  void BuildMesh(std::vector<Mesh2D>& out) const override;

  static void Fields(FieldTable<ParticleSystem>& t);

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  void Restart();
  void Step(float dt);
  void Spawn(int count);
  void FinishIfDone();
  float Draw();
  float CurrentSize(const Particle& p) const;
  Color CurrentColor(const Particle& p) const;

  std::vector<Particle> particles_;
  std::vector<int> burstCycles_;  // cycles fired in the current loop, per burst
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  uint32_t rng_ = 1;
};

// The renderer settings of a particle system live on the system itself.
using ParticleSystemRenderer = ParticleSystem;

}  // namespace engine
