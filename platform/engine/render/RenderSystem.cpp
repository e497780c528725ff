/*
 * Draws frames through SDL by turning what cameras and canvases show into triangles in target
 * pixels. Render updates the canvases, gathers the canvas and camera lists into shared scratch
 * buffers, draws the cameras that have no target texture, and puts the overlay canvases on top.
 * Meshes go through Submit, which queues them, and Flush hands the queue to SDL once texture,
 * blend mode or clip changes; code that draws with SDL directly has to flush first to keep the
 * order. Textures are uploaded on first use and again when their version changes. RenderCameraTo
 * sends one camera down the same path into a temporary texture and reads the pixels back.
 */
#include "platform/engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <vector>

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/RenderLists.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/system/Screen.h"

namespace engine {
namespace {

// Ids rather than pointers: a new renderer may be allocated at a freed one's address, but an id is
// not handed out again, so a stale texture cannot mistake the new renderer for its own.
std::set<uint64_t>& LiveRenderers() {
  static std::set<uint64_t> live;
  return live;
}

// Starts at 1, so the rendererId of 0 in a fresh GpuTexture matches no live renderer.
uint64_t NextRendererId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

// A texture's upload to one renderer. The SDL texture dies with its renderer, so it is only
// destroyed here while that renderer lives.
struct GpuTexture {
  uint64_t rendererId = 0;
  uint64_t version = 0;
  SDL_Texture* texture = nullptr;
  bool opaque = false;  // every pixel at full alpha
  // The mode last set on the SDL texture, which lets Flush skip repeated calls. It starts as BLEND
  // because TextureFor sets that mode when it creates the texture.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  ~GpuTexture() {
    if (texture && LiveRenderers().count(rendererId)) SDL_DestroyTexture(texture);
  }
};

// Looks at every fourth byte from index 3, the alpha of each RGBA pixel, and stops at the first
// that is not 255. An empty buffer counts as opaque.
bool AllOpaque(const std::vector<uint8_t>& rgba) {
  for (std::size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return true;
}

struct Viewport {
  float x, y, w, h;  // pixels, origin top-left
};

// Camera rects are fractions with y up, pixels have y down, so the rect's top edge becomes the
// pixel y. On an 800x600 target the rect (0, 0.5, 1, 0.5) gives y = 600 - 1 * 600 = 0 and h = 300,
// the upper half.
Viewport ViewportOf(const Camera& cam, int tw, int th) {
  const Rect& r = cam.rect;
  return {r.x() * tw, th - (r.y() + r.height()) * th, r.width() * tw, r.height() * th};
}

// Appends a mesh's triangles. A mesh that is one quad (triangles a b c, c d a) lying square to the
// target is turned to share its top-left to bottom-right diagonal: the software renderer then copies
// it as a rectangle instead of filling two triangles, several times faster. Meshes of several quads
// (text, nine-slices, tiles) keep their triangles, so their edges stay exactly where they were.
void AppendIndices(const Mesh2D& mesh, int base, std::vector<int>& out) {
  const std::vector<int>& idx = mesh.indices;
  const std::vector<Vertex2D>& v = mesh.vertices;
  std::size_t i = 0;
  // The size test makes this run once for a six-index mesh and not at all for others, which fall
  // through to the plain copy below.
  for (; idx.size() == 6 && i + 6 <= idx.size(); i += 6) {
    const int a = idx[i], b = idx[i + 1], c = idx[i + 2], d = idx[i + 4];
    if (idx[i + 3] == c && idx[i + 5] == a) {
      const Vector2 pa = v[a].position, pb = v[b].position, pc = v[c].position, pd = v[d].position;
      const bool square = (pa.x == pb.x && pb.y == pc.y && pc.x == pd.x && pd.y == pa.y) ||
                          (pa.y == pb.y && pb.x == pc.x && pc.y == pd.y && pd.x == pa.x);
      // Already on the wanted diagonal when a and c are opposite top-left and bottom-right corners.
      const bool acDiagonal = (pa.x < pc.x) == (pa.y < pc.y);
      // With a (0,10), b (0,0), c (10,0), d (10,10), x grows from a to c while y shrinks, so the
      // shared edge is the wrong diagonal. Emitting b c d, d a b shares the edge from (0,0) to
      // (10,10) and covers the same area.
      if (square && !acDiagonal) {
        out.insert(out.end(), {base + b, base + c, base + d, base + d, base + a, base + b});
        continue;
      }
    }
    out.insert(out.end(), {base + idx[i], base + idx[i + 1], base + idx[i + 2], base + idx[i + 3], base + idx[i + 4],
                           base + idx[i + 5]});
  }
  for (; i < idx.size(); ++i) out.push_back(base + idx[i]);
}

// Exact float comparison is enough: clips that differ by a hair only cost an extra draw call,
// never a wrong clip.
bool SameRect(const Rect& a, const Rect& b) {
  return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

}  // namespace

// What a frame reuses: the queued geometry call and the scratch meshes and lists the draw fills.
struct SdlRenderer::Buffers {
  // Vertices of all queued meshes in target pixels; indices count from the start of this array.
  // The texture, blend and clip below apply to the whole queue and mean nothing while indices is
  // empty.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_Texture* texture = nullptr;
  // Borrowed from the cache held by the queued mesh's texture, so the queue must be flushed before
  // that cache is released or replaced.
  GpuTexture* upload = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // A width or height of zero or less means no clipping, not that everything is hidden.
  Rect clip;
  Mesh2D mesh;                     // one renderer's or graphic's mesh
  std::vector<Mesh2D> meshes;      // renderers that build several
  std::vector<Graphic*> graphics;  // one canvas's
  std::vector<Canvas*> overlay, cameraUnits, worldUnits;
  std::vector<Camera*> cameras;
};

SdlRenderer::SdlRenderer() : buffers_(std::make_unique<Buffers>()) {}

namespace {
SdlRenderer*& TargetRenderer() {
  static SdlRenderer* renderer = nullptr;
  return renderer;
}
}  // namespace

SdlRenderer* SdlRenderer::ForTargets() { return TargetRenderer(); }
// The latest caller wins. The destructor withdraws the pointer if it is still this renderer, so
// ForTargets yields null rather than a dead object.
void SdlRenderer::UseForTargets() { TargetRenderer() = this; }

SdlRenderer::~SdlRenderer() {
  if (TargetRenderer() == this) TargetRenderer() = nullptr;
  // The id goes before the SDL renderer does: destroying that renderer frees its textures, and a
  // GpuTexture released later must find the id gone or it would free its texture twice.
  LiveRenderers().erase(id_);
  if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
  // Freed after the renderer, because the software renderer draws into this surface.
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->width_ = std::max(1, width);
  r->height_ = std::max(1, height);
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, r->width_, r->height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!r->surface_) {
    Log::Error(std::string("offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  // Returning here destroys r, and its destructor frees the surface made above.
  if (!r->renderer_) {
    Log::Error(std::string("software renderer: ") + SDL_GetError());
    return nullptr;
  }
  r->ownsRenderer_ = true;
  r->id_ = NextRendererId();
  LiveRenderers().insert(r->id_);
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  Screen::SetSize(r->width_, r->height_);
  return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Renderer* renderer, int logicalWidth, int logicalHeight) {
  if (!renderer) return nullptr;
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  // ownsRenderer_ is left unset, so the caller keeps ownership and must keep the SDL renderer
  // alive for as long as this object, whose id tells textures it still exists.
  r->renderer_ = renderer;
  r->width_ = logicalWidth;
  r->height_ = logicalHeight;
  r->id_ = NextRendererId();
  LiveRenderers().insert(r->id_);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Screen::SetSize(logicalWidth, logicalHeight);
  return r;
}

Rect SdlRenderer::bounds() const { return Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)); }

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<Texture>& texture, bool* opaque) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  auto cache = std::static_pointer_cast<GpuTexture>(texture->gpuCache);
  // A texture has one cache slot. When another renderer filled it, a new upload replaces it, so
  // drawing one texture alternately with two renderers uploads it every time.
  if (!cache || cache->rendererId != id_) {
    auto fresh = std::make_shared<GpuTexture>();
    fresh->rendererId = id_;
    fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                       texture->height());
    if (!fresh->texture) return nullptr;
    SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    texture->gpuCache = fresh;
    cache = fresh;
  }
  const Texture& ro = *texture;
  // Pixels are sent only when the version moved, and the opacity scan runs along with the upload,
  // so an unchanged texture costs neither. The row pitch is four bytes per pixel.
  if (cache->version != ro.version()) {
    SDL_UpdateTexture(cache->texture, nullptr, ro.pixels().data(), ro.width() * 4);
    cache->version = ro.version();
    cache->opaque = AllOpaque(ro.pixels());
  }
  if (opaque) *opaque = cache->opaque;
  return cache->texture;
}

