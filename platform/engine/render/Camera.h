// Cameras: orthographic views of the world (size, position, background colour) and the UI camera.
// Conversions between screen pixels (origin bottom-left), viewport (0..1) and world space.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

template <class R>
class FieldTable;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
 public:
  static void Fields(FieldTable<Camera>& t);

  bool orthographic = true;
  float orthographicSize = 5.0f;  // half the view height in world units
  Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0.0f;             // cameras draw in increasing depth
  int cullingMask = -1;           // layers drawn
  Rect rect = Rect(0, 0, 1, 1);   // normalised viewport
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  std::shared_ptr<RenderTexture> targetTexture;

  ~Camera() override;

  // The first enabled camera tagged "MainCamera" (in scene order), or nullptr.
  static Camera* main();
  // The enabled cameras by depth (equal depths in scene order).
  static std::vector<Camera*> allCameras();
  // The same into a list the caller reuses.
  static void AllCameras(std::vector<Camera*>& out);

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  void aspect(float value) { aspectOverride_ = value; }
  void ResetAspect() { aspectOverride_ = 0.0f; }

  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

 private:
  void LiveChanged() override;

  float aspectOverride_ = 0.0f;
};

}  // namespace engine
