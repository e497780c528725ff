/*
 * Parses a JSON text and hands its entries one by one to a callback, which does the actual reading
 * and words the error for an entry it refuses.
 */
#include "platform/engine/render/NamedList.h"

namespace engine {

bool ReadNamedList(std::string_view text, const std::string& file, const std::string& what,
                   const std::function<bool(const json::Document& entry, std::string name, const std::string& where)>& read,
                   std::string& error) {
  json::Document doc;
  if (!json::ParseDocument(text, doc)) {  // bounded nesting, so the readers' walks stay short
    error = file + ": not valid JSON";
    return false;
  }
  if (!doc.is_object() && !doc.is_array()) {
    error = file + ": expected a map or a list of " + what;
    return false;
  }
  if (doc.is_object()) {
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (!read(it.value(), it.key(), it.key())) return false;
    return true;
  }
  // List entries have no key, so their index locates them in messages: the third entry is "[2]".
  for (std::size_t i = 0; i < doc.size(); ++i)
    if (!read(doc[i], "", "[" + std::to_string(i) + "]")) return false;
  return true;
}

}  // namespace engine
