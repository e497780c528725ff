// HTTP GET over libcurl: a blocking call, and a Task that runs it on a worker thread and completes
// on the main thread. Failures come back as a response with ok=false, never as exceptions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rx/Task.h"

namespace net {

struct HttpRequest {
  std::string url;  // http:// or https:// only
  std::vector<std::pair<std::string, std::string>> headers;
  // Limit for connecting and for the whole transfer; zero, negative or NaN means the default 10 s.
  double timeoutSeconds = 10;
  bool followRedirects = false;
  // Bodies larger than this fail the request instead of filling memory. Counts the body only.
  std::size_t maxBodyBytes = 8 * 1024 * 1024;
  // The same for the header lines of one response (each redirect's response counts on its own).
  std::size_t maxHeaderBytes = 64 * 1024;
};

struct HttpResponse {
  // True when a response arrived with a status below 400. A 3xx that was not followed counts as ok.
  bool ok = false;
  int status = 0;  // 0 when no response arrived
  // Why ok is false: "timed out: ...", "could not connect: ...", "canceled", "HTTP 404", ...
  std::string error;
  // Headers of the last response received (after redirects, of the final one), in arrival order.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first header of that name, ignoring case.
  std::optional<std::string> Header(std::string_view name) const;
};

// Performs the request on the calling thread.
HttpResponse HttpGetSync(const HttpRequest& request);

// Performs the request on a worker thread; the task completes through the main-thread queue.
rx::Task<HttpResponse> HttpGet(const HttpRequest& request);

// Cancels running requests (they complete with "canceled") and joins their workers. Runs on its own
// at process exit too; requests started afterwards work as usual.
void Shutdown();

}  // namespace net
