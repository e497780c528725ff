/*
 * Runs the HTTP client against a small server inside the test process. A test builds a request and
 * starts it, a server thread answers it through Handle according to the path, and Await drains the
 * main-thread queue until the result arrives. One server lives for the whole suite, while the
 * main-thread queue is bound and reset before each test. The hold counters, shared under one mutex
 * by server threads and tests, let a test keep a request open and know that it has reached the
 * server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Http.h"
#include "platform/rx/MainThread.h"
#include "tests/support/TimeServer.h"

namespace {

constexpr const char* kDate = "Tue, 15 Nov 1994 08:12:31 GMT";

// Builds a complete reply. extraHeaders goes in directly before Content-Length, so it must be
// empty or end with its own line break; "Connection: close" matches a server that closes after one
// reply.
std::string Reply(int status, const std::string& reason, const std::string& extraHeaders,
                  const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n" + extraHeaders +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// A small HTTP/1.1 server on 127.0.0.1: one thread per connection, one request per connection.
// The handler gets the request's path and head and returns the whole reply.
class LoopbackServer {
 public:
  using Handler = std::function<std::string(const std::string& path, const std::string& head)>;

  // Listens on a port the system picks. If bind or listen fails, the port stays 0 and no thread is
  // started; SetUp checks for that 0.
  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Zeroing the address leaves the port at 0, which asks the system for a free one, so parallel
    // test runs do not collide.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0)
      return;
    // Reads back the port that was really given; until then only the system knows it.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  // The order matters: once the acceptor is joined, connections_ can no longer grow and may be
  // walked without a lock. Each join waits for its handler, so a request still parked in /hold
  // would delay this until it is released or its 20 seconds are over.
  ~LoopbackServer() {
    ::shutdown(listenFd_, SHUT_RDWR);  // wakes accept()
    if (acceptor_.joinable()) acceptor_.join();
    ::close(listenFd_);
    for (std::thread& t : connections_) t.join();
  }

  int Port() const { return port_; }

 private:
  // Runs on the acceptor thread until accept fails, which is how the destructor ends it. Finished
  // connection threads stay in the vector and are joined only at destruction.
  void AcceptLoop() {
    for (;;) {
      const int fd = ::accept(listenFd_, nullptr, nullptr);
      if (fd < 0) return;
      connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  // Reads up to the blank line that ends the request head, or stops at about 64 KiB; a request
  // body is not waited for. The descriptor is owned by this call and closed on each path.
  void Serve(int fd) {
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<std::size_t>(n));
    }
    // The path lies between the first two spaces: in "GET /time HTTP/1.1" they are at 3 and 9, so
    // 5 characters from index 4 give "/time". Without both spaces the connection is closed with no
    // reply.
    const auto pathStart = head.find(' ');
    const auto pathEnd = pathStart == std::string::npos ? pathStart : head.find(' ', pathStart + 1);
    if (pathEnd != std::string::npos) {
      const std::string reply = handler_(head.substr(pathStart + 1, pathEnd - pathStart - 1), head);
      std::size_t sent = 0;
      while (sent < reply.size()) {
        // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a client that
        // has already gone, as after a timeout, into an error return instead of a SIGPIPE that
        // would end the test program.
        const ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
    }
    ::close(fd);
  }

  Handler handler_;
  int listenFd_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // touched only by the acceptor until it is joined
};

using testsupport::ClosedPort;

// Drains the main-thread queue until the task completes or a generous deadline passes.
template <class T>
bool Await(const rx::Task<T>& task) {
  // Must run on the main thread, because the result is delivered by the draining done here; merely
  // sleeping would never complete the task. The steady clock keeps the deadline independent of
  // changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    rx::MainThread::Drain();
    // Checked again after draining, so a task that has just completed does not cost another sleep.
    if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return task.IsCompleted();
}

net::HttpRequest Request(std::string url) {
  net::HttpRequest request;
  request.url = std::move(url);
  return request;
}

class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new LoopbackServer(&Handle); }

  static void TearDownTestSuite() {
    // Parked handlers are let go first, then the client stops, and only then is the server
    // deleted, whose destructor joins the handler threads.
    ReleaseHolds();
    net::Shutdown();
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(server_->Port(), 0);
    rx::MainThread::BindToCurrentThread();
    rx::MainThread::Reset();
  }
  // A request that timed out on the client side may still have its handler waiting in the server;
  // this ends that wait between tests.
  void TearDown() override { ReleaseHolds(); }

  // Called on the server's connection threads, possibly several at once, so anything it shares
  // with the tests needs holdMutex_.
  static std::string Handle(const std::string& path, const std::string& head) {
    if (path == "/time") return Reply(200, "OK", std::string("Date: ") + kDate + "\r\n", "now");
    if (path == "/redirect") return Reply(302, "Found", "Location: /time\r\n", "moved");
    if (path == "/big") return Reply(200, "OK", "", std::string(4096, 'x'));
    if (path == "/fat-headers") return Reply(200, "OK", "X-Filler: " + std::string(3000, 'h') + "\r\n", "tiny");
    if (path == "/echo") {
      // The leading line break makes the match start at the beginning of a header line. The value
      // runs from there to the next line break; a missing header gives an empty body.
      const std::string key = "\r\nX-Probe: ";
      const auto at = head.find(key);
      if (at == std::string::npos) return Reply(200, "OK", "", "");
      const auto from = at + key.size();
      return Reply(200, "OK", "", head.substr(from, head.find("\r\n", from) - from));
    }
    if (path == "/hold") {
      // Answers only once the test lets go (or after a long while).
      std::unique_lock<std::mutex> lock(holdMutex_);
      // Remembers the generation on arrival and waits for it to change. A release therefore frees
      // the requests waiting now, while a later one waits for the next release, with no flag to
      // set back.
      const int generation = holdGeneration_;
      // Counts arrivals and is never lowered, so a test compares it with an earlier reading.
      ++holding_;
      holdChanged_.notify_all();
      holdChanged_.wait_for(lock, std::chrono::seconds(20),
                            [generation] { return holdGeneration_ != generation; });
      return Reply(200, "OK", "", "late");
    }
    return Reply(404, "Not Found", "", "nope");
  }

  static void ReleaseHolds() {
    std::lock_guard<std::mutex> lock(holdMutex_);
    ++holdGeneration_;
    holdChanged_.notify_all();
  }

  static std::string Url(const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(server_->Port()) + path;
  }

  // A task that misses the deadline fails the test and yields a default response, so Result is not
  // read before completion.
  static net::HttpResponse Get(const net::HttpRequest& request) {
    const auto task = net::HttpGet(request);
    EXPECT_TRUE(Await(task)) << request.url;
    return task.IsCompleted() ? task.Result() : net::HttpResponse{};
  }

  static inline LoopbackServer* server_ = nullptr;
  static inline std::mutex holdMutex_;
  static inline std::condition_variable holdChanged_;
  static inline int holdGeneration_ = 0;
  static inline int holding_ = 0;
};

TEST_F(HttpTest, ReadsDateHeaderOnTheMainThread) {
  const auto task = net::HttpGet(Request(Url("/time")));
  EXPECT_FALSE(task.IsCompleted());  // results only arrive through the main-thread queue
  bool continuedOnMain = false;
  // Set before the queue is drained, so the callback runs from within Await and can tell which
  // thread it is on.
  task.OnCompleted([&] { continuedOnMain = rx::MainThread::IsMainThread(); });
  ASSERT_TRUE(Await(task));
  EXPECT_TRUE(continuedOnMain);

  const net::HttpResponse& r = task.Result();
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "now");
  EXPECT_EQ(r.Header("Date"), kDate);
  // Header names are matched without regard to case, and an absent one gives no value instead of
  // an empty string.
  EXPECT_EQ(r.Header("dAtE"), kDate);
  EXPECT_FALSE(r.Header("X-Absent").has_value());
}

TEST_F(HttpTest, SendsRequestHeaders) {
  net::HttpRequest request = Request(Url("/echo"));
  request.headers = {{"X-Probe", "hello there"}};
  const net::HttpResponse r = Get(request);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "hello there");
}

// Each failure arrives as a completed response with ok false and a reason. Status is 0 when no
// response was received, but 200 for the oversized body, whose status line came in before the
// limit was hit.
TEST_F(HttpTest, FailuresCompleteWithReason) {
  struct Case {
    const char* what;
    net::HttpRequest request;
    const char* errorPrefix;
    int status;
  };
  net::HttpRequest timeout = Request(Url("/hold"));
  // Far shorter than the server's 20-second hold, so the client is the one to give up.
  timeout.timeoutSeconds = 0.3;
  net::HttpRequest big = Request(Url("/big"));
  // The page has 4096 bytes, well over this limit.
  big.maxBodyBytes = 100;
  net::HttpRequest injected = Request(Url("/echo"));
  // Sent as it stands, this value would become two header lines; the request is expected to be
  // refused with status 0.
  injected.headers = {{"X-Probe", "a\r\nX-Other: b"}};
  // The .invalid domain is reserved and never resolves.
  net::HttpRequest unresolvable = Request("http://no-such-host.invalid/");
  unresolvable.timeoutSeconds = 2;
  const Case cases[] = {
      {"refused", Request("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"),
       "could not connect", 0},
      {"timeout", timeout, "timed out", 0},
      {"empty url", Request(""), "bad URL", 0},
      {"no host", Request("http://"), "bad URL", 0},
      {"ftp", Request("ftp://127.0.0.1/"), "unsupported protocol", 0},
      {"file", Request("file:///etc/hostname"), "unsupported protocol", 0},
      {"dns", unresolvable, "", 0},  // without a resolver this may time out instead
      {"404", Request(Url("/missing")), "HTTP 404", 404},
      {"too large", big, "response too large", 200},
      {"header injection", injected, "bad request header", 0},
  };
  for (const Case& c : cases) {
    const net::HttpResponse r = Get(c.request);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    // rfind with position 0 can match only at the start, so this tests for a prefix. The empty
    // prefix of the dns case accepts any reason, though the line above still demands one.
    EXPECT_EQ(r.error.rfind(c.errorPrefix, 0), 0u) << c.what << ": " << r.error;
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.error;
  }
  // A failing status still carries what the server said; a cut-off body does not.
  EXPECT_EQ(Get(Request(Url("/missing"))).body, "nope");
  EXPECT_EQ(Get(big).body, "");
  // The same page succeeds under the default limit, and the synchronous call needs no draining.
  EXPECT_TRUE(net::HttpGetSync(Request(Url("/big"))).ok);
}

// The body limit counts the body alone; the header lines have a limit of their own.
TEST_F(HttpTest, BodyAndHeaderLimitsAreSeparate) {
  struct Case {
    const char* what;
    std::size_t maxBody, maxHeader;
    bool ok;
    const char* error;
  };
  // The body "tiny" has 4 bytes and the filler header 3000. A limit of 5 would fail if headers
  // were counted with the body, 4 shows the limit is inclusive, and 3 is one too few.
  const Case cases[] = {
      {"body limit above the body, below body plus headers", 5, 64 * 1024, true, ""},
      {"body exactly at its limit", 4, 64 * 1024, true, ""},
      {"body one over its limit", 3, 64 * 1024, false, "response too large: body over 3 bytes"},
      {"headers over their limit", 1024, 1000, false, "response too large: headers over 1000 bytes"},
  };
  for (const Case& c : cases) {
    net::HttpRequest request = Request(Url("/fat-headers"));
    request.maxBodyBytes = c.maxBody;
    request.maxHeaderBytes = c.maxHeader;
    const net::HttpResponse r = Get(request);
    EXPECT_EQ(r.ok, c.ok) << c.what << ": " << r.error;
    EXPECT_EQ(r.error, c.error) << c.what;
    // A response over either limit gives no partial body.
    EXPECT_EQ(r.body, c.ok ? "tiny" : "") << c.what;
  }
}

TEST_F(HttpTest, RedirectFollowedOnlyWhenAsked) {
  const net::HttpResponse stay = Get(Request(Url("/redirect")));
  // An unfollowed 302 counts as a success, unlike a 404.
  EXPECT_TRUE(stay.ok) << stay.error;
  EXPECT_EQ(stay.status, 302);
  ASSERT_TRUE(stay.Header("location").has_value());
  // Only the end is compared, so both a relative and an absolute location pass.
  EXPECT_TRUE(stay.Header("location")->ends_with("/time")) << *stay.Header("location");
  EXPECT_EQ(stay.body, "moved");

  net::HttpRequest follow = Request(Url("/redirect"));
  follow.followRedirects = true;
  const net::HttpResponse moved = Get(follow);
  EXPECT_TRUE(moved.ok) << moved.error;
  EXPECT_EQ(moved.status, 200);
  EXPECT_EQ(moved.body, "now");
  EXPECT_EQ(moved.Header("Date"), kDate);
  EXPECT_FALSE(moved.Header("Location").has_value());  // only the final response's headers
}

TEST_F(HttpTest, ShutdownCancelsRunningRequests) {
  // Earlier tests may have raised the count already, so only a rise above this reading proves that
  // the new request has arrived.
  int before = 0;
  {
    std::lock_guard<std::mutex> lock(holdMutex_);
    before = holding_;
  }
  net::HttpRequest request = Request(Url("/hold"));
  // Longer than the other waits in this test, so a timeout cannot be what ends the transfer.
  request.timeoutSeconds = 60;
  const auto task = net::HttpGet(request);
  {
    // Wait until the request is with the server, so that Shutdown meets a running transfer.
    std::unique_lock<std::mutex> lock(holdMutex_);
    ASSERT_TRUE(
        holdChanged_.wait_for(lock, std::chrono::seconds(30), [&] { return holding_ > before; }));
  }
  net::Shutdown();
  rx::MainThread::Drain();  // the worker has been joined, so its result is queued
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.Result().ok);
  EXPECT_EQ(task.Result().error, "canceled");

  // Shutdown is not final: a later request starts and completes as usual.
  const net::HttpResponse after = Get(Request(Url("/time")));
  EXPECT_TRUE(after.ok) << after.error;
}

}  // namespace
