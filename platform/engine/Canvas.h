// UI canvases and graphics: a Canvas roots a UI tree (screen overlay, in front of a camera, or in the
// world) with a sorting order; a Graphic is anything drawn on it (images, labels), built as a mesh in
// its RectTransform's local space and hit-tested by the event system.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh2D.h"
#include "platform/engine/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  bool overrideSorting = false;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  float scaleFactor() const { return scaleFactor_; }
  void scaleFactor(float v) { scaleFactor_ = v > 0.0f ? v : 1.0f; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The order this canvas draws in: its own when it is a root or overrides sorting, else its root's.
  int renderOrder() const;
  RectTransform* rectTransform() const;

  // Fits a root canvas to the screen (overlay: pixels; camera: the camera's view) at its scale factor.
  void UpdateRootLayout();
  // Updates every root canvas's layout (the renderer and the event system call this before use).
  static void ForceUpdateCanvases();

  // The camera that sees this canvas (none for an overlay canvas).
  Camera* EventCamera() const;

 private:
  float scaleFactor_ = 1.0f;
};

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  MaterialRef material;

  RectTransform* rectTransform() const;
  // The nearest canvas among this object and its ancestors.
  Canvas* canvas() const;

  // Appends this graphic's triangles in its RectTransform's local space. The default draws its rect in
  // its colour.
  virtual void PopulateMesh(Mesh2D& out) const;
  virtual void SetNativeSize() {}
  // Whether a point in this graphic's local space hits it (the default: inside its rect).
  virtual bool HitLocal(const Vector2& localPoint) const;

  // Graphics rebuild their mesh when marked dirty; renderers may cache on this counter.
  void SetVerticesDirty() { ++meshVersion_; }
  void SetAllDirty() { ++meshVersion_; }
  uint64_t meshVersion() const { return meshVersion_; }

 private:
  uint64_t meshVersion_ = 1;
};

}  // namespace engine
