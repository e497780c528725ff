/*
 * Exercises a typed key-value store that is held in memory and written to a SQLite file. The store
 * is static, so the fixture resets it around each test and supplies a new directory. Values set
 * are readable at once, but reach the file when the store commits or closes; closing and loading
 * again is how many tests see what was really written. Tests that need failing writes or loads use
 * another backend instead of a file. A log hook gathers messages, so that tests can count warnings
 * as well as check values.
 */
#include "platform/engine/system/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a new directory and deletes it with everything inside on destruction. Anything still using
// files there must be finished first.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer it is given, so the pattern has to be a
    // writable string.
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    fs::remove_all(path, ec);
  }
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are out before the
  // caller opens the file again.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs statements on a file through a connection of its own.
void RawSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so SQLite must free it; a null pointer is accepted when there
  // was no error.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Finds the files that a broken store was renamed to: the old name, ".corrupt-", eight digits, a
// dash, six digits and perhaps a counter. Dots in the name are escaped so they match only dots.
// The whole name must match, which leaves out companions such as those ending in "-wal".
std::vector<fs::path> AsideFiles(const fs::path& dir, const std::string& name) {
  std::vector<fs::path> found;
  const std::regex form(std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") +
                        R"(\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const auto& entry : fs::directory_iterator(dir))
    if (std::regex_match(entry.path().filename().string(), form)) found.push_back(entry.path());
  return found;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the hook, so nothing it logs about an earlier test's state lands in
    // this test's list.
    PlayerPrefs::ResetForTests();
    PlayerPrefs::SetLogHook([this](int level, const std::string& message) { log.emplace_back(level, message); });
  }
  void TearDown() override {
    // The hook captures this fixture. It is removed here, after the reset, so that no later
    // message is written to a destroyed list.
    PlayerPrefs::ResetForTests();
    PlayerPrefs::SetLogHook({});
  }

  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& [level, message] : log)
      if (level == PrefsLogLevel::Warning) out.push_back(message);
    return out;
  }

  // Closing writes pending changes, so no Commit is needed first. A failed open ends only this
  // helper, not the test that called it.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  }

  // Must stay above the path below, whose initialiser reads it: members are initialised in order
  // of declaration.
  TempDir dir;
  fs::path file = dir.path / "prefs.db";
  std::vector<std::pair<int, std::string>> log;
};

TEST_F(PlayerPrefsTest, AbsentKeysReadTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -7), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
  // Deleting a key that was never there must be harmless: the commit succeeds and nothing at all
  // is logged.
  PlayerPrefs::DeleteKey("missing");
  EXPECT_TRUE(PlayerPrefs::Commit());
  EXPECT_TRUE(log.empty());
}

// Every kind read as every kind: only the stored kind gives the value, the others give the default.
TEST_F(PlayerPrefsTest, ReadingAnotherKindGivesTheDefault) {
  for (PrefKind stored : {PrefKind::Int, PrefKind::Float, PrefKind::String}) {
    SCOPED_TRACE(static_cast<int>(stored));
    PlayerPrefs::SetString("k", "placeholder");  // a kind already there must be replaced
    if (stored == PrefKind::Int) PlayerPrefs::SetInt("k", 42);
    if (stored == PrefKind::Float) PlayerPrefs::SetFloat("k", 4.25f);
    if (stored == PrefKind::String) PlayerPrefs::SetString("k", "text");
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), stored == PrefKind::Int ? 42 : -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), stored == PrefKind::Float ? 4.25f : -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), stored == PrefKind::String ? "text" : "d");
  }
}

