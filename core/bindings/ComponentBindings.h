// Bindings of a material's colour, texture and shader, a behaviour's enabled switch, and a particle
// system's playing state and playback time. Materials are assets, not scene objects: their bindings
// live until disposed. The others end with the component's scene object.
#pragma once

#include <memory>

#include "core/bindings/BindingLifetime.h"
#include "core/bindings/GenericBindings.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Texture.h"

namespace ExtraReactive::Bindings {

// Connects one engine property to a reactive property, or to a getter and setter supplied by the
// caller, and returns the handle that ends the link. The material class builds its accessors with
// Get and Set and hands them straight to GenericBindings::Bind, so no per-frame lifetime check
// from TieTo runs for it. The behaviour and particle classes pass a read and a write function to
// detail::BindProperty or detail::BindGetter, which guard against a destroyed component and tie
// the link to its scene object. None of the classes holds state: what a binding needs is captured
// when it is made.
class MaterialExtensions {
 public:
  using MaterialRef = engine::MaterialRef;
  using Color = engine::Color;
  using TextureRef = std::shared_ptr<engine::Texture>;
  using ShaderRef = engine::ShaderRef;

  // Get and Set each capture their own copy of input. Pointing the caller's variable at another
  // material later does not redirect the binding, which stays with the material given here.
  static rx::DisposablePtr BindColorTo(const MaterialRef& input, const rx::ReactiveProperty<Color>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<Color>& filters = {}) {
    // Both calls must name the same member. T is deduced from each member pointer separately, so
    // two members of one type would compile while reading one and writing the other.
    return GenericBindings::Bind<Color>(Get(input, &engine::Material::color), Set(input, &engine::Material::color),
                                        property, bindingType, filters);
  }
  static rx::DisposablePtr BindColorTo(const MaterialRef& input, Getter<Color> getter, Setter<Color> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<Color>& filters = {}) {
    return GenericBindings::Bind<Color>(Get(input, &engine::Material::color), Set(input, &engine::Material::color),
                                        std::move(getter), std::move(setter), bindingType, filters);
  }
  // Textures travel as shared pointers: a bound write makes the material share ownership of the
  // new texture and drop its hold on the old one, and no pixels are copied.
  static rx::DisposablePtr BindTextureTo(const MaterialRef& input, const rx::ReactiveProperty<TextureRef>& property,
                                         BindingTypes bindingType = BindingTypes::Default,
                                         const Filters<TextureRef>& filters = {}) {
    return GenericBindings::Bind<TextureRef>(Get(input, &engine::Material::mainTexture),
                                             Set(input, &engine::Material::mainTexture), property, bindingType,
                                             filters);
  }
  // The getter form of the main texture binding; told apart from the colour one by its types.
  static rx::DisposablePtr BindColorTo(const MaterialRef& input, Getter<TextureRef> getter, Setter<TextureRef> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<TextureRef>& filters = {}) {
    // Uses mainTexture, the same member as BindTextureTo, so the two methods are the property form
    // and the getter form of one link.
    return GenericBindings::Bind<TextureRef>(Get(input, &engine::Material::mainTexture),
                                             Set(input, &engine::Material::mainTexture), std::move(getter),
                                             std::move(setter), bindingType, filters);
  }
  static rx::DisposablePtr BindShaderTo(const MaterialRef& input, const rx::ReactiveProperty<ShaderRef>& property,
                                        BindingTypes bindingType = BindingTypes::Default,
                                        const Filters<ShaderRef>& filters = {}) {
    return GenericBindings::Bind<ShaderRef>(Get(input, &engine::Material::shader),
                                            Set(input, &engine::Material::shader), property, bindingType, filters);
  }
  static rx::DisposablePtr BindShaderTo(const MaterialRef& input, Getter<ShaderRef> getter, Setter<ShaderRef> setter,
                                        BindingTypes bindingType = BindingTypes::Default,
                                        const Filters<ShaderRef>& filters = {}) {
    return GenericBindings::Bind<ShaderRef>(Get(input, &engine::Material::shader),
                                            Set(input, &engine::Material::shader), std::move(getter), std::move(setter),
                                            bindingType, filters);
  }

