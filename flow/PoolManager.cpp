/*
 * Hands out copies of prefabs and takes them back for reuse instead of destroying them. The static
 * functions forward to the one instance, which keeps an ObjectPool per prefab, found by the
 * prefab's address; each pool tracks which of its copies are in use. spawnObject records in
 * instanceLookup_ which pool a copy came from, and releaseObject needs that record to return it,
 * so both have to go through the manager.
 */
#include "flow/PoolManager.h"

#include "core/Exceptions.h"

namespace {

std::string PrefabName(const PoolManager::TemplatePtr& prefab) { return prefab ? prefab->Root().name : "null"; }

}  // namespace

// ---- ObjectPool ------------------------------------------------------------------------------------

PoolManager::ObjectPool::ObjectPool(Factory factory, int initialSize) : factory_(std::move(factory)) {
  for (int i = 0; i < initialSize; ++i) AddEntry();
}

PoolManager::ObjectPool::Entry* PoolManager::ObjectPool::AddEntry() {
  engine::SceneObject* made = factory_ ? factory_() : nullptr;
  if (!made) return nullptr;
  list_.push_back(Entry{made, false});
  return &list_.back();
}

engine::SceneObject* PoolManager::ObjectPool::GetItem() {
  Entry* taken = nullptr;
  std::size_t takenIndex = 0;
  const std::size_t n = list_.size();
  // Starts one past cursor_ and wraps round, ending on that entry itself: with 4 entries and
  // cursor_ at 2 the order is 3, 0, 1, 2. An empty list skips the loop and goes on to AddEntry.
  for (std::size_t step = 1; step <= n; ++step) {
    const std::size_t i = (static_cast<std::size_t>(cursor_) + step) % n;
    Entry& e = list_[i];
    // A copy destroyed elsewhere (with its scene) counts as idle and is made again in its place.
    if (e.used && e.item) continue;
    // Reached with used still set only when the copy is gone; its old id leaves lookup_ before the
    // slot gets a new copy.
    if (e.used) lookup_.erase(e.item.id());
    if (!e.item) {
      engine::SceneObject* remade = factory_ ? factory_() : nullptr;
      if (!remade) return nullptr;
      e.item = remade;
    }
    taken = &e;
    takenIndex = i;
    cursor_ = static_cast<int>(i);
    break;
  }
  if (!taken) {
    taken = AddEntry();
    if (!taken) return nullptr;
    takenIndex = list_.size() - 1;
  }
  taken->used = true;
  // Keyed by instance id, so ReleaseItem finds the slot without a search. Slots are refilled in
  // place or appended at the end, so a stored index stays right.
  lookup_[taken->item.id()] = takenIndex;
  return taken->item.get();
}

bool PoolManager::ObjectPool::ReleaseItem(const engine::SceneObject* item) {
  if (!item) return false;
  auto it = lookup_.find(item->GetInstanceID());
  if (it == lookup_.end()) return false;
  list_[it->second].used = false;
  lookup_.erase(it);
  return true;
}

// ---- PoolManager -----------------------------------------------------------------------------------

void PoolManager::Fields(engine::FieldTable<PoolManager>& t) {
  t.Field("dontDestroy", &PoolManager::dontDestroy).Field("logStatus", &PoolManager::logStatus).Field("root", &PoolManager::root);
}

void PoolManager::Awake() {
  Singleton<PoolManager>::Awake();
  prefabLookup_.clear();
  prefabIndex_.clear();
  instanceLookup_.clear();
}

void PoolManager::Update() {
  // dirty_ is set by warming, spawning and releasing and cleared by PrintStatus, so several
  // changes between two updates give one report.
  if (logStatus && dirty_) PrintStatus();
}

engine::SceneObject* PoolManager::EnsureRoot() {
  if (!root) {
    // A manager made on demand has no root from the scene; its copies still need one parent.
    root = engine::SceneObject::Create("Root", gameObject());
  }
  return root.get();
}

engine::SceneObject* PoolManager::Root() { return Instance()->EnsureRoot(); }

void PoolManager::WarmPool(const TemplatePtr& prefab, int size) { Instance()->warmPool(prefab, size); }

engine::SceneObject* PoolManager::SpawnObject(const TemplatePtr& prefab) {
  return Instance()->spawnObject(prefab, engine::Vector3::zero(), engine::Quaternion::identity());
}

