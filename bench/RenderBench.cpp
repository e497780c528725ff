// Software rendering of a level-like frame (an opaque background, 500 drops of 16-24 px at the
// reference size, 50 larger sprites, 20 labels and a HUD), alone and with one full-screen popup over
// it, at 540x960 and 1080x1920. Each frame is drawn through the engine and then, in the same run, as
// the same textures at the same places straight through SDL's renderer (one copy per quad, one
// geometry call per other mesh, the same blending); "ratio" is engine / direct on the medians.
// The first frame's texture upload and text layout are measured apart in BM_FirstFrame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/Label.h"

using namespace engine;

// The shapes come from the game's assets folder: the build may name it, else run from the repository.
#ifndef NESTWICK_ASSETS_DIR
#define NESTWICK_ASSETS_DIR "assets"
#endif

namespace {

// Counts heap allocations, so the benchmark can report how many a steady frame makes.
std::atomic<long long> g_allocations{0};

}  // namespace

// The replacement pair below is malloc and free on both sides; the compiler cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

SpriteRef Background() {
  auto s = std::make_shared<Sprite>();
  s->texture = std::make_shared<Texture>(270, 480, "background");
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 270; ++x)
      s->texture->SetPixel(x, y, Color32(static_cast<uint8_t>(40 + y / 6), static_cast<uint8_t>(90 + x / 5), 160, 255));
  s->rect = Rect(0, 0, 270, 480);
  s->pixelsPerUnit = 25.0f;  // 10.8 x 19.2 units: the whole view
  return s;
}

RectTransform* Place(SceneObject* o, Vector2 anchor, Vector2 size, Vector2 at) {
  RectTransform* rt = o->rectTransform();
  rt->anchorMin(anchor);
  rt->anchorMax(anchor);
  rt->sizeDelta(size);
  rt->anchoredPosition(at);
  return rt;
}

void Stretch(SceneObject* o) {
  RectTransform* rt = o->rectTransform();
  rt->anchorMin(Vector2(0, 0));
  rt->anchorMax(Vector2(1, 1));
  rt->sizeDelta(Vector2(0, 0));
  rt->anchoredPosition(Vector2(0, 0));
}

Image* AddImage(SceneObject* parent, const char* name, const char* sprite, Color color, bool sliced = false) {
  SceneObject* o = SceneObject::CreateUI(name, parent);
  auto* img = o->AddComponent<Image>();
  img->sprite = Sprites::Find(sprite);
  img->color = color;
  if (sliced) img->type = Image::Type::Sliced;
  return img;
}

Label* AddLabel(SceneObject* parent, const std::string& text, int size, Color color = Color::white()) {
  SceneObject* o = SceneObject::CreateUI("label", parent);
  auto* label = o->AddComponent<Label>();
  label->color = color;
  label->fontSize = static_cast<float>(size);
  label->alignment = TextAnchor::MiddleCenter;
  label->text(text);
  return label;
}

SceneObject* UiRoot(const char* name, int order) {
  SceneObject* root = SceneObject::CreateUI(name);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = order;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 0.5f;
  return root;
}

// The level: camera 19.2 units tall, so 100 px per unit at 1080x1920.
void Level() {
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->tag("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize = 9.6f;
  SceneObject::Create("background")->AddComponent<SpriteRenderer>()->sprite = Background();
  Random::InitState(5);
  const SpriteRef drop = Sprites::Find("white_circle");  // 1.28 units across
  for (int i = 0; i < 500; ++i) {
    SceneObject* o = SceneObject::Create("drop");
    o->transform()->position(Vector3(Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 3.0f), 0));
    const float px = Random::Range(16.0f, 24.0f);
    o->transform()->localScale(Vector3(px / 128.0f, px / 128.0f, 1));
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = drop;
    r->color = Color(0.3f, 0.6f, 1.0f, 1.0f);
    r->sortingOrder = 2;
  }
  const char* shapes[] = {"white_square", "rounded_panel", "capsule", "triangle", "white_circle"};
  for (int i = 0; i < 50; ++i) {
    SceneObject* o = SceneObject::Create("piece");
    o->transform()->position(Vector3(Random::Range(-4.5f, 4.5f), Random::Range(-8.0f, 6.0f), 0));
    o->transform()->localScale(Vector3(Random::Range(0.6f, 1.6f), Random::Range(0.6f, 1.6f), 1));
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::Find(shapes[i % 5]);
    r->color = Random::ColorHSV(0, 1, 0.5f, 1, 0.7f, 1, 1, 1);
    r->sortingOrder = 1;
  }
  // HUD: a top bar with coins, level and moves, pause and hint buttons, and a row of goals.
  SceneObject* hud = UiRoot("HUD", 0);
  SceneObject* bar = AddImage(hud, "bar", "rounded_panel", Color(0.1f, 0.1f, 0.2f, 0.85f), true)->gameObject();
  Place(bar, Vector2(0.5f, 1), Vector2(1040, 200), Vector2(0, -120));
  for (int i = 0; i < 2; ++i) {
    SceneObject* button = AddImage(hud, "button", "white_circle", Color(1, 0.8f, 0.2f, 1))->gameObject();
    Place(button, Vector2(i == 0 ? 0.1f : 0.9f, 0), Vector2(150, 150), Vector2(0, 120));
  }
  const char* texts[] = {"Level 12", "Moves 18", "1,250", "<b>Goal</b>"};
  for (int i = 0; i < 20; ++i) {
    Label* l = AddLabel(hud, texts[i % 4] + std::string(i >= 4 ? " x" + std::to_string(i) : ""), 36);
    Place(l->gameObject(), Vector2(0.5f, 1), Vector2(240, 60),
          i < 4 ? Vector2(-390.0f + 260.0f * i, -120.0f) : Vector2(-420.0f + 210.0f * ((i - 4) % 5), -300.0f - 70.0f * ((i - 4) / 5)));
  }
}

