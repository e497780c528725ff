// Cost of prefs writes as the game makes them: one Set, a frame that changes one value and commits
// it, a frame that writes values the keys already hold, and a busy frame's 500 changes in one commit.
// The two commit cases run against bare SQLite doing the same writes (same pragmas, prepared
// statements) in the same run, alternating per iteration; the median ratio is the counter
// "store_over_bare".
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/system/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::PlayerPrefs;

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A fresh temp folder holding the store for the length of one benchmark.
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

// The same table, pragmas and statements, written straight through SQLite.
class BareStore {
 public:
  explicit BareStore(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v3(db_,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr);
    sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr);
  }
  ~BareStore() {
    for (sqlite3_stmt* s : {upsert_, begin_, commit_}) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  void Upsert(const std::string& key, int32_t value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, 0);
    sqlite3_bind_int(upsert_, 3, value);
    sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
  }
  void Begin() { Step(begin_); }
  void Commit() { Step(commit_); }

 private:
  static void Step(sqlite3_stmt* s) {
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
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
  BareStore bare(store.dir / "bare.db");
  const auto keys = MakeKeys(300);
  for (size_t k = 0; k < keys.size(); ++k) {
    PlayerPrefs::SetInt(keys[k], static_cast<int32_t>(k));
    bare.Upsert(keys[k], static_cast<int32_t>(k));
  }
  PlayerPrefs::Commit();
  const std::string coinsKey = "Coins";
  std::vector<double> ratios;
  int32_t coins = 0;
  for (auto _ : state) {
    ++coins;
    auto t0 = Clock::now();
    PlayerPrefs::SetInt(coinsKey, coins);
    benchmark::DoNotOptimize(PlayerPrefs::Commit());
    const double ours = Since(t0);
    t0 = Clock::now();
    bare.Upsert(coinsKey, coins);
    const double theirs = Since(t0);
    state.SetIterationTime(ours);
    if (theirs > 0.0) ratios.push_back(ours / theirs);
  }
  state.counters["store_over_bare"] = Median(ratios);
}
BENCHMARK(BM_PrefsFrameOneChangeCommit)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

// A busy frame: 500 keys change and commit at once.
void BM_PrefsCommit500Changes(benchmark::State& state) {
  FileStore store;
  BareStore bare(store.dir / "bare.db");
  const auto keys = MakeKeys(500);
  std::vector<double> ratios;
  int32_t frame = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (const std::string& key : keys) PlayerPrefs::SetInt(key, frame);
    benchmark::DoNotOptimize(PlayerPrefs::Commit());
    const double ours = Since(t0);
    t0 = Clock::now();
    bare.Begin();
    for (const std::string& key : keys) bare.Upsert(key, frame);
    bare.Commit();
    const double theirs = Since(t0);
    state.SetIterationTime(ours);
    if (theirs > 0.0) ratios.push_back(ours / theirs);
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
  state.counters["store_over_bare"] = Median(ratios);
}
BENCHMARK(BM_PrefsCommit500Changes)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
