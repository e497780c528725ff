/*
 * Passes finished text to the engine's log and debug shapes to its line store. An exception is
 * first turned into a LoggedException by MakeException, then flattened into one error entry. Each
 * shorter DrawLine or DrawRay overload fills in one missing argument, and all of them end in the
 * single call to DebugLines::Add.
 */
#include "core/log/Log.h"

#include "platform/engine/render/DebugLines.h"
#include "platform/engine/system/Log.h"

namespace Skyloom::Utility {

void Log::WriteInfo(const std::string& text) { engine::Log::Info(text); }
void Log::WriteWarning(const std::string& text) { engine::Log::Warning(text); }
void Log::WriteError(const std::string& text) { engine::Log::Error(text); }

// A cause is found only if e also derives from std::nested_exception, as what
// std::throw_with_nested throws does; otherwise inner stays null.
LoggedException Log::MakeException(std::string_view header, const std::exception& e) {
  std::exception_ptr inner;
  if (const auto* nested = dynamic_cast<const std::nested_exception*>(&e)) inner = nested->nested_ptr();
  return LoggedException(Join(header, e.what()), inner);
}

void Log::Exception(std::string_view header, const std::exception& e) {
  const LoggedException logged = MakeException(header, e);
  std::string text = logged.what();
  // A null exception_ptr must not be rethrown, and rethrowing is how the cause's text is reached.
  // One level is added: "Load: ", "bad file" and a cause "no access" give "Load: bad file ---> no
  // access".
  if (logged.InnerException()) {
    try {
      std::rethrow_exception(logged.InnerException());
    } catch (const std::exception& inner) {
      text += " ---> ";
      text += inner.what();
    } catch (...) {
      text += " ---> (unknown exception)";
    }
  }
  engine::Log::Error(text);
}

void Log::DrawLine(engine::Vector3 start, engine::Vector3 end) { DrawLine(start, end, engine::Color::white()); }
void Log::DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color) {
  DrawLine(start, end, color, 0.0f);
}
void Log::DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration) {
  DrawLine(start, end, color, duration, true);
}
void Log::DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration,
                   bool depthTest) {
  engine::DebugLines::Add(start, end, color, duration, depthTest);
}

void Log::DrawRay(engine::Vector3 start, engine::Vector3 direction) {
  DrawRay(start, direction, engine::Color::white());
}
void Log::DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color) {
  DrawRay(start, direction, color, 0.0f);
}
void Log::DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color, float duration) {
  DrawRay(start, direction, color, duration, true);
}
// direction is an offset, not an end point, so its length is the length of the line.
void Log::DrawRay(engine::Vector3 start, engine::Vector3 direction, engine::Color color, float duration,
                  bool depthTest) {
  DrawLine(start, start + direction, color, duration, depthTest);
}

}  // namespace Skyloom::Utility
