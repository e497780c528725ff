/*
 * Runs HTTP GET requests through curl, either on the calling thread or on a thread per request
 * that completes a task. Both ways meet in Perform, which checks the request headers, sets up a
 * curl handle and lets the callbacks fill a Transfer with the body, the headers and the reason for
 * a stop. Failures come back as text in HttpResponse::error. Shutdown raises a shared generation
 * number, which makes running transfers abort, and then joins the workers.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/rx/MainThread.h"

namespace net {
namespace {

// Bumped by Shutdown; a transfer started under an older value aborts at its next progress call.
std::atomic<std::uint64_t> cancelGeneration{0};

// curl_global_init once, or the reason it failed.
const std::string& GlobalInitError() {
  static std::once_flag once;
  static std::string error;
  // Requests may start on several threads at once; call_once makes the others wait for the first.
  // A failure is kept and not retried.
  std::call_once(once, [] {
    const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK) error = std::string("could not start curl: ") + curl_easy_strerror(rc);
  });
  return error;
}

// Changes ASCII letters only, whatever the locale, which std::tolower would not guarantee.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// State of one transfer, handed to the callbacks through curl's user pointer and read by Perform
// once curl returns. The flags record why a callback stopped the transfer, since curl's own result
// code does not tell the two size limits apart.
struct Transfer {
  std::size_t maxBytes = 0;
  std::size_t maxHeaderBytes = 0;
  std::size_t headerBytes = 0;
  std::uint64_t generation = 0;
  bool tooLarge = false;
  bool headersTooLarge = false;
  bool canceled = false;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t len = size * count;
  // Compares with the room left instead of adding up, so a huge maxBytes cannot overflow the sum.
  // With maxBytes 100 and 90 bytes held, 10 more are accepted and 11 are refused.
  if (len > t->maxBytes - std::min(t->maxBytes, t->body.size())) {
    t->tooLarge = true;
    return 0;  // anything but len stops the transfer
  }
  t->body.append(data, len);
  return len;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t len = size * count;
  std::string_view line(data, len);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  // A new response (after a redirect or an interim 1xx) starts its own count and header list.
  if (line.starts_with("HTTP/")) {
    t->headers.clear();
    t->headerBytes = 0;
  }
  // Raw line length counts, line ending included: "Content-Type: text/plain" with its CRLF uses 26
  // bytes of the limit.
  if (len > t->maxHeaderBytes - std::min(t->maxHeaderBytes, t->headerBytes)) {
    t->headersTooLarge = true;
    return 0;
  }
  t->headerBytes += len;
  if (line.starts_with("HTTP/")) return len;
  if (line.empty()) return len;
  if ((line.front() == ' ' || line.front() == '\t') && !t->headers.empty()) {
    // Continuation of the previous header's value.
    std::string& value = t->headers.back().second;
    // One space joins the parts: "a" continued by a line "   b" gives "a b".
    value += ' ';
    value += Trim(line);
    return len;
  }
  // Splits at the first colon only, so "X: 1:2" keeps the value "1:2". A line without a colon is
  // counted but not stored.
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return len;
  t->headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                          std::string(Trim(line.substr(colon + 1))));
  return len;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // curl calls this even while no data arrives, so a stalled transfer is canceled too. A nonzero
  // return aborts.
  if (cancelGeneration.load() == t->generation) return 0;
  t->canceled = true;
  return 1;
}

bool ValidHeader(const std::string& name, const std::string& value) {
  using namespace std::string_view_literals;
  // A line break in a name or value would let it add header lines of its own. The sv suffix keeps
  // the \0 in the character set; a plain C string would end there.
  if (name.empty() || name.find_first_of(":\r\n\0 \t"sv) != std::string::npos) return false;
  return value.find_first_of("\r\n\0"sv) == std::string::npos;
}

std::string Describe(CURLcode rc, const char* detailBuffer, const Transfer& t) {
  // The flags are looked at before rc, because a callback that refuses data leaves curl with only
  // a general write error.
  if (t.canceled || rc == CURLE_ABORTED_BY_CALLBACK) return "canceled";
  if (t.tooLarge) return "response too large: body over " + std::to_string(t.maxBytes) + " bytes";
  if (t.headersTooLarge) return "response too large: headers over " + std::to_string(t.maxHeaderBytes) + " bytes";
  // The detail buffer stays empty for some errors; curl's general text for the code stands in
  // then.
  const std::string detail = detailBuffer[0] ? detailBuffer : curl_easy_strerror(rc);
  switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
      return "timed out: " + detail;
    case CURLE_COULDNT_CONNECT:
      return "could not connect: " + detail;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "could not resolve host: " + detail;
    case CURLE_URL_MALFORMAT:
      return "bad URL: " + detail;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "unsupported protocol: " + detail;
    case CURLE_TOO_MANY_REDIRECTS:
      return "too many redirects: " + detail;
    default:
      return "failed: " + detail;
  }
}

long TimeoutMs(double seconds) {
  // Written as a negation so that NaN gets the default of 10 seconds too, like zero and negative
  // values.
  if (!(seconds > 0)) seconds = 10;
  // Rounding up turns 0.0004 s into 1 ms and not 0, which curl takes as no total timeout. The cap
  // of one day, 86,400,000 ms, fits a 32-bit long and also catches infinity.
  const double ms = std::min(std::ceil(seconds * 1000.0), 24.0 * 3600.0 * 1000.0);
  return std::max(1L, static_cast<long>(ms));
}

HttpResponse Perform(const HttpRequest& request, std::uint64_t generation) {
  HttpResponse response;
  if (const std::string& initError = GlobalInitError(); !initError.empty()) {
    response.error = initError;
    return response;
  }
  for (const auto& [name, value] : request.headers) {
    if (!ValidHeader(name, value)) {
      response.error = "bad request header: \"" + name + "\"";
      return response;
    }
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
  if (!handle) {
    response.error = "could not start curl: no handle";
    return response;
  }
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(nullptr,
                                                                         &curl_slist_free_all);
  for (const auto& [name, value] : request.headers) {
    // "Name;" is how curl is told to send a header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* grown = curl_slist_append(headerList.get(), line.c_str());
    // On failure the append leaves the old list untouched, and headerList still frees it.
    if (!grown) {
      response.error = "could not start curl: out of memory";
      return response;
    }
    // grown already includes the old nodes, so ownership is given up before the reset; reset alone
    // would free the nodes it is about to hold.
    headerList.release();
    headerList.reset(grown);
  }

  Transfer t;
  t.maxBytes = request.maxBodyBytes;
  t.maxHeaderBytes = request.maxHeaderBytes;
  t.generation = generation;
  char detail[CURL_ERROR_SIZE] = {};
  // The same limit is used for connecting and for the whole transfer.
  const long timeout = TimeoutMs(request.timeoutSeconds);

  CURL* h = handle.get();
  CURLcode setup = CURLE_OK;
  // Keeps the first failure and skips the options after it, so a single check at the end covers
  // them all. curl_easy_setopt is variadic, so numeric options must be passed as long; an int
  // could be read with the wrong size.
  auto set = [&](CURLoption option, auto value) {
    if (setup == CURLE_OK) setup = curl_easy_setopt(h, option, value);
  };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_HTTPGET, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT_MS, timeout);
  set(CURLOPT_TIMEOUT_MS, timeout);
  set(CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
  set(CURLOPT_MAXREDIRS, 10L);
#if LIBCURL_VERSION_NUM >= 0x075500
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  set(CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  set(CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  set(CURLOPT_ERRORBUFFER, detail);
  set(CURLOPT_WRITEFUNCTION, &OnBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
  set(CURLOPT_HEADERFUNCTION, &OnHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(&t));
  if (headerList) set(CURLOPT_HTTPHEADER, headerList.get());
  if (setup != CURLE_OK) {
    response.error = std::string("could not start curl: ") + curl_easy_strerror(setup);
    return response;
  }

  const CURLcode rc = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // Status and headers are filled in before rc is checked, so a failed transfer still shows what
  // the server had answered.
  response.status = static_cast<int>(status);
  response.headers = std::move(t.headers);
  if (rc != CURLE_OK) {
    response.error = Describe(rc, detail, t);
    return response;  // a partial body is of no use
  }
  response.body = std::move(t.body);
  // An error status keeps its body, which may explain the error. A 3xx that was not followed
  // counts as ok.
  if (status >= 400) {
    response.error = "HTTP " + std::to_string(status);
  } else if (status <= 0) {
    response.error = "failed: no HTTP status";
  } else {
    response.ok = true;
  }
  return response;
}

// Threads running HttpGet requests, joined by Shutdown and at exit.
class Workers {
 public:
  Workers() {
    // Touch the main-thread queue first so that it is destroyed after us: workers still being
    // joined at exit post their results into it.
    rx::MainThread::Pending();
  }
  ~Workers() { StopAll(); }

  // Starts fn on a new thread. Throws std::system_error when no thread can be made.
  template <class F>
  void Start(F fn) {
    // Must come before the lock below: JoinFinished takes the same mutex, which is not recursive.
    JoinFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard<std::mutex> lock(mutex_);
    // Room is made before the thread exists. If push_back had to grow and threw, destroying the
    // joinable std::thread would terminate the process.
    running_.reserve(running_.size() + 1);
    // fn has to catch its own exceptions, as one that leaves a thread terminates the process. done
    // is shared on the heap because Worker entries move within the vector while their threads run.
    running_.push_back({std::thread([fn = std::move(fn), done]() mutable {
                          fn();
                          done->store(true);
                        }),
                        done});
  }

  void StopAll() {
    // Raised before joining, so that the joins wait for aborting transfers and not for full
    // downloads.
    ++cancelGeneration;
    std::vector<Worker> all;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Taken out under the lock but joined outside it, so other threads are not held up at the
      // mutex meanwhile.
      all.swap(running_);
    }
    for (Worker& w : all) w.thread.join();
  }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  void JoinFinished() {
    std::vector<Worker> finished;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Moves the workers still running to the front: running, done, running becomes two running
      // ones, then the done one from split on.
      auto split = std::partition(running_.begin(), running_.end(),
                                  [](const Worker& w) { return !w.done->load(); });
      std::move(split, running_.end(), std::back_inserter(finished));
      running_.erase(split, running_.end());
    }
    // These joins are short, because done is set as the last step of the thread's function.
    for (Worker& w : finished) w.thread.join();
  }

  std::mutex mutex_;
  std::vector<Worker> running_;
};

Workers& TheWorkers() {
  static Workers workers;
  return workers;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  // When a header occurs several times, this gives the first; the others are found in headers.
  for (const auto& [key, value] : headers)
    if (EqualsIgnoreCase(key, name)) return value;
  return std::nullopt;
}

HttpResponse HttpGetSync(const HttpRequest& request) {
  try {
    // Runs on the caller's thread, outside the worker pool: Shutdown makes it abort but does not
    // wait for it.
    return Perform(request, cancelGeneration.load());
  } catch (const std::exception& e) {
    HttpResponse response;
    response.error = std::string("failed: ") + e.what();
    return response;
  }
}

rx::Task<HttpResponse> HttpGet(const HttpRequest& request) {
  // curl (and the TLS library under it) is started here, on the caller's thread, before the worker
  // pool exists: its exit-time cleanup then runs after the pool has joined its workers, never while a
  // worker is still inside it.
  GlobalInitError();
  rx::TaskCompletionSource<HttpResponse> source;
  rx::Task<HttpResponse> task = source.GetTask();
  // Taken here so that a Shutdown between now and the worker's start still cancels it.
  const std::uint64_t generation = cancelGeneration.load();
  try {
    // request is captured by copy, since the caller's object may be gone before the worker reads
    // it.
    TheWorkers().Start([request, source, generation]() mutable {
      HttpResponse response;
      try {
        response = Perform(request, generation);
      } catch (const std::exception& e) {
        response = HttpResponse{};
        response.error = std::string("failed: ") + e.what();
      }
      source.TrySetResult(std::move(response));
    });
  } catch (const std::exception& e) {
    HttpResponse response;
    // Without a thread nobody else would complete the task, so it gets its error here and the
    // caller is not left waiting.
    response.error = std::string("could not start a worker: ") + e.what();
    source.TrySetResult(std::move(response));
  }
  return task;
}

// Requests made afterwards take the new generation and run normally.
void Shutdown() { TheWorkers().StopAll(); }

}  // namespace net
