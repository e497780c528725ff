/*
 * Places root canvases on the screen or before a camera and gives graphics their default mesh and
 * hit test. Nested canvases take their camera, and unless they override sorting their order, from
 * the outermost canvas. ForceUpdateCanvases has to run again after a change of screen size, scale
 * factor or camera, because the layout is computed only then.
 */
#include "platform/engine/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  SceneObject* p = gameObject()->parent();
  return !p || p->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Goes on to the top without stopping at the first match, so the outermost canvas wins.
  for (SceneObject* o = gameObject()->parent(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

int Canvas::renderOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  return rootCanvas()->sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

Camera* Canvas::EventCamera() const {
  const Canvas* root = rootCanvas();
  // The root's render mode decides; a nested canvas's own mode is ignored.
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = root->worldCamera.get()) return c;
  return Camera::main();
}

void Canvas::UpdateRootLayout() {
  if (!isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt || renderMode == RenderMode::WorldSpace) return;
  const float sf = scaleFactor_;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  rt->anchorMin(Vector2(0.5f, 0.5f));
  rt->anchorMax(Vector2(0.5f, 0.5f));
  rt->pivot(Vector2(0.5f, 0.5f));
  // At 1920x1080 with scale factor 2 the canvas measures 960x540 units, and the scale set below
  // brings it back to full size.
  rt->sizeDelta(Vector2(w / sf, h / sf));
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? EventCamera() : nullptr;
  // A camera-mode canvas without any camera is also laid out as an overlay.
  if (!cam) {
    // Overlay: canvas units are screen pixels at the scale factor, origin at the bottom-left corner.
    rt->localRotation(Quaternion::identity());
    rt->localScale(Vector3(sf, sf, sf));
    rt->position(Vector3(w * 0.5f, h * 0.5f, 0.0f));
    return;
  }
  // In front of the camera, scaled so the canvas fills its view.
  const float unitsPerPixel = 2.0f * cam->orthographicSize / h;
  // orthographicSize is half the view height: with 5 and 1080 pixels, a pixel is 10/1080 units, so
  // at factor 2 a canvas 540 high spans 540 * 20/1080 = 10 units, the full view.
  const float s = unitsPerPixel * sf;
  Vector3 camPos = cam->transform()->position();
  rt->localRotation(cam->transform()->rotation());
  rt->localScale(Vector3(s, s, s));
  rt->position(camPos + cam->transform()->forward() * planeDistance);
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->isRootCanvas()) c->UpdateRootLayout();
}

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

void Graphic::PopulateMesh(Mesh2D& out) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color32 c(color);
  // The v coordinate runs against y: yMin gets 1 and yMax gets 0.
  out.AddQuad({Vector2(r.xMin(), r.yMin()), c, Vector2(0, 1)}, {Vector2(r.xMin(), r.yMax()), c, Vector2(0, 0)},
              {Vector2(r.xMax(), r.yMax()), c, Vector2(1, 0)}, {Vector2(r.xMax(), r.yMin()), c, Vector2(1, 1)});
}

bool Graphic::HitLocal(const Vector2& p) const {
  RectTransform* rt = rectTransform();
  return rt && rt->rect().Contains(p);
}

}  // namespace engine