// Sends the queue as one draw call and empties it; an empty queue does nothing and is not counted.
// The clip is lifted again afterwards so that it does not cut later fills or clears.
void SdlRenderer::Flush() {
  Buffers& b = *buffers_;
  if (b.indices.empty()) return;
  const bool clipped = b.clip.width() > 0 && b.clip.height() > 0;
  if (clipped) {
    SDL_Rect r{static_cast<int>(b.clip.x()), static_cast<int>(b.clip.y()), static_cast<int>(b.clip.width()),
               static_cast<int>(b.clip.height())};
    SDL_RenderSetClipRect(renderer_, &r);
  }
  if (b.upload && b.upload->blend != b.blend) {
    SDL_SetTextureBlendMode(b.texture, b.blend);
    b.upload->blend = b.blend;
  }
  SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                     static_cast<int>(b.indices.size()));
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
  ++drawCalls_;
  b.vertices.clear();
  b.indices.clear();
}

// Adds a mesh already in target pixels to the queue. If no SDL texture can be had, it is drawn
// with its vertex colours alone.
void SdlRenderer::Submit(const Mesh2D& mesh, const Rect& clip) {
  if (mesh.Empty()) return;
  Buffers& b = *buffers_;
  bool opaque = false;
  SDL_Texture* tex = TextureFor(mesh.texture, &opaque);
  GpuTexture* upload = tex ? static_cast<GpuTexture*>(mesh.texture->gpuCache.get()) : nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // Blending at full alpha gives the source colour anyway, so it can be skipped when texture and
  // vertices are all opaque. A single vertex with alpha 254 keeps blending on for the whole mesh.
  if (tex && opaque && settings_.opaqueWithoutBlending) {
    blend = SDL_BLENDMODE_NONE;
    for (const Vertex2D& v : mesh.vertices)
      if (v.color.a != 255) {
        blend = SDL_BLENDMODE_BLEND;
        break;
      }
  }
  // Must come before the queue's state is overwritten below, or the meshes already waiting would
  // be drawn with the new texture, blend and clip.
  if (!b.indices.empty() && (tex != b.texture || blend != b.blend || !SameRect(clip, b.clip))) Flush();
  if (record_) record_->push_back({tex, mesh.vertices, mesh.indices, clip, blend == SDL_BLENDMODE_BLEND});
  b.texture = tex;
  b.upload = upload;
  b.blend = blend;
  b.clip = clip;
  // Shifts the mesh's indices past the vertices already queued: after one quad of four vertices,
  // index 0 of the next mesh becomes 4.
  const int base = static_cast<int>(b.vertices.size());
  for (const Vertex2D& v : mesh.vertices) {
    SDL_Vertex s;
    s.position = {v.position.x, v.position.y};
    s.color = {v.color.r, v.color.g, v.color.b, v.color.a};
    s.tex_coord = {v.uv.x, v.uv.y};
    b.vertices.push_back(s);
  }
  AppendIndices(mesh, base, b.indices);
  ++meshesDrawn_;
  if (!settings_.batch) Flush();
}

