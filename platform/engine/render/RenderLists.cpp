#include "platform/engine/render/RenderLists.h"

#include <algorithm>

#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {
namespace {

// Entries are removed the moment a renderer stops being live or is freed, so no pointer here outlives
// its object. A departure leaves a hole that the next read closes, keeping the order.
struct RendererList {
  std::vector<Renderer*> items;
  std::size_t holes = 0;
  bool dirty = false;
  uint64_t sorts = 0;
};

RendererList& Worlds() {
  static RendererList list;
  return list;
}

std::vector<Canvas*>& CanvasList() {
  static std::vector<Canvas*> list;
  return list;
}

std::vector<Camera*>& CameraList() {
  static std::vector<Camera*> list;
  return list;
}

template <class T>
void Keep(std::vector<T*>& list, T* item, bool live) {
  auto it = std::find(list.begin(), list.end(), item);
  if (live && it == list.end()) list.push_back(item);
  if (!live && it != list.end()) list.erase(it);
}

// The place of an object in a pre-order walk of the loaded scenes: its scene, then the sibling index
// of each object on the way down from its root.
void TreePath(const SceneObject* obj, std::vector<int>& path) {
  path.clear();
  const SceneObject* root = obj;
  for (const SceneObject* o = obj; o; o = o->parent()) {
    path.push_back(o->GetSiblingIndex());
    root = o;
  }
  const uint64_t scene = root->scene().handle();
  int rank = 0;
  for (SceneData* s : Runtime::Current().LoadedScenes()) {
    if (s->handle == scene) break;
    ++rank;
  }
  path.push_back(rank);
  std::reverse(path.begin(), path.end());
}

struct SortKey {
  int layer;
  int order;
  uint64_t seq;
  bool operator<(const SortKey& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    return seq < o.seq;
  }
};

SortKey KeyOf(const Renderer* r) { return {r->sortingLayerValue(), r->sortingOrder, r->drawSequence()}; }

}  // namespace

void RenderLists::Update(Renderer* r, bool live) {
  RendererList& list = Worlds();
  if (live == (r->listSlot_ >= 0)) return;
  if (live) {
    r->listSlot_ = static_cast<int>(list.items.size());
    list.items.push_back(r);
    list.dirty = true;
  } else {
    list.items[static_cast<std::size_t>(r->listSlot_)] = nullptr;
    r->listSlot_ = -1;
    ++list.holes;
  }
}

const std::vector<Renderer*>& RenderLists::Renderers() {
  RendererList& list = Worlds();
  if (list.holes > 0) {
    list.items.erase(std::remove(list.items.begin(), list.items.end(), nullptr), list.items.end());
    list.holes = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->listSlot_ = static_cast<int>(i);
  }
  // Order fields are plain data: a pass over the keys finds a change without a sort.
  if (!list.dirty)
    for (std::size_t i = 1; i < list.items.size() && !list.dirty; ++i)
      if (KeyOf(list.items[i]) < KeyOf(list.items[i - 1])) list.dirty = true;
  if (list.dirty) {
    std::sort(list.items.begin(), list.items.end(),
              [](const Renderer* a, const Renderer* b) { return KeyOf(a) < KeyOf(b); });
    for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->listSlot_ = static_cast<int>(i);
    list.dirty = false;
    ++list.sorts;
  }
  return list.items;
}

bool RenderLists::Contains(const Renderer* r) {
  const auto& items = Worlds().items;
  return std::find(items.begin(), items.end(), r) != items.end();
}

uint64_t RenderLists::SortCount() { return Worlds().sorts; }

void RenderLists::Update(Canvas* c, bool live) { Keep(CanvasList(), c, live); }

void RenderLists::Update(Camera* c, bool live) { Keep(CameraList(), c, live); }

const std::vector<Camera*>& RenderLists::Cameras() { return CameraList(); }

bool RenderLists::Contains(const Camera* c) {
  const auto& list = CameraList();
  return std::find(list.begin(), list.end(), c) != list.end();
}

bool RenderLists::BeforeInTree(const SceneObject* a, const SceneObject* b) {
  if (a == b) return false;
  static thread_local std::vector<int> pa, pb;
  TreePath(a, pa);
  TreePath(b, pb);
  return pa < pb;
}

const std::vector<Canvas*>& RenderLists::Canvases() { return CanvasList(); }

bool RenderLists::Contains(const Canvas* c) {
  const auto& list = CanvasList();
  return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace engine
