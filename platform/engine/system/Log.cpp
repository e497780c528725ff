/*
 * Filters log messages by level, counts warnings and errors, and passes what remains to a sink or
 * to stderr. The level helpers all go through Write, which shares one process-wide LogState with
 * the setters, the counters and Reset. Quote stands apart: it makes arbitrary text fit for a
 * single log line.
 */
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
  LogLevel level = LogLevel::Info;
  Log::Sink sink;
  int64_t errors = 0;
  int64_t warnings = 0;
};

LogState& State() {
  // Built on first use, so logging from another static object's constructor finds it ready.
  static LogState s;
  return s;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::None: break;
  }
  return "none";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  // Counted before the filter, so messages hidden by the level still show in ErrorCount and
  // WarningCount.
  if (level == LogLevel::Error) ++s.errors;
  if (level == LogLevel::Warning) ++s.warnings;
  // Compares enumerator values, so LogLevel must stay declared in order of severity. A message
  // with level None is dropped at any setting.
  if (level < s.level || level == LogLevel::None) return;
  std::string line(message);
  // A sink replaces stderr; the message isn't written to both.
  if (s.sink) {
    s.sink(level, line);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", LevelName(level), line.c_str());
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  std::string lower;
  // The cast matters: std::tolower is undefined for negative char values. On unknown text, out is
  // left untouched.
  for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "info") out = LogLevel::Info;
  else if (lower == "warning" || lower == "warn") out = LogLevel::Warning;
  else if (lower == "error") out = LogLevel::Error;
  else if (lower == "none") out = LogLevel::None;
  else return false;
  return true;
}

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
int64_t Log::ErrorCount() { return State().errors; }
int64_t Log::WarningCount() { return State().warnings; }

// maxBytes limits the input bytes, so escapes can make the result longer. For "héllo" (6 bytes)
// with a limit of 2, the cut falls inside "é" and backs up to 1, giving "h" in quotes followed by
// ... (6 bytes).
std::string Log::Quote(std::string_view text, std::size_t maxBytes) {
  std::size_t cut = std::min(text.size(), maxBytes);
  // Back up to the start of a UTF-8 sequence so the cut never splits a character.
  if (cut < text.size())
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string out = "\"";
  for (std::size_t i = 0; i < cut; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Control bytes become hex, so 0x07 is written as \x07. Bytes from 0x80 up pass unchanged,
        // which keeps UTF-8 text readable.
        if (c < 0x20 || c == 0x7F) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

void Log::Reset() {
  LogState& s = State();
  s.level = LogLevel::Info;
  // With no sink set, output goes back to stderr.
  s.sink = nullptr;
  s.errors = 0;
  s.warnings = 0;
}

}  // namespace engine
