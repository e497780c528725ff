#include "platform/clients/OnlineBackendClient.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"

namespace clients {
namespace {

constexpr int64_t kTicksPerDay = 864000000000LL;

// A refused or failed request, carried from the work to the error callback.
struct Refusal : std::runtime_error {
  Refusal(std::string code, const std::string& message) : std::runtime_error(message), code(std::move(code)) {}
  std::string code;
};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw Refusal("InternalServerError", std::string("backend store: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, const std::string& text) {
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
  }
  Statement& Bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw Refusal("InternalServerError", std::string("backend store: ") + sqlite3_errmsg(db_));
  }
  std::string Text(int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// 16 upper-case hexadecimal digits, as the backend's player ids read.
std::string NewPlayerId() {
  const engine::Guid guid = engine::Guid::NewGuid();
  const auto& bytes = guid.bytes();
  static const char* digits = "0123456789ABCDEF";
  std::string id;
  for (int i = 0; i < 8; ++i) {
    id += digits[bytes[static_cast<std::size_t>(i)] >> 4];
    id += digits[bytes[static_cast<std::size_t>(i)] & 15];
  }
  return id;
}

// Monday 00:00 UTC of the week holding t.
int64_t WeekStart(engine::DateTime t) {
  const int64_t midnight = t.Ticks() / kTicksPerDay * kTicksPerDay;
  const int sinceMonday = (static_cast<int>(t.DayOfWeek()) + 6) % 7;
  return midnight - sinceMonday * kTicksPerDay;
}

bool IsWeekly(const std::string& statistic) { return statistic == OnlineBackendClient::WeeklyStatistic; }

}  // namespace

std::string BackendError::GenerateErrorReport() const {
  return Call + " failed: " + Error + (ErrorMessage.empty() ? std::string() : " - " + ErrorMessage);
}

OnlineBackendClient& OnlineBackendClient::Instance() { return ClientInstance<OnlineBackendClient>(); }

OnlineBackendClient::~OnlineBackendClient() {
  if (db_) sqlite3_close(db_);
}

void OnlineBackendClient::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw Refusal("InternalServerError", "backend store: " + text);
  }
}

void OnlineBackendClient::Open() {
  if (db_) return;
  const std::filesystem::path path = DataDirectory() / FileName;
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open";
    sqlite3_close(db_);
    db_ = nullptr;
    throw Refusal("InternalServerError", "backend store " + path.string() + ": " + message);
  }
  sqlite3_busy_timeout(db_, 2000);
  try {
    Exec("PRAGMA journal_mode=WAL");
    Exec("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, login_key TEXT UNIQUE NOT NULL,"
         " display_name TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS stats (stat TEXT NOT NULL, version INTEGER NOT NULL, player TEXT NOT NULL,"
         " value INTEGER NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (stat, version, player))");
    Exec("CREATE TABLE IF NOT EXISTS versions (stat TEXT NOT NULL, version INTEGER NOT NULL,"
         " activated INTEGER NOT NULL, PRIMARY KEY (stat, version))");
    Exec("CREATE TABLE IF NOT EXISTS seeds (player TEXT NOT NULL, stat TEXT NOT NULL, value INTEGER NOT NULL,"
         " PRIMARY KEY (player, stat))");
    Exec("CREATE TABLE IF NOT EXISTS user_data (player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
         " PRIMARY KEY (player, key))");
  } catch (const Refusal&) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

void OnlineBackendClient::Answer(const std::string& call, bool needsLogin,
                                 std::function<void(OnlineBackendClient&)> work, ErrorCallback fail) {
  std::weak_ptr<OnlineBackendClient> weak = weak_from_this();
  const std::string title = titleId_;
  After(ClientSettings::Current().backend.answerSeconds, [weak, call, needsLogin, title, work = std::move(work),
                                                           fail = std::move(fail)] {
    auto me = weak.lock();
    if (!me) return;
    BackendError error;
    error.Call = call;
    try {
      const BackendSettings& s = ClientSettings::Current().backend;
      if (engine::Network::reachability() == engine::NetworkReachability::NotReachable)
        throw Refusal("ServiceUnavailable", "no network");
      if (s.fail || std::find(s.failCalls.begin(), s.failCalls.end(), call) != s.failCalls.end())
        throw Refusal("ServiceUnavailable", "the backend did not answer");
      if (title.empty()) throw Refusal("InvalidTitleId", "the client has no title id");
      if (!s.titleId.empty() && title != s.titleId) throw Refusal("InvalidTitleId", "unknown title '" + title + "'");
      if (needsLogin && me->playerId_.empty()) throw Refusal("NotAuthenticated", "log in first");
      me->Open();
      work(*me);
      return;
    } catch (const Refusal& r) {
      error.Error = r.code;
      error.ErrorMessage = r.what();
    } catch (const std::exception& e) {
      error.Error = "InternalServerError";
      error.ErrorMessage = e.what();
    }
    if (fail) fail(error);
  });
}

