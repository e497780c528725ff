/*
 * Turns a std::type_info into readable text by demangling its name through the C++ ABI, then gets
 * the short name by cutting the leading qualifiers off the full one.
 */
#include "platform/engine/object/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
  std::string full = FullTypeName(type);
  // Drop everything up to the last "::" that is not inside template arguments.
  int depth = 0;
  // For a::B<c::D> only the first "::" sits at depth 0, so cut is 3 and B<c::D> remains.
  std::size_t cut = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
  }
  return full.substr(cut);
}

}  // namespace engine
