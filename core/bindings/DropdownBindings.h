// Bindings of a dropdown's selection (by index or by the selected option's text) and of its option
// list (kept in step with a reactive collection's notifications, or rebuilt when a polled collection's
// count changes). Every binding ends with the dropdown's scene object. RichDropdownExtensions and
// DropdownExtensions offer the same operations on the engine's dropdown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bindings/BindingLifetime.h"
#include "core/bindings/GenericBindings.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/rx/ReactiveCollection.h"

namespace ExtraReactive::Bindings {

namespace detail {

// Ties a dropdown to caller data in two independent ways. Selection bindings hand a read function
// and a write function to BindProperty or BindGetter, depending on whether the caller's side is a
// reactive property or a getter and setter. Option bindings write only into the dropdown's list:
// the reactive collection forms go through Follow, which edits single entries by index, while the
// shared vector form polls and rebuilds. Follow matches entries by index alone, so other code must
// leave the list as it is while such a binding lives. Selecting by text searches the options
// present when a value arrives, so they need to be filled by then.
class DropdownBindings {
 public:
  using Dropdown = engine::Dropdown;
  using OptionData = engine::Dropdown::OptionData;

  static rx::DisposablePtr BindValueTo(Dropdown* input, const rx::ReactiveProperty<int32_t>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<int32_t>& filters = {}) {
    return BindProperty<int32_t, Dropdown>(input, ReadIndex, WriteIndex, property, bindingType, filters,
                                           {OwnerOf(input)});
  }
  static rx::DisposablePtr BindValueTo(Dropdown* input, Getter<int32_t> getter, Setter<int32_t> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<int32_t>& filters = {}) {
    return BindGetter<int32_t, Dropdown>(input, ReadIndex, WriteIndex, std::move(getter), std::move(setter),
                                         bindingType, filters, {OwnerOf(input)});
  }
  // Selects the first option whose text is the property's own value (not the filtered text), or
  // index 0 when none matches.
  static rx::DisposablePtr BindValueTo(Dropdown* input, const rx::ReactiveProperty<std::string>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<std::string>& filters = {}) {
    // The writer outlives this call, so it carries its own handle to the property instead of the
    // reference parameter. The text it is given goes unused: filters decide when a selection is
    // written, the property's value decides which option.
    auto p = property;
    return BindProperty<std::string, Dropdown>(input, ReadText,
                                               [p](Dropdown& d, const std::string&) { SelectByText(d, p.Value()); },
                                               property, bindingType, filters, {OwnerOf(input)});
  }
  static rx::DisposablePtr BindValueTo(Dropdown* input, Getter<std::string> getter, Setter<std::string> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<std::string>& filters = {}) {
    // Copied before std::move(getter) below: function arguments are evaluated in no fixed order,
    // so capturing getter in the lambda there could capture an emptied function. Each write calls
    // the getter again, on top of the polling call.
    auto g = getter;
    return BindGetter<std::string, Dropdown>(
        input, ReadText, [g](Dropdown& d, const std::string&) { SelectByText(d, g()); }, std::move(getter),
        std::move(setter), bindingType, filters, {OwnerOf(input)});
  }

  static rx::DisposablePtr BindOptionsTo(Dropdown* input, const rx::ReactiveCollection<std::string>& options) {
    // A replacement changes only the text, so an image set on that entry by other code survives;
    // an added entry starts with a null image.
    return Follow<std::string>(
        input, options,
        [](const std::string& s) {
          return OptionData{s, nullptr};
        },
        [](OptionData& o, const std::string& s) { o.text = s; });
  }
  static rx::DisposablePtr BindOptionsTo(Dropdown* input, const rx::ReactiveCollection<OptionData>& options) {
    // The elements already have the dropdown's own option type, so a replacement overwrites text
    // and image together.
    return Follow<OptionData>(
        input, options, [](const OptionData& o) { return o; }, [](OptionData& o, const OptionData& v) { o = v; });
  }
  template <class T>
  static rx::DisposablePtr BindOptionsTo(Dropdown* input, const rx::ReactiveCollection<T>& options,
                                         std::function<std::string(const T&)> textLocator,
                                         std::function<engine::SpriteRef(const T&)> spriteLocator = nullptr) {
    return Follow<T>(
        input, options,
        [textLocator, spriteLocator](const T& v) {
          return OptionData{textLocator(v), spriteLocator ? spriteLocator(v) : nullptr};
        },
        [textLocator, spriteLocator](OptionData& o, const T& v) {
          o.text = textLocator(v);
          // Without a sprite locator a replaced entry keeps the image it has, whereas a new entry
          // gets a null one.
          if (spriteLocator) o.image = spriteLocator(v);
        });
  }
  // Polled once per frame: when the collection's count differs from the count at the last build, the
  // whole list is rebuilt. Nothing is built during the call.
  template <class T>
  static rx::DisposablePtr BindOptionsTo(Dropdown* input, std::shared_ptr<const std::vector<T>> options,
                                         std::function<std::string(const T&)> textLocator,
                                         std::function<engine::SpriteRef(const T&)> spriteLocator = nullptr) {
    struct State {
      // Starts at the collection's size when the binding is made. From 3 elements, swapping one
      // for another leaves 3 and builds nothing; appending one gives 4 and all four entries are
      // built anew.
      int32_t lastCount = 0;
      // Shared ownership keeps the vector alive for as long as the subscription holds this state.
      std::shared_ptr<const std::vector<T>> options;
      engine::Ref<Dropdown> input;
      std::function<std::string(const T&)> textLocator;
      std::function<engine::SpriteRef(const T&)> spriteLocator;
    };
    auto state =
        std::make_shared<State>(State{options ? static_cast<int32_t>(options->size()) : 0, options,
                                      engine::Ref<Dropdown>(input), std::move(textLocator), std::move(spriteLocator)});
    auto poll = rx::FrameRoutines::EveryUpdate().Subscribe([state](const int64_t&) {
      Dropdown* d = state->input.get();
      if (!d || !state->options) return;
      auto count = static_cast<int32_t>(state->options->size());
      if (count == state->lastCount) return;
      // Entries put in by other code are dropped as well. The selected index is not touched here.
      d->options.clear();
      for (const T& v : *state->options)
        d->options.push_back(
            OptionData{state->textLocator(v), state->spriteLocator ? state->spriteLocator(v) : nullptr});
      state->lastCount = count;
    });
    return TieTo(poll, {OwnerOf(input)});
  }