void SdlRenderer::DrawMesh(const Mesh2D& mesh, const Rect& clip) {
  Submit(mesh, clip);
  Flush();
}

// Reads buf.cameraUnits and buf.worldUnits, so the caller must have filled them for this frame. It
// ends with a flush, leaving nothing queued for the target.
void SdlRenderer::DrawCamera(Camera& cam, int tw, int th, bool keepBackgroundAlpha) {
  Buffers& buf = *buffers_;
  Viewport vp = ViewportOf(cam, tw, th);
  Rect clip(vp.x, vp.y, vp.w, vp.h);
  if (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox) {
    // The fill goes straight to SDL, so geometry still queued from an earlier camera has to go out
    // first or it would land on top of the fill.
    Flush();
    // An opaque fill needs no blending, and a blended fill of the whole target is slow in software.
    Color32 bg(cam.backgroundColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, keepBackgroundAlpha ? bg.a : 255);
    SDL_Rect r{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.w), static_cast<int>(vp.h)};
    SDL_RenderFillRect(renderer_, &r);
    // Untextured geometry takes its blend mode from the renderer, so leaving NONE here would make
    // translucent untextured meshes opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // Renderers whose bounds lie wholly outside the view are skipped; a renderer that reports no
  // extent (the base class's answer) is always drawn.
  const Vector3 c0 = cam.ViewportToWorldPoint(Vector3(0, 0, 0)), c1 = cam.ViewportToWorldPoint(Vector3(1, 1, 0));
  Bounds view;
  // The corners are sorted because a flipped camera can swap them, and the huge z range keeps
  // depth from deciding the test.
  view.SetMinMax(Vector3(std::min(c0.x, c1.x), std::min(c0.y, c1.y), -1e9f),
                 Vector3(std::max(c0.x, c1.x), std::max(c0.y, c1.y), 1e9f));
  // Maps world x and y to viewport fractions and then to pixels, flipping y: a point at (0.5,
  // 0.25) in an 800x600 viewport lands at (400, 450).
  auto toTarget = [&](Mesh2D& m) {
    for (Vertex2D& v : m.vertices) {
      Vector3 p = cam.WorldToViewportPoint(Vector3(v.position.x, v.position.y, 0));
      v.position = Vector2(vp.x + p.x * vp.w, vp.y + (1.0f - p.y) * vp.h);
    }
  };
  // Screen-space canvases of this camera sorted below zero are its backdrop: drawn before the world.
  for (Canvas* c : buf.cameraUnits)
    if (c->EventCamera() == &cam && c->renderOrder() < 0) DrawCanvas(*c, &cam, tw, th);
  for (Renderer* r : RenderLists::Renderers()) {
    if (!(cam.cullingMask & (1 << r->gameObject()->layer()))) continue;
    if (cam.orthographic) {
      const Bounds b = r->bounds();
      const Vector3 e = b.extents();
      if ((e.x > 0.0f || e.y > 0.0f) && !view.Intersects(b)) continue;
    }
    buf.mesh.Clear();
    buf.mesh.texture.reset();
    // True means the renderer put a single mesh into the scratch buffer; otherwise BuildMesh
    // supplies a list. Submit copies the vertices, so both buffers can be reused at once.
    if (r->BuildWorldMesh(buf.mesh)) {
      toTarget(buf.mesh);
      Submit(buf.mesh, clip);
      continue;
    }
    buf.meshes.clear();
    r->BuildMesh(buf.meshes);
    for (Mesh2D& m : buf.meshes) {
      toTarget(m);
      Submit(m, clip);
    }
  }
  // The other canvases of this camera in front of the world, and world-space canvases it sees.
  for (Canvas* c : buf.cameraUnits)
    if (c->EventCamera() == &cam && c->renderOrder() >= 0) DrawCanvas(*c, &cam, tw, th);
  for (Canvas* c : buf.worldUnits)
    if (cam.cullingMask & (1 << c->gameObject()->layer())) DrawCanvas(*c, &cam, tw, th);
  Flush();
}

