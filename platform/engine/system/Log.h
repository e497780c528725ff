// The engine's log: info, warning and error lines to stderr behind a level filter, with a sink that
// tests and tools can replace to capture what the game reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Lines below this level are dropped before they reach the sink.
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  // Parses "info", "warning", "error" or "none" (case-insensitive).
  static bool ParseLevel(std::string_view text, LogLevel& out);

  // Replaces where lines go (default: stderr as "level: message"). An empty sink restores stderr.
  static void SetSink(Sink sink);
  // Errors logged since start or the last reset, whatever the filter.
  static int64_t ErrorCount();
  static int64_t WarningCount();
  // Restores the default level, sink and counters.
  static void Reset();

  // Stored or remote text made fit for one log line: in double quotes, control bytes and quotes
  // escaped, cut after maxBytes bytes (never inside a UTF-8 sequence) with the full length noted.
  static std::string Quote(std::string_view text, std::size_t maxBytes = 120);
};

}  // namespace engine