std::string OnlineBackendClient::Login(const std::string& key, bool createAccount, bool& created) {
  created = false;
  {
    Statement find(db_, "SELECT id FROM accounts WHERE login_key = ?1");
    find.Bind(1, key);
    if (find.Step()) return find.Text(0);
  }
  if (!createAccount) throw Refusal("AccountNotFound", "no account for this login");
  const std::string id = NewPlayerId();
  Statement insert(db_, "INSERT INTO accounts (id, login_key, created) VALUES (?1, ?2, ?3)");
  insert.Bind(1, id).Bind(2, key).Bind(3, engine::DateTime::UtcNow().Ticks());
  insert.Step();
  created = true;
  return id;
}

void OnlineBackendClient::LoginWithCustomID(const std::string& customId, bool createAccount,
                                            Callback<BackendLoginResult> ok, ErrorCallback fail) {
  Answer("LoginWithCustomID", false, [customId, createAccount, ok](OnlineBackendClient& me) {
    if (customId.empty()) throw Refusal("InvalidParams", "the custom id is empty");
    BackendLoginResult result;
    result.PlayFabId = me.Login("custom:" + customId, createAccount, result.NewlyCreated);
    me.playerId_ = result.PlayFabId;
    if (ok) ok(result);
  }, std::move(fail));
}

void OnlineBackendClient::LoginWithSignInCode(const std::string& code, bool createAccount,
                                              Callback<BackendLoginResult> ok, ErrorCallback fail) {
  Answer("LoginWithSignInCode", false, [code, createAccount, ok](OnlineBackendClient& me) {
    if (code.empty()) throw Refusal("InvalidParams", "the sign-in code is empty");
    BackendLoginResult result;
    result.PlayFabId = me.Login("platform:local-player", createAccount, result.NewlyCreated);
    me.playerId_ = result.PlayFabId;
    if (ok) ok(result);
  }, std::move(fail));
}

void OnlineBackendClient::GetPlayerProfile(Callback<BackendProfile> ok, ErrorCallback fail) {
  Answer("GetPlayerProfile", true, [ok](OnlineBackendClient& me) {
    Statement find(me.db_, "SELECT display_name FROM accounts WHERE id = ?1");
    find.Bind(1, me.playerId_);
    if (!find.Step()) throw Refusal("AccountNotFound", "the account is gone");
    BackendProfile profile{me.playerId_, find.Text(0)};
    if (ok) ok(profile);
  }, std::move(fail));
}

void OnlineBackendClient::UpdateUserTitleDisplayName(const std::string& displayName, Callback<std::string> ok,
                                                     ErrorCallback fail) {
  Answer("UpdateUserTitleDisplayName", true, [displayName, ok](OnlineBackendClient& me) {
    if (displayName.size() < 3 || displayName.size() > 25)
      throw Refusal("InvalidParams", "a display name has 3 to 25 characters");
    Statement update(me.db_, "UPDATE accounts SET display_name = ?1 WHERE id = ?2");
    update.Bind(1, displayName).Bind(2, me.playerId_);
    update.Step();
    if (ok) ok(displayName);
  }, std::move(fail));
}

int32_t OnlineBackendClient::CurrentVersion(const std::string& statistic) {
  if (!IsWeekly(statistic)) return 0;
  const int64_t now = ServerNow().Ticks();
  int64_t version = -1, activated = 0;
  {
    Statement last(db_, "SELECT version, activated FROM versions WHERE stat = ?1 ORDER BY version DESC LIMIT 1");
    last.Bind(1, statistic);
    if (last.Step()) {
      version = last.Int(0);
      activated = last.Int(1);
    }
  }
  auto start = [&](int64_t v, int64_t at) {
    Statement insert(db_, "INSERT INTO versions (stat, version, activated) VALUES (?1, ?2, ?3)");
    insert.Bind(1, statistic).Bind(2, v).Bind(3, at);
    insert.Step();
    // Seeded players play every week.
    Statement seed(db_, "INSERT OR IGNORE INTO stats (stat, version, player, value, seq)"
                        " SELECT stat, ?2, player, value, 0 FROM seeds WHERE stat = ?1");
    seed.Bind(1, statistic).Bind(2, v);
    seed.Step();
  };
  if (version < 0) {
    version = 0;
    activated = WeekStart(ServerNow());
    start(version, activated);
  }
  while (activated + 7 * kTicksPerDay <= now) {
    activated += 7 * kTicksPerDay;
    start(++version, activated);
  }
  return static_cast<int32_t>(version);
}

