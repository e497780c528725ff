/*
 * Stateless helpers in two kinds: some change the engine objects handed to them, such as
 * skeletons, child lists, lines and images, and the others compute a new value from their
 * arguments. The colour functions share one path: RGB is turned into hue, saturation and value,
 * adjusted or read there, and turned back with values above 1 allowed. Bad indexes, names and null
 * sprites are reported by exceptions, while a skeleton that is not valid is passed over silently.
 */
#include "data/util/Extensions.h"

#include <cmath>
#include <limits>

#include "core/math/CheckedConvert.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Pellar_Tavlin::Common::Extension {

void ChangeSkin(skeleton::SkeletonGraphic* skeleton, const std::string& nameSkin) {
  if (!skeleton->IsValid()) return;
  skeleton::Skeleton& body = *skeleton->Skeleton();
  // The name is looked up before anything changes, so an unknown skin leaves the skeleton as it
  // was.
  const skeleton::Skin* named = body.Data().FindSkin(nameSkin);
  if (!named) throw ArgumentException("Skin not found: " + nameSkin, "nameSkin");
  skeleton::Skin combined("new_skin");
  combined.AddSkin(named);
  body.SetSkin(combined);
  // The order matters: the setup pose brings in the new skin's attachments, and the running
  // animation is then applied on top. The other way round, the reset would wipe out the slot
  // changes the animation had just made.
  body.SetSlotsToSetupPose();
  skeleton->AnimationState()->Apply(body);
  body.UpdateWorldTransform();
  skeleton->SetVerticesDirty();
}

void Clear(engine::Transform* transform) {
  for (int i = 0; i < transform->childCount(); ++i) engine::Destroy(transform->GetChild(i)->gameObject());
}

void UpdateLine(engine::LineRenderer* line, const std::vector<engine::Vector2>& points) {
  std::vector<engine::Vector3> at;
  at.reserve(points.size());
  for (const engine::Vector2& p : points) at.emplace_back(p.x, p.y, 0.0f);
  // The count is set first so that the line has room for every point; an empty list leaves a line
  // with none.
  line->positionCount(static_cast<int>(at.size()));
  line->SetPositions(at);
}

// Meant for angles at most one turn out of range: -30 gives 330 and 370 gives 10, but 725 gives
// 365. Exactly 360 stays 360 and does not become 0.
float ToAngle(float f) {
  if (f < 0) f += 360;
  if (f > 360) f -= 360;
  return f;
}

}  // namespace Pellar_Tavlin::Common::Extension

// Walks from the last child because an immediate destroy shortens the list. Counting up over A, B,
// C would remove A, then C at index 1, and leave B.
void UtilEx::Clear(engine::Transform* transform) {
  // A child's OnDestroy may take siblings with it; indexes past the shrunk list are skipped.
  for (int i = transform->childCount() - 1; i >= 0; --i)
    if (i < transform->childCount()) engine::DestroyImmediate(transform->GetChild(i)->gameObject());
}

namespace {
void Switch(const std::vector<engine::Image*>& images, std::size_t i, bool on) {
  if (i >= images.size()) throw IndexOutOfRangeException();
  images[i]->gameObject()->SetActive(on);
}
}  // namespace

// Cases 1 and 2 only add to what is lit: going from 2 to 1 leaves the second light on unless a
// call with another number, such as 0, resets the group between them. Case 3 and the default use
// each list's own length, so the lists may differ in size.
void UtilEx::ActiveObject(const std::vector<engine::Image*>& darks, const std::vector<engine::Image*>& lights,
                          int32_t number) {
  switch (number) {
    case 1:
      Switch(darks, 0, false);
      Switch(lights, 0, true);
      break;
    case 2:
      Switch(darks, 0, false);
      Switch(darks, 1, false);
      Switch(lights, 0, true);
      Switch(lights, 1, true);
      break;
    case 3:
      for (std::size_t i = 0; i < darks.size(); ++i) Switch(darks, i, false);
      for (std::size_t i = 0; i < lights.size(); ++i) Switch(lights, i, true);
      break;
    default:
      for (std::size_t i = 0; i < darks.size(); ++i) Switch(darks, i, true);
      for (std::size_t i = 0; i < lights.size(); ++i) Switch(lights, i, false);
      break;
  }
}

void UtilEx::GetPointsNoAlloc(const engine::Bounds& bounds, std::vector<engine::Vector3>& array) {
  if (array.size() < 8) throw IndexOutOfRangeException();
  const engine::Vector3 lo = bounds.min(), hi = bounds.max();
  // Each bit of i picks one axis: i = 5 is binary 101, which gives upper x, lower y, upper z.
  // Elements past the eighth are left alone.
  for (int i = 0; i < 8; ++i)
    array[static_cast<std::size_t>(i)] = engine::Vector3(i & 4 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 1 ? hi.z : lo.z);
}

engine::Bounds UtilEx::BoundsFromCorners(const std::vector<engine::Vector3>& corners) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // Starts from an inside-out box, so the first point replaces both corners and the origin does
  // not slip in. Points (1, 2, 0) and (3, 0, 0) give (1, 0, 0) to (3, 2, 0).
  engine::Vector3 lo(kMax, kMax, kMax), hi(-kMax, -kMax, -kMax);
  for (const engine::Vector3& p : corners) {
    lo = engine::Vector3::Min(lo, p);
    hi = engine::Vector3::Max(hi, p);
  }
  engine::Bounds box;
  box.SetMinMax(lo, hi);
  return box;
}