TEST_F(PlayerPrefsTest, ValuesAndKeysSurviveReopen) {
  // None of these parent directories exist, so opening has to create them. Changing the member
  // also points Reopen at the new place.
  file = dir.path / "not" / "there" / "yet" / "prefs.db";
  ASSERT_TRUE(PlayerPrefs::OpenFile(file));

  // Would end a statement if it were pasted into SQL text; as a key it must come back unchanged.
  const std::string sqlKey = "x'); DROP TABLE prefs; --";
  const std::string longText(100000, 'z');
  const std::vector<std::pair<std::string, int32_t>> ints = {
      {"min", std::numeric_limits<int32_t>::min()}, {"max", std::numeric_limits<int32_t>::max()}, {"", 5},
      {sqlKey, 13}};
  const std::vector<std::pair<std::string, float>> floats = {
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"huge", std::numeric_limits<float>::max()},
      {"infinite", -std::numeric_limits<float>::infinity()}};
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"quotes \"'`", "it's \"quoted\" `too`"},
      {"sql", "'; DELETE FROM prefs WHERE 1=1; --"},
      {"ключ 🎈", "Grüße, 世界 🎈"},
      {"long", longText}};
  for (const auto& [key, value] : ints) PlayerPrefs::SetInt(key, value);
  for (const auto& [key, value] : floats) PlayerPrefs::SetFloat(key, value);
  for (const auto& [key, value] : strings) PlayerPrefs::SetString(key, value);
  // Kept out of the table because NaN has many bit patterns, and only being NaN is required after
  // reloading.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  // A kind changed after it was stored.
  PlayerPrefs::SetInt("changes kind", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetString("changes kind", "now text");

  Reopen();
  for (const auto& [key, value] : ints) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
  // Compares bits, since == would accept 0.0 for -0.0. The default of 1.0f matches no row, so a
  // lost key cannot pass.
  for (const auto& [key, value] : floats)
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat(key, 1.0f)), std::bit_cast<uint32_t>(value)) << key;
  for (const auto& [key, value] : strings) EXPECT_EQ(PlayerPrefs::GetString(key, "absent"), value) << key;
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
  EXPECT_EQ(PlayerPrefs::GetInt("changes kind", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("changes kind"), "now text");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(PlayerPrefsTest, DeletesReachTheFile) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  for (const char* key : {"a", "b", "c"}) PlayerPrefs::SetInt(key, 1);
  PlayerPrefs::Commit();
  PlayerPrefs::DeleteKey("a");
  // The file already holds 1 for this key. The delete that follows must remove that row as well as
  // cancel the pending 2, or the old value would return on reopening.
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("b");  // set and deleted in one frame
  PlayerPrefs::SetInt("d", 4);
  PlayerPrefs::DeleteKey("d");
  PlayerPrefs::SetInt("d", 5);  // deleted and set again
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetInt("c"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("d"), 5);

  // Keys set after DeleteAll in the same frame outlive it.
  PlayerPrefs::SetInt("e", 6);
  // Has to cover both the committed "c" and the "e" that is still pending.
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  PlayerPrefs::SetInt("f", 7);
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_FALSE(PlayerPrefs::HasKey("e"));
  EXPECT_EQ(PlayerPrefs::GetInt("f"), 7);
}

// A restored snapshot is what the store held then, in memory and, after a commit, in the file:
// keys made since are gone, changed and deleted ones are back, kinds included.
TEST_F(PlayerPrefsTest, ARestoredSnapshotPutsBackExactlyWhatWasHeld) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::SetString("name", "Ann");
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::Commit();
  PlayerPrefs::SetInt("pending", 1);  // not committed yet, still part of what is held
  // A copy of four entries, including the uncommitted one, so the edits below cannot change it.
  // One of them gives "volume" another kind, which the restore must undo as well.
  const PrefsMap held = PlayerPrefs::Snapshot();
  PlayerPrefs::SetInt("coins", 99);
  PlayerPrefs::DeleteKey("name");
  PlayerPrefs::SetString("volume", "loud");
  PlayerPrefs::SetInt("new", 5);
  PlayerPrefs::Restore(held);
  EXPECT_EQ(PlayerPrefs::Snapshot(), held);
  Reopen();
  EXPECT_EQ(PlayerPrefs::Snapshot(), held);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("new"));
}

TEST_F(PlayerPrefsTest, OnlyCommittedChangesAreInTheFile) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  PlayerPrefs::SetInt("level", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
  // A separate backend reads the file while the store is still open, so it sees committed rows and
  // not the value held in memory.
  EXPECT_EQ(SqlitePrefsBackend(file).LoadAll().count("level"), 0u);
  PlayerPrefs::Commit();
  EXPECT_EQ(SqlitePrefsBackend(file).LoadAll().at("level"), PrefValue(3));
}

// The maker is a plain function pointer, so a lambda used here cannot capture anything and gets
// its path as an argument.
struct BrokenFile {
  const char* name;
  void (*make)(const fs::path& file);
};

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  const BrokenFile cases[] = {
      {"text", [](const fs::path& f) { WriteBytes(f, std::string(3000, 'x') + "not a database\n"); }},
      {"damaged pages",
       [](const fs::path& f) {
         RawSql(f,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.200c', 'v') FROM n;");
         std::string bytes = ReadBytes(f);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Damage starts after the first 4096 bytes, SQLite's usual page size. The header and
         // table definition stay readable, so the fault shows up only when the rows are read. The
         // size check above makes sure there are enough pages to damage.
         for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131);
         WriteBytes(f, bytes);
       }},
      {"other table", [](const fs::path& f) { RawSql(f, "CREATE TABLE prefs (name TEXT, score REAL);"); }},
  };
  for (const BrokenFile& broken : cases) {
    SCOPED_TRACE(broken.name);
    // A directory for each case, so the count of files moved aside concerns this case alone.
    TempDir place;
    const fs::path path = place.path / "prefs.db";
    broken.make(path);
    const std::string bytes = ReadBytes(path);
    log.clear();

    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    const auto aside = AsideFiles(place.path, "prefs.db");
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole binary content.
    EXPECT_TRUE(ReadBytes(aside[0]) == bytes) << "the old file changed";
    const auto warnings = Warnings();
    // One warning per broken file, and it must name both the original path and where the old file
    // went.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(aside[0].string()), std::string::npos) << warnings[0];

    // The fresh store works.
    PlayerPrefs::SetInt("after", 1);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
    // Closed before the case's directory is deleted at the end of the loop body.
    PlayerPrefs::Close();
  }
}