void OnlineBackendClient::UpdatePlayerStatistics(std::vector<StatisticUpdate> updates, std::function<void()> ok,
                                                 ErrorCallback fail) {
  Answer("UpdatePlayerStatistics", true, [updates = std::move(updates), ok](OnlineBackendClient& me) {
    for (const StatisticUpdate& u : updates) {
      if (u.StatisticName.empty()) throw Refusal("InvalidParams", "a statistic has no name");
      const int32_t version = me.CurrentVersion(u.StatisticName);
      // A changed value moves to the end of its ties; the same value keeps its place.
      Statement upsert(me.db_,
                       "INSERT INTO stats (stat, version, player, value, seq) VALUES (?1, ?2, ?3, ?4,"
                       " (SELECT COALESCE(MAX(seq), 0) + 1 FROM stats))"
                       " ON CONFLICT (stat, version, player) DO UPDATE SET seq = excluded.seq, value = excluded.value"
                       " WHERE value <> excluded.value");
      upsert.Bind(1, u.StatisticName).Bind(2, version).Bind(3, me.playerId_).Bind(4, u.Value);
      upsert.Step();
    }
    if (ok) ok();
  }, std::move(fail));
}

std::vector<LeaderboardEntry> OnlineBackendClient::Board(const std::string& statistic, int32_t version) {
  Statement rows(db_, "SELECT s.player, s.value, a.display_name FROM stats s JOIN accounts a ON a.id = s.player"
                      " WHERE s.stat = ?1 AND s.version = ?2 ORDER BY s.value DESC, s.seq ASC, s.player ASC");
  rows.Bind(1, statistic).Bind(2, version);
  std::vector<LeaderboardEntry> board;
  while (rows.Step()) {
    LeaderboardEntry e;
    e.Position = static_cast<int32_t>(board.size());
    e.PlayFabId = rows.Text(0);
    e.StatValue = static_cast<int32_t>(rows.Int(1));
    e.DisplayName = rows.Text(2);
    board.push_back(std::move(e));
  }
  return board;
}

void OnlineBackendClient::GetLeaderboard(const std::string& statistic, int32_t startPosition, int32_t maxResults,
                                         std::optional<int32_t> version, Callback<std::vector<LeaderboardEntry>> ok,
                                         ErrorCallback fail) {
  Answer("GetLeaderboard", true, [statistic, startPosition, maxResults, version, ok](OnlineBackendClient& me) {
    if (startPosition < 0 || maxResults < 0) throw Refusal("InvalidParams", "negative position or count");
    const int32_t current = me.CurrentVersion(statistic);
    std::vector<LeaderboardEntry> board;
    if (!version || (*version >= 0 && *version <= current)) board = me.Board(statistic, version.value_or(current));
    std::vector<LeaderboardEntry> page;
    for (std::size_t i = static_cast<std::size_t>(startPosition);
         i < board.size() && page.size() < static_cast<std::size_t>(maxResults); ++i)
      page.push_back(board[i]);
    if (ok) ok(page);
  }, std::move(fail));
}

void OnlineBackendClient::GetLeaderboardAroundPlayer(const std::string& statistic, int32_t maxResults,
                                                     Callback<std::vector<LeaderboardEntry>> ok, ErrorCallback fail) {
  Answer("GetLeaderboardAroundPlayer", true, [statistic, maxResults, ok](OnlineBackendClient& me) {
    if (maxResults < 0) throw Refusal("InvalidParams", "negative count");
    const std::vector<LeaderboardEntry> board = me.Board(statistic, me.CurrentVersion(statistic));
    std::vector<LeaderboardEntry> page;
    auto mine = std::find_if(board.begin(), board.end(), [&](const LeaderboardEntry& e) { return e.PlayFabId == me.playerId_; });
    if (mine != board.end() && maxResults > 0) {
      // The player first, then the entries around: as many above as below, more below at the top.
      const std::ptrdiff_t at = mine - board.begin();
      std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, at - (maxResults - 1) / 2);
      from = std::min<std::ptrdiff_t>(from, std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(board.size()) - maxResults));
      if (maxResults == 1) from = at;
      for (std::ptrdiff_t i = from; i < static_cast<std::ptrdiff_t>(board.size()) && static_cast<int32_t>(page.size()) < maxResults; ++i)
        page.push_back(board[static_cast<std::size_t>(i)]);
    }
    if (ok) ok(page);
  }, std::move(fail));
}