// Draws the canvas through cam, or straight onto the screen when cam is null. Graphics are only
// queued here; the caller flushes.
void SdlRenderer::DrawCanvas(Canvas& canvas, Camera* cam, int tw, int th) {
  Viewport vp = cam ? ViewportOf(*cam, tw, th) : Viewport{0, 0, static_cast<float>(tw), static_cast<float>(th)};
  auto toTarget = [&](const Vector3& w) {
    if (cam) {
      Vector3 p = cam->WorldToViewportPoint(w);
      return Vector2(vp.x + p.x * vp.w, vp.y + (1.0f - p.y) * vp.h);
    }
    return Vector2(w.x, static_cast<float>(th) - w.y);  // overlay: canvas space is screen pixels
  };
  Buffers& buf = *buffers_;
  Mesh2D& mesh = buf.mesh;
  canvas.CollectDrawnGraphics(buf.graphics);
  for (Graphic* g : buf.graphics) {
    if (!g->IsShownByMask()) continue;
    // Masks above clip to the intersection of their on-screen boxes; nothing left, nothing drawn.
    Rect clip;
    bool clipped = false;
    for (const auto& quad : g->ClipQuads()) {
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (const Vector3& corner : quad) {
        Vector2 p = toTarget(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
      // Each further mask narrows the box: x ranges 0..100 and 80..200 leave 80..100. Rounding to
      // whole pixels means Flush's integer casts do not shave an edge.
      if (clipped) {
        x0 = std::max(x0, clip.xMin());
        y0 = std::max(y0, clip.yMin());
        x1 = std::min(x1, clip.xMax());
        y1 = std::min(y1, clip.yMax());
      }
      clip = Rect::MinMaxRect(Mathf::Round(x0), Mathf::Round(y0), Mathf::Round(x1), Mathf::Round(y1));
      clipped = true;
    }
    // An empty intersection has to stop here, since Flush takes an empty clip as no clip and would
    // show the graphic in full.
    if (clipped && (clip.width() <= 0 || clip.height() <= 0)) continue;
    const float alpha = g->InheritedAlpha();
    if (alpha <= 0.0f) continue;
    mesh.Clear();
    mesh.texture.reset();
    g->PopulateMesh(mesh);
    if (mesh.Empty()) continue;
    const Color tint = g->tintColor;
    const bool tinted = alpha < 1.0f || tint.r != 1.0f || tint.g != 1.0f || tint.b != 1.0f || tint.a != 1.0f;
    Matrix4x4 m = g->rectTransform()->localToWorldMatrix();
    for (Vertex2D& v : mesh.vertices) {
      v.position = toTarget(m.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0)));
      if (tinted) {
        // Adding 0.5 after the clamp rounds to nearest: 255 at 0.5 is 127.5 and becomes 128, while
        // 255.5 still truncates to 255.
        auto scale = [](uint8_t c, float k) { return static_cast<uint8_t>(std::clamp(c * k, 0.0f, 255.0f) + 0.5f); };
        v.color = Color32(scale(v.color.r, tint.r), scale(v.color.g, tint.g), scale(v.color.b, tint.b),
                          scale(v.color.a, tint.a * alpha));
      }
    }
    Submit(mesh, clip);
  }
}

