// The lists the renderer draws from: world renderers and canvases join as they go live and leave as
// they stop (or are freed), so a frame neither walks the scene tree nor re-sorts an unchanged order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Canvas;
class Camera;
class SceneObject;

class RenderLists {
 public:
  // Live world renderers in draw order: sorting layer, then sorting order, then creation (earlier
  // first). Sorted again only when a renderer joined or an order field changed since the last call.
  static const std::vector<Renderer*>& Renderers();
  // Live canvases of every kind, in the order they went live.
  static const std::vector<Canvas*>& Canvases();
  static bool Contains(const Renderer* r);
  static bool Contains(const Canvas* c);
  // Live cameras, in the order they went live.
  static const std::vector<Camera*>& Cameras();
  static bool Contains(const Camera* c);
  // True when a comes before b in a pre-order walk of the loaded scenes (scene order, then siblings).
  static bool BeforeInTree(const SceneObject* a, const SceneObject* b);
  // Number of times the renderer list has been sorted (tests: an unchanged scene never re-sorts).
  static uint64_t SortCount();

  // Kept by Renderer and Canvas themselves: joins when live, leaves otherwise (both idempotent).
  static void Update(Renderer* r, bool live);
  static void Update(Canvas* c, bool live);
  static void Update(Camera* c, bool live);
};

}  // namespace engine
