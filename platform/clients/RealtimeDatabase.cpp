/*
 * Keeps a JSON tree in one SQLite table, a row per leaf, keyed by the full slash-separated path
 * with the leaf's JSON text as value. The asynchronous calls check their path at once, then queue
 * a callback through After; when it runs, it checks reachability, opens the database if needed,
 * does the work and puts the result or the exception into the returned task. Writing flattens a
 * value into leaves, and reading builds the object back from them. Reads rely on no leaf having
 * rows below it, which Write ensures in several statements, so it has to run inside InTransaction.
 */
#include "platform/clients/RealtimeDatabase.h"

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"

namespace clients {
namespace {

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  // When preparing fails the constructor throws and the destructor never runs, but SQLite has then
  // set the statement to null, so there is nothing to finalise.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("realtime database: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  // A copy would finalise the same statement twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may go away before
    // Step runs. The length is passed in bytes and no terminator is needed.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  // True while rows come; throws on an error.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("realtime database: ") + sqlite3_errmsg(db_));
  }
  std::string Text(int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text, so it measures the UTF-8 form. An SQL NULL comes
    // back as an empty string.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Splits at slashes and drops empty pieces: "a//b/" gives "a" and "b", while "" and "/" give no
// segments, which stands for the root.
std::vector<std::string> Segments(const std::string& path) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = path.find('/', start);
    const std::string seg = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!seg.empty()) out.push_back(seg);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::string Join(const std::string& base, const std::string& key) { return base.empty() ? key : base + "/" + key; }

// The leaves of a value: (relative path, JSON text). Null and empty objects have none.
void Flatten(const std::string& at, const json::Document& v, std::vector<std::pair<std::string, std::string>>& out) {
  if (v.is_null()) return;
  if (v.is_object()) {
    for (const auto& [k, child] : v.items()) {
      std::string seg;
      // Normalising strips outer slashes, so what is left must be exactly one segment: "a/b" is
      // refused because it would silently add a level, and "" or "/" because they name nothing.
      if (!RealtimeDatabase::NormalisePath(k, seg) || seg.find('/') != std::string::npos || seg.empty())
        throw std::runtime_error("realtime database: '" + k + "' is not a valid key");
      Flatten(Join(at, seg), child, out);
    }
    return;
  }
  // Arrays end up here too and are stored whole. At "x", {"a":{"b":1,"c":[2,3]}} gives ("x/a/b",
  // "1") and ("x/a/c", "[2,3]").
  out.emplace_back(at, v.dump());
}

// Puts a leaf into the tree, making objects on the way: segments "a", "b" with leaf 1 turn a null
// root into {"a":{"b":1}}. With no segments the leaf replaces the root.
void Insert(json::Document& root, const std::vector<std::string>& segs, json::Document leaf) {
  json::Document* node = &root;
  for (const std::string& s : segs) {
    if (!node->is_object()) *node = json::Document::object();
    // A missing child is created as null here and becomes an object on the next round if more
    // segments follow.
    node = &(*node)[s];
  }
  *node = std::move(leaf);
}

// Everything strictly below path: rows whose key starts with "path/". '0' follows '/' in ASCII.
constexpr const char* kBelow = "key > ?1 || '/' AND key < ?1 || '0'";

}  // namespace

RealtimeDatabase& RealtimeDatabase::Instance() { return ClientInstance<RealtimeDatabase>(); }

RealtimeDatabase::~RealtimeDatabase() {
  if (db_) sqlite3_close(db_);
}

// On failure out keeps its old content, as it is assigned only after all segments pass. An empty
// path is valid and means the root.
bool RealtimeDatabase::NormalisePath(const std::string& path, std::string& out, std::string* error) {
  std::string joined;
  for (const std::string& seg : Segments(path)) {
    // The bytes are read as unsigned so that UTF-8 bytes from 0x80 up are not taken for negative
    // values below 0x20 and refused.
    for (unsigned char c : seg) {
      if (c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c < 0x20 || c == 0x7f) {
        if (error) *error = "'" + path + "': a key may not hold '.', '#', '$', '[', ']' or control characters";
        return false;
      }
    }
    joined = Join(joined, seg);
  }
  out = joined;
  return true;
}