void OnlineBackendClient::GetPlayerStatisticVersions(const std::string& statistic,
                                                     Callback<std::vector<StatisticVersion>> ok, ErrorCallback fail) {
  Answer("GetPlayerStatisticVersions", true, [statistic, ok](OnlineBackendClient& me) {
    std::vector<StatisticVersion> versions;
    if (IsWeekly(statistic)) {
      me.CurrentVersion(statistic);
      Statement rows(me.db_, "SELECT version, activated FROM versions WHERE stat = ?1 ORDER BY version");
      rows.Bind(1, statistic);
      while (rows.Step())
        versions.push_back({static_cast<int32_t>(rows.Int(0)), engine::DateTime(rows.Int(1), engine::DateTimeKind::Utc)});
    } else {
      versions.push_back({0, engine::DateTime(WeekStart(me.ServerNow()), engine::DateTimeKind::Utc)});
    }
    if (ok) ok(versions);
  }, std::move(fail));
}

void OnlineBackendClient::GetTime(Callback<engine::DateTime> ok, ErrorCallback fail) {
  Answer("GetTime", false, [ok](OnlineBackendClient& me) {
    if (ok) ok(me.ServerNow());
  }, std::move(fail));
}

void OnlineBackendClient::UpdateUserData(std::map<std::string, std::string> data, std::function<void()> ok,
                                         ErrorCallback fail) {
  Answer("UpdateUserData", true, [data = std::move(data), ok](OnlineBackendClient& me) {
    me.Exec("BEGIN IMMEDIATE");
    try {
      for (const auto& [key, value] : data) {
        if (key.empty()) throw Refusal("InvalidParams", "a user data key is empty");
        if (value.empty()) {
          Statement remove(me.db_, "DELETE FROM user_data WHERE player = ?1 AND key = ?2");
          remove.Bind(1, me.playerId_).Bind(2, key);
          remove.Step();
        } else {
          Statement put(me.db_, "INSERT OR REPLACE INTO user_data (player, key, value) VALUES (?1, ?2, ?3)");
          put.Bind(1, me.playerId_).Bind(2, key).Bind(3, value);
          put.Step();
        }
      }
      me.Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(me.db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    if (ok) ok();
  }, std::move(fail));
}

void OnlineBackendClient::GetUserData(Callback<std::map<std::string, std::string>> ok, ErrorCallback fail) {
  Answer("GetUserData", true, [ok](OnlineBackendClient& me) {
    Statement rows(me.db_, "SELECT key, value FROM user_data WHERE player = ?1");
    rows.Bind(1, me.playerId_);
    std::map<std::string, std::string> data;
    while (rows.Step()) data[rows.Text(0)] = rows.Text(1);
    if (ok) ok(data);
  }, std::move(fail));
}

bool OnlineBackendClient::SeedPlayers(const std::vector<SeededPlayer>& players) {
  try {
    Open();
    Exec("BEGIN IMMEDIATE");
    try {
      for (const SeededPlayer& p : players) {
        bool created = false;
        const std::string id = Login("seed:" + p.displayName, true, created);
        if (!created) continue;
        Statement name(db_, "UPDATE accounts SET display_name = ?1 WHERE id = ?2");
        name.Bind(1, p.displayName).Bind(2, id);
        name.Step();
        for (const auto& [stat, value] : p.statistics) {
          Statement seed(db_, "INSERT OR REPLACE INTO seeds (player, stat, value) VALUES (?1, ?2, ?3)");
          seed.Bind(1, id).Bind(2, stat).Bind(3, value);
          seed.Step();
          Statement put(db_, "INSERT OR IGNORE INTO stats (stat, version, player, value, seq) VALUES (?1, ?2, ?3, ?4, 0)");
          put.Bind(1, stat).Bind(2, CurrentVersion(stat)).Bind(3, id).Bind(4, value);
          put.Step();
        }
      }
      Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Online backend: the rival players could not be added: ") + e.what());
    return false;
  }
}

}  // namespace clients
