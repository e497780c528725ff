// JsonAdapter: the stored list form {"Items":[...]} with a wrapper of its own, the same text as
// JsonHelper makes and reads. Nothing in the game calls it yet; it is kept for features that store
// lists through the adapter layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Exceptions.h"
#include "platform/json/Json.h"

namespace Pellar::Drumo::Adapter {

class JsonAdapter {
 public:
  JsonAdapter() = delete;

  // The one member the stored text holds.
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
  };

  // {"Items":[...]}, compact.
  template <class T>
  static std::string ToJson(const std::vector<T>& array) {
    const Wrapper<T> wrapper{array};
    return json::ToItemsText(wrapper.Items);
  }
  // The same, indented by four spaces when prettyPrint is set.
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
    if (!prettyPrint) return ToJson(array);
    const Wrapper<T> wrapper{array};
    json::Document d = json::Document::object();
    d["Items"] = json::Codec<std::vector<T>>::Encode(wrapper.Items);
    return json::detail::DumpText(d, 4);
  }
  // The Items of the text; empty text reads as no items. Text that is not the list object throws
  // ArgumentException.
  template <class T>
  static std::vector<T> FromJson(std::string_view text) {
    Wrapper<T> wrapper;
    if (!json::FromItemsText(text, wrapper.Items)) throw ArgumentException("JSON parse error: not a list object");
    return wrapper.Items;
  }
};

}  // namespace Pellar::Drumo::Adapter
