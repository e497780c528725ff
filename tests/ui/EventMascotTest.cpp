// The menu's costume bird: the shipped figure has a plain look and one costume per event kind, each
// drawn differently; the menu's figure names skins the figure has, keeps clear of the menu's buttons
// and, in the game's own run, wears the running event's costume (the plain look without an event).
// With NESTWICK_SHOTS naming a folder the menu is drawn there for each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "live/EventManager.h"
#include "live/EventSkeletonUI.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/flow/StartUpRun.h"
#include "tests/support/TestEvents.h"

using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::EEventType;
using Pellar_Tavlin::Data::EventManager;
using Pellar_Tavlin::UI::EventSkeletonUI;

namespace {

const char* const kFigure = "event_mascot";
const char* const kMenuFigure = "Menu/View1/EventMascot";

// The slots a skin draws (its own parts over the plain ones), as "slot" for each visible part.
std::vector<std::string> Drawn(const skeleton::SkeletonData& data, const skeleton::Skin& skin) {
  std::vector<std::string> out;
  for (const skeleton::SlotData& slot : data.Slots()) {
    const skeleton::Part* part = skin.GetAttachment(slot.name);
    if (!part) part = data.DefaultSkin()->GetAttachment(slot.name);
    if (!part) part = &slot.part;
    if (part->visible) out.push_back(slot.name);
  }
  return out;
}

// One drawn part as "slot:r,g,b".
std::string Part(const std::string& slot, const skeleton::Part& part) {
  char colour[32];
  std::snprintf(colour, sizeof colour, ":%.2f,%.2f,%.2f ", part.color.r, part.color.g, part.color.b);
  return slot + colour;
}

// What the figure draws now, slot by slot.
std::string Look(const skeleton::Skeleton& figure) {
  std::string out;
  for (const auto& slot : figure.Slots()) {
    const skeleton::Part* part = figure.GetAttachment(*slot);
    if (part && part->visible) out += Part(slot->Data().name, *part);
  }
  return out;
}

// The look the data declares for a named skin worn alone.
std::string Look(const skeleton::SkeletonData& data, const std::string& skinName) {
  const skeleton::Skin* skin = data.FindSkin(skinName);
  if (!skin) return "no skin '" + skinName + "'";
  std::string out;
  for (const skeleton::SlotData& slot : data.Slots()) {
    const skeleton::Part* part = skin->GetAttachment(slot.name);
    if (!part) part = data.DefaultSkin()->GetAttachment(slot.name);
    if (!part) part = &slot.part;
    if (part->visible) out += Part(slot.name, *part);
  }
  return out;
}

// The components of one object of the shipped menu, by path, read from the file.
nlohmann::json MenuComponents(const std::string& path) {
  std::ifstream in(std::string(NESTWICK_ASSETS_DIR) + "/scenes/1_Menu.json");
  const nlohmann::json scene = nlohmann::json::parse(in);
  std::function<const nlohmann::json*(const nlohmann::json&, const std::string&)> find =
      [&](const nlohmann::json& list, const std::string& rest) -> const nlohmann::json* {
    const std::string head = rest.substr(0, rest.find('/'));
    for (const auto& n : list) {
      if (n.value("name", "") != head) continue;
      if (head == rest) return &n;
      if (n.contains("children")) return find(n["children"], rest.substr(head.size() + 1));
    }
    return nullptr;
  };
  const nlohmann::json* node = find(scene["objects"], path);
  return node ? node->value("components", nlohmann::json::array()) : nlohmann::json::array();
}

TEST(EventMascotTest, TheFigureHasAPlainLookAndOneDistinctCostumePerKind) {
  skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
  std::string error;
  skeleton::SkeletonDataAssetRef asset = skeleton::SkeletonDataAssets::Load(kFigure, error);
  ASSERT_NE(asset, nullptr) << error;
  const skeleton::SkeletonData& data = *asset->GetSkeletonData();
  std::vector<std::string> names;
  for (const auto& skin : data.Skins()) names.push_back(skin->Name());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"default", "easter", "halloween", "lunar", "noel", "thanksgiving"}));
  EXPECT_NE(data.FindAnimation("idle"), nullptr);

  // Every costume adds parts to the plain look, and no two costumes draw the same.
  const std::vector<std::string> plain = Drawn(data, *data.DefaultSkin());
  std::map<std::vector<std::string>, std::string> looks;
  for (const char* name : {"noel", "thanksgiving", "easter", "halloween", "lunar"}) {
    SCOPED_TRACE(name);
    const skeleton::Skin* skin = data.FindSkin(name);
    ASSERT_NE(skin, nullptr);
    const std::vector<std::string> drawn = Drawn(data, *skin);
    EXPECT_GT(drawn.size(), plain.size());
    for (const std::string& slot : plain) EXPECT_NE(std::find(drawn.begin(), drawn.end(), slot), drawn.end()) << slot;
    EXPECT_TRUE(looks.emplace(drawn, name).second) << "draws like " << looks[drawn];
  }
  skeleton::SkeletonDataAssets::Clear();
}

