// ReactiveCollection<T>: a list that reports its changes as streams (add, remove, replace, move,
// reset, count). Indexes are checked (std::out_of_range). Copies share one collection.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"

namespace rx {

// Keeps a vector and reports each change to it through one stream per kind of change, plus one for
// the count. A mutator checks any index it is given, alters the vector, then sends an event that
// holds its own copies of the values concerned, so the vector is already changed when a subscriber
// is told. Insertions, removals and clears of a non-empty list finish by sending the new count.
// The vector and the streams live in a shared core behind a pointer, which is why the mutators can
// be const.
template <class T>
struct CollectionAddEvent {
  int32_t index;
  T value;
  int32_t Index() const { return index; }
  const T& Value() const { return value; }
};

template <class T>
struct CollectionRemoveEvent {
  int32_t index;
  T value;
  int32_t Index() const { return index; }
  const T& Value() const { return value; }
};

template <class T>
struct CollectionReplaceEvent {
  int32_t index;
  T oldValue;
  T newValue;
  int32_t Index() const { return index; }
  const T& OldValue() const { return oldValue; }
  const T& NewValue() const { return newValue; }
};

template <class T>
struct CollectionMoveEvent {
  int32_t oldIndex;
  int32_t newIndex;
  T value;
  int32_t OldIndex() const { return oldIndex; }
  int32_t NewIndex() const { return newIndex; }
  const T& Value() const { return value; }
};

template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() : core_(std::make_shared<Core>()) {}
  // Delegates first so that the core and its streams exist; the starting items then go in without
  // any event.
  explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() { core_->items = std::move(items); }

  int32_t Count() const { return static_cast<int32_t>(core_->items.size()); }
  const std::vector<T>& Items() const { return core_->items; }
  // The reference points into the vector itself, so a later insertion or removal can invalidate
  // it.
  const T& operator[](int32_t index) const { return core_->items[Check(index, Count())]; }
  const T& Get(int32_t index) const { return (*this)[index]; }
  auto begin() const { return core_->items.begin(); }
  auto end() const { return core_->items.end(); }

  void Add(T item) const { Insert(Count(), std::move(item)); }
  void Insert(int32_t index, T item) const {
    auto& items = core_->items;
    // The limit is one more than the count, so index may equal the count: with 3 items, 3 appends
    // and 4 throws.
    std::size_t at = Check(index, Count() + 1);
    // Copies item into the list, because the event below takes the original by move.
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
    core_->add->OnNext(CollectionAddEvent<T>{index, std::move(item)});
    CountChanged();
  }
  // Removes the first item equal to item; false when there is none.
  bool Remove(const T& item) const {
    auto& items = core_->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == item) {
        // Returning straight after the removal matters: RemoveAt shifts the later items, and
        // subscribers may change the list again.
        RemoveAt(static_cast<int32_t>(i));
        return true;
      }
    }
    return false;
  }
  void RemoveAt(int32_t index) const {
    auto& items = core_->items;
    std::size_t at = Check(index, Count());
    // Taken out before the erase because the event must carry the removed value; the event's index
    // is the position it had until now.
    T old = std::move(items[at]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
    core_->remove->OnNext(CollectionRemoveEvent<T>{index, std::move(old)});
    CountChanged();
  }
  // Replaces the item at index, as an assignment through the index does.
  void Set(int32_t index, T item) const {
    auto& items = core_->items;
    std::size_t at = Check(index, Count());
    // Old and new are not compared, so setting an equal value still sends a replace event. The
    // size stays the same, so no count is sent.
    T old = std::exchange(items[at], item);
    core_->replace->OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
  }
  void Move(int32_t oldIndex, int32_t newIndex) const {
    auto& items = core_->items;
    std::size_t from = Check(oldIndex, Count());
    // newIndex is checked against the full count but used after the erase, so it is the item's
    // final position: moving 0 to 2 in [a, b, c, d] gives [b, c, d], then [b, c, a, d].
    std::size_t to = Check(newIndex, Count());
    T item = std::move(items[from]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), item);
    core_->move->OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(item)});
  }
  // Removes everything: one reset notification (and a count change when it was not empty).
  void Clear() const {
    bool had = !core_->items.empty();
    core_->items.clear();
    core_->reset->OnNext(Unit{});
    if (had) CountChanged();
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // Gives the first match by ==, or -1 when there is none, which Contains relies on.
  int32_t IndexOf(const T& item) const {
    const auto& items = core_->items;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == item) return static_cast<int32_t>(i);
    return -1;
  }

  Observable<CollectionAddEvent<T>> ObserveAdd() const { return Observable<CollectionAddEvent<T>>(core_->add); }
  Observable<CollectionRemoveEvent<T>> ObserveRemove() const {
    return Observable<CollectionRemoveEvent<T>>(core_->remove);
  }
  Observable<CollectionReplaceEvent<T>> ObserveReplace() const {
    return Observable<CollectionReplaceEvent<T>>(core_->replace);
  }
  Observable<CollectionMoveEvent<T>> ObserveMove() const { return Observable<CollectionMoveEvent<T>>(core_->move); }
  Observable<Unit> ObserveReset() const { return Observable<Unit>(core_->reset); }
  // The new count after each change; notifyCurrentCount also gives the count at subscription.
  Observable<int32_t> ObserveCountChanged(bool notifyCurrentCount = false) const {
    Observable<int32_t> changes(core_->count);
    if (!notifyCurrentCount) return changes;
    auto core = core_;
    // Defer puts off reading the size until someone subscribes: with 2 items at this call and 5 at
    // subscription, the first number is 5. The captured core keeps the list alive until then.
    return Defer([core, changes]() { return changes.StartWith(static_cast<int32_t>(core->items.size())); });
  }

  // Completes every stream.
  void Dispose() const {
    // Only the streams end here; the items stay and can still be read and changed.
    core_->add->OnCompleted();
    core_->remove->OnCompleted();
    core_->replace->OnCompleted();
    core_->move->OnCompleted();
    core_->reset->OnCompleted();
    core_->count->OnCompleted();
  }

 private:
  template <class E>
  using Stream = std::shared_ptr<detail::SubjectCore<E>>;
  struct Core {
    std::vector<T> items;
    Stream<CollectionAddEvent<T>> add = std::make_shared<detail::SubjectCore<CollectionAddEvent<T>>>();
    Stream<CollectionRemoveEvent<T>> remove = std::make_shared<detail::SubjectCore<CollectionRemoveEvent<T>>>();
    Stream<CollectionReplaceEvent<T>> replace = std::make_shared<detail::SubjectCore<CollectionReplaceEvent<T>>>();
    Stream<CollectionMoveEvent<T>> move = std::make_shared<detail::SubjectCore<CollectionMoveEvent<T>>>();
    Stream<Unit> reset = std::make_shared<detail::SubjectCore<Unit>>();
    Stream<int32_t> count = std::make_shared<detail::SubjectCore<int32_t>>();
  };

  static std::size_t Check(int32_t index, int32_t limit) {
    // The sign is tested before the cast, since a negative index would become a huge size_t.
    if (index < 0 || index >= limit)
      throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the "
                              "collection. (index " + std::to_string(index) + ")");
    return static_cast<std::size_t>(index);
  }
  // Reads the size at this moment, so if a subscriber to the add or remove event has changed the
  // list again, the later size is sent.
  void CountChanged() const { core_->count->OnNext(Count()); }

  std::shared_ptr<Core> core_;
};

}  // namespace rx
