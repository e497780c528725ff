// Small general operations on engine objects: skins, emptying containers (at the end of the frame or
// at once), line points, angles in one turn, groups of UI images, box corners, clamped list access,
// chunks of a sequence, fitting a count of items into a space, grown rectangles, dictionary look-ups
// with a fallback, sprite rectangles, componentwise products and colour shifts in HSV.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "data/util/UtilDictionary.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"

namespace engine {
class Image;
class LineRenderer;
class Transform;
}  // namespace engine
namespace skeleton {
class SkeletonGraphic;
}

namespace Pellar_Tavlin::Common::Extension {

// Shows nameSkin through a fresh combined skin "new_skin" and rebuilds the UI mesh in this frame. A
// name the skeleton's data does not hold is an ArgumentException naming it.
void ChangeSkin(skeleton::SkeletonGraphic* skeleton, const std::string& nameSkin);
// Destroys every child at the end of the frame; until then they stay in place, so all are reached.
void Clear(engine::Transform* transform);
// The line gets exactly these points, at z = 0.
void UpdateLine(engine::LineRenderer* line, const std::vector<engine::Vector2>& points);
// One correction each way: below 0 adds 360, then above 360 takes 360 away (-400 gives -40).
float ToAngle(float f);

}  // namespace Pellar_Tavlin::Common::Extension

class UtilEx {
 public:
  UtilEx() = delete;

  // Destroys every child at once, last child first.
  static void Clear(engine::Transform* transform);
  // number 1: darks[0] off, lights[0] on; 2: the first two of each; 3: every dark off and light on;
  // anything else: every dark on and every light off. Images not named keep their state. An array
  // too short for 1 or 2 is an IndexOutOfRangeException after the earlier switches.
  static void ActiveObject(const std::vector<engine::Image*>& darks, const std::vector<engine::Image*>& lights,
                           int32_t number);
  // The eight corners into array[0..7], index 4*(x upper) + 2*(y upper) + (z upper); an array shorter
  // than eight is an IndexOutOfRangeException before anything is written.
  static void GetPointsNoAlloc(const engine::Bounds& bounds, std::vector<engine::Vector3>& array);
  // The smallest box holding every point (needs at least one).
  static engine::Bounds BoundsFromCorners(const std::vector<engine::Vector3>& corners);

  // source[i clamped into 0 .. count - 1]; an empty list is an IndexOutOfRangeException.
  template <class T>
  static const T& GetClamped(const std::vector<T>& source, int32_t i) {
    if (source.empty()) throw IndexOutOfRangeException();
    const int32_t last = static_cast<int32_t>(source.size()) - 1;
    return source[static_cast<std::size_t>(std::clamp(i, 0, last))];
  }

  // Consecutive chunks of `size`, the last possibly shorter. Each chunk is copied when it is reached,
  // from what the source holds then; every enumeration starts again at chunk 0. The source must
  // outlive the sequence.
  template <class T>
  class Chunks {
   public:
    struct sentinel {};
    class iterator {
     public:
      using value_type = std::vector<T>;
      using difference_type = std::ptrdiff_t;
      iterator() = default;
      iterator(const std::vector<T>* source, int32_t size, int64_t index)
          : source_(source), size_(size), index_(index) {}
      std::vector<T> operator*() const {
        const std::size_t from =
            std::min(source_->size(), static_cast<std::size_t>(index_) * static_cast<std::size_t>(size_));
        const std::size_t to = std::min(source_->size(), from + static_cast<std::size_t>(size_));
        return std::vector<T>(source_->begin() + static_cast<std::ptrdiff_t>(from),
                              source_->begin() + static_cast<std::ptrdiff_t>(to));
      }
      iterator& operator++() {
        ++index_;
        return *this;
      }
      iterator operator++(int) {
        iterator was = *this;
        ++index_;
        return was;
      }
      // The end is reached once i * size covers the source's count at that moment.
      bool operator==(sentinel) const {
        return static_cast<double>(index_) >= static_cast<double>(source_->size()) / static_cast<double>(size_);
      }

     private:
      const std::vector<T>* source_ = nullptr;
      int32_t size_ = 1;
      int64_t index_ = 0;
    };

    Chunks(const std::vector<T>& source, int32_t size) : source_(&source), size_(size) {}
    iterator begin() const { return iterator(source_, size_, 0); }
    sentinel end() const { return {}; }

   private:
    const std::vector<T>* source_;
    int32_t size_;
  };

  // A size below 1 would never end; it is an ArgumentOutOfRangeException naming "size".
  template <class T>
  static Chunks<T> Split(const std::vector<T>& array, int32_t size) {
    if (size < 1) throw ArgumentOutOfRangeException("Chunks need at least one element each.", "size");
    return Chunks<T>(array, size);
  }

  // fewest = floor(space / maxSize), most = floor(space / minSize); count is fewest when above
  // defaultCount, most when below it, else defaultCount; size = space / count. True when defaultCount
  // lies within [fewest, most]. A quotient too large for an int is an OverflowException.
  static bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int32_t defaultCount,
                                  int32_t& count, float& size);
};

class ExtensionEx {
 public:
  ExtensionEx() = delete;

  static engine::Rect Grown(const engine::Rect& r, float f);
  static engine::Rect Grown(const engine::Rect& r, engine::Vector2 half);
  // The stored value, else defaultOverride (nothing is added).
  template <class T, class K>
  static K GetOrDefault(const OrderedDictionary<T, K>& dict, const T& key, const K& defaultOverride) {
    K value{};
    return dict.TryGetValue(key, value) ? value : defaultOverride;
  }
  template <class Map>
  static typename Map::mapped_type GetOrDefault(const Map& dict, const typename Map::key_type& key,
                                                const typename Map::mapped_type& defaultOverride) {
    auto it = dict.find(key);
    return it == dict.end() ? defaultOverride : it->second;
  }
  // The sprite's rectangle divided by its texture's width and height. A null sprite or a sprite
  // without a texture is an ArgumentNullException.
  static engine::Rect LocalTextureRect(const engine::SpriteRef& sprite);
  static engine::Vector3 Mult(engine::Vector3 v, float x, float y, float z);
  static engine::Vector3 Mult(engine::Vector3 v, engine::Vector3 other);
};

class ColorUtils {
 public:
  ColorUtils() = delete;

  enum class HSVValueType : int32_t { Hue = 0, Saturation = 1, Value = 2 };

  static const engine::Color pink;
  static const engine::Color orange;
  static const engine::Color gold;
  static const engine::Color lightGreen;
  static const engine::Color lightBlue;
  static const engine::Color niceBlue;

  // Hue, saturation and value each moved by its delta and wrapped into [0, 1); a zero delta leaves
  // its component exactly as it was. Values above 1 are not clamped; alpha is kept.
  static engine::Color ShiftHSV(engine::Color c, float dh, float ds, float dv);
  // "#RRGGBBAA" in upper case, each channel times 255 rounded and limited to 0..255.
  static std::string RichTextTag(engine::Color c);
  // 0 for a type outside the three.
  static float GetHSVValue(engine::Color c, HSVValueType type);
  static engine::Vector3 GetHSVVector(engine::Color c);
  // Opaque; values above 1 are not clamped.
  static engine::Color FromHSVVector(engine::Vector3 v);
};
