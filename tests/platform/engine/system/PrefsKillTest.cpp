// Kills a writing process at random moments and checks that everything it committed is still there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/engine/system/PlayerPrefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int32_t Keys = 16;

std::string CounterKey(int32_t i) { return "counter " + std::to_string(i); }

// The child: bumps every counter by one per batch and reports each committed batch on the pipe.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int reportFd) {
  alarm(20);  // never outlive a parent that died
  PlayerPrefs::SetLogHook([](int, const std::string&) {});
  if (!PlayerPrefs::OpenFile(file)) _exit(2);
  for (int32_t batch = PlayerPrefs::GetInt(CounterKey(0)) + 1;; ++batch) {
    for (int32_t i = 0; i < Keys; ++i) PlayerPrefs::SetInt(CounterKey(i), batch);
    PlayerPrefs::SetString("note", std::string(static_cast<size_t>(batch % 512), 'n'));
    if (PlayerPrefs::Commit() && write(reportFd, &batch, sizeof batch) != sizeof batch) _exit(3);
  }
}

std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return verdict;
}

TEST(PrefsKillTest, CommittedValuesSurviveSigkill) {
  std::string pattern = (fs::temp_directory_path() / "prefs-kill-XXXXXX").string();
  const fs::path dir = ::mkdtemp(pattern.data());
  const fs::path file = dir / "prefs.db";
  std::vector<std::string> warnings;
  PlayerPrefs::ResetForTests();
  PlayerPrefs::SetLogHook([&](int level, const std::string& message) {
    if (level == PrefsLogLevel::Warning) warnings.push_back(message);
  });

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> sleepUs(0, 40000);
  int32_t reported = 0;

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      WriteUntilKilled(file, pipeFds[1]);
    }
    close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(sleepUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;

    // Reports only grow; the last one read is the newest commit the child knew about.
    int32_t value = 0;
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) {
      EXPECT_GT(value, reported);
      reported = value;
    }
    close(pipeFds[0]);

    ASSERT_EQ(IntegrityCheck(file), "ok");
    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
    // A batch commits whole: every counter holds the same value, the reported one or the one after
    // (committed, killed before it was reported).
    const int32_t stored = PlayerPrefs::GetInt(CounterKey(0));
    EXPECT_TRUE(stored == reported || stored == reported + 1) << stored << " vs reported " << reported;
    for (int32_t i = 1; i < Keys; ++i) EXPECT_EQ(PlayerPrefs::GetInt(CounterKey(i)), stored) << i;
    EXPECT_EQ(PlayerPrefs::GetString("note").size(), static_cast<size_t>(stored % 512));
    reported = stored;
    PlayerPrefs::Close();
  }
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  PlayerPrefs::SetLogHook({});
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace engine
