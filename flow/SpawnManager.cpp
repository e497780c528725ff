/*
 * Fills a level marker with pooled balls and raises the ice tip. Init asks ReadBall what each
 * listed template would produce, settles on one in ballSpawn, and then takes copies from
 * PoolManager. Nothing here releases copies, so a second Init adds another count of them on top.
 */
#include "flow/SpawnManager.h"

#include "data/GameData.h"
#include "flow/PoolManager.h"
#include "platform/engine/math/Random.h"

using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Data::GameData;

void SpawnManager::Fields(engine::FieldTable<SpawnManager>& t) {
  t.Field("balls", &SpawnManager::balls)
      .Field("type", &SpawnManager::type)
      .Field("count", &SpawnManager::count)
      .Field("space", &SpawnManager::space, 5.0f)
      .Field("text", &SpawnManager::text)
      .Field("isDisableBall", &SpawnManager::isDisableBall);
}

void SpawnManager::Start() {
  // A group without a text object leaves the shown flag unset, so a later ice group that has one
  // can still raise the tip.
  if (!GameData::IsShowTextIce() && GameData::IsPlayNormalGame && type == EBallType::BALL_ICE && text) {
    GameData::IsShowTextIce(true);
    text->SetActive(true);
  }
}

// Creates a detached probe component and fills in just its "type" field, so no ball has to be
// spawned to learn its kind. Without that field the kind is the component's default. On false,
// kind and dormant are left as they were.
bool SpawnManager::ReadBall(const engine::Template& prefab, EBallType& kind, bool& dormant) {
  for (const engine::TemplateComponent& c : prefab.Root().components) {
    if (!c.type) continue;
    std::unique_ptr<engine::Component> probe = c.type->Create();
    auto* ball = dynamic_cast<Ball*>(probe.get());
    if (!ball) continue;
    engine::ReadContext ctx;
    ctx.registry = &prefab.Registry();
    for (const engine::TemplateField& f : c.fields)
      if (f.key == "type") c.type->ReadField(f.key, f.value, *probe, ctx);
    kind = ball->type;
    dormant = dynamic_cast<DisableBall*>(ball) != nullptr;
    return true;
  }
  return false;
}

// For example, with coin, ice and dormant ice templates, an ice group with isDisableBall set picks
// the third.
void SpawnManager::Init() {
  ballSpawn.reset();
  for (const TemplatePtr& prefab : balls) {
    EBallType kind{};
    bool dormant = false;
    if (prefab && ReadBall(*prefab, kind, dormant) && kind == type && dormant == isDisableBall) {
      ballSpawn = prefab;
      break;
    }
  }
  if (!ballSpawn) {
    // The fallback is the second template; a list of one falls back to that one instead of reading
    // past its end.
    if (balls.size() >= 2) ballSpawn = balls[1];
    else if (balls.size() == 1) ballSpawn = balls[0];
  }
  if (!ballSpawn) {
    engine::Log::Warning("SpawnManager '" + gameObject()->name() + "': no ball template to spawn");
    return;
  }
  const engine::Vector3 centre = transform()->position();
  // A zero or negative count spawns nothing.
  for (int32_t i = 0; i < count; ++i)
    PoolManager::SpawnObject(ballSpawn, centre + engine::Random::insideUnitSphere(), engine::Quaternion::identity());
}
