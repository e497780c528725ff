// LoginEventReward: what a login event slot gives once it is checked in and opened. Written in the
// event asset as {"class": "<kind>", ...}: a pin skin by id, a profile frame or a profile theme by
// guid. Collecting grants the item; the slot itself keeps whether it was opened.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

struct SkinPinData;
struct FrameData;
struct ThemeData;

class LoginEventReward {
 public:
  virtual ~LoginEventReward() = default;
  // Grants the item (the pin skin or profile item becomes owned).
  virtual void Collect() = 0;
  virtual std::unique_ptr<LoginEventReward> Clone() const = 0;

  // The kinds, for reading event assets.
  static void RegisterRewardKinds(engine::ComponentRegistry& registry);
};

class LoginEventPinReward : public LoginEventReward {
 public:
  std::string pinData;  // the pin skin's id
  // The pin skin; null when the pin catalogue has none of that id.
  Data::SkinPinData* PinData() const;
  void Collect() override;
  std::unique_ptr<LoginEventReward> Clone() const override { return std::make_unique<LoginEventPinReward>(*this); }
  static void Fields(engine::FieldTable<LoginEventPinReward>& t);
};

class LoginEventFrameReward : public LoginEventReward {
 public:
  std::string frameData;  // the frame's guid
  // The frame; null when the frame catalogue has none of that guid.
  Data::FrameData* FrameData() const;
  void Collect() override;
  std::unique_ptr<LoginEventReward> Clone() const override { return std::make_unique<LoginEventFrameReward>(*this); }
  static void Fields(engine::FieldTable<LoginEventFrameReward>& t);
};

class LoginEventThemeReward : public LoginEventReward {
 public:
  std::string themeData;  // the theme's guid
  // The theme; null when the theme catalogue has none of that guid.
  Data::ThemeData* ThmemeData() const;
  void Collect() override;
  std::unique_ptr<LoginEventReward> Clone() const override { return std::make_unique<LoginEventThemeReward>(*this); }
  static void Fields(engine::FieldTable<LoginEventThemeReward>& t);
};

}  // namespace Pellar_Tavlin::Data
