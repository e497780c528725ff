#include "platform/rx/FrameRoutines.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/rx/Observable.h"

namespace rx {
namespace {

struct Entry {
  FrameRoutines::Routine routine;
  FrameRoutines::Lifetime alive;
  bool ended = false;

  // Safe to re-enter: dropping the callbacks may dispose a subscription whose handle ends this
  // same entry again, so the callbacks are moved out first and destroyed only after the entry
  // already reads as ended and empty.
  void End() {
    if (ended) return;
    ended = true;
    // Drop the callbacks now: they often capture the subscription that holds this entry's handle.
    FrameRoutines::Routine r = std::move(routine);
    FrameRoutines::Lifetime a = std::move(alive);
    routine = nullptr;
    alive = nullptr;
  }
};

struct PhaseList {
  std::vector<std::shared_ptr<Entry>> entries;
  bool stepping = false;
};

PhaseList& List(FramePhase phase) {
  static PhaseList lists[3];
  return lists[static_cast<int>(phase)];
}

void Compact(PhaseList& list) {
  auto& e = list.entries;
  e.erase(std::remove_if(e.begin(), e.end(), [](const auto& x) { return x->ended; }), e.end());
}

}  // namespace

DisposablePtr FrameRoutines::Add(FramePhase phase, Routine routine, Lifetime alive) {
  if (!routine) return Disposable::Empty();
  auto entry = std::make_shared<Entry>();
  entry->routine = std::move(routine);
  entry->alive = std::move(alive);
  List(phase).entries.push_back(entry);
  std::weak_ptr<Entry> weak = entry;
  return Disposable::Create([weak]() {
    if (auto e = weak.lock()) e->End();
  });
}

void FrameRoutines::Step(FramePhase phase) {
  PhaseList& list = List(phase);
  if (list.stepping) return;
  list.stepping = true;
  // Only routines present when the pass starts run in it; later ones are appended behind.
  const std::size_t count = list.entries.size();
  for (std::size_t i = 0; i < count && i < list.entries.size(); ++i) {
    std::shared_ptr<Entry> e = list.entries[i];
    if (e->ended) continue;
    if (e->alive && !e->alive()) {
      e->End();
      continue;
    }
    if (e->ended) continue;
    bool keep = false;
    try {
      keep = e->routine();
    } catch (const std::exception& ex) {
      std::cerr << "error: frame routine failed: " << ex.what() << "\n";
    } catch (...) {
      std::cerr << "error: frame routine failed with an unknown exception\n";
    }
    if (!keep) e->End();
  }
  Compact(list);
  list.stepping = false;
}

int32_t FrameRoutines::Count(FramePhase phase) {
  const auto& e = List(phase).entries;
  return static_cast<int32_t>(std::count_if(e.begin(), e.end(), [](const auto& x) { return !x->ended; }));
}

void FrameRoutines::Reset() {
  for (FramePhase p : {FramePhase::Fixed, FramePhase::Update, FramePhase::EndOfFrame}) {
    PhaseList& list = List(p);
    auto entries = std::move(list.entries);
    list.entries.clear();
    for (auto& e : entries) e->End();
    list.stepping = false;
  }
}

Observable<int64_t> FrameRoutines::Every(FramePhase phase) {
  return Observable<int64_t>::Create([phase](const ObserverPtr<int64_t>& o) {
    auto count = std::make_shared<int64_t>(0);
    // Reset drops the routine: its subscriber is orphaned rather than left in a cycle.
    auto owner = std::make_shared<detail::OrphanOnDrop<int64_t>>(o);
    return Add(phase, [owner, count]() {
      owner->observer->OnNext((*count)++);
      return true;
    });
  });
}

Observable<int64_t> FrameRoutines::EveryUpdate() { return Every(FramePhase::Update); }
Observable<int64_t> FrameRoutines::EveryFixedUpdate() { return Every(FramePhase::Fixed); }
Observable<int64_t> FrameRoutines::EveryEndOfFrame() { return Every(FramePhase::EndOfFrame); }

}  // namespace rx