// A full-screen popup: a dimmer over everything, a panel, a title, a text and two buttons.
void Popup() {
  SceneObject* root = UiRoot("Popup", 10);
  Stretch(AddImage(root, "dim", "white_square", Color(0, 0, 0, 0.6f))->gameObject());
  SceneObject* panel = AddImage(root, "panel", "rounded_panel", Color(0.95f, 0.9f, 0.8f, 1), true)->gameObject();
  Place(panel, Vector2(0.5f, 0.5f), Vector2(900, 1200), Vector2(0, 0));
  Place(AddLabel(panel, "<b>Level complete!</b>", 64, Color(0.3f, 0.2f, 0.1f, 1))->gameObject(), Vector2(0.5f, 1), Vector2(800, 120), Vector2(0, -100));
  Place(AddLabel(panel, "You saved every drop.", 40, Color(0.3f, 0.2f, 0.1f, 1))->gameObject(), Vector2(0.5f, 0.5f), Vector2(800, 200), Vector2(0, 100));
  for (int i = 0; i < 2; ++i) {
    SceneObject* b = AddImage(panel, "button", "capsule", Color(0.3f, 0.8f, 0.3f, 1))->gameObject();
    Place(b, Vector2(0.5f, 0), Vector2(360, 150), Vector2(i == 0 ? -200.0f : 200.0f, 150.0f));
    Place(AddLabel(b, i == 0 ? "Retry" : "Next", 48)->gameObject(), Vector2(0.5f, 0.5f), Vector2(300, 100), Vector2(0, 0));
  }
}

// The recorded frame as a direct SDL program would draw it.
struct DirectFrame {
  struct Item {
    SDL_Texture* texture = nullptr;
    bool blended = true;
    bool quad = false;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Rect clip{};
    bool clipped = false;
  };
  std::vector<Item> items;
  SDL_Color clear{0, 0, 0, 255};

