#include "data/AssetKeyAdapter.h"

#include <exception>

#include "core/Exceptions.h"
#include "core/Catalogue.h"

namespace Pellar::Drumo::Adapter {

rx::Task<std::shared_ptr<const engine::Template>> AssetKeyAdapter::GetAsset(const std::string& assetName) {
  using Result = std::shared_ptr<const engine::Template>;
  engine::AssetDatabase* db = Pellar_Tavlin::Data::Catalogues::Database();
  if (!db)
    return rx::Task<Result>::FromException(
        std::make_exception_ptr(InvalidOperationException("No asset database to load '" + assetName + "' from")));
  rx::Task<Result> load = db->LoadLevelAsync(assetName);
  rx::TaskCompletionSource<Result> done;
  load.ContinueWith([done, assetName](const rx::Task<Result>& t) mutable {
    if (t.IsFaulted()) {
      done.TrySetException(t.Exception());
    } else if (t.IsCanceled()) {
      done.TrySetCanceled();
    } else if (!t.Result()) {
      // The database answers none for an absent or broken asset (a broken one has logged its error).
      done.TrySetException(
          std::make_exception_ptr(KeyNotFoundException("No asset could be loaded under the key '" + assetName + "'")));
    } else {
      done.TrySetResult(t.Result());
    }
  });
  return done.GetTask();
}

}  // namespace Pellar::Drumo::Adapter