// SQLite takes a file of zero length as an empty database, so there is nothing to move aside or
// warn about.
TEST_F(PlayerPrefsTest, AnEmptyFileIsAFreshStoreNotACorruptOne) {
  WriteBytes(file, "");
  ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  EXPECT_TRUE(AsideFiles(dir.path, "prefs.db").empty());
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(PlayerPrefsTest, RepeatedCorruptionKeepsEveryOldFile) {
  for (const char* garbage : {"first garbage", "second garbage", "third garbage"}) {
    // Closes the fresh store left by the previous round before its file is overwritten.
    PlayerPrefs::Close();
    WriteBytes(file, std::string(200, '#') + garbage);
    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  }
  std::vector<std::string> kept;
  // Drops the 200 padding characters, leaving the phrase that tells the files apart. Directory
  // order is unspecified, hence the sort before comparing.
  for (const fs::path& path : AsideFiles(dir.path, "prefs.db")) kept.push_back(ReadBytes(path).substr(200));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage", "third garbage"}));
}

// The journal of the broken file must go with it, or SQLite would replay it into the fresh one.
TEST_F(PlayerPrefsTest, StaleJournalMovesAsideWithTheFile) {
  RawSql(file,
         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // With automatic checkpoints off, the new row stays in the journal instead of moving into the
  // main file.
  sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES ('ghost', 0, 1);", nullptr, nullptr,
               nullptr);
  // Read while the connection is still open: closing the last one normally folds the journal into
  // the database and deletes it. The saved copy is put back beside the garbage below.
  const std::string journal = ReadBytes(file.string() + "-wal");
  sqlite3_close(db);
  ASSERT_FALSE(journal.empty());
  WriteBytes(file, std::string(5000, '!'));
  WriteBytes(file.string() + "-wal", journal);

  ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  EXPECT_FALSE(PlayerPrefs::HasKey("ghost"));
  const auto aside = AsideFiles(dir.path, "prefs.db");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadBytes(aside[0].string() + "-wal") == journal) << "the journal did not move intact";
}

TEST_F(PlayerPrefsTest, FailedCommitsKeepChangesAndWarnOncePerStreak) {
  // Shared with the backend, so the test can switch write failures on and off and look at what was
  // really stored.
  auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
  storage->values = {{"old", 1}, {"kept", 2}};
  ASSERT_TRUE(PlayerPrefs::Open(std::make_unique<MemoryPrefsBackend>(storage)));
  storage->failWrites = true;

  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Commit());
  PlayerPrefs::SetString("b", "two");
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::SetInt("kept", 3);
  // The second failure must keep the first batch too. Over both, "old" is wiped, "a" is set and
  // then deleted, "b" is text and "kept" becomes 3, which is exactly what the later successful
  // commit has to store.
  EXPECT_FALSE(PlayerPrefs::Commit());
  EXPECT_EQ(PlayerPrefs::GetString("b"), "two");
  EXPECT_EQ(Warnings().size(), 1u);

  storage->failWrites = false;
  EXPECT_TRUE(PlayerPrefs::Commit());
  EXPECT_EQ(storage->values, (PrefsMap{{"b", std::string("two")}, {"kept", 3}}));

  storage->failWrites = true;
  PlayerPrefs::SetInt("c", 1);
  EXPECT_FALSE(PlayerPrefs::Commit());
  // The successful commit ended the first run of failures, so this new one earns a second warning.
  EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(PlayerPrefsTest, ALockedFileDelaysTheCommitWithoutLosingIt) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(file));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once, without waiting for a first write, so the commits below cannot
  // get it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  PlayerPrefs::SetInt("coins", 10);
  // Drops the pending 10 but must not touch the 20 set after it. That order has to survive both
  // failed commits.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("coins", 20);
  EXPECT_FALSE(PlayerPrefs::Commit());
  EXPECT_FALSE(PlayerPrefs::Commit());
  EXPECT_EQ(Warnings().size(), 1u);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(PlayerPrefs::Commit());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 20);
}

// Throws an int, so a handler that catches only std::exception would miss it. Writing throws as
// well, so a later successful commit shows that this backend is no longer in use.
class ThrowingBackend : public PrefsBackend {
 public:
  PrefsMap LoadAll() override { throw 7; }
  void Write(const PrefsBatch&) override { throw 7; }
};

TEST_F(PlayerPrefsTest, ABackendThatCannotLoadLeavesAWorkingMemoryStore) {
  PlayerPrefs::SetInt("before", 1);
  EXPECT_FALSE(PlayerPrefs::Open(std::make_unique<ThrowingBackend>()));
  EXPECT_EQ(Warnings().size(), 1u);
  // Values from before the failed open are gone: the store starts empty rather than keeping the
  // old contents.
  EXPECT_FALSE(PlayerPrefs::HasKey("before"));
  PlayerPrefs::SetInt("after", 2);
  EXPECT_TRUE(PlayerPrefs::Commit());
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
}

}  // namespace
}  // namespace engine