TEST(EventMascotTest, TheMenusFigureNamesSkinsTheFigureHas) {
  const nlohmann::json components = MenuComponents(kMenuFigure);
  std::string asset, animation;
  const nlohmann::json* names = nullptr;
  for (const auto& c : components) {
    if (c.value("type", "") == "SkeletonGraphic") {
      asset = c.value("skeletonDataAsset", "");
      animation = c.value("startingAnimation", "");
    }
    if (c.value("type", "") == "EventSkeletonUI") names = &c;
  }
  ASSERT_NE(names, nullptr) << "no costume figure at " << kMenuFigure;
  EXPECT_EQ(asset, kFigure);
  skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
  std::string error;
  skeleton::SkeletonDataAssetRef data = skeleton::SkeletonDataAssets::Load(asset, error);
  ASSERT_NE(data, nullptr) << error;
  EXPECT_NE(data->GetSkeletonData()->FindAnimation(animation), nullptr) << animation;
  std::vector<std::string> named;
  for (const char* field : {"skinDefault", "skinNoel", "skinThankGiVing", "skinEaster", "skinHaloween", "skinLunaNewYear"}) {
    SCOPED_TRACE(field);
    const std::string name = names->value(field, "");
    EXPECT_NE(data->GetSkeletonData()->FindSkin(name), nullptr) << "'" << name << "'";
    named.push_back(name);
  }
  std::sort(named.begin(), named.end());
  EXPECT_EQ(std::unique(named.begin(), named.end()), named.end()) << "each kind its own skin";
  skeleton::SkeletonDataAssets::Clear();
}

class EventMascotMenuTest : public startup_test::StartUpRun {
 protected:
  void TearDown() override {
    Config::IsHaveEvent(true);
    StartUpRun::TearDown();
  }
  // The menu of a returning player, with this event current (none: no event runs).
  void OpenMenu(std::optional<EEventType> kind, bool switchedOn) {
    ReturningPlayer(12);
    Pellar_Tavlin::Control::DataController::LoadLevelCurrent();
    Config::IsHaveEvent(switchedOn);
    engine::SceneObject* holder = engine::SceneObject::Create("EventManager");
    engine::DontDestroyOnLoad(holder);
    auto* events = holder->AddComponent<EventManager>();
    if (kind) {
      Pellar_Tavlin::Data::EventItem item = testsupport::NoelEvent(2025);
      item.type = *kind;
      events->eventCurrent = item;
    }
    engine::Screen::SetSize(1080, 1920);  // the canvas lays out on the phone's screen
    runtime->LoadScene(1);
    Frames(2);
  }
  // The figure's rectangle on the screen, as min x, min y, max x, max y.
  static std::array<float, 4> Box(engine::SceneObject* o) {
    auto* rect = dynamic_cast<engine::RectTransform*>(o->transform());
    std::array<float, 4> box{1e9f, 1e9f, -1e9f, -1e9f};
    if (!rect) return box;
    for (const engine::Vector3& c : rect->GetWorldCorners()) {
      box[0] = std::min(box[0], c.x);
      box[1] = std::min(box[1], c.y);
      box[2] = std::max(box[2], c.x);
      box[3] = std::max(box[3], c.y);
    }
    return box;
  }
};

TEST_F(EventMascotMenuTest, TheMenusFigureWearsTheRunningEventsCostume) {
  struct Case {
    const char* shot;
    std::optional<EEventType> kind;
    bool switchedOn;
    const char* worn;
  };
  const Case cases[] = {{"event_mascot_none", std::nullopt, true, "default"},
                        {"event_mascot_noel", EEventType::EVENT_NOEL, true, "noel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    // Each case in a fresh process: a second menu visit would bring the update notice over it.
    if (&c != cases) Launch();
    OpenMenu(c.kind, c.switchedOn);
    engine::SceneObject* figureObj = Find(kMenuFigure);
    ASSERT_NE(figureObj, nullptr);
    ASSERT_TRUE(figureObj->activeInHierarchy());
    auto* figure = figureObj->GetComponent<EventSkeletonUI>();
    ASSERT_NE(figure, nullptr);
    SkinComponent* skin = figure->skin.get();
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->Skeleton(), nullptr) << "the figure was dressed at creation";
    const skeleton::SkeletonData& data = skin->Skeleton()->Data();
    EXPECT_EQ(Look(*skin->Skeleton()), Look(data, c.worn));
    Frames(30);  // the idle plays on
    uitest::Shot(c.shot);
    EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
  }
}

TEST_F(EventMascotMenuTest, TheFigureKeepsClearOfTheMenusButtons) {
  OpenMenu(EEventType::EVENT_NOEL, true);
  Frames(60);  // the side bars have slid in
  engine::Canvas::ForceUpdateCanvases();  // laid out as a drawn frame would be
  engine::SceneObject* figure = Find(kMenuFigure);
  ASSERT_NE(figure, nullptr);
  const std::array<float, 4> mine = Box(figure);
  int buttons = 0;
  std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
    engine::SceneObject* o = t->gameObject();
    if (o->activeInHierarchy() && o->GetComponent<engine::Button>()) {
      ++buttons;
      const std::array<float, 4> b = Box(o);
      const bool apart = b[2] <= mine[0] || mine[2] <= b[0] || b[3] <= mine[1] || mine[3] <= b[1];
      EXPECT_TRUE(apart) << o->name();
    }
    for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
  };
  walk(Find("Menu")->transform());
  EXPECT_GT(buttons, 0);
}

}  // namespace
