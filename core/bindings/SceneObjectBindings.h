// Bindings of scene objects and their transforms: world position and rotation, local scale, the
// object's own active switch, layer, name and tag, an image's fill amount, and one child object per
// element of a reactive collection. Every binding ends with the bound object's scene object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/bindings/BindingLifetime.h"
#include "core/bindings/GenericBindings.h"
#include "core/reactive/Converters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/ReactiveCollection.h"

namespace ExtraReactive::Bindings {

// Binds properties of scene objects to caller values, and keeps a parent's children matched to a
// reactive collection. Most methods pair a read lambda with a write lambda for one property and
// pass them to BindProperty or BindGetter, along with the owner that ends the binding. Canvas
// elements reuse the transform methods and add a second tie, and an image's fill amount is bound
// one way. Only the child binding keeps state of its own: a list of children by position, which
// its add, replace and remove handlers edit and which has to stay aligned with the collection.
class TransformExtensions {
 public:
  // Destroys every child, last first, at the end of the frame (until then they stay in place).
  static void DeleteAllChildren(engine::Transform* transform) {
    if (!transform) return;
    // Counting down keeps the remaining indexes valid whatever happens to the child just handled.
    // With 3 children it visits 2, 1, 0; with none it starts at -1 and the loop does not run.
    for (int i = transform->childCount() - 1; i >= 0; --i) engine::Destroy(transform->GetChild(i)->gameObject());
  }