// Called from the queued callbacks, so the settings and the network count as they are when the
// answer is due, not when the request was made.
void RealtimeDatabase::CheckReachable() {
  if (ClientSettings::Current().database.fail) throw std::runtime_error("realtime database: the service failed");
  if (engine::Network::reachability() == engine::NetworkReachability::NotReachable)
    throw std::runtime_error("realtime database: no network");
}

void RealtimeDatabase::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // The message belongs to SQLite's allocator, so it is copied before being freed and the
    // exception uses the copy.
    const std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw std::runtime_error("realtime database: " + text);
  }
}

void RealtimeDatabase::Open() {
  // Callers may call this before every operation; once a connection exists it does nothing.
  if (db_) return;
  const std::filesystem::path path = DataDirectory() / FileName;
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open";
    // SQLite usually hands out a handle even when opening fails, and it must still be closed.
    // Resetting db_ lets the next request try again.
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("realtime database " + path.string() + ": " + message);
  }
  // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  try {
    Exec("PRAGMA journal_mode=WAL");
    Exec("CREATE TABLE IF NOT EXISTS nodes (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  } catch (const std::runtime_error&) {
    // A connection without its table must not stay in db_, or the early return above would pass it
    // off as ready.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

template <class F>
void RealtimeDatabase::InTransaction(F&& f) {
  // IMMEDIATE takes the write lock before f runs, so no other connection can write between a read
  // and a write in f. It stands outside the try because there is nothing to roll back if it fails.
  // SQLite does not nest BEGIN, so f must not start another transaction.
  Exec("BEGIN IMMEDIATE");
  try {
    f();
    Exec("COMMIT");
  } catch (...) {
    // Calls SQLite directly instead of Exec, so a failing rollback cannot throw and replace the
    // original error.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::optional<json::Document> RealtimeDatabase::Read(const std::string& path) {
  Open();
  if (!path.empty()) {
    Statement exact(db_, "SELECT value FROM nodes WHERE key = ?1");
    exact.Bind(1, path);
    // A row with exactly this key is a leaf, and a leaf has nothing below it, so the second query
    // is not needed.
    if (exact.Step()) return json::Document::parse(exact.Text(0), nullptr, false);
  }
  const std::string sql = path.empty() ? "SELECT key, value FROM nodes ORDER BY key"
                                       : std::string("SELECT key, value FROM nodes WHERE ") + kBelow + " ORDER BY key";
  Statement below(db_, sql.c_str());
  if (!path.empty()) below.Bind(1, path);
  json::Document root;
  bool any = false;
  // Cuts the path and its slash off each key: for path "a" it skips 2 characters, so "a/b/c" is
  // inserted as "b/c".
  const std::size_t skip = path.empty() ? 0 : path.size() + 1;
  while (below.Step()) {
    any = true;
    Insert(root, Segments(below.Text(0).substr(skip)), json::Document::parse(below.Text(1), nullptr, false));
  }
  // Finding no rows is told apart from a value, which SetValueIfAsync needs to test for absence.
  if (!any) return std::nullopt;
  return root;
}

void RealtimeDatabase::Write(const std::string& path, const json::Document& value) {
  std::vector<std::pair<std::string, std::string>> leaves;
  // Flattening comes first, so an invalid key throws before any row is deleted. Null or an empty
  // object gives no leaves, and the write is then only a removal.
  Flatten(path, value, leaves);
  if (path.empty() && !leaves.empty() && leaves.front().first.empty())
    throw std::runtime_error("realtime database: the root holds only objects");
  {
    Statement removeSelf(db_, "DELETE FROM nodes WHERE key = ?1");
    removeSelf.Bind(1, path);
    removeSelf.Step();
  }
  {
    const std::string sql = path.empty() ? "DELETE FROM nodes" : std::string("DELETE FROM nodes WHERE ") + kBelow;
    Statement removeBelow(db_, sql.c_str());
    if (!path.empty()) removeBelow.Bind(1, path);
    removeBelow.Step();
  }
  // A value under a path that held a leaf turns that leaf into an object: drop the leaf ancestors.
  std::string ancestor;
  const std::vector<std::string> segs = Segments(path);
  // Stops before the last segment, as the path itself was cleared above: for "a/b/c" it visits "a"
  // and "a/b". Writing i + 1 on the left keeps the test right for the root, where size() - 1 would
  // wrap around.
  for (std::size_t i = 0; i + 1 < segs.size(); ++i) {
    ancestor = Join(ancestor, segs[i]);
    Statement removeLeaf(db_, "DELETE FROM nodes WHERE key = ?1");
    removeLeaf.Bind(1, ancestor);
    removeLeaf.Step();
  }
  for (const auto& [key, text] : leaves) {
    Statement insert(db_, "INSERT INTO nodes (key, value) VALUES (?1, ?2)");
    insert.Bind(1, key);
    insert.Bind(2, text);
    insert.Step();
  }
}

rx::Task<DataSnapshot> RealtimeDatabase::GetValueAsync(const std::string& path) {
  PendingAnswer<DataSnapshot> source;
  std::string key, error;
  // A bad path faults the task at once, without waiting for the configured time.
  if (!NormalisePath(path, key, &error)) {
    source.Source().TrySetException(std::make_exception_ptr(std::invalid_argument("realtime database: " + error)));
    return source.GetTask();
  }
  std::weak_ptr<RealtimeDatabase> weak = weak_from_this();
  After(ClientSettings::Current().database.answerSeconds, [weak, source, key] {
    // The callback holds only a weak pointer, so a waiting request does not keep the database
    // alive; if it is gone, the callback ends without setting a result.
    auto me = weak.lock();
    if (!me) return;
    try {
      CheckReachable();
      DataSnapshot snapshot;
      const std::vector<std::string> segs = Segments(key);
      snapshot.Key = segs.empty() ? std::string() : segs.back();
      if (std::optional<json::Document> v = me->Read(key)) {
        snapshot.Exists = true;
        snapshot.Value = std::move(*v);
      }
      source.Source().TrySetResult(std::move(snapshot));
    } catch (const std::exception&) {
      source.Source().TrySetException(std::current_exception());
    }
  });
  return source.GetTask();
}

rx::Task<void> RealtimeDatabase::SetValueAsync(const std::string& path, json::Document value) {
  PendingAnswer<void> source;
  std::string key, error;
  if (!NormalisePath(path, key, &error)) {
    source.Source().TrySetException(std::make_exception_ptr(std::invalid_argument("realtime database: " + error)));
    return source.GetTask();
  }
  std::weak_ptr<RealtimeDatabase> weak = weak_from_this();
  After(ClientSettings::Current().database.answerSeconds, [weak, source, key, value = std::move(value)] {
    auto me = weak.lock();
    if (!me) return;
    try {
      CheckReachable();
      // InTransaction runs its SQL on db_ straight away, so the connection has to be open before
      // it.
      me->Open();
      me->InTransaction([&] { me->Write(key, value); });
      source.Source().TrySetResult();
    } catch (const std::exception&) {
      source.Source().TrySetException(std::current_exception());
    }
  });
  return source.GetTask();
}

rx::Task<bool> RealtimeDatabase::SetValueIfAsync(const std::string& path, std::optional<json::Document> expected,
                                                 json::Document value) {
  PendingAnswer<bool> source;
  std::string key, error;
  if (!NormalisePath(path, key, &error)) {
    source.Source().TrySetException(std::make_exception_ptr(std::invalid_argument("realtime database: " + error)));
    return source.GetTask();
  }
  std::weak_ptr<RealtimeDatabase> weak = weak_from_this();
  After(ClientSettings::Current().database.answerSeconds,
        [weak, source, key, expected = std::move(expected), value = std::move(value)] {
          auto me = weak.lock();
          if (!me) return;
          try {
            CheckReachable();
            me->Open();
            bool wrote = false;
            me->InTransaction([&] {
              const std::optional<json::Document> current = me->Read(key);
              // Compares parsed documents, not text. An absent value equals only an empty
              // optional, and since nulls and empty objects are not stored as leaves, an expected
              // {"a":{}} never matches. Returning here commits a transaction that changed nothing.
              if (current != expected) return;
              me->Write(key, value);
              wrote = true;
            });
            source.Source().TrySetResult(wrote);
          } catch (const std::exception&) {
            source.Source().TrySetException(std::current_exception());
          }
        });
  return source.GetTask();
}

}  // namespace clients
