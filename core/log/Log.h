// The common library's log: a caller-given header joined to each message on the engine's log, and
// debug lines and rays. Call sites use the NW_LOG_* macros below, which exist only in a build that
// defines ENABLE_LOG; without it a call compiles to nothing and none of its arguments is evaluated.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/system/NumberText.h"

namespace Skyloom::Utility {

// The exception that Log::Exception writes: the header joined to the original message, carrying the
// original's own inner cause (not the original itself).
class LoggedException : public std::runtime_error {
 public:
  LoggedException(const std::string& message, std::exception_ptr inner)
      : std::runtime_error(message), inner_(std::move(inner)) {}
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

class Log {
 public:
  Log() = delete;

  // The name of the build switch that keeps the log calls.
  static constexpr std::string_view EnableLogSwitch = "ENABLE_LOG";

  // header + format, then composite-formatted with args, so braces in the header are format items too.
  template <class A, class... Args>
  static void Info(std::string_view header, std::string_view format, const A& arg, const Args&... args) {
    WriteInfo(engine::Format(Join(header, format), arg, args...));
  }
  // header followed by the text of message; a null message appends nothing.
  template <class T>
  static void Info(std::string_view header, const T& message) {
    WriteInfo(Join(header, Text(message)));
  }
  template <class A, class... Args>
  static void Warning(std::string_view header, std::string_view format, const A& arg, const Args&... args) {
    WriteWarning(engine::Format(Join(header, format), arg, args...));
  }
  template <class T>
  static void Warning(std::string_view header, const T& message) {
    WriteWarning(Join(header, Text(message)));
  }
  template <class A, class... Args>
  static void Error(std::string_view header, std::string_view format, const A& arg, const Args&... args) {
    WriteError(engine::Format(Join(header, format), arg, args...));
  }
  template <class T>
  static void Error(std::string_view header, const T& message) {
    WriteError(Join(header, Text(message)));
  }

  // Logs, at error level, MakeException(header, e).
  static void Exception(std::string_view header, const std::exception& e);
  // The exception Exception logs: message header + e.what(), inner cause the one nested in e (none
  // when e carries none).
  static LoggedException MakeException(std::string_view header, const std::exception& e);

  // Debug lines in the engine's store; the default colour is white, the default duration one frame.
  static void DrawLine(engine::Vector3 start, engine::Vector3 end);
  static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color);
  static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration);
  static void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration,
                       bool depthTest);
  // A line from start to start + direction.
  static void DrawRay(engine::Vector3 start, engine::Vector3 direction);
  static void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color);
  static void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color, float duration);
  static void DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color, float duration,
                      bool depthTest);

 private:
  static std::string Join(std::string_view header, std::string_view text) {
    std::string joined(header);
    joined += text;
    return joined;
  }
  template <class T>
  static std::string Text(const T& message) {
    if constexpr (std::is_pointer_v<T> && !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
      return message != nullptr ? engine::detail::FormatValue(*message, {}) : std::string();
    } else {
      return engine::detail::FormatValue(message, {});
    }
  }
  static void WriteInfo(const std::string& text);
  static void WriteWarning(const std::string& text);
  static void WriteError(const std::string& text);
};

}  // namespace Skyloom::Utility

// Call sites: without ENABLE_LOG these expand to nothing that evaluates an argument.
#ifdef ENABLE_LOG
#define NW_LOG_INFO(...) ::Skyloom::Utility::Log::Info(__VA_ARGS__)
#define NW_LOG_WARNING(...) ::Skyloom::Utility::Log::Warning(__VA_ARGS__)
#define NW_LOG_ERROR(...) ::Skyloom::Utility::Log::Error(__VA_ARGS__)
#define NW_LOG_EXCEPTION(...) ::Skyloom::Utility::Log::Exception(__VA_ARGS__)
#define NW_LOG_DRAW_LINE(...) ::Skyloom::Utility::Log::DrawLine(__VA_ARGS__)
#define NW_LOG_DRAW_RAY(...) ::Skyloom::Utility::Log::DrawRay(__VA_ARGS__)
#else
#define NW_LOG_INFO(...) ((void)0)
#define NW_LOG_WARNING(...) ((void)0)
#define NW_LOG_ERROR(...) ((void)0)
#define NW_LOG_EXCEPTION(...) ((void)0)
#define NW_LOG_DRAW_LINE(...) ((void)0)
#define NW_LOG_DRAW_RAY(...) ((void)0)
#endif