 private:
  static int32_t ReadIndex(Dropdown& d) { return d.value(); }
  static void WriteIndex(Dropdown& d, const int32_t& v) { d.value(v); }
  // "" when no option is selected (an empty list).
  static std::string ReadText(Dropdown& d) {
    int32_t i = d.value();
    return i >= 0 && i < static_cast<int32_t>(d.options.size()) ? d.options[static_cast<size_t>(i)].text
                                                                : std::string();
  }
  static void SelectByText(Dropdown& d, const std::string& wanted) {
    // The comparison is exact, so case and spaces count. With the options Low, High, High, the
    // text High selects 1 and the text Max falls through to 0.
    for (size_t i = 0; i < d.options.size(); ++i) {
      if (d.options[i].text == wanted) {
        d.value(static_cast<int>(i));
        return;
      }
    }
    d.value(0);
  }

  // An insertion may land one past the last entry: with 3 options, index 3 is accepted for an
  // addition but refused for a replacement or removal. Callers check that the dropdown still
  // exists first, since the warning reads its name.
  static bool InRange(const Dropdown& d, int32_t index, bool inserting, const char* what) {
    auto size = static_cast<int32_t>(d.options.size());
    if (index >= 0 && (inserting ? index <= size : index < size)) return true;
    engine::Log::Warning(std::string("Dropdown ") + d.gameObject()->name() + ": option " + what + " at index " +
                         std::to_string(index) + " is out of range (" + std::to_string(size) +
                         " options); the list is out of step with its collection, skipped");
    return false;
  }

  // Fills the list from the collection, then follows its add, replace and remove notifications.
  template <class T>
  static rx::DisposablePtr Follow(Dropdown* input, const rx::ReactiveCollection<T>& options,
                                  std::function<OptionData(const T&)> make,
                                  std::function<void(OptionData&, const T&)> replace) {
    // The handlers keep a Ref and not the raw pointer, because a notification can arrive after the
    // dropdown is gone; each one tests it before use.
    engine::Ref<Dropdown> ref(input);
    auto all = std::make_shared<rx::CompositeDisposable>();
    all->Add(options.ObserveAdd().Subscribe([ref, make](const rx::CollectionAddEvent<T>& e) {
      Dropdown* d = ref.get();
      if (!d || !InRange(*d, e.Index(), true, "added")) return;
      d->options.insert(d->options.begin() + e.Index(), make(e.Value()));
    }));
    all->Add(options.ObserveReplace().Subscribe([ref, replace](const rx::CollectionReplaceEvent<T>& e) {
      Dropdown* d = ref.get();
      if (!d || !InRange(*d, e.Index(), false, "replaced")) return;
      // Edits the entry in place, so whatever the replace function leaves alone is kept.
      replace(d->options[static_cast<size_t>(e.Index())], e.NewValue());
    }));
    all->Add(options.ObserveRemove().Subscribe([ref](const rx::CollectionRemoveEvent<T>& e) {
      Dropdown* d = ref.get();
      if (!d || !InRange(*d, e.Index(), false, "removed")) return;
      d->options.erase(d->options.begin() + e.Index());
    }));
    // The first fill discards the options the dropdown already had. With a null input there is
    // nothing to fill, and the handlers return at their own test.
    if (input) {
      input->options.clear();
      for (const T& v : options) input->options.push_back(make(v));
    }
    // The three subscriptions sit in one composite, so they end together.
    return TieTo(all, {OwnerOf(input)});
  }
};

}  // namespace detail

// Both names inherit the same static methods, so a change in DropdownBindings reaches the callers
// of either.
class RichDropdownExtensions : public detail::DropdownBindings {};
class DropdownExtensions : public detail::DropdownBindings {};

}  // namespace ExtraReactive::Bindings