 private:
  // The binding keeps the material for as long as it lives. A missing material reads as T{} and
  // ignores writes.
  template <class T>
  static Getter<T> Get(const MaterialRef& m, T engine::Material::*member) {
    // The conditional yields a T by value, since T{} is a temporary, so the result is a copy and
    // not a reference into the material. For a texture only the pointer is copied.
    return [m, member]() { return m ? (*m).*member : T{}; };
  }
  template <class T>
  static Setter<T> Set(const MaterialRef& m, T engine::Material::*member) {
    return [m, member](const T& v) {
      if (m) (*m).*member = v;
    };
  }
};

// The lifetime owner is the scene object, not the behaviour. If the behaviour alone is destroyed,
// the binding stays registered but goes quiet: reads repeat the last value and writes are dropped
// until the scene object goes too or the handle is disposed.
class BehaviourExtensions {
 public:
  // input must be null or live, since its scene object and its current switch are read during the
  // call. For null the getter answers false, and TieTo disposes the new binding before returning,
  // so the caller gets a handle that is already disposed.
  static rx::DisposablePtr BindEnabledTo(engine::Behaviour* input, const rx::ReactiveProperty<bool>& property,
                                         BindingTypes bindingType = BindingTypes::Default,
                                         const Filters<bool>& filters = {}) {
    return detail::BindProperty<bool, engine::Behaviour>(input, Read, Write, property, bindingType, filters,
                                                         {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindEnabledTo(engine::Behaviour* input, Getter<bool> getter, Setter<bool> setter,
                                         BindingTypes bindingType = BindingTypes::Default,
                                         const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::Behaviour>(input, Read, Write, std::move(getter), std::move(setter),
                                                       bindingType, filters, {detail::OwnerOf(input)});
  }

 private:
  static bool Read(engine::Behaviour& b) { return b.enabled(); }
  static void Write(engine::Behaviour& b, const bool& v) { b.enabled(v); }
};

class ParticleSystemExtensions {
 public:
  using ParticleSystem = engine::ParticleSystem;

  // true plays the system and its children; false stops their emission and lets live particles finish.
  static rx::DisposablePtr BindPlayTo(ParticleSystem* input, const rx::ReactiveProperty<bool>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<bool>& filters = {}) {
    // ReadPlaying runs once before the binding is created, so the fallback value starts as the
    // real state. A system that was playing at the call and is destroyed before the next read is
    // still reported as true.
    return detail::BindProperty<bool, ParticleSystem>(input, ReadPlaying, WritePlaying, property, bindingType, filters,
                                                      {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindPlayTo(ParticleSystem* input, Getter<bool> getter, Setter<bool> setter,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, ParticleSystem>(input, ReadPlaying, WritePlaying, std::move(getter),
                                                    std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindTimeTo(ParticleSystem* input, const rx::ReactiveProperty<float>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<float>& filters = {}) {
    return detail::BindProperty<float, ParticleSystem>(input, ReadTime, WriteTime, property, bindingType, filters,
                                                       {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindTimeTo(ParticleSystem* input, Getter<float> getter, Setter<float> setter,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<float>& filters = {}) {
    return detail::BindGetter<float, ParticleSystem>(input, ReadTime, WriteTime, std::move(getter), std::move(setter),
                                                     bindingType, filters, {detail::OwnerOf(input)});
  }

 private:
  static bool ReadPlaying(ParticleSystem& p) { return p.isPlaying(); }
  // Each true calls Play and each false calls Stop, without looking at isPlaying first, so a
  // repeated value that reaches this function repeats the call.
  static void WritePlaying(ParticleSystem& p, const bool& v) {
    if (v)
      p.Play(true);
    else
      p.Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
  }
  static float ReadTime(ParticleSystem& p) { return p.time(); }
  // The time is passed on as given, negative values included; any limit is the system's own.
  static void WriteTime(ParticleSystem& p, const float& v) { p.time(v); }
};

}  // namespace ExtraReactive::Bindings
