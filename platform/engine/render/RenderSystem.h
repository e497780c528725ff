// The renderer: reads what world renderers and UI graphics hold (their meshes), draws every enabled
// camera's view and then the canvases in sorting order, on SDL2. Works in a window or offscreen (a
// software renderer on a memory surface, byte-stable, for headless runs and screenshots).
// Consecutive meshes with the same texture, clip and blending go to SDL as one geometry call, from
// buffers kept across frames; textures without transparency draw without blending.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Runtime;
class Camera;
class Canvas;

// What any renderer offers the runtime and the runner.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  // Draws one frame of everything visible.
  virtual void Render() = 0;
  // The drawn area in pixels.
  virtual Rect bounds() const = 0;
  // Writes the last frame as PNG; false with a logged reason on failure.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Copies the last frame into a texture (RGBA, row 0 at the top).
  virtual bool ReadPixels(Texture& out) = 0;
};

// One mesh as the renderer handed it to SDL: target pixels, the uploaded texture and its blending.
// Benchmarks record a frame this way to draw the same textures at the same places directly.
struct DrawRecord {
  SDL_Texture* texture = nullptr;
  std::vector<Vertex2D> vertices;
  std::vector<int> indices;
  Rect clip;  // empty: everywhere
  bool blended = true;
};

// How the renderer submits its meshes; the defaults are what a game wants, the switches exist so tests
// and benchmarks can compare against the plain one-call-per-mesh path.
struct DrawSettings {
  bool batch = true;                  // join consecutive compatible meshes into one call
  bool opaqueWithoutBlending = true;  // opaque textures at full vertex alpha replace what is below
};

class SdlRenderer final : public IRenderer {
 public:
  ~SdlRenderer() override;

  // A software renderer drawing into memory at the given size (the screen size becomes that size).
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
  // Draws through a window's renderer at the reference size, letterboxed and scaled by SDL.
  static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);

  void Render() override;
  Rect bounds() const override;
  bool SaveScreenshot(const std::string& path) override;
  bool ReadPixels(Texture& out) override;

  // Renders one camera's view (world and the canvases it carries) into its target texture, or into
  // the given texture, and reads it back (preview images). The camera's background keeps its alpha
  // there, so a clear colour of alpha 0 leaves the target transparent. False (with a logged reason)
  // when no target could be made; the screen is never read instead.
  bool RenderCameraTo(Camera& camera, Texture& target);

  // The renderer that draws off-screen targets for code that has no renderer of its own (preview
  // images): the one last marked with UseForTargets and still alive, or null.
  static SdlRenderer* ForTargets();
  void UseForTargets();

  // Draws triangles in screen pixels (origin top-left) — used by the renderer itself and by debug
  // drawing. Clip is in the same pixels; an empty clip draws everywhere.
  void DrawMesh(const Mesh2D& mesh, const Rect& clip = Rect());

  SDL_Renderer* sdl() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Number of geometry calls made in the last frame (tests and benchmarks).
  int drawCalls() const { return drawCalls_; }
  // Number of meshes submitted in the last frame.
  int meshesDrawn() const { return meshesDrawn_; }

  const DrawSettings& drawSettings() const { return settings_; }
  void drawSettings(const DrawSettings& s) { settings_ = s; }

  // While set, every mesh drawn is also appended to the list (null stops recording).
  void RecordDraws(std::vector<DrawRecord>* sink) { record_ = sink; }

  // The texture's upload to this renderer (made or refreshed as needed), or nullptr.
  SDL_Texture* TextureFor(const std::shared_ptr<Texture>& texture, bool* opaque = nullptr);

 private:
  struct Buffers;
  SdlRenderer();
  void DrawCamera(Camera& camera, int targetWidth, int targetHeight, bool keepBackgroundAlpha = false);
  void DrawCanvas(Canvas& canvas, Camera* camera, int targetWidth, int targetHeight);
  // Queues a mesh already in target pixels; draws what was queued first when it cannot join it.
  void Submit(const Mesh2D& mesh, const Rect& clip);
  void Flush();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  bool ownsRenderer_ = false;
  int width_ = 0;
  int height_ = 0;
  int drawCalls_ = 0;
  int meshesDrawn_ = 0;
  uint64_t id_ = 0;
  DrawSettings settings_;
  std::vector<DrawRecord>* record_ = nullptr;
  std::unique_ptr<Buffers> buffers_;
};

}  // namespace engine
