// Cost of prefs writes as the game makes them: one Set, a frame that changes one value and commits
// it, a frame that writes values the keys already hold, and a busy frame's 500 changes in one commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/system/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A file store in a fresh temp folder for the length of one benchmark.
struct FileStore {
  fs::path dir;
  FileStore() {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    PlayerPrefs::OpenFile(dir / "prefs.db");
  }
  ~FileStore() {
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

std::vector<std::string> MakeKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("Level_" + std::to_string(i) + "_Stars");
  return keys;
}

void BM_PrefsSetInt(benchmark::State& state) {
  FileStore store;
  const auto keys = MakeKeys(64);
  int32_t i = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt(keys[static_cast<size_t>(i & 63)], i);
    ++i;
  }
}
BENCHMARK(BM_PrefsSetInt);

// The common frame: one value changes (a coin count) among a store of a few hundred keys.
void BM_PrefsFrameOneChangeCommit(benchmark::State& state) {
  FileStore store;
  const auto keys = MakeKeys(300);
  for (size_t k = 0; k < keys.size(); ++k) PlayerPrefs::SetInt(keys[k], static_cast<int32_t>(k));
  PlayerPrefs::Commit();
  int32_t coins = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("Coins", ++coins);
    benchmark::DoNotOptimize(PlayerPrefs::Commit());
  }
}
BENCHMARK(BM_PrefsFrameOneChangeCommit)->Unit(benchmark::kMicrosecond);

// A frame whose code writes the values the keys already hold: nothing reaches the file.
void BM_PrefsFrameSameValuesCommit(benchmark::State& state) {
  FileStore store;
  const auto keys = MakeKeys(20);
  for (size_t k = 0; k < keys.size(); ++k) PlayerPrefs::SetInt(keys[k], static_cast<int32_t>(k));
  PlayerPrefs::Commit();
  for (auto _ : state) {
    for (size_t k = 0; k < keys.size(); ++k) PlayerPrefs::SetInt(keys[k], static_cast<int32_t>(k));
    benchmark::DoNotOptimize(PlayerPrefs::Commit());
  }
}
BENCHMARK(BM_PrefsFrameSameValuesCommit)->Unit(benchmark::kMicrosecond);

void BM_PrefsCommit500Changes(benchmark::State& state) {
  FileStore store;
  const auto keys = MakeKeys(500);
  int32_t frame = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < keys.size(); ++k) {
      switch (k % 3) {
        case 0: PlayerPrefs::SetInt(keys[k], frame); break;
        case 1: PlayerPrefs::SetFloat(keys[k], static_cast<float>(frame) * 0.5f); break;
        default: PlayerPrefs::SetString(keys[k], "value " + std::to_string(frame)); break;
      }
    }
    benchmark::DoNotOptimize(PlayerPrefs::Commit());
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_PrefsCommit500Changes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
