// A small pattern for levels built from units: a root that instances one level template below itself,
// a level map that is itself a unit, and units that react to two scene-wide signals, darkness rising
// and light returning. The map passes each signal straight to every active unit below it, so a unit
// nested in another unit hears it once. No game level derives from it; it serves level content that
// wants it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"

namespace Orvek::Pattern::LevelBase {

class IUnit {
 public:
  virtual ~IUnit() = default;
  virtual void DarknessRise() = 0;
  virtual void LightReturn() = 0;
};

class Unit : public engine::Behaviour, public IUnit {
 public:
  void DarknessRise() override = 0;
  void LightReturn() override = 0;
};

class LevelRoot;

class LevelMap : public Unit {
 public:
  LevelRoot* Root() const { return root_.get(); }
  void Root(LevelRoot* value) { root_ = value; }

  // The same signal to every active unit below the map, the map itself left out.
  void DarknessRise() override;
  void LightReturn() override;

 private:
  engine::Ref<LevelRoot> root_;
};

class LevelRoot : public engine::Behaviour {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  int32_t levelIndex = 0;
  TemplatePtr levelPrefab;  // a template whose root carries a LevelMap
  engine::Ref<LevelMap> _levelMap;

  static void Fields(engine::FieldTable<LevelRoot>& t);

  int32_t LevelIndex() const { return levelIndex; }

  // Keeps the template and the index for the next Install.
  virtual void Initialized(int32_t index, TemplatePtr prefab);
  // Destroys the live level at once, then instances the template below the root (local position
  // and rotation zero, scale one) and makes the root the new map's Root. A template without a
  // LevelMap at its root is an error: its instance is removed again and no map is live.
  virtual void Install();
  // Forward to the live map, when there is one.
  virtual void DarknessRise();
  virtual void LightReturn();
  // A hook for derived roots; does nothing here.
  virtual void Clear();
};

// Registers LevelMap and LevelRoot under their qualified names ("Orvek.Pattern.LevelBase.LevelMap",
// "Orvek.Pattern.LevelBase.LevelRoot"): the game's own level maps use the plain names.
void RegisterLevelBaseComponents(engine::ComponentRegistry& registry);

}  // namespace Orvek::Pattern::LevelBase