engine::SceneObject* PoolManager::SpawnObject(const TemplatePtr& prefab, const engine::Vector3& position,
                                              const engine::Quaternion& rotation) {
  return Instance()->spawnObject(prefab, position, rotation);
}

void PoolManager::ReleaseObject(engine::SceneObject* clone) { Instance()->releaseObject(clone); }

void PoolManager::ReleaseObjectAll() { Instance()->releaseObjectAll(); }

void PoolManager::warmPool(const TemplatePtr& prefab, int size) {
  if (!prefab) throw ArgumentNullException("prefab");
  // spawnObject checks the index before it calls warmPool, so this throw meets direct calls for a
  // prefab that already has a pool, including one made by an earlier spawn.
  if (prefabIndex_.contains(prefab.get()))
    throw InvalidOperationException("Pool for prefab " + PrefabName(prefab) + " has already been created");
  engine::Ref<PoolManager> self(this);
  TemplatePtr keep = prefab;
  auto factory = [self, keep]() -> engine::SceneObject* {
    PoolManager* me = self.get();
    if (!me) return nullptr;
    // The copy keeps the template's own active switch and placement until it is spawned.
    return keep->Instantiate(me->EnsureRoot());
  };
  prefabIndex_[prefab.get()] = prefabLookup_.size();
  prefabLookup_.push_back(PoolSlot{prefab, nullptr});
  // The constructor runs the factory size times at once. The pool is a separate heap object, so
  // the raw pointers in instanceLookup_ stay valid when prefabLookup_ grows.
  prefabLookup_.back().pool = std::make_unique<ObjectPool>(factory, size);
  dirty_ = true;
}

engine::SceneObject* PoolManager::spawnObject(const TemplatePtr& prefab, const engine::Vector3& position,
                                              const engine::Quaternion& rotation) {
  if (!prefab) return nullptr;
  // A prefab that was not warmed gets a pool of one, which GetItem then takes; a second spawn
  // while that copy is in use grows the pool to two.
  if (!prefabIndex_.contains(prefab.get())) warmPool(prefab, 1);
  ObjectPool* pool = prefabLookup_[prefabIndex_.at(prefab.get())].pool.get();
  engine::SceneObject* clone = pool->GetItem();
  if (!clone) {
    engine::Log::Error("PoolManager: could not make a copy of " + PrefabName(prefab));
    return nullptr;
  }
  // Placing comes before switching on, so a reused copy does not become active at the place where
  // it was released.
  clone->transform()->SetPositionAndRotation(position, rotation);
  clone->SetActive(true);
  instanceLookup_[clone->GetInstanceID()] = pool;
  dirty_ = true;
  return clone;
}

void PoolManager::releaseObject(engine::SceneObject* clone) {
  if (!engine::IsAlive(clone)) return;
  clone->SetActive(false);
  clone->SetParent(EnsureRoot(), true);
  auto it = instanceLookup_.find(clone->GetInstanceID());
  // A copy released twice ends up here too, already switched off and back under the root.
  if (it == instanceLookup_.end()) {
    engine::Log::Warning("No pool contains the object: " + clone->name());
    return;
  }
  it->second->ReleaseItem(clone);
  instanceLookup_.erase(it);
  dirty_ = true;
}

// Works through the root's children, so a copy that was moved under another parent is not reached.
void PoolManager::releaseObjectAll() {
  engine::SceneObject* r = EnsureRoot();
  // By index, re-reading the count: a release may run code that adds or removes children.
  for (int i = 0; i < r->childCount(); ++i) releaseObject(r->GetChild(i));
}

void PoolManager::PrintStatus() {
  for (const PoolSlot& slot : prefabLookup_)
    engine::Log::Info("Object Pool for Prefab: " + PrefabName(slot.prefab) +
                      " In Use: " + std::to_string(slot.pool->CountUsedItems()) +
                      " Total " + std::to_string(slot.pool->Count()));
  dirty_ = false;
}

// Only looks up: null or a prefab without a pool gives null, and no pool is made.
const PoolManager::ObjectPool* PoolManager::PoolOf(const TemplatePtr& prefab) const {
  auto it = prefab ? prefabIndex_.find(prefab.get()) : prefabIndex_.end();
  return it == prefabIndex_.end() ? nullptr : prefabLookup_[it->second].pool.get();
}