void SdlRenderer::Render() {
  drawCalls_ = 0;
  meshesDrawn_ = 0;
  Screen::SetSize(width_, height_);
  // Runs before the lists are gathered and any mesh is built, so the canvases are drawn in their
  // updated state.
  Canvas::ForceUpdateCanvases();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Buffers& buf = *buffers_;
  Canvas::SortedUnits(RenderMode::ScreenSpaceCamera, buf.cameraUnits);
  Canvas::SortedUnits(RenderMode::WorldSpace, buf.worldUnits);
  Canvas::SortedUnits(RenderMode::ScreenSpaceOverlay, buf.overlay);
  Camera::AllCameras(buf.cameras);
  for (Camera* cam : buf.cameras) {
    if (cam->targetTexture) continue;  // drawn on request into its texture
    DrawCamera(*cam, width_, height_);
  }
  for (Canvas* c : buf.overlay) DrawCanvas(*c, nullptr, width_, height_);
  // Overlay canvases leave their last batch queued, so it is sent here. The frame is not
  // presented; that is left to the caller.
  Flush();
}

bool SdlRenderer::ReadPixels(Texture& out) {
  out.Resize(width_, height_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(), width_ * 4) != 0) {
    Log::Error(std::string("reading the frame back failed: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  Texture frame;
  if (!ReadPixels(frame)) return false;
  // The surface wraps frame's pixels without copying them, so frame must outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels().data(), frame.width(), frame.height(), 32,
                                                      frame.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error(std::string("screenshot surface: ") + SDL_GetError());
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    Log::Error("could not write screenshot '" + path + "': " + IMG_GetError());
    return false;
  }
  return true;
}

// Uses the target's own size, or this renderer's size for a dimension that is zero. Returns false
// if the temporary texture cannot be made or read back; in the second case target has already been
// resized.
bool SdlRenderer::RenderCameraTo(Camera& camera, Texture& target) {
  int w = target.width() > 0 ? target.width() : width_;
  int h = target.height() > 0 ? target.height() : height_;
  SDL_Texture* rt = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!rt) {
    Log::Error(std::string("render target: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_, rt);
  // Cleared to transparent, so where the camera paints no background the result keeps alpha 0.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The camera sees the target's shape while it draws into it.
  auto savedTarget = camera.targetTexture;
  camera.targetTexture.reset();
  camera.aspect(static_cast<float>(w) / static_cast<float>(h));
  Buffers& buf = *buffers_;
  Canvas::SortedUnits(RenderMode::ScreenSpaceCamera, buf.cameraUnits);
  Canvas::SortedUnits(RenderMode::WorldSpace, buf.worldUnits);
  DrawCamera(camera, w, h, true);
  camera.ResetAspect();
  camera.targetTexture = savedTarget;
  target.Resize(w, h);
  // Reads from whichever target is bound, so it must happen before the switch back to the default
  // one.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, target.pixels().data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(rt);
  return ok;
}

}  // namespace engine