  // World position.
  static rx::DisposablePtr BindPositionTo(engine::Transform* input,
                                          const rx::ReactiveProperty<engine::Vector3>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Vector3>& filters = {}) {
    // In world space a move of any parent changes this value too, so a two-way binding reports a
    // new position although nobody touched the object itself.
    return detail::BindProperty<engine::Vector3, engine::Transform>(
        input, [](engine::Transform& o) -> engine::Vector3 { return o.position(); },
        [](engine::Transform& o, const engine::Vector3& v) { o.position(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindPositionTo(engine::Transform* input, Getter<engine::Vector3> getter,
                                          Setter<engine::Vector3> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Vector3>& filters = {}) {
    // Default binds both ways, so a caller with no setter to give has to pass OneWay explicitly.
    return detail::BindGetter<engine::Vector3, engine::Transform>(
        input, [](engine::Transform& o) -> engine::Vector3 { return o.position(); },
        [](engine::Transform& o, const engine::Vector3& v) { o.position(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  // World rotation.
  static rx::DisposablePtr BindRotationTo(engine::Transform* input,
                                          const rx::ReactiveProperty<engine::Quaternion>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Quaternion>& filters = {}) {
    // The value includes the rotation of the parents: an unrotated child of a parent turned by 90
    // degrees reads as turned by 90 degrees.
    return detail::BindProperty<engine::Quaternion, engine::Transform>(
        input, [](engine::Transform& o) -> engine::Quaternion { return o.rotation(); },
        [](engine::Transform& o, const engine::Quaternion& v) { o.rotation(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindRotationTo(engine::Transform* input, Getter<engine::Quaternion> getter,
                                          Setter<engine::Quaternion> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Quaternion>& filters = {}) {
    return detail::BindGetter<engine::Quaternion, engine::Transform>(
        input, [](engine::Transform& o) -> engine::Quaternion { return o.rotation(); },
        [](engine::Transform& o, const engine::Quaternion& v) { o.rotation(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  // Local scale.
  static rx::DisposablePtr BindScaleTo(engine::Transform* input, const rx::ReactiveProperty<engine::Vector3>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::Vector3>& filters = {}) {
    // Unlike position and rotation above, this is relative to the parent. Under a parent scaled by
    // 2, a value of 3 is written as 3 and the object appears 6 times its size.
    return detail::BindProperty<engine::Vector3, engine::Transform>(
        input, [](engine::Transform& o) -> engine::Vector3 { return o.localScale(); },
        [](engine::Transform& o, const engine::Vector3& v) { o.localScale(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindScaleTo(engine::Transform* input, Getter<engine::Vector3> getter,
                                       Setter<engine::Vector3> setter, BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::Vector3>& filters = {}) {
    return detail::BindGetter<engine::Vector3, engine::Transform>(
        input, [](engine::Transform& o) -> engine::Vector3 { return o.localScale(); },
        [](engine::Transform& o, const engine::Vector3& v) { o.localScale(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
};

// Offers the same three properties as TransformExtensions, with lambdas typed for RectTransform.
// The values keep the same meaning, world position and rotation and local scale, so they are not
// the anchored offsets a layout is usually described with.
class RectTransformExtensions {
 public:
  // World position.
  static rx::DisposablePtr BindPositionTo(engine::RectTransform* input,
                                          const rx::ReactiveProperty<engine::Vector3>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Vector3>& filters = {}) {
    // Since this is the world position, a change of layout or anchors that moves the element also
    // shows up as a new value in a two-way binding.
    return detail::BindProperty<engine::Vector3, engine::RectTransform>(
        input, [](engine::RectTransform& o) -> engine::Vector3 { return o.position(); },
        [](engine::RectTransform& o, const engine::Vector3& v) { o.position(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindPositionTo(engine::RectTransform* input, Getter<engine::Vector3> getter,
                                          Setter<engine::Vector3> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Vector3>& filters = {}) {
    // The caller's getter is polled, so a change on that side shows at the next poll, whereas a
    // reactive property announces its change itself.
    return detail::BindGetter<engine::Vector3, engine::RectTransform>(
        input, [](engine::RectTransform& o) -> engine::Vector3 { return o.position(); },
        [](engine::RectTransform& o, const engine::Vector3& v) { o.position(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  // World rotation.
  static rx::DisposablePtr BindRotationTo(engine::RectTransform* input,
                                          const rx::ReactiveProperty<engine::Quaternion>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Quaternion>& filters = {}) {
    // Reads and writes the rotation in world space, so turning the parent canvas also changes what
    // a two-way binding reports.
    return detail::BindProperty<engine::Quaternion, engine::RectTransform>(
        input, [](engine::RectTransform& o) -> engine::Quaternion { return o.rotation(); },
        [](engine::RectTransform& o, const engine::Quaternion& v) { o.rotation(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindRotationTo(engine::RectTransform* input, Getter<engine::Quaternion> getter,
                                          Setter<engine::Quaternion> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Quaternion>& filters = {}) {
    return detail::BindGetter<engine::Quaternion, engine::RectTransform>(
        input, [](engine::RectTransform& o) -> engine::Quaternion { return o.rotation(); },
        [](engine::RectTransform& o, const engine::Quaternion& v) { o.rotation(v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  // Local scale.
  static rx::DisposablePtr BindScaleTo(engine::RectTransform* input,
                                       const rx::ReactiveProperty<engine::Vector3>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::Vector3>& filters = {}) {
    // Scale leaves the rectangle's own size alone: an element 100 units wide at scale 2 covers 200
    // units of its parent while its width stays 100.
    return detail::BindProperty<engine::Vector3, engine::RectTransform>(
        input, [](engine::RectTransform& o) -> engine::Vector3 { return o.localScale(); },
        [](engine::RectTransform& o, const engine::Vector3& v) { o.localScale(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindScaleTo(engine::RectTransform* input, Getter<engine::Vector3> getter,
                                       Setter<engine::Vector3> setter, BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::Vector3>& filters = {}) {
    return detail::BindGetter<engine::Vector3, engine::RectTransform>(
        input, [](engine::RectTransform& o) -> engine::Vector3 { return o.localScale(); },
        [](engine::RectTransform& o, const engine::Vector3& v) { o.localScale(v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
};

// A canvas element's transform, bound as TransformExtensions does; the binding also ends with the element.
class CanvasElementExtensions {
 public:
  static rx::DisposablePtr BindPositionTo(engine::Graphic* input, const rx::ReactiveProperty<engine::Vector3>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Vector3>& filters = {}) {
    // The inner call ties the binding to the transform's scene object and Also adds the element. A
    // component can be destroyed while its scene object lives on, which the first tie alone would
    // not notice.
    return Also(input, TransformExtensions::BindPositionTo(TransformOf(input), property, bindingType, filters));
  }
  static rx::DisposablePtr BindPositionTo(engine::Graphic* input, Getter<engine::Vector3> getter,
                                          Setter<engine::Vector3> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Vector3>& filters = {}) {
    // The inner call runs first, as an argument. If it throws, Also is not reached and nothing is
    // tied to the element.
    return Also(input, TransformExtensions::BindPositionTo(TransformOf(input), std::move(getter), std::move(setter),
                                                           bindingType, filters));
  }
  static rx::DisposablePtr BindRotationTo(engine::Graphic* input,
                                          const rx::ReactiveProperty<engine::Quaternion>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Quaternion>& filters = {}) {
    // Filters and binding type go through unchanged, so the rules of TransformExtensions hold here
    // without being repeated.
    return Also(input, TransformExtensions::BindRotationTo(TransformOf(input), property, bindingType, filters));
  }
  static rx::DisposablePtr BindRotationTo(engine::Graphic* input, Getter<engine::Quaternion> getter,
                                          Setter<engine::Quaternion> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<engine::Quaternion>& filters = {}) {
    return Also(input, TransformExtensions::BindRotationTo(TransformOf(input), std::move(getter), std::move(setter),
                                                           bindingType, filters));
  }
  static rx::DisposablePtr BindScaleTo(engine::Graphic* input, const rx::ReactiveProperty<engine::Vector3>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::Vector3>& filters = {}) {
    return Also(input, TransformExtensions::BindScaleTo(TransformOf(input), property, bindingType, filters));
  }
  static rx::DisposablePtr BindScaleTo(engine::Graphic* input, Getter<engine::Vector3> getter,
                                       Setter<engine::Vector3> setter, BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::Vector3>& filters = {}) {
    // This scales the element's own transform, so everything placed beneath the element is scaled
    // along with it.
    return Also(input, TransformExtensions::BindScaleTo(TransformOf(input), std::move(getter), std::move(setter),
                                                        bindingType, filters));
  }

 private:
  // Lets the methods above accept a null element: the transform method then gets a null pointer,
  // and nothing is dereferenced here.
  static engine::Transform* TransformOf(engine::Graphic* input) { return input ? input->transform() : nullptr; }
  // Tied to the element as a component too: disabling nothing, but destroying it ends the binding.
  static rx::DisposablePtr Also(engine::Graphic* input, rx::DisposablePtr binding) {
    // Ref<Object> is the general form of handle, which lets a component stand where the other
    // bindings pass a scene object's handle.
    return detail::TieTo(binding, {engine::Ref<engine::Object>(input)});
  }
};

// The overloads take no binding type and pass OneWay themselves, so the fill amount is not written
// back to the caller. They share Fill for access to the image.
class ImageExtensions {
 public:
  // One-way: the image shows the value; its own changes stay on the image.
  static rx::DisposablePtr BindFillAmountTo(engine::Image* input, const rx::ReactiveProperty<float>& property,
                                            const Filters<float>& filters = {}) {
    // Bind wants a getter for side A, but with OneWay it returns before asking for A's stream, so
    // the image's fill amount is not polled.
    auto a = Fill(input);
    return detail::TieTo(
        GenericBindings::Bind<float>(a.MakeGetter(), a.MakeSetter(), property, BindingTypes::OneWay, filters),
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFillAmountTo(engine::Image* input, Getter<float> getter,
                                            const Filters<float>& filters = {}) {
    auto a = Fill(input);
    // The null setter is accepted only because OneWay is passed with it; either other binding type
    // would make Bind throw SetterNotProvidedException. The image gets its first value at the
    // first frame's poll, not during this call.
    return detail::TieTo(GenericBindings::Bind<float>(a.MakeGetter(), a.MakeSetter(), std::move(getter), nullptr,
                                                      BindingTypes::OneWay, filters),
                         {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFillAmountTo(engine::Image* input, const rx::ReactiveProperty<double>& property,
                                            const Filters<float>& filters = {}) {
    auto a = Fill(input);
    // The double is narrowed before filters and the repeat check see it. 0.1 and 0.100000000001
    // become the same float, so going from one to the other writes nothing to the image.
    return detail::TieTo(GenericBindings::Bind<float, double>(a.MakeGetter(), a.MakeSetter(), property,
                                                              std::make_shared<Converters::DoubleToFloatConverter>(),
                                                              BindingTypes::OneWay, filters),
                         {detail::OwnerOf(input)});
  }

 private:
  // Nothing here limits the value. A caller who needs a limit can pass a filter, which is applied
  // before the write.
  static detail::Accessor<float, engine::Image> Fill(engine::Image* input) {
    return detail::Access<float, engine::Image>(
        input, [](engine::Image& i) { return i.fillAmount; },
        [](engine::Image& i, const float& v) { i.fillAmount = v; });
  }
};

// In the property bindings the object is both the target and the owner that ends the binding. The
// child binding further down is tied to the parent object in the same way, not to the template or
// to the children.
class SceneObjectExtensions {
 public:
  // The object's own switch, not whether it is active in the hierarchy.
  static rx::DisposablePtr BindActiveTo(engine::SceneObject* input, const rx::ReactiveProperty<bool>& property,
                                        BindingTypes bindingType = BindingTypes::Default,
                                        const Filters<bool>& filters = {}) {
    // An object switched on under an inactive parent reads true although it is not shown. For the
    // same reason, writing true does not guarantee that the object becomes visible.
    return detail::BindProperty<bool, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> bool { return o.activeSelf(); },
        [](engine::SceneObject& o, const bool& v) { o.SetActive(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindActiveTo(engine::SceneObject* input, Getter<bool> getter, Setter<bool> setter,
                                        BindingTypes bindingType = BindingTypes::Default,
                                        const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> bool { return o.activeSelf(); },
        [](engine::SceneObject& o, const bool& v) { o.SetActive(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindLayerTo(engine::SceneObject* input, const rx::ReactiveProperty<int32_t>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<int32_t>& filters = {}) {
    // The number is the layer's index, not a bit mask: layer 5 is 5, not 32. Only this object's
    // layer is set; nothing here passes it on to the children.
    return detail::BindProperty<int32_t, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> int32_t { return o.layer(); },
        [](engine::SceneObject& o, const int32_t& v) { o.layer(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindLayerTo(engine::SceneObject* input, Getter<int32_t> getter, Setter<int32_t> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<int32_t>& filters = {}) {
    return detail::BindGetter<int32_t, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> int32_t { return o.layer(); },
        [](engine::SceneObject& o, const int32_t& v) { o.layer(v); }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  // The layer index carried as a mask's raw value, unshifted either way.
  static rx::DisposablePtr BindLayerTo(engine::SceneObject* input,
                                       const rx::ReactiveProperty<engine::LayerMask>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::LayerMask>& filters = {}) {
    // Both directions follow the same convention, so a round trip keeps the index: layer 5 is read
    // as a mask with the value 5, and that mask is written back as layer 5. The read and the write
    // lambda have to change together, here and in the getter form.
    return detail::BindProperty<engine::LayerMask, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> engine::LayerMask { return engine::LayerMask(o.layer()); },
        [](engine::SceneObject& o, const engine::LayerMask& v) { o.layer(v.value()); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindLayerTo(engine::SceneObject* input, Getter<engine::LayerMask> getter,
                                       Setter<engine::LayerMask> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<engine::LayerMask>& filters = {}) {
    return detail::BindGetter<engine::LayerMask, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> engine::LayerMask { return engine::LayerMask(o.layer()); },
        [](engine::SceneObject& o, const engine::LayerMask& v) { o.layer(v.value()); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindNameTo(engine::SceneObject* input, const rx::ReactiveProperty<std::string>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<std::string>& filters = {}) {
    // The binding holds the object itself and does not look it up by name, so renaming the object
    // or having two objects with one name does not disturb it.
    return detail::BindProperty<std::string, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> std::string { return o.name(); },
        [](engine::SceneObject& o, const std::string& v) { o.name(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindNameTo(engine::SceneObject* input, Getter<std::string> getter,
                                      Setter<std::string> setter, BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<std::string>& filters = {}) {
    // In two-way mode both names are read every frame, but a repeat is dropped before it reaches a
    // setter, so an unchanged name costs two reads and no write.
    return detail::BindGetter<std::string, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> std::string { return o.name(); },
        [](engine::SceneObject& o, const std::string& v) { o.name(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindTagTo(engine::SceneObject* input, const rx::ReactiveProperty<std::string>& property,
                                     BindingTypes bindingType = BindingTypes::Default,
                                     const Filters<std::string>& filters = {}) {
    // The text is handed on as it is; nothing here checks that it is a tag the project defines.
    return detail::BindProperty<std::string, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> std::string { return o.tag(); },
        [](engine::SceneObject& o, const std::string& v) { o.tag(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindTagTo(engine::SceneObject* input, Getter<std::string> getter, Setter<std::string> setter,
                                     BindingTypes bindingType = BindingTypes::Default,
                                     const Filters<std::string>& filters = {}) {
    return detail::BindGetter<std::string, engine::SceneObject>(
        input, [](engine::SceneObject& o) -> std::string { return o.tag(); },
        [](engine::SceneObject& o, const std::string& v) { o.tag(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }

  using Instantiator =
      std::function<engine::SceneObject*(engine::SceneObject* templateObject, engine::Transform* parent)>;
  // onChildCreated also runs for a replacement, with the new element and the existing child. It
  // must therefore cope with a child that is already set up: overwrite what it shows, and not add
  // parts or subscriptions a second time. Either action may be empty, as each call tests it first.
  template <class T>
  using ChildAction = std::function<void(const T& element, engine::SceneObject* child)>;

  // Keeps one child of input per element of list, by position: the old children go (at the end of the
  // frame), one copy of templateObject is made per element, and later additions, replacements and
  // removals are followed (moves and clearing are not). A notification whose index has no child is
  // logged and skipped: input's children must change only through the binding.
  template <class T>
  static rx::DisposablePtr BindChildTemplatesTo(engine::SceneObject* input, const rx::ReactiveCollection<T>& list,
                                                engine::SceneObject* templateObject, ChildAction<T> onChildCreated,
                                                ChildAction<T> onChildRemoving) {
    // Only supplies the standard way of copying the template; the overload below does the work.
    // Call that one directly to take objects from another source, such as a pool, bearing in mind
    // that removed children are destroyed and not handed back.
    return BindChildTemplatesTo<T>(
        input, list, templateObject,
        [](engine::SceneObject* t, engine::Transform* parent) {
          // Without a parent the copy is requested with a null parent object.
          return engine::Instantiate(t, parent ? parent->gameObject() : nullptr);
        },
        std::move(onChildCreated), std::move(onChildRemoving));
  }
  template <class T>
  static rx::DisposablePtr BindChildTemplatesTo(engine::SceneObject* input, const rx::ReactiveCollection<T>& list,
                                                engine::SceneObject* templateObject, Instantiator instantiator,
                                                ChildAction<T> onChildCreated, ChildAction<T> onChildRemoving) {
    // Shared by the three handlers and the first fill. The lambdas own it jointly, so it lives on
    // after this call returns.
    struct State {
      engine::Ref<engine::SceneObject> input;
      // The template is needed for as long as additions may arrive, not just during the call,
      // because each new child is copied from it. Held as a Ref, it does not keep the template
      // alive.
      engine::Ref<engine::SceneObject> templateObject;
      // Has to return a separate object on each call: children holds one entry per element by
      // position, and a null result adds no entry.
      Instantiator instantiator;
      ChildAction<T> onChildCreated;
      // Runs before the child is destroyed, so the action can still read from the child or detach
      // things from it.
      ChildAction<T> onChildRemoving;
      // Children waiting for the end-of-frame destroy still sit in the child list; they are not
      // counted as positions.
      std::vector<engine::Ref<engine::SceneObject>> children;
    };
    // Made before the subscriptions because their handlers capture it. The child list starts empty
    // and is filled further down.
    auto s = std::make_shared<State>(State{engine::Ref<engine::SceneObject>(input),
                                           engine::Ref<engine::SceneObject>(templateObject),
                                           std::move(instantiator),
                                           std::move(onChildCreated),
                                           std::move(onChildRemoving),
                                           {}});
    auto all = std::make_shared<rx::CompositeDisposable>();
    all->Add(list.ObserveAdd().Subscribe([s](const rx::CollectionAddEvent<T>& e) {
      engine::SceneObject* parent = s->input.get();
      // The parent is tested before InRange, whose warning reads the parent's name. Both tests
      // come before Make, so a skipped notification leaves no stray copy in the scene.
      if (!parent || !InRange(*s, e.Index(), true, "added")) return;
      engine::SceneObject* child = Make(*s);
      if (!child) return;
      // InRange has already limited the index to between 0 and the size, which the iterator
      // arithmetic needs. With children a, b, c, an addition at 1 gives a, x, b, c; one at 3
      // appends.
      s->children.insert(s->children.begin() + e.Index(), engine::Ref<engine::SceneObject>(child));
      // Puts the scene's sibling order in line with the list. It comes before the callback, so
      // onChildCreated sees the child at its final place.
      Place(*s);
      if (s->onChildCreated) s->onChildCreated(e.Value(), child);
    }));
    all->Add(list.ObserveReplace().Subscribe([s](const rx::CollectionReplaceEvent<T>& e) {
      if (!s->input || !InRange(*s, e.Index(), false, "replaced")) return;
      engine::SceneObject* child = s->children[static_cast<size_t>(e.Index())].get();
      // The same child is given the new element and no object is made or destroyed. What the old
      // element left on the child stays unless the action overwrites it, and onChildRemoving is
      // not called for the old element.
      if (child && s->onChildCreated) s->onChildCreated(e.NewValue(), child);
    }));
    all->Add(list.ObserveRemove().Subscribe([s](const rx::CollectionRemoveEvent<T>& e) {
      if (!s->input || !InRange(*s, e.Index(), false, "removed")) return;
      // Copied out first, because the erase below removes the list's own entry and the handle is
      // still needed afterwards.
      engine::Ref<engine::SceneObject> child = s->children[static_cast<size_t>(e.Index())];
      // Erased even when the child itself is already gone, so later positions move down with the
      // collection: after removing 0 from a, b, c, child b is found at 0.
      s->children.erase(s->children.begin() + e.Index());
      if (child && s->onChildRemoving) s->onChildRemoving(e.Value(), child.get());
      // No call to Place is needed, since taking one child out leaves the others in order. The
      // destroyed child may sit between them until the end of the frame.
      if (child) engine::Destroy(child.get());
    }));
    if (input) {
      // Removes all children of input, whoever made them. They linger until the end of the frame:
      // with 2 old children and 3 elements the transform briefly holds five, which is why
      // positions are taken from the state's list and not from the transform.
      TransformExtensions::DeleteAllChildren(input->transform());
      for (const T& element : list) {
        engine::SceneObject* child = Make(*s);
        if (!child) continue;
        s->children.emplace_back(child);
        // Runs during this call for the elements already present, so whatever the action relies on
        // must be ready before the binding is made.
        if (s->onChildCreated) s->onChildCreated(element, child);
      }
    }
    // The composite holds only the subscriptions. Disposing the binding stops following the
    // collection but leaves the children made so far in the scene.
    return detail::TieTo(all, {detail::OwnerOf(input)});
  }

 private:
  // A template because State is a local type of the method above and cannot be named here.
  template <class S>
  static engine::SceneObject* Make(S& s) {
    engine::SceneObject* parent = s.input.get();
    engine::SceneObject* child = s.instantiator(s.templateObject.get(), parent ? parent->transform() : nullptr);
    // A custom instantiator may ignore the parent it was given, so the child is moved under input
    // when it is not there already. Place relies on this, as sibling order has a meaning only
    // among children of one parent.
    if (child && parent && child->parent() != parent) child->SetParent(parent, false);
    return child;
  }
  // Puts the bound children, in order, after whatever else input still holds (children waiting to be
  // destroyed at the end of the frame).
  template <class S>
  static void Place(S& s) {
    // Sending each child to the end in turn leaves them in list order: for a, x, b the last three
    // siblings end up as a, x, b, with anything else ahead of them. Each addition therefore moves
    // every bound child once.
    for (auto& c : s.children)
      if (c) c->SetAsLastSibling();
  }
  // Measures against the state's list and not the transform's child count, which may include
  // children waiting to be destroyed. With 2 entries, index 2 is accepted for an addition and
  // refused for a replacement or removal. The parent must exist when this is called, because the
  // warning dereferences it.
  template <class S>
  static bool InRange(const S& s, int32_t index, bool inserting, const char* what) {
    auto size = static_cast<int32_t>(s.children.size());
    if (index >= 0 && (inserting ? index <= size : index < size)) return true;
    engine::Log::Warning("Child list of " + s.input->name() + ": element " + what + " at index " +
                         std::to_string(index) + " has no child (" + std::to_string(size) +
                         " children); the children are out of step with the collection, skipped");
    return false;
  }
};

}  // namespace ExtraReactive::Bindings
