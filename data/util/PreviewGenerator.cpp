/*
 * Renders a scene object to a texture by moving it, or a copy, to a distant spot, measuring it
 * there and pointing a temporary camera at it. CreatePreview does this setup and keeps the state
 * in a Capture. An instant capture then goes straight to WrappedCapture, while a timed one waits
 * in the TimedCapture coroutine on a host object and is also listed in PendingCaptures. Both
 * routes end in Cleanup, which undoes the setup once. LatePreviewQueued links captures that
 * overlap in time: it shifts each new one away from those still waiting.
 */
#include "data/util/PreviewGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/math/CheckedConvert.h"
#include "data/util/ObjectUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Renderer.h"

int32_t PreviewGenerator::LatePreviewQueued = 0;

namespace {

PreviewGenerator*& SharedDefault() {
  static PreviewGenerator* shared = nullptr;
  return shared;
}

// One capture from its start to its cleanup. It keeps its own copy of the generator's settings.
struct Capture {
  // A copy, so a timed capture doesn't depend on the generator still existing or keeping its
  // values when the wait ends.
  PreviewGenerator settings;
  engine::Ref<engine::SceneObject> object;  // the object or its copy
  engine::Ref<engine::SceneObject> cameraObject;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SceneObject> host;
  bool clone = false;
  // The position before the move, put back by Cleanup when the object itself was used and not a
  // copy.
  engine::Vector3 home;
  int32_t width = 0;
  int32_t height = 0;
  bool cleanedUp = false;
};

// Reached from WrappedCapture and from Sweep, so the flag is set first and a second call does
// nothing; otherwise the counter would drop twice for one capture. Each reference is tested
// because its object may have been destroyed during the wait.
void Cleanup(Capture& c) {
  if (c.cleanedUp) return;
  c.cleanedUp = true;
  --PreviewGenerator::LatePreviewQueued;
  if (engine::SceneObject* obj = c.object.get()) {
    if (c.clone)
      engine::DestroyImmediate(obj);
    else
      obj->transform()->position(c.home);
  }
  if (engine::SceneObject* cam = c.cameraObject.get()) engine::DestroyImmediate(cam);
  if (engine::SceneObject* host = c.host.get()) engine::DestroyImmediate(host);
}

// Timed captures of this runtime; the ones whose host died before capturing are cleaned up at the
// end of a frame.
struct PendingCaptures {
  // Shared ownership keeps a capture's state here when its host dies, so Sweep can still put the
  // object back.
  std::vector<std::shared_ptr<Capture>> list;
  PendingCaptures() {
    engine::Runtime::Current().AddHook(engine::FrameHook::EndOfFrame, [this] { Sweep(); });
  }
  void Sweep() {
    std::vector<std::shared_ptr<Capture>> abandoned;
    std::erase_if(list, [&](const std::shared_ptr<Capture>& c) {
      // Captures that finished normally are dropped without a callback, since WrappedCapture has
      // already made it.
      if (c->cleanedUp) return true;
      if (c->host) return false;
      abandoned.push_back(c);
      return true;
    });
    // Callbacks run after the list is settled: one may start another preview.
    for (auto& c : abandoned) {
      Cleanup(*c);
      if (c->settings.onCapturedCallback) c->settings.onCapturedCallback(nullptr);
    }
  }
};

// Does nothing for a null object, which is how an object destroyed before or during the capture is
// tolerated.
void NotifyPreviewTaking(engine::SceneObject* obj, PreviewGenerator& preview, bool captured) {
  if (!obj) return;
  for (IPreviewComponent* c : obj->GetComponentsInChildren<IPreviewComponent>(false)) {
    if (captured)
      c->OnPreviewCaptured(preview);
    else
      c->OnPreviewCapturing(preview);
  }
}

std::shared_ptr<engine::Texture> DoCapture(const PreviewGenerator& settings, engine::Camera* camera, int32_t w,
                                           int32_t h) {
  engine::SdlRenderer* renderer = engine::SdlRenderer::ForTargets();
  if (!renderer || !camera) return nullptr;
  auto texture = std::make_shared<engine::Texture>(w, h, "Preview");
  // The camera is enabled only for this one render.
  camera->enabled(true);
  const bool drawn = renderer->RenderCameraTo(*camera, *texture);
  camera->enabled(false);
  if (!drawn || texture->width() != w || texture->height() != h) return nullptr;
  if (!settings.transparentBackground) {
    std::vector<uint8_t>& px = texture->pixels();
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 makes each pixel
    // opaque.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  }
  texture->filterMode = settings.imageFilterMode;
  return texture;
}

std::shared_ptr<engine::Texture> WrappedCapture(Capture& c) {
  engine::SceneObject* obj = c.object.get();
  if (c.settings.onPreCaptureCallback) c.settings.onPreCaptureCallback(obj);
  // The reference is read again here, and once more after the render, because the callback or a
  // component may destroy the object. Components get the capture's own settings, so a change to
  // transparentBackground or imageFilterMode here still reaches DoCapture, but size and camera are
  // already fixed.
  NotifyPreviewTaking(c.object.get(), c.settings, false);
  std::shared_ptr<engine::Texture> texture = DoCapture(c.settings, c.camera.get(), c.width, c.height);
  // Sent even when the render gave no texture, so components can undo what they changed in
  // OnPreviewCapturing.
  NotifyPreviewTaking(c.object.get(), c.settings, true);
  // Comes before the callback, so a preview started from there finds the object back in place and
  // the counter already lowered.
  Cleanup(c);
  if (c.settings.onCapturedCallback) c.settings.onCapturedCallback(texture);
  return texture;
}

engine::Coroutine TimedCapture(std::shared_ptr<Capture> capture) {
  using Timing = PreviewGenerator::CaptureTiming;
  const float counter = capture->settings.timingCounter;
  switch (capture->settings.captureTiming) {
    case Timing::EndOfFrame:
      co_await engine::WaitForEndOfFrame{};
      break;
    case Timing::NextFrame:
      // A fractional counter rounds up: 2.5 waits three frames (i = 0, 1, 2). Zero or less waits
      // for none.
      for (float i = 0; i < counter; i += 1.0f) co_await engine::WaitForNextFrame{};
      break;
    case Timing::NextSecond:
      co_await engine::WaitForSeconds(counter);
      break;
    case Timing::NextSecondRealtime:
      co_await engine::WaitForSecondsRealtime(counter);
      break;
    default:
      break;
  }
  WrappedCapture(*capture);
}

bool CanCreatePreview(engine::SceneObject* obj) {
  if (!obj) return false;
  for (engine::Renderer* r : obj->GetComponentsInChildren<engine::Renderer>(false))
    if (r->enabled()) return true;
  return false;
}

// Extents are half sizes, so e.y is the half height an orthographic camera expects. The camera
// stands 2 units before the box: with e.z = 1 it is 3 from the centre, the box spans depths 2 to
// 4, and the far plane at 6 leaves room behind. e.y must be above zero because the aspect divides
// by it; CreatePreview checks that first.
engine::SceneObject* CreatePreviewCamera(const PreviewGenerator& settings, const engine::Bounds& box) {
  const engine::Vector3 e = box.extents();
  engine::SceneObject* obj = engine::SceneObject::Create("Preview generator camera");
  auto* cam = obj->AddComponent<engine::Camera>();
  obj->transform()->position(box.center() - engine::Vector3(0, 0, e.z + 2.0f));
  cam->nearClipPlane = 0.01f;
  cam->farClipPlane = 2.0f * e.z + 4.0f;
  cam->orthographic = true;
  cam->orthographicSize = e.y;
  cam->aspect(e.x / e.y);
  cam->clearFlags = engine::CameraClearFlags::SolidColor;
  const engine::Color bg = settings.solidBackgroundColor;
  cam->backgroundColor = settings.transparentBackground ? engine::Color(bg.r * 0, bg.g * 0, bg.b * 0, bg.a * 0) : bg;
  cam->enabled(false);
  return obj;
}

int32_t CeilToInt(float value) { return Orvek::Common::ToInt32Checked(std::ceil(value)); }

}  // namespace

PreviewGenerator& PreviewGenerator::Default() {
  if (!SharedDefault()) SharedDefault() = new PreviewGenerator();
  return *SharedDefault();
}

// References obtained from Default earlier are invalid after this call.
void PreviewGenerator::ResetShared() {
  delete SharedDefault();
  SharedDefault() = nullptr;
  LatePreviewQueued = 0;
}

PreviewGenerator& PreviewGenerator::OnCaptured(std::function<void(std::shared_ptr<engine::Texture>)> callback) {
  onCapturedCallback = std::move(callback);
  return *this;
}

PreviewGenerator& PreviewGenerator::OnPreCaptured(std::function<void(engine::SceneObject*)> callback) {
  onPreCaptureCallback = std::move(callback);
  return *this;
}

PreviewGenerator& PreviewGenerator::SetTiming(CaptureTiming timing, std::optional<float> counter) {
  captureTiming = timing;
  if (counter) timingCounter = *counter;
  return *this;
}

engine::Vector2Int PreviewGenerator::GetImageSize(const engine::Bounds& bounds) const {
  const engine::Vector3 s = bounds.extents() * 2.0f;
  // Written as a negated test so that NaN sides are rejected too.
  if (!(s.x > 0.0f && s.y > 0.0f)) return {0, 0};
  int32_t w = 1, h = 1;
  switch (sizingType) {
    case ImageSizeType::PixelsPerUnit:
      // Rounding up keeps a partly covered pixel: 1.45 units at 32 pixels per unit is 46.4, which
      // gives 47.
      w = CeilToInt(s.x * static_cast<float>(pixelPerUnit));
      h = CeilToInt(s.y * static_cast<float>(pixelPerUnit));
      break;
    case ImageSizeType::Fit:
    case ImageSizeType::Fill: {
      const float rx = static_cast<float>(width) / s.x, ry = static_cast<float>(height) / s.y;
      // For a 4 x 2 box and 256 x 256 settings the ratios are 64 and 128. Fit takes 64 and gives
      // 256 x 128; Fill takes 128 and gives 512 x 256.
      const float k = sizingType == ImageSizeType::Fit ? std::min(rx, ry) : std::max(rx, ry);
      w = CeilToInt(s.x * k);
      h = CeilToInt(s.y * k);
      break;
    }
    case ImageSizeType::Stretch:
      w = width;
      h = height;
      break;
  }
  if (w <= 0 || h <= 0) return {0, 0};
  if (w > MaxTextureSize || h > MaxTextureSize) {
    // One factor for both sides keeps the proportions: 4096 x 1024 has k = 0.5 and becomes 2048 x
    // 512.
    const float k = std::min(static_cast<float>(MaxTextureSize) / static_cast<float>(w),
                             static_cast<float>(MaxTextureSize) / static_cast<float>(h));
    w = CeilToInt(k * static_cast<float>(w));
    h = CeilToInt(k * static_cast<float>(h));
  }
  return {w, h};
}

std::shared_ptr<engine::Texture> PreviewGenerator::CreatePreview(engine::SceneObject* obj, bool clone) {
  auto nothing = [this]() -> std::shared_ptr<engine::Texture> {
    if (onCapturedCallback) onCapturedCallback(nullptr);
    return nullptr;
  };
  if (!CanCreatePreview(obj)) return nothing();

  auto capture = std::make_shared<Capture>();
  capture->settings = *this;
  capture->clone = clone;
  capture->home = obj->transform()->position();
  engine::SceneObject* target = clone ? engine::Instantiate(obj, nullptr) : obj;
  if (!target) return nothing();
  capture->object = target;
  // With the default settings and two captures pending, the object goes to (10199, 10199, -9999).
  target->transform()->position(previewPosition + latePreviewOffset * static_cast<float>(LatePreviewQueued));

  // Measured after the move, because the camera is placed from the centre of this box.
  const engine::Bounds box = ObjectUtils::GetRendererBounds(target, false);
  const engine::Vector2Int size = GetImageSize(box);
  if (size.x <= 0 || size.y <= 0 || !(box.extents().y > 0.0f)) {
    // Nothing to frame: undo the move (or drop the copy) before reporting no preview.
    if (clone)
      engine::DestroyImmediate(target);
    else
      target->transform()->position(capture->home);
    return nothing();
  }
  capture->width = size.x;
  capture->height = size.y;
  capture->cameraObject = CreatePreviewCamera(*this, box);
  capture->camera = capture->cameraObject->GetComponent<engine::Camera>();
  // Raised only after the last early return, so each increase is matched by the decrease in
  // Cleanup.
  ++LatePreviewQueued;
  DummyBehaviour* host = DummyBehaviour::Create("Preview dummy", "");
  capture->host = host->gameObject();

  if (captureTiming == CaptureTiming::Instant) return WrappedCapture(*capture);
  // Listed before the coroutine starts, so Sweep knows the capture from its first wait on. Instant
  // captures never enter the list.
  engine::Runtime::Current().Local<PendingCaptures>().list.push_back(capture);
  host->StartCoroutine(TimedCapture(capture));
  return nullptr;
}
