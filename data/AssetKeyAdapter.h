// AssetKeyAdapter: fetches a template named by its asset key without blocking; the caller awaits
// the template and instantiates it where it wants.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/Template.h"
#include "platform/rx/Task.h"

namespace Pellar::Drumo::Adapter {

class AssetKeyAdapter {
 public:
  AssetKeyAdapter() = delete;

  // Completes on the main thread with the template (kept loaded for the process). A key with no
  // asset, a broken asset or no asset database to load from completes the task as failed
  // (KeyNotFoundException or InvalidOperationException); nothing is thrown at the caller.
  static rx::Task<std::shared_ptr<const engine::Template>> GetAsset(const std::string& assetName);
};

}  // namespace Pellar::Drumo::Adapter
