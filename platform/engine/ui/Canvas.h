// UI canvases and graphics: a Canvas roots a UI tree (screen overlay, in front of a camera, or in the
// world) with a sorting order; a Graphic is anything drawn on it (images, labels), built as a mesh in
// its RectTransform's local space and hit-tested by the event system. Canvas groups fade and lock
// subtrees; the canvas scaler fits a root canvas to the screen from a reference resolution.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/render/Camera.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/object/RectTransform.h"

namespace engine {

class Graphic;
template <class R>
class FieldTable;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
 public:
  ~Canvas() override;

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

  // Canvases that draw as a unit (roots and nested ones overriding the sorting order), active, in the
  // order the renderer draws them: camera canvases camera by camera, then overlay ones by sorting order.
  static std::vector<Canvas*> CanvasesInDrawOrder();
  // The live canvases of one kind that draw as a unit, by sorting order, into a reused list.
  static void SortedUnits(RenderMode mode, std::vector<Canvas*>& out);
  // The graphics this canvas draws itself (not those of nested canvases drawing on their own), in
  // draw order: later ones are on top.
  std::vector<Graphic*> DrawnGraphics() const;
  // The same into a list the caller reuses (cleared first).
  void CollectDrawnGraphics(std::vector<Graphic*>& out) const;
  // True when the canvas draws as a unit of its own.
  bool DrawsOnItsOwn() const { return isRootCanvas() || overrideSorting; }

  float referencePixelsPerUnit = 100.0f;

  static void Fields(FieldTable<Canvas>& t);

 private:
  void LiveChanged() override;

  float scaleFactor_ = 1.0f;
};

// Fades, locks and lets raycasts through a whole subtree. Nested groups multiply their alpha and AND
// their switches, up to a group that ignores its parents.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups on the object and its ancestors.
  static float AlphaOf(const SceneObject* obj);
  static bool InteractableOf(const SceneObject* obj);
  static bool BlocksRaycastsOf(const SceneObject* obj);
  static void Fields(FieldTable<CanvasGroup>& t);
};

// Sets its root canvas's scale factor from the screen size: constant pixel size, or scaled with the
// screen from a reference resolution matching width, height or a blend of both.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height (logarithmic blend in between).
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // constant pixel size
  float referencePixelsPerUnit = 100.0f;

  // The scale factor the current screen size gives.
  float ComputeScaleFactor() const;
  // Applies it to the canvas on this object (the renderer and the event system call it before use).
  void Handle();
  void OnEnable() override { Handle(); }
  static void Fields(FieldTable<CanvasScaler>& t);
};

// Something that clips the graphics below it to its rectangle (Mask, RectMask2D).
class IClipper {
 public:
  virtual ~IClipper() = default;
  // Whether it clips at the moment (enabled on an active object).
  virtual bool IsClipping() const = 0;
  // The rectangle that clips, in the clipper's RectTransform local space.
  virtual Rect ClipRect() const = 0;
  // True when the clipper's own graphic is not drawn (a mask that hides its shape).
  virtual bool HidesOwnGraphic() const { return false; }
};

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  MaterialRef material;
  // Multiplied into the vertices when drawn, on top of color: what selectable transitions and toggle
  // marks fade, so the graphic's own colour stays as authored.
  Color tintColor = Color::white();

  RectTransform* rectTransform() const;
  // The nearest canvas among this object and its ancestors.
  Canvas* canvas() const;

  // Appends this graphic's triangles in its RectTransform's local space. The default draws its rect in
  // its colour.
  virtual void PopulateMesh(Mesh2D& out) const;
  virtual void SetNativeSize() {}
  // Whether a point in this graphic's local space hits it (the default: inside its rect).
  virtual bool HitLocal(const Vector2& localPoint) const;

  // The alpha canvas groups above give this graphic (drawing multiplies its vertices by it).
  float InheritedAlpha() const { return CanvasGroup::AlphaOf(gameObject()); }
  // The world corners (bottom-left, top-left, top-right, bottom-right) of every clipper above this
  // graphic: it is drawn and hit only inside all of them.
  std::vector<std::array<Vector3, 4>> ClipQuads() const;
  // False when a mask on its own object hides it.
  bool IsShownByMask() const;
  // Takes part in raycasts: a raycast target, active and enabled, not under a group that lets rays
  // through.
  bool IsRaycastable() const;
  // Change hooks for the layout (size) and the mesh; both simply mark the graphic dirty here.
  void SetLayoutDirty() { ++meshVersion_; }
  void SetMaterialDirty() { ++meshVersion_; }

  // Graphics rebuild their mesh when marked dirty; renderers may cache on this counter.
  void SetVerticesDirty() { ++meshVersion_; }
  void SetAllDirty() { ++meshVersion_; }
  uint64_t meshVersion() const { return meshVersion_; }

 private:
  uint64_t meshVersion_ = 1;
};

// Screen points (pixels, origin bottom-left) against rect transforms. The camera is the one that sees
// the rect's canvas, or null for an overlay canvas. Works on rects scaled flat on z.
class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& world);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector3& worldPoint);
  // Maps a screen point into a quad given by its screen corners (bottom-left, top-left, top-right,
  // bottom-right): (0,0) at bottom-left, (1,1) at top-right; false when the quad is flat.
  static bool ScreenPointToQuad(const std::array<Vector2, 4>& corners, Vector2 screenPoint, Vector2& uv);
};

// Mesh helpers shared by the widgets: a quad of a rect with uvs of another rect (uvs normalised,
// (0,0) top-left as the renderer expects).
void AddRectQuad(Mesh2D& out, const Rect& r, const Color32& c, const Rect& uv = Rect(0, 0, 1, 1));

}  // namespace engine