  void Build(const std::vector<DrawRecord>& records, int width, int height) {
    items.clear();
    for (const DrawRecord& r : records) {
      Item it;
      it.texture = r.texture;
      it.blended = r.blended;
      it.clipped = r.clip.width() > 0 && !(r.clip.x() == 0 && r.clip.y() == 0 && r.clip.width() == width &&
                                             r.clip.height() == height);
      it.clip = {static_cast<int>(r.clip.x()), static_cast<int>(r.clip.y()), static_cast<int>(r.clip.width()),
                 static_cast<int>(r.clip.height())};
      const auto& v = r.vertices;
      // An axis-aligned quad of one colour is a plain texture copy.
      if (r.texture && v.size() == 4 && r.indices.size() == 6 && v[0].color == v[1].color && v[0].color == v[2].color &&
          v[0].color == v[3].color && v[0].position.x == v[1].position.x && v[1].position.y == v[2].position.y &&
          v[2].position.x == v[3].position.x && v[3].position.y == v[0].position.y) {
        int tw = 0, th = 0;
        SDL_QueryTexture(r.texture, nullptr, nullptr, &tw, &th);
        const float u0 = std::min(v[0].uv.x, v[2].uv.x), u1 = std::max(v[0].uv.x, v[2].uv.x);
        const float t0 = std::min(v[0].uv.y, v[2].uv.y), t1 = std::max(v[0].uv.y, v[2].uv.y);
        it.quad = true;
        it.src = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                  static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((t1 - t0) * th))};
        const float x0 = std::min(v[0].position.x, v[2].position.x), x1 = std::max(v[0].position.x, v[2].position.x);
        const float y0 = std::min(v[0].position.y, v[2].position.y), y1 = std::max(v[0].position.y, v[2].position.y);
        it.dst = {x0, y0, x1 - x0, y1 - y0};
        it.color = {v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a};
      } else {
        for (const Vertex2D& x : v)
          it.vertices.push_back({{x.position.x, x.position.y}, {x.color.r, x.color.g, x.color.b, x.color.a}, {x.uv.x, x.uv.y}});
        it.indices = r.indices;
      }
      items.push_back(std::move(it));
    }
  }

  void Draw(SDL_Renderer* sdl) const {
    SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(sdl);
    for (const Item& it : items) {
      if (it.clipped) SDL_RenderSetClipRect(sdl, &it.clip);
      if (it.texture) SDL_SetTextureBlendMode(it.texture, it.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      if (it.quad) {
        SDL_SetTextureColorMod(it.texture, it.color.r, it.color.g, it.color.b);
        SDL_SetTextureAlphaMod(it.texture, it.color.a);
        SDL_RenderCopyF(sdl, it.texture, &it.src, &it.dst);
        SDL_SetTextureColorMod(it.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(it.texture, 255);
      } else {
        SDL_RenderGeometry(sdl, it.texture, it.vertices.data(), static_cast<int>(it.vertices.size()), it.indices.data(),
                           static_cast<int>(it.indices.size()));
      }
      if (it.clipped) SDL_RenderSetClipRect(sdl, nullptr);
    }
  }
};

// range(0): frame width (540 or 1080); range(1): 1 with the popup.
void BM_LevelFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
  Runtime runtime;
  auto renderer = SdlRenderer::CreateOffscreen(width, height);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  Sprites::SetRoot(NESTWICK_ASSETS_DIR);
  if (!Sprites::Find("white_circle")) {
    state.SkipWithError("sprites not found: run from the repository root");
    return;
  }
  Level();
  if (state.range(1)) Popup();
  std::vector<DrawRecord> records;
  renderer->RecordDraws(&records);
  renderer->Render();  // textures uploaded, text laid out
  renderer->RecordDraws(nullptr);
  DirectFrame direct;
  direct.Build(records, width, height);
  Color32 bg(Camera::main()->backgroundColor);
  direct.clear = {bg.r, bg.g, bg.b, 255};
  direct.Draw(renderer->sdl());

  renderer->Render();
  const long long before = g_allocations.load();
  renderer->Render();
  const long long frameAllocations = g_allocations.load() - before;

  std::vector<double> engineMs, directMs;
  for (auto _ : state) {
    auto t0 = Clock::now();
    renderer->Render();
    auto t1 = Clock::now();
    direct.Draw(renderer->sdl());
    auto t2 = Clock::now();
    engineMs.push_back(Ms(t1 - t0));
    directMs.push_back(Ms(t2 - t1));
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double e = Median(engineMs), d = Median(directMs);
  state.counters["engine_ms"] = e;
  state.counters["direct_ms"] = d;
  state.counters["ratio"] = d > 0 ? e / d : 0.0;
  state.counters["drawCalls"] = renderer->drawCalls();
  state.counters["meshes"] = renderer->meshesDrawn();
  state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations);
}
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"width", "popup"})
    ->Args({540, 0})
    ->Args({540, 1})
    ->Args({1080, 0})
    ->Args({1080, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first frame of a fresh scene, in parts: laying out the labels' text, uploading the sprites'
// textures, and the rest of the frame; then a steady frame for comparison.
void BM_FirstFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
  std::vector<double> text, upload, rest, steady;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Runtime runtime;
      auto renderer = SdlRenderer::CreateOffscreen(width, height);
      if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
      }
      Sprites::SetRoot(NESTWICK_ASSETS_DIR);  // sprites built again: fresh textures to upload
      Level();
      Popup();
      Canvas::ForceUpdateCanvases();
      state.ResumeTiming();
      auto t0 = Clock::now();
      Mesh2D scratch;
      for (Label* l : FindObjectsOfType<Label>()) {
        scratch.Clear();
        l->PopulateMesh(scratch);
      }
      auto t1 = Clock::now();
      for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) renderer->TextureFor(r->sprite->texture);
      for (Image* i : FindObjectsOfType<Image>()) renderer->TextureFor(i->sprite->texture);
      auto t2 = Clock::now();
      renderer->Render();
      auto t3 = Clock::now();
      renderer->Render();
      auto t4 = Clock::now();
      state.PauseTiming();
      text.push_back(Ms(t1 - t0));
      upload.push_back(Ms(t2 - t1));
      rest.push_back(Ms(t3 - t2));
      steady.push_back(Ms(t4 - t3));
    }
    state.ResumeTiming();
  }
  state.counters["text_layout_ms"] = Median(text);
  state.counters["texture_upload_ms"] = Median(upload);
  state.counters["first_frame_rest_ms"] = Median(rest);
  state.counters["steady_frame_ms"] = Median(steady);
}
BENCHMARK(BM_FirstFrame)->ArgName("width")->Arg(540)->Arg(1080)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
