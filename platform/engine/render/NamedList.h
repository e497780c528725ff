// Asset files that describe named entries (sprites, materials) give them either as a map
// {"name": {...}} or as a list [{"name": "...", ...}]; one reader walks both forms.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace engine {

// Calls read(entry, name, where) for every entry in file order: name is the map key, or empty for a
// list entry (which names itself); where locates the entry in messages (the key, or "[index]").
// Stops at the first entry read refuses (read sets the error). A text that is not JSON, or neither a
// map nor a list, fails with "<file>: ..." naming what the file should hold ("sprites").
bool ReadNamedList(std::string_view text, const std::string& file, const std::string& what,
                   const std::function<bool(const json::Document& entry, std::string name, const std::string& where)>& read,
                   std::string& error);

}  // namespace engine
