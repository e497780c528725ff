/*
 * Replaces the level instance under a root and relays the two signals down to its units.
 * Initialized only stores the template and index, so Install has to follow before a new level
 * appears. A signal sent to the root goes through _levelMap to the live map, which gathers the
 * units below it and calls them in turn.
 */
#include "core/pattern/LevelBase.h"

#include <utility>
#include <vector>

#include "platform/engine/system/Log.h"

namespace Orvek::Pattern::LevelBase {

namespace {

// The active units below map, without the map itself; read before the first call, so a unit that
// changes the tree while it reacts changes who hears the next signal only.
std::vector<engine::Ref<Unit>> UnitsBelow(LevelMap* map) {
  std::vector<engine::Ref<Unit>> out;
  // The map is a Unit too; without the test below it would signal itself and recurse without end.
  for (Unit* u : map->GetComponentsInChildren<Unit>(false))
    if (u != map) out.emplace_back(u);
  return out;
}

}  // namespace

void LevelMap::DarknessRise() {
  // The refs are checked one by one because an earlier unit's reaction may have destroyed a later
  // one.
  for (const engine::Ref<Unit>& u : UnitsBelow(this))
    if (Unit* unit = u.get()) unit->DarknessRise();
}

void LevelMap::LightReturn() {
  for (const engine::Ref<Unit>& u : UnitsBelow(this))
    if (Unit* unit = u.get()) unit->LightReturn();
}

void LevelRoot::Fields(engine::FieldTable<LevelRoot>& t) {
  t.Field("levelIndex", &LevelRoot::levelIndex)
      .Field("levelPrefab", &LevelRoot::levelPrefab)
      .Ref("_levelMap", &LevelRoot::_levelMap);
}

void LevelRoot::Initialized(int32_t index, TemplatePtr prefab) {
  levelPrefab = std::move(prefab);
  levelIndex = index;
}

void LevelRoot::Install() {
  if (LevelMap* live = _levelMap.get()) engine::DestroyImmediate(live->gameObject());
  // Cleared before the early returns, so an empty template or a failed instance leaves the root
  // with no live map.
  _levelMap = nullptr;
  if (!levelPrefab) return;
  engine::SceneObject* made = levelPrefab->Instantiate(gameObject());
  if (!made) return;
  engine::Transform* t = made->transform();
  // Overwrites whatever placement the template's root object carried.
  t->localPosition(engine::Vector3::zero());
  t->localRotation(engine::Quaternion::identity());
  t->localScale(engine::Vector3::one());
  LevelMap* map = made->GetComponent<LevelMap>();
  if (!map) {
    engine::Log::Error("Level template '" + levelPrefab->Root().name + "' has no LevelMap at its root");
    engine::DestroyImmediate(made);
    return;
  }
  _levelMap = map;
  map->Root(this);
}

void LevelRoot::DarknessRise() {
  if (LevelMap* map = _levelMap.get()) map->DarknessRise();
}

void LevelRoot::LightReturn() {
  if (LevelMap* map = _levelMap.get()) map->LightReturn();
}

void LevelRoot::Clear() {}

void RegisterLevelBaseComponents(engine::ComponentRegistry& registry) {
  registry.Register<LevelMap>("Orvek.Pattern.LevelBase.LevelMap");
  registry.Register<LevelRoot>("Orvek.Pattern.LevelBase.LevelRoot");
}

}  // namespace Orvek::Pattern::LevelBase
