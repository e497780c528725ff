#include "platform/engine/system/Log.h"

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
  if (level == LogLevel::Error) ++s.errors;
  if (level == LogLevel::Warning) ++s.warnings;
  if (level < s.level || level == LogLevel::None) return;
  std::string line(message);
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

void Log::Reset() {
  LogState& s = State();
  s.level = LogLevel::Info;
  s.sink = nullptr;
  s.errors = 0;
  s.warnings = 0;
}

}  // namespace engine
