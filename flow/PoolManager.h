// PoolManager: reusable copies of templates (effects, hands, icons, balls), one pool per template,
// every copy kept under one root object. Spawning hands out an idle copy (or makes one), releasing
// parks it inactive under the root, and ReleaseObjectAll returns everything under the root before a
// new level is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/Singleton.h"
#include "platform/engine/assets/Template.h"

class PoolManager : public Pellar_Tavlin::Pattern::Singleton<PoolManager> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  // The copies of one template in creation order, each idle or in use. Taking starts after the entry
  // handed out last and wraps around, so a spawn-and-release cycle keeps reusing the same few copies;
  // a copy is made only when every entry is in use. Entries are never removed.
  class ObjectPool {
   public:
    using Factory = std::function<engine::SceneObject*()>;
    ObjectPool(Factory factory, int initialSize);

    // An idle copy marked in use (a new one when none is idle); null when the factory fails.
    engine::SceneObject* GetItem();
    // Marks the copy idle; false when this pool does not have it in use.
    bool ReleaseItem(const engine::SceneObject* item);

    int Count() const { return static_cast<int>(list_.size()); }
    int CountUsedItems() const { return static_cast<int>(lookup_.size()); }
    int Cursor() const { return cursor_; }

   private:
    struct Entry {
      engine::Ref<engine::SceneObject> item;
      bool used = false;
    };
    Entry* AddEntry();

    Factory factory_;
    std::vector<Entry> list_;
    std::unordered_map<uint64_t, std::size_t> lookup_;  // object id -> index in list_, in-use copies
    int cursor_ = 0;
  };

  // Logs every pool's use after each change (a debugging aid).
  bool logStatus = false;
  // Parent of every pooled copy; made under this object when the scene gives none.
  engine::Ref<engine::SceneObject> root;

  static void Fields(engine::FieldTable<PoolManager>& t);

  void Awake() override;
  void Update() override;

  static engine::SceneObject* Root();
  static void WarmPool(const TemplatePtr& prefab, int size);
  static engine::SceneObject* SpawnObject(const TemplatePtr& prefab);
  static engine::SceneObject* SpawnObject(const TemplatePtr& prefab, const engine::Vector3& position,
                                          const engine::Quaternion& rotation);
  static void ReleaseObject(engine::SceneObject* clone);
  static void ReleaseObjectAll();

  // Throws InvalidOperationException when the template already has a pool.
  void warmPool(const TemplatePtr& prefab, int size);
  // An active copy at the position and rotation, still under the root; null for a null template.
  engine::SceneObject* spawnObject(const TemplatePtr& prefab, const engine::Vector3& position,
                                   const engine::Quaternion& rotation);
  // Deactivates the copy and parks it under the root; a copy no pool has in use gets only a warning.
  // Null or destroyed copies are ignored.
  void releaseObject(engine::SceneObject* clone);
  // Releases every child of the root, in child order; copies moved elsewhere are left alone.
  void releaseObjectAll();
  void PrintStatus();

  // The pool of a template, or null (for tests and diagnostics).
  const ObjectPool* PoolOf(const TemplatePtr& prefab) const;

 private:
  struct PoolSlot {
    TemplatePtr prefab;  // keeps the key alive
    std::unique_ptr<ObjectPool> pool;
  };
  engine::SceneObject* EnsureRoot();

  std::vector<PoolSlot> prefabLookup_;                   // in creation order, for the status log
  std::unordered_map<const engine::Template*, std::size_t> prefabIndex_;
  std::unordered_map<uint64_t, ObjectPool*> instanceLookup_;  // object id -> pool, copies in use
  bool dirty_ = false;
};
