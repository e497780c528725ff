// EventProcess: the event view's progress bar and its stage markers. The markers are made once per
// view, one per stage with a positive count, placed along the bar by count over the last stage's
// count, and show whether their stage is reached; a reached stage not yet claimed bobs. The bar's
// fill grows to a new count at one full bar per second, and the cells and markers refresh when it
// arrives. EventProcessIcon: one marker.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "live/EventGift.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class EventProcessIcon : public engine::Behaviour {
 public:
  static constexpr float kBob = 20.0f;      // canvas units up
  static constexpr float kBobTime = 0.5f;   // seconds each way

  engine::Ref<engine::SceneObject> model;  // the marker
  engine::Ref<engine::SceneObject> active;    // reached look
  engine::Ref<engine::SceneObject> deactive;  // not-reached look
  engine::Ref<engine::Label> txtCount;
  engine::Ref<engine::RectTransform> thisRectTransform;
  engine::Vector3 posDefaut{1.0f, 1.0f, 1.0f};  // rest position

  static void Fields(engine::FieldTable<EventProcessIcon>& t);

  // Shows the count and takes the marker's present anchored position as its rest position.
  void Init(int32_t count);
  void UpdateView(bool isActive);
  void UpdateTranstion(bool isTranstion) { isTranstion ? Transtion() : Stop(); }
  // Bobs up and down forever from the rest position.
  void Transtion();
  // Ends the bob, back at the rest position.
  void Stop();
};

class EventProcess : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> process;             // the bar, a filled image
  engine::Ref<EventProcessIcon> iconPrefab;       // a hidden marker copied once per stage
  std::vector<engine::Ref<EventGift>> listEventGift;
  std::vector<std::pair<engine::Ref<EventGift>, engine::Ref<EventProcessIcon>>> dic;  // in stage order
  int32_t countCurrent = 0;  // the count the bar shows

  static constexpr float kMarkerAbove = 30.0f;  // marker height over the bar's top

  static void Fields(engine::FieldTable<EventProcess>& t);

  int32_t giftCount() const { return static_cast<int32_t>(listEventGift.size()); }
  // The last cell's stage count; 0 without cells.
  int32_t countMax() const;

  // Keeps the cells and sets each up; the first call also makes the markers (later calls only keep
  // the cells, the markers are made once per view).
  void Init(const std::vector<engine::Ref<EventGift>>& gifts);
  void Defaut(int32_t countDefaut) { countCurrent = countDefaut; }
  // From the shown count to countUpdate over (countUpdate - countCurrent) / countMax seconds (none
  // when it does not grow); then every cell refreshes, reachable exactly when countUpdate reaches it.
  // A new call replaces a growth still under way.
  void UpdateProcess(int32_t countUpdate);
  // The cell's marker: reached look when the shown count reaches it; it bobs only while reached and
  // not claimed.
  void OnGiftUpdate(EventGift* eventGift);
  // The marker of that cell; null when it has none.
  EventProcessIcon* IconOf(const EventGift* eventGift) const;

 protected:
  void OnDestroy() override;

 private:
  float Ratio(int32_t count) const;
};

}  // namespace Pellar_Tavlin::UI
