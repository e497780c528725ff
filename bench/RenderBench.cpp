// Software rendering cost per frame at 540x960: 500 world sprites, and the same with 50 labels on an
// overlay canvas. Reported per frame; the sprites-only figure separates text from sprites.
#include <benchmark/benchmark.h>

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"

using namespace engine;

// The shapes come from the game's assets folder: the build may name it, else run from the repository.
#ifndef NESTWICK_ASSETS_DIR
#define NESTWICK_ASSETS_DIR "assets"
#endif

namespace {

void Scene(int sprites, int labels) {
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->tag("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize = 8.0f;
  Random::InitState(5);
  const char* shapes[] = {"white_circle", "white_square", "rounded_panel", "capsule", "triangle"};
  for (int i = 0; i < sprites; ++i) {
    SceneObject* o = SceneObject::Create("sprite");
    o->transform()->position(Vector3(Random::Range(-4.5f, 4.5f), Random::Range(-8.0f, 8.0f), 0));
    o->transform()->localScale(Vector3(Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f), 1));
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::Find(shapes[i % 5]);
    r->color = Random::ColorHSV(0, 1, 0.5f, 1, 0.7f, 1, 0.6f, 1);
    r->sortingOrder = i % 7;
  }
  if (labels == 0) return;
  SceneObject* root = SceneObject::CreateUI("Canvas");
  root->AddComponent<Canvas>();
  for (int i = 0; i < labels; ++i) {
    SceneObject* o = SceneObject::CreateUI("label", root);
    RectTransform* rt = o->rectTransform();
    rt->anchorMin(Vector2(0, 0));
    rt->anchorMax(Vector2(0, 0));
    rt->sizeDelta(Vector2(240, 40));
    rt->anchoredPosition(Vector2(130.0f + (i % 2) * 270.0f, 20.0f + (i / 2) * 37.0f));
    auto* label = o->AddComponent<Label>();
    label->fontSize = 24;
    label->text("Level " + std::to_string(i + 1) + " <b>score</b>");
  }
}

void BM_RenderFrame(benchmark::State& state) {
  Runtime runtime;
  auto renderer = SdlRenderer::CreateOffscreen(540, 960);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  Sprites::SetRoot(NESTWICK_ASSETS_DIR);
  if (!Sprites::Find("white_circle")) {
    state.SkipWithError("sprites not found: run from the repository root");
    return;
  }
  Scene(500, static_cast<int>(state.range(0)));
  renderer->Render();  // textures uploaded, text laid out
  for (auto _ : state) renderer->Render();
  state.counters["drawCalls"] = renderer->drawCalls();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFrame)->ArgName("labels")->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
