/*
 * Lays out canvases, decides what each one draws and in which order, and answers the screen-point
 * and group questions behind hit testing. ForceUpdateCanvases drives layout: it runs the scaler
 * and then sizes each live root, in that order because sizing divides by the scaler's factor, and
 * rebuilds child layouts last. For drawing, CanvasesInDrawOrder gives the canvases back to front
 * and CollectDrawnGraphics the graphics within one. The live canvases come from RenderLists, which
 * LiveChanged and the destructor keep current; groups and clippers are looked up by walking the
 * parents on each call.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/RenderLists.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/system/Screen.h"

namespace engine {

Canvas::~Canvas() { RenderLists::Update(this, false); }

void Canvas::LiveChanged() { RenderLists::Update(this, isActiveAndEnabled()); }

bool Canvas::isRootCanvas() const {
  SceneObject* p = gameObject()->parent();
  return !p || p->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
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
  // The root's mode and camera apply to nested canvases too. Null means an overlay, where world
  // units are screen pixels, or that there is no main camera to fall back on.
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = root->worldCamera.get()) return c;
  return Camera::main();
}

void Canvas::UpdateRootLayout() {
  if (!isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt || renderMode == RenderMode::WorldSpace) return;
  // Used as a divisor below, so it must not be zero. On a 1080x1920 screen a factor of 2 gives a
  // 540x960 canvas at scale 2, which covers the screen again.
  const float sf = scaleFactor_;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  rt->anchorMin(Vector2(0.5f, 0.5f));
  rt->anchorMax(Vector2(0.5f, 0.5f));
  rt->pivot(Vector2(0.5f, 0.5f));
  rt->sizeDelta(Vector2(w / sf, h / sf));
  // A camera-mode canvas with no camera to be found is laid out as an overlay.
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? EventCamera() : nullptr;
  if (!cam) {
    // Overlay: canvas units are screen pixels at the scale factor, origin at the bottom-left corner.
    rt->localRotation(Quaternion::identity());
    rt->localScale(Vector3(sf, sf, sf));
    rt->position(Vector3(w * 0.5f, h * 0.5f, 0.0f));
    return;
  }
  // In front of the camera, scaled so the canvas fills its view.
  const float unitsPerPixel = 2.0f * cam->orthographicSize / h;
  // orthographicSize is half the view height: 5 on a 1920-pixel screen gives 10 / 1920 units per
  // pixel, and h / sf canvas units at scale s add up to 10 again.
  const float s = unitsPerPixel * sf;
  Vector3 camPos = cam->transform()->position();
  rt->localRotation(cam->transform()->rotation());
  rt->localScale(Vector3(s, s, s));
  rt->position(camPos + cam->transform()->forward() * planeDistance);
}

void Canvas::ForceUpdateCanvases() {
  if (!Runtime::CurrentOrNull()) return;
  // The live root canvases, from the render lists (no walk of the scene), into a reused list.
  static thread_local std::vector<Canvas*> roots;
  // Clearing keeps the capacity from earlier calls. The copy also means the loops below do not
  // walk the render lists while scalers and layout run.
  roots.clear();
  for (Canvas* c : RenderLists::Canvases())
    if (c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    if (CanvasScaler* s = c->GetComponent<CanvasScaler>(); s && s->enabled()) s->Handle();
    c->UpdateRootLayout();
  }
  for (Canvas* c : roots) LayoutRebuilder::Rebuild(c->gameObject());
}

void Canvas::SortedUnits(RenderMode mode, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : RenderLists::Canvases())
    if (c->DrawsOnItsOwn() && c->rootCanvas()->renderMode == mode) out.push_back(c);
  // By sorting order; equal orders keep the scene's pre-order.
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    const int oa = a->renderOrder(), ob = b->renderOrder();
    // std::sort is not stable, so equal orders need the explicit tree comparison below to come out
    // the same each time.
    if (oa != ob) return oa < ob;
    return RenderLists::BeforeInTree(a->gameObject(), b->gameObject());
  });
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
  std::vector<Canvas*> out, cameraCanvases, worldCanvases, overlay;
  SortedUnits(RenderMode::ScreenSpaceCamera, cameraCanvases);
  SortedUnits(RenderMode::WorldSpace, worldCanvases);
  for (Camera* cam : Camera::allCameras()) {
    // A canvas whose event camera is missing, renders to a texture or is not in allCameras is left
    // out of the result; overlays need no camera and come last, on top.
    if (cam->targetTexture) continue;
    for (Canvas* c : cameraCanvases)
      if (c->EventCamera() == cam) out.push_back(c);
    for (Canvas* c : worldCanvases)
      if (c->EventCamera() == cam) out.push_back(c);
  }
  SortedUnits(RenderMode::ScreenSpaceOverlay, overlay);
  out.insert(out.end(), overlay.begin(), overlay.end());
  return out;
}

std::vector<Graphic*> Canvas::DrawnGraphics() const {
  std::vector<Graphic*> out;
  CollectDrawnGraphics(out);
  return out;
}

namespace {

// Pre-order over active objects; a nested canvas that draws on its own takes its subtree with it.
void CollectGraphics(const SceneObject* obj, const Canvas* self, std::vector<Graphic*>& out) {
  if (!obj->activeInHierarchy()) return;
  // Looks through the components for a nested canvas before adding any graphic, since a graphic
  // may come first in the list and would then be drawn by both canvases.
  for (const auto& c : obj->components()) {
    if (auto* nested = dynamic_cast<Canvas*>(c.get()); nested && nested != self && nested->DrawsOnItsOwn()) return;
  }
  for (const auto& c : obj->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) out.push_back(g);
  for (const auto& ch : obj->children()) CollectGraphics(ch.get(), self, out);
}

}  // namespace

void Canvas::CollectDrawnGraphics(std::vector<Graphic*>& out) const {
  out.clear();
  CollectGraphics(gameObject(), this, out);
}

// ---------------------------------------------------------------------------------------------------
// Canvas groups and the scaler

float CanvasGroup::AlphaOf(const SceneObject* obj) {
  float a = 1.0f;
  for (const SceneObject* o = obj; o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Multiplied in before the ignore test, so the group that stops the climb still counts: 0.5
      // inside a 0.8 parent gives 0.4, or 0.5 if the inner one ignores parents.
      a *= Mathf::Clamp01(g->alpha);
      if (g->ignoreParentGroups) return a;
    }
  return a;
}

bool CanvasGroup::InteractableOf(const SceneObject* obj) {
  for (const SceneObject* o = obj; o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      // A disabled group neither locks nor stops the climb. The lock is tested before
      // ignoreParentGroups, so a group that does both locks.
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  return true;
}

bool CanvasGroup::BlocksRaycastsOf(const SceneObject* obj) {
  for (const SceneObject* o = obj; o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->blocksRaycasts) return false;
      if (g->ignoreParentGroups) return true;
    }
  return true;
}

float CanvasScaler::ComputeScaleFactor() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor;
    case ScaleMode::ConstantPhysicalSize: return Screen::dpi() / 96.0f;
    case ScaleMode::ScaleWithScreenSize: break;
  }
  // An axis without a positive reference size uses the screen's own, which makes its ratio 1.
  const float rw = referenceResolution.x > 0 ? referenceResolution.x : w;
  const float rh = referenceResolution.y > 0 ? referenceResolution.y : h;
  switch (screenMatchMode) {
    // For a 1080x1920 reference on a 1080x2400 screen the ratios are 1 and 1.25: Expand takes 1,
    // so the whole reference fits, and Shrink takes 1.25.
    case ScreenMatchMode::Expand: return std::min(w / rw, h / rh);
    case ScreenMatchMode::Shrink: return std::max(w / rw, h / rh);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending logarithms treats doubling and halving as equal steps: ratios 2 and 0.5 at t = 0.5
  // give 2^0 = 1, where a plain average would give 1.25.
  const float logW = std::log2(w / rw);
  const float logH = std::log2(h / rh);
  const float t = Mathf::Clamp01(matchWidthOrHeight);
  return std::pow(2.0f, logW + (logH - logW) * t);
}

void CanvasScaler::Handle() {
  Canvas* c = GetComponent<Canvas>();
  if (!c || !c->isRootCanvas() || c->renderMode == RenderMode::WorldSpace) return;
  c->scaleFactor(ComputeScaleFactor());
  c->referencePixelsPerUnit = referencePixelsPerUnit;
}

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

// ---------------------------------------------------------------------------------------------------
// Screen points and rects

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& world) {
  if (!cam) return Vector2(world.x, world.y);
  Vector3 s = cam->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

bool RectTransformUtility::ScreenPointToQuad(const std::array<Vector2, 4>& c, Vector2 p, Vector2& uv) {
  // p = bl + u * (br - bl) + v * (tl - bl), solved as a 2x2 system.
  const Vector2 e1 = c[3] - c[0];
  // The corners run bottom-left, top-left, top-right, bottom-right. For bl (0, 0), br (100, 0), tl
  // (0, 50) and p (25, 25), det is 5000, u = 1250 / 5000 = 0.25 and v = 2500 / 5000 = 0.5.
  const Vector2 e2 = c[1] - c[0];
  const float det = e1.x * e2.y - e1.y * e2.x;
  // Corners that fall on one line, as with a rect of zero width or one seen edge-on, have no
  // solution, and uv stays untouched.
  if (std::fabs(det) < 1e-9f) return false;
  const Vector2 d = p - c[0];
  uv = Vector2((d.x * e2.y - d.y * e2.x) / det, (e1.x * d.y - e1.y * d.x) / det);
  return true;
}

namespace {
std::array<Vector2, 4> ScreenCorners(const RectTransform* rect, const Camera* cam) {
  auto w = rect->GetWorldCorners();
  return {RectTransformUtility::WorldToScreenPoint(cam, w[0]), RectTransformUtility::WorldToScreenPoint(cam, w[1]),
          RectTransformUtility::WorldToScreenPoint(cam, w[2]), RectTransformUtility::WorldToScreenPoint(cam, w[3])};
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                               const Camera* cam, Vector2& localPoint) {
  if (!rect) return false;
  Vector2 uv;
  if (!ScreenPointToQuad(ScreenCorners(rect, cam), screenPoint, uv)) return false;
  Rect r = rect->rect();
  // Success does not mean inside: u = 1.5 lands half a width past xMax. With xMin -50 and width
  // 100, u = 0.25 gives -25.
  localPoint = Vector2(r.xMin() + uv.x * r.width(), r.yMin() + uv.y * r.height());
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                         const Camera* cam) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect->rect().Contains(local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                               const Camera* cam, Vector3& worldPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  worldPoint = rect->localToWorldMatrix().MultiplyPoint3x4(Vector3(local.x, local.y, 0));
  return true;
}

void AddRectQuad(Mesh2D& out, const Rect& r, const Color32& c, const Rect& uv) {
  // The bottom edge takes uv.yMax and the top uv.yMin, so v grows downwards in the uv rect.
  out.AddQuad({Vector2(r.xMin(), r.yMin()), c, Vector2(uv.xMin(), uv.yMax())},
              {Vector2(r.xMin(), r.yMax()), c, Vector2(uv.xMin(), uv.yMin())},
              {Vector2(r.xMax(), r.yMax()), c, Vector2(uv.xMax(), uv.yMin())},
              {Vector2(r.xMax(), r.yMin()), c, Vector2(uv.xMax(), uv.yMax())});
}

void Graphic::PopulateMesh(Mesh2D& out) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  AddRectQuad(out, rt->rect(), Color32(color));
}

std::vector<std::array<Vector3, 4>> Graphic::ClipQuads() const {
  std::vector<std::array<Vector3, 4>> out;
  // Starts at the parent, so a clipper does not clip a graphic on its own object; IsShownByMask
  // covers that one. Quads come nearest clipper first, in world space.
  for (const SceneObject* o = gameObject()->parent(); o; o = o->parent()) {
    const RectTransform* rt = o->rectTransform();
    if (!rt) continue;
    for (IClipper* c : o->GetComponents<IClipper>()) {
      if (!c->IsClipping()) continue;
      Rect r = c->ClipRect();
      Matrix4x4 m = rt->localToWorldMatrix();
      out.push_back({m.MultiplyPoint3x4(Vector3(r.xMin(), r.yMin(), 0)), m.MultiplyPoint3x4(Vector3(r.xMin(), r.yMax(), 0)),
                     m.MultiplyPoint3x4(Vector3(r.xMax(), r.yMax(), 0)), m.MultiplyPoint3x4(Vector3(r.xMax(), r.yMin(), 0))});
    }
  }
  return out;
}

bool Graphic::IsShownByMask() const {
  for (IClipper* c : gameObject()->GetComponents<IClipper>())
    if (c->IsClipping() && c->HidesOwnGraphic()) return false;
  return true;
}

bool Graphic::IsRaycastable() const {
  return raycastTarget && isActiveAndEnabled() && CanvasGroup::BlocksRaycastsOf(gameObject());
}

bool Graphic::HitLocal(const Vector2& p) const {
  RectTransform* rt = rectTransform();
  return rt && rt->rect().Contains(p);
}

void Canvas::Fields(FieldTable<Canvas>& t) {
  // The scale factor is not a field here; an enabled CanvasScaler on a root works it out again on
  // each ForceUpdateCanvases.
  t.Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("sortingLayerName", &Canvas::sortingLayerName)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

void CanvasGroup::Fields(FieldTable<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasScaler::Fields(FieldTable<CanvasScaler>& t) {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace engine
