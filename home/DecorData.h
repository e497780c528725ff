// The decor records of one room: an item (DecorData) rebuilt from puzzle pieces (Puzzle) and then
// upgraded level by level (UpgradeDecorData). The records are authored data; the player's progress
// on them lives in the store under keys made of each record's id and a fixed suffix, so every read
// goes to the store and every write is stored at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Data {

struct Puzzle {
  engine::SpriteRef icon;
  std::string id;

  const std::string& ID() const { return id; }
  const engine::SpriteRef& Icon() const { return icon; }
  // Owned ("<id>-has") and shown in the puzzle popup ("<id>-showed"), as flag texts.
  bool IsHas() const;
  void IsHas(bool value) const;
  bool IsSHowed() const;
  void IsSHowed(bool value) const;

  static void Fields(engine::FieldTable<Puzzle>& t) { t.Field("icon", &Puzzle::icon).Field("id", &Puzzle::id); }
};

struct UpgradeDecorData {
  engine::SpriteRef iconUpgrade;
  engine::SpriteRef model;
  int32_t price = 0;

  static void Fields(engine::FieldTable<UpgradeDecorData>& t) {
    t.Field("iconUpgrade", &UpgradeDecorData::iconUpgrade)
        .Field("model", &UpgradeDecorData::model)
        .Field("price", &UpgradeDecorData::price);
  }
};

struct DecorData {
  std::string decorName;
  std::string id;
  engine::SpriteRef decorOld;
  engine::SpriteRef decorView;
  engine::SpriteRef icon;
  std::vector<Puzzle> puzzles;
  // One entry per level, index 0 being the level before the item is rebuilt.
  std::vector<UpgradeDecorData> upgrades;

  const std::string& ID() const { return id; }
  const std::string& DecorName() const { return decorName; }

  int32_t PuzzleCountMax() const { return static_cast<int32_t>(puzzles.size()); }
  int32_t PuzzleCount() const;
  // Every piece owned; an item without pieces is always full.
  bool IsFull() const { return PuzzleCount() == PuzzleCountMax(); }
  int32_t LevelMax() const { return static_cast<int32_t>(upgrades.size()) - 1; }
  bool IsMax() const { return Level() == LevelMax(); }

  // "<id>-level", 0 when absent.
  int32_t Level() const;
  void Level(int32_t value) const;
  // The level whose picture shows once the item is at its maximum ("<id>-level_current", LevelMax
  // when absent).
  int32_t LevelCurrent() const;
  void LevelCurrent(int32_t value) const;
  // Whether the reveal of the present level was played: "<id>-showed" at level 1, else
  // "<id>-showed<level>".
  bool IsSHowed() const;
  void IsSHowed(bool value) const;

  // The entry of the present level (of LevelCurrent at the maximum), and of the next level; none
  // when the level is outside the upgrade list.
  const UpgradeDecorData* UpgradeDecorDataCurrent() const;
  const UpgradeDecorData* UpgradeDecorDataNext() const;

  // One level up, and that level shown.
  void UpgradeLevel() const;
  void UnlockAllPuzzle() const;
  // The missing pieces in catalogue order.
  std::vector<const Puzzle*> GetPuzzleNotHas() const;
  // One missing piece chosen uniformly; a blank piece (no id, no icon) when none is missing.
  Puzzle GetRandom() const;

  static void Fields(engine::FieldTable<DecorData>& t) {
    t.Field("decorName", &DecorData::decorName)
        .Field("id", &DecorData::id)
        .Field("decorOld", &DecorData::decorOld)
        .Field("decorView", &DecorData::decorView)
        .Field("icon", &DecorData::icon)
        .Field("puzzles", &DecorData::puzzles)
        .Field("upgrades", &DecorData::upgrades);
  }
};

struct DecorSource {
  std::string id;
  engine::SpriteRef icon;
  engine::SpriteRef iconLock;
  std::vector<DecorData> decorDatas;
  // The travel cut scene played when the room becomes the next one; -1 for none.
  int32_t cutSceneIndex = -1;

  static constexpr const char* DECOR_SOURCE_IS_UNLOCK = "DECOR_SOURCE_IS_UNLOCK";
  static constexpr const char* DECOR_SOURCE_IS_SHOWED = "DECOR_SOURCE_IS_SHOWED";
  static constexpr const char* DECOR_SOURCE_IS_SHOWED_CUT_SCENE = "DECOR_SOURCE_IS_SHOWED_CUT_SCENE";

  const std::string& ID() const { return id; }
  const engine::SpriteRef& Icon() const { return icon; }
  const engine::SpriteRef& IconLock() const { return iconLock ? iconLock : icon; }
  const std::vector<DecorData>& DecorDatas() const { return decorDatas; }
  int32_t CutSceneIndex() const { return cutSceneIndex; }

  // Stored 0/1 under the fixed text followed by the room id; 0 when absent.
  bool IsUnlock() const;
  void IsUnlock(bool value) const;
  bool IsShowed() const;
  void IsShowed(bool value) const;
  bool IsShowedCutScene() const;
  void IsShowedCutScene(bool value) const;

  // First item with that name; none when no item has it.
  const DecorData* GetDecorByName(const std::string& name) const;

  static void Fields(engine::FieldTable<DecorSource>& t) {
    t.Field("id", &DecorSource::id)
        .Field("icon", &DecorSource::icon)
        .Field("iconLock", &DecorSource::iconLock)
        .Field("decorDatas", &DecorSource::decorDatas)
        .Field("cutSceneIndex", &DecorSource::cutSceneIndex, -1);
  }
};

}  // namespace Pellar_Tavlin::Data
