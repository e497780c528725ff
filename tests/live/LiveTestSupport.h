// What the live-event tests share: a fresh runtime (and so a fresh preference store and catalogues)
// and a throw-away asset folder for the catalogues that load from their assets.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"

namespace livetest {

class LiveTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  std::filesystem::path root;
  std::unique_ptr<engine::AssetDatabase> db;

  void TearDown() override {
    if (db) {
      Pellar_Tavlin::Data::Catalogues::UseDatabase(nullptr);
      db.reset();
      std::filesystem::remove_all(root);
    }
  }
  // Writes resources/<path>.json and makes the folder the catalogues' database.
  void WriteAsset(const std::string& path, const std::string& text) {
    if (!db) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      root = std::filesystem::temp_directory_path() /
             ("nw-live-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
      std::filesystem::remove_all(root);
      std::filesystem::create_directories(root / "resources");
    }
    std::ofstream(root / "resources" / (path + ".json")) << text;
    if (!db) {
      db = std::make_unique<engine::AssetDatabase>(root.string());
      Pellar_Tavlin::Data::Catalogues::UseDatabase(db.get());
    }
  }
};

}  // namespace livetest
