// What the component binding families share: a binding tied to the scene objects it works on (it is
// disposed the first frame one of them reads destroyed), and the guarded getter and setter of one
// property of a component, which do nothing once the component is gone.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/bindings/GenericBindings.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/FrameRoutines.h"

namespace ExtraReactive::Bindings::detail {

// Disposes binding once any of owners is destroyed (checked each frame in the update phase) or when
// the returned handle is disposed. An owner already destroyed ends the binding at once.
inline rx::DisposablePtr TieTo(rx::DisposablePtr binding, std::vector<engine::Ref<engine::Object>> owners) {
  auto all = std::make_shared<rx::CompositeDisposable>();
  all->Add(binding);
  for (const auto& o : owners) {
    if (!o) {
      all->Dispose();
      return all;
    }
  }
  // The routine holds the binding until it ends: dropping the handle does not end a binding.
  all->Add(rx::FrameRoutines::Add(rx::FramePhase::Update, [all, owners]() {
    if (all->IsDisposed()) return false;
    for (const auto& o : owners) {
      if (!o) {
        all->Dispose();
        return false;
      }
    }
    return true;
  }));
  return all;
}

// The scene object of a component, as a lifetime owner.
inline engine::Ref<engine::Object> OwnerOf(const engine::Component* c) {
  return engine::Ref<engine::Object>(c ? static_cast<engine::Object*>(c->gameObject()) : nullptr);
}

inline engine::Ref<engine::Object> OwnerOf(engine::SceneObject* o) { return engine::Ref<engine::Object>(o); }

// Getter and setter of one property of target. The getter answers the last value it read once the
// target is gone (a repeat, so the binding writes nothing); the setter then does nothing.
template <class T, class O>
struct Accessor {
  engine::Ref<O> target;
  std::function<T(O&)> read;
  std::function<void(O&, const T&)> write;
  std::shared_ptr<T> last = std::make_shared<T>();

  Getter<T> MakeGetter() const {
    return [target = target, read = read, last = last]() -> T {
      if (O* o = target.get()) *last = read(*o);
      return *last;
    };
  }
  Setter<T> MakeSetter() const {
    return [target = target, write = write](const T& v) {
      if (O* o = target.get()) write(*o, v);
    };
  }
};

template <class T, class O>
Accessor<T, O> Access(O* target, std::function<T(O&)> read, std::function<void(O&, const T&)> write) {
  Accessor<T, O> a{engine::Ref<O>(target), std::move(read), std::move(write)};
  if (target) *a.last = a.read(*target);
  return a;
}

// The property form and the getter form of a binding on one component property, both tied to owner.
template <class T, class O>
rx::DisposablePtr BindProperty(O* input, std::function<T(O&)> read, std::function<void(O&, const T&)> write,
                               const rx::ReactiveProperty<T>& property, BindingTypes bindingType,
                               const Filters<T>& filters, std::vector<engine::Ref<engine::Object>> owners) {
  auto a = Access<T, O>(input, std::move(read), std::move(write));
  return TieTo(GenericBindings::Bind<T>(a.MakeGetter(), a.MakeSetter(), property, bindingType, filters),
               std::move(owners));
}

template <class T, class O>
rx::DisposablePtr BindGetter(O* input, std::function<T(O&)> read, std::function<void(O&, const T&)> write,
                             Getter<T> getter, Setter<T> setter, BindingTypes bindingType, const Filters<T>& filters,
                             std::vector<engine::Ref<engine::Object>> owners) {
  auto a = Access<T, O>(input, std::move(read), std::move(write));
  return TieTo(GenericBindings::Bind<T>(a.MakeGetter(), a.MakeSetter(), std::move(getter), std::move(setter),
                                        bindingType, filters),
               std::move(owners));
}

}  // namespace ExtraReactive::Bindings::detail
