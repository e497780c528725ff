// Thin pass-through to the preference store for the features that reach it by whole key: numbers,
// flags as 1/0, dates in the stored date form and plain JSON arrays of integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/system/DateTime.h"

namespace Pellar::Drumo::Adapter {

class PlayerPrefsAdapter {
 public:
  PlayerPrefsAdapter() = delete;

  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& valueDefaut);
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t valueDefaut);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float valueDefaut);
  // Flag form: 1 or 0 in the integer slot; any non-zero integer reads true.
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool valueDefaut);
  // Dates as "MM/dd/yyyy HH:mm:ss". GetDateTime reads the stored text (valueDefaut if none); text it
  // cannot read throws std::invalid_argument, which callers that must not fail catch.
  static void SetDateTime(const std::string& key, engine::DateTime value);
  static engine::DateTime GetDateTime(const std::string& key, const std::string& valueDefaut);
  // A plain JSON array, as in [4,9,7]. Stored text that is not such an array reads valueDefaut.
  static void SetList(const std::string& key, const std::vector<int32_t>& value);
  static std::vector<int32_t> GetList(const std::string& key, const std::vector<int32_t>& valueDefaut);
};

}  // namespace Pellar::Drumo::Adapter
