// Pictures of scene objects as textures (icons, thumbnails): the object (or a copy) is moved far from
// the playing area, framed by a temporary orthographic camera sized to its renderer box, rendered once
// into an off-screen target and read back into a new RGBA texture. The capture happens at once or
// after a wait on the engine's clocks (end of frame, frames, seconds). Without a renderer for
// off-screen targets the capture gives nothing, never the screen's pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/VectorInt.h"
#include "platform/engine/render/Texture.h"

namespace engine {
class SceneObject;
}

class PreviewGenerator;

// Components of a previewed object that take part: called on the object and its active descendants
// just before and just after the render.
class IPreviewComponent {
 public:
  virtual ~IPreviewComponent() = default;
  virtual void OnPreviewCapturing(PreviewGenerator& preview) = 0;
  virtual void OnPreviewCaptured(PreviewGenerator& preview) = 0;
};

class PreviewGenerator {
 public:
  enum class ImageSizeType : int32_t { PixelsPerUnit = 0, Fit = 1, Fill = 2, Stretch = 3 };
  enum class CaptureTiming : int32_t {
    Instant = 0,
    EndOfFrame = 1,
    NextFrame = 2,
    NextSecond = 3,
    NextSecondRealtime = 4
  };

  engine::Vector3 previewPosition{9999.0f, 9999.0f, -9999.0f};
  // Added once per capture still pending, so simultaneous previews do not overlap.
  engine::Vector3 latePreviewOffset{100.0f, 100.0f, 0.0f};
  // Clear to transparent black and keep alpha; otherwise solidBackgroundColor with alpha 1.
  bool transparentBackground = true;
  engine::Color solidBackgroundColor{0.3f, 0.3f, 0.3f, 1.0f};
  engine::FilterMode imageFilterMode = engine::FilterMode::Point;
  ImageSizeType sizingType = ImageSizeType::PixelsPerUnit;
  int32_t pixelPerUnit = 32;
  int32_t width = 256;   // for Fit, Fill and Stretch
  int32_t height = 256;  // for Fit, Fill and Stretch
  CaptureTiming captureTiming = CaptureTiming::Instant;
  float timingCounter = 1.0f;  // frames (NextFrame) or seconds (NextSecond, NextSecondRealtime)
  // Gets the texture, or null when no preview could be made.
  std::function<void(std::shared_ptr<engine::Texture>)> onCapturedCallback;
  // Gets the object just before it is rendered.
  std::function<void(engine::SceneObject*)> onPreCaptureCallback;

  static constexpr int32_t MaxTextureSize = 2048;
  // Captures started and not yet cleaned up.
  static int32_t LatePreviewQueued;
  // The shared generator with the default settings.
  static PreviewGenerator& Default();
  // Back to a fresh default generator and no pending captures (a new runtime starts clean).
  static void ResetShared();

  // A new generator with every setting, callbacks included.
  PreviewGenerator Copy() const { return *this; }
  PreviewGenerator& OnCaptured(std::function<void(std::shared_ptr<engine::Texture>)> callback);
  PreviewGenerator& OnPreCaptured(std::function<void(engine::SceneObject*)> callback);
  // The counter changes only when given.
  PreviewGenerator& SetTiming(CaptureTiming timing, std::optional<float> counter = {});

  // Captures obj (or a copy of it with clone). Instant timing returns the texture; the other timings
  // return null and hand the texture to onCapturedCallback later, with the settings as they are now.
  // Null (and the callback with null) when obj is null, has no switched-on renderer, or its renderer
  // box has a zero side; nothing is then left moved or created. A timed capture whose host object is
  // destroyed first still cleans up (the object goes back, the counter drops) and calls back with null.
  std::shared_ptr<engine::Texture> CreatePreview(engine::SceneObject* obj, bool clone = false);

  // The image size for a renderer box, at most MaxTextureSize on either side; (0, 0) when the box or
  // the settings leave no picture (a zero side, a size of zero or less).
  engine::Vector2Int GetImageSize(const engine::Bounds& bounds) const;
};
