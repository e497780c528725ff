// FireBaseRuntimeData: the realtime database as the game uses it: read and write at a child path of
// the root, answers on the main thread through the caller's callbacks. Before the analytics client
// has started (Init) every request fails.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/clients/RealtimeDatabase.h"
#include "platform/json/Json.h"

namespace Pellar_Tavlin::Control {

class FireBaseRuntimeData {
 public:
  FireBaseRuntimeData() = delete;

  using Success = std::function<void()>;
  using Error = std::function<void()>;
  using Snapshot = std::function<void(const clients::DataSnapshot&)>;
  using Written = std::function<void(bool written)>;

  // Set by Init: whether the database is reachable, and the root every key is below.
  static bool database();
  static const std::string& reference();

  static void Init();
  // Writes value at key. A failed write is logged and runs ActionError (when given); a finished one
  // runs ActionSucces (when given).
  static void UpdateData(const std::string& key, const json::Document& value, Success ActionSucces = {},
                         Error ActionError = {});
  // Reads key; a path that holds nothing still succeeds, with a snapshot that does not exist.
  static void GetData(const std::string& key, Snapshot ActionSucces = {}, Error ActionError = {});
  // Writes value only while key holds `expected` (nothing, when empty); ActionSucces learns whether
  // this call wrote. Two players using the same gift code: one wins.
  static void UpdateDataIf(const std::string& key, std::optional<json::Document> expected, const json::Document& value,
                           Written ActionSucces = {}, Error ActionError = {});
};

}  // namespace Pellar_Tavlin::Control
