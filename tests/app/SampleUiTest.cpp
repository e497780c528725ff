// The UI sample end to end: the template loads, a scripted tap on a button prints its name, and the
// drawn screen matches the golden hash in golden/sample_ui.sha256.
//
// The hash is SHA-256 over the frame's RGBA pixels (not the PNG bytes, which depend on the PNG
// library). After an intended change to what the sample shows, refresh it with
//   NESTWICK_UPDATE_GOLDEN=1 ctest -R SampleUiTest      (or run test_app with that variable set)
// and look at the PNG the test leaves in the temporary folder (nestwick_sample_ui.png) before committing
// the hash.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/InputScript.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/UI.h"

#ifndef NESTWICK_TEST_DIR
#define NESTWICK_TEST_DIR "tests/app"
#endif
#ifndef NESTWICK_ASSETS_DIR
#define NESTWICK_ASSETS_DIR "assets"
#endif

namespace {

// A plain SHA-256, enough to fingerprint a frame.
std::string Sha256(const std::vector<uint8_t>& data) {
  static const uint32_t k[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98,
      0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
      0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8,
      0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
      0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819,
      0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
      0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2};
  uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::vector<uint8_t> m = data;
  const uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
  m.push_back(0x80);
  while (m.size() % 64 != 56) m.push_back(0);
  for (int i = 7; i >= 0; --i) m.push_back(static_cast<uint8_t>(bits >> (i * 8)));
  auto rotr = [](uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
  for (std::size_t off = 0; off < m.size(); off += 64) {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
      w[i] = uint32_t(m[off + 4 * i]) << 24 | uint32_t(m[off + 4 * i + 1]) << 16 | uint32_t(m[off + 4 * i + 2]) << 8 |
             uint32_t(m[off + 4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
      uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
      uint32_t t1 = hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
      uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      hh = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
  }
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (uint32_t v : h)
    for (int i = 7; i >= 0; --i) out += hex[(v >> (i * 4)) & 0xF];
  return out;
}

TEST(SampleUiTest, ATapPrintsTheButtonAndTheScreenMatchesTheGolden) {
  EXPECT_EQ(Sha256({'a', 'b', 'c'}), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  engine::Runtime runtime;
  engine::ComponentRegistry registry;
  // The engine's registration may already include the others; add whichever it does not.
  engine::RegisterEngineComponents(registry);
  if (!registry.Find("SpriteRenderer")) engine::RegisterRenderComponents(registry);
  if (!registry.Find("Label")) engine::RegisterTextComponents(registry);
  if (!registry.Find("Image")) engine::RegisterUIComponents(registry);
  engine::AssetDatabase assets(NESTWICK_ASSETS_DIR, registry);
  engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
  auto t = assets.LoadTemplate("sample_ui");
  ASSERT_TRUE(t) << t.error;
  ASSERT_NE(t.value->Instantiate(), nullptr);

  auto renderer = engine::SdlRenderer::CreateOffscreen(1080, 1920);
  ASSERT_NE(renderer, nullptr);
  runtime.AddHook(engine::FrameHook::Render, [&renderer] { renderer->Render(); });

  // The play button's centre, in reference pixels from the top left.
  auto parsed = app::ParseInputScript("at 0.1 tap 320 320\nat 0.5 tap-object SampleUI/Panel/ShopButton\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  app::InputScript script(parsed.commands);
  testing::internal::CaptureStdout();
  for (int frame = 0; frame < 45; ++frame) {
    const double now = runtime.time().unscaledTime;
    script.BeforeFrame(runtime, now);
    runtime.Frame(1.0f / 60.0f);
    script.AfterFrame(now, nullptr);
  }
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "clicked: PlayButton\nclicked: ShopButton\n");
  EXPECT_EQ(script.failures(), 0);

  engine::Texture frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  const std::string shot = (std::filesystem::temp_directory_path() / "nestwick_sample_ui.png").string();
  renderer->SaveScreenshot(shot);
  const std::string hash = Sha256(frame.pixels());
  const std::string goldenPath = std::string(NESTWICK_TEST_DIR) + "/golden/sample_ui.sha256";
  if (const char* update = std::getenv("NESTWICK_UPDATE_GOLDEN"); update && *update && std::string(update) != "0") {
    std::ofstream(goldenPath) << hash << "\n";
    GTEST_SKIP() << "golden hash rewritten: " << goldenPath;
  }
  std::ifstream in(goldenPath);
  std::string golden;
  in >> golden;
  ASSERT_FALSE(golden.empty()) << "no golden hash at " << goldenPath << "; run with NESTWICK_UPDATE_GOLDEN=1";
  EXPECT_EQ(hash, golden) << "the sample looks different (see " << shot
                          << "); if that is intended, run with NESTWICK_UPDATE_GOLDEN=1 to rewrite the hash";
}

}  // namespace
