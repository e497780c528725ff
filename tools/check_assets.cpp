// check_assets [assets folder]: loads every asset and exits 1 on the first error, 0 when all load.
#include <string>

#include "app/Game.h"

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : "assets";
  return app::CheckAllAssets(root);
}