// With space 100, sizes 20 to 30 and a default of 4, fewest is 3 and most is 5, so count is 4,
// size is 25 and the result is true. A default of 8 is cut to 5 with size 20, and the result is
// false. Both outputs are set in either case.
bool UtilEx::CalculateIdealCount(float availableSpace, float minSize, float maxSize, int32_t defaultCount,
                                 int32_t& count, float& size) {
  const int32_t fewest = Orvek::Common::ToInt32Checked(std::floor(availableSpace / maxSize));
  const int32_t most = Orvek::Common::ToInt32Checked(std::floor(availableSpace / minSize));
  if (fewest > defaultCount)
    count = fewest;
  else if (most < defaultCount)
    count = most;
  else
    count = defaultCount;
  size = availableSpace / static_cast<float>(count);
  return fewest <= defaultCount && defaultCount <= most;
}

// The margin is added on every side, so the centre stays put: x 0 and width 10 grown by 2 become x
// -2 and width 14. A negative margin shrinks the rectangle.
engine::Rect ExtensionEx::Grown(const engine::Rect& r, float f) {
  return engine::Rect(r.x() - f, r.y() - f, r.width() + 2 * f, r.height() + 2 * f);
}
engine::Rect ExtensionEx::Grown(const engine::Rect& r, engine::Vector2 half) {
  return engine::Rect(r.x() - half.x, r.y() - half.y, r.width() + 2 * half.x, r.height() + 2 * half.y);
}

engine::Rect ExtensionEx::LocalTextureRect(const engine::SpriteRef& sprite) {
  if (!sprite) throw ArgumentNullException("Value cannot be null.", "sprite");
  if (!sprite->texture) throw ArgumentNullException("Value cannot be null.", "texture");
  // A 32 by 32 sprite at (64, 0) in a 128 by 64 texture gives (0.5, 0, 0.25, 0.5).
  const auto w = static_cast<float>(sprite->texture->width()), h = static_cast<float>(sprite->texture->height());
  const engine::Rect& r = sprite->rect;
  return engine::Rect(r.x() / w, r.y() / h, r.width() / w, r.height() / h);
}

engine::Vector3 ExtensionEx::Mult(engine::Vector3 v, float x, float y, float z) {
  return engine::Vector3(v.x * x, v.y * y, v.z * z);
}
engine::Vector3 ExtensionEx::Mult(engine::Vector3 v, engine::Vector3 other) {
  return Mult(v, other.x, other.y, other.z);
}

namespace {
engine::Color Rgb255(float r, float g, float b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Adds the delta and wraps into [0, 1); a zero delta leaves the component untouched.
float Shift(float component, float delta) {
  // Without this exit a full component of 1 would wrap to 0, so shifting the hue alone would turn
  // a fully bright colour black.
  if (delta == 0.0f) return component;
  float sum = component + delta;
  while (sum < 0.0f) sum += 1.0f;
  // fmod keeps the sign of its input, which is why negative sums are lifted first: 0.1 - 0.3
  // becomes 0.8, and 0.9 + 0.2 becomes 0.1.
  return std::fmod(sum, 1.0f);
}

uint8_t Channel(float c) {
  // The limit is applied while the value is still a double, because casting one outside 0..255 to
  // a byte is undefined. A channel of 0.5 scales to 127.5 and rounds to 128.
  const double scaled = Orvek::Common::RoundHalfToEven(static_cast<double>(c) * 255.0);
  return static_cast<uint8_t>(std::clamp(scaled, 0.0, 255.0));
}
}  // namespace

// These are namespace-scope objects, so static initialisers in other source files must not count
// on them being set yet.
const engine::Color ColorUtils::pink = Rgb255(255, 105, 180);
const engine::Color ColorUtils::orange = Rgb255(255, 162, 0);
const engine::Color ColorUtils::gold = Rgb255(255, 208, 180);
const engine::Color ColorUtils::lightGreen = Rgb255(11, 255, 111);
const engine::Color ColorUtils::lightBlue = Rgb255(127, 232, 255);
const engine::Color ColorUtils::niceBlue = Rgb255(51, 153, 255);

engine::Color ColorUtils::ShiftHSV(engine::Color c, float dh, float ds, float dv) {
  float h = 0, s = 0, v = 0;
  engine::Color::RGBToHSV(c, h, s, v);
  engine::Color shifted = engine::Color::HSVToRGB(Shift(h, dh), Shift(s, ds), Shift(v, dv), true);
  // HSV has no alpha, so the original one is put back after the round trip.
  shifted.a = c.a;
  return shifted;
}

std::string ColorUtils::RichTextTag(engine::Color c) {
  static const char* kHex = "0123456789ABCDEF";
  std::string tag = "#";
  for (float channel : {c.r, c.g, c.b, c.a}) {
    const uint8_t b = Channel(channel);
    // The high four bits come first: 162 is written as A2, so the orange above gives "#FFA200FF".
    tag += kHex[b >> 4];
    tag += kHex[b & 15];
  }
  return tag;
}

float ColorUtils::GetHSVValue(engine::Color c, HSVValueType type) {
  const engine::Vector3 hsv = GetHSVVector(c);
  switch (type) {
    case HSVValueType::Hue:
      return hsv.x;
    case HSVValueType::Saturation:
      return hsv.y;
    case HSVValueType::Value:
      return hsv.z;
  }
  return 0.0f;
}

engine::Vector3 ColorUtils::GetHSVVector(engine::Color c) {
  float h = 0, s = 0, v = 0;
  engine::Color::RGBToHSV(c, h, s, v);
  return engine::Vector3(h, s, v);
}

// Reverses GetHSVVector except for alpha, which a caller has to carry over itself.
engine::Color ColorUtils::FromHSVVector(engine::Vector3 v) { return engine::Color::HSVToRGB(v.x, v.y, v.z, true); }
