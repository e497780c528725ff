/*
 * Keeps the screen size and converts points between screen pixels, the camera's viewport (0 to 1
 * across its rect) and the world, using orthographic maths. Screen conversions go through viewport
 * space, so a change to either half carries over to the combined ones. Pixel sizes come from the
 * target texture when there is one, else from Screen, and they also give the aspect ratio that
 * sets the visible width. Cameras enter and leave RenderLists as their live state changes, and the
 * camera lookups read from there.
 */
#include "platform/engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/RenderLists.h"
#include "platform/engine/system/Screen.h"

namespace engine {
namespace {
struct ScreenSize {
  int width = 1080;
  int height = 1920;
};
ScreenSize& Size() {
  static ScreenSize s;
  return s;
}
}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }
void Screen::SetSize(int width, int height) {
  // At least one pixel each way, whatever is passed in.
  Size().width = std::max(1, width);
  Size().height = std::max(1, height);
}
void Screen::Reset() { Size() = ScreenSize(); }

void Camera::Fields(FieldTable<Camera>& t) {
  t.Field("orthographic", &Camera::orthographic).Field("orthographicSize", &Camera::orthographicSize);
  t.Field("backgroundColor", &Camera::backgroundColor).Field("clearFlags", &Camera::clearFlags);
  t.Field("depth", &Camera::depth).Field("cullingMask", &Camera::cullingMask).Field("rect", &Camera::rect);
  t.Field("nearClipPlane", &Camera::nearClipPlane).Field("farClipPlane", &Camera::farClipPlane);
}

// The lists hold plain pointers, so the camera has to leave them before it is gone.
Camera::~Camera() { RenderLists::Update(this, false); }

void Camera::LiveChanged() { RenderLists::Update(this, isActiveAndEnabled()); }

// Among several tagged cameras the first in tree order wins, whatever their depth or their place
// in the list.
Camera* Camera::main() {
  Camera* found = nullptr;
  for (Camera* c : RenderLists::Cameras())
    if (c->CompareTag("MainCamera") && (!found || RenderLists::BeforeInTree(c->gameObject(), found->gameObject())))
      found = c;
  return found;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
  out.assign(RenderLists::Cameras().begin(), RenderLists::Cameras().end());
  std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
    // Lower depth comes first. Tree order settles ties, because std::sort alone may leave equal
    // elements in any order.
    if (a->depth != b->depth) return a->depth < b->depth;
    return RenderLists::BeforeInTree(a->gameObject(), b->gameObject());
  });
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  AllCameras(out);
  return out;
}

int Camera::pixelWidth() const {
  int w = targetTexture ? targetTexture->width() : Screen::width();
  // Rounds to the nearest pixel: a third of 1000 gives 333. The minimum of 1 keeps aspect() and
  // ScreenToViewportPoint from dividing by zero.
  return std::max(1, static_cast<int>(std::lround(w * rect.width())));
}

int Camera::pixelHeight() const {
  int h = targetTexture ? targetTexture->height() : Screen::height();
  return std::max(1, static_cast<int>(std::lround(h * rect.height())));
}

float Camera::aspect() const {
  // Zero or less means no override. A full rect on 1080 by 1920 then gives 0.5625.
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  Vector3 p = transform()->position();
  // orthographicSize is half the visible height. With size 5 and aspect 0.5625, viewport (1, 1)
  // lies 2.8125 right of and 5 above the centre.
  float halfH = orthographicSize;
  float halfW = orthographicSize * aspect();
  Vector3 local((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
  Vector3 world = transform()->rotation() * Vector3(local.x, local.y, 0.0f);
  // Depth is added along world z and takes no part in the rotation. WorldToViewportPoint takes it
  // off the same way.
  return Vector3(p.x + world.x, p.y + world.y, p.z + v.z);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& w) const {
  Vector3 p = transform()->position();
  Vector3 local = Quaternion::Inverse(transform()->rotation()) * Vector3(w.x - p.x, w.y - p.y, 0.0f);
  float halfH = orthographicSize;
  float halfW = orthographicSize * aspect();
  // A view without extent maps to the centre instead of dividing by zero.
  float vx = halfW != 0.0f ? local.x / (2.0f * halfW) + 0.5f : 0.5f;
  float vy = halfH != 0.0f ? local.y / (2.0f * halfH) + 0.5f : 0.5f;
  return Vector3(vx, vy, w.z - p.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  int fullW = targetTexture ? targetTexture->width() : Screen::width();
  int fullH = targetTexture ? targetTexture->height() : Screen::height();
  float x0 = rect.x() * fullW;
  float y0 = rect.y() * fullH;
  // Measured from the rect's corner: with a rect starting at 0.5 and 0.5 wide on 1080 pixels, x =
  // 810 gives (810 - 540) / 540 = 0.5.
  return Vector3((s.x - x0) / pixelWidth(), (s.y - y0) / pixelHeight(), s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  int fullW = targetTexture ? targetTexture->width() : Screen::width();
  int fullH = targetTexture ? targetTexture->height() : Screen::height();
  return Vector3(rect.x() * fullW + v.x * pixelWidth(), rect.y() * fullH + v.y * pixelHeight(), v.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vector3 Camera::WorldToScreenPoint(const Vector3& w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Ray Camera::ScreenPointToRay(const Vector3& s) const {
  Vector3 origin = ScreenToWorldPoint(Vector3(s.x, s.y, nearClipPlane));
  // Every ray takes the camera's forward direction, since orthographic rays run parallel. Only the
  // origin depends on the screen point.
  return Ray(origin, transform()->forward());
}

}  // namespace engine
