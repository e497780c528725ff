// The popup stack: orders ten apart, the published order beneath the top, closing from the top,
// and hide-all deactivating without running close logic.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "widgets/UniPopup.h"

using namespace Skyloom::UniUI;
using engine::SceneObject;

namespace {

// The popups are created by AddComponent and get no log handed to them, so their hooks write
// through this pointer. It is set only between SetUp and TearDown, and no hook may run outside
// that span.
std::vector<std::string>* g_log = nullptr;

// Its hooks see the base work done: active when shown, inactive when closed, and the order set.
struct LoggingPopup : UniPopupBase {
  // Runs inside the close hook, after the entry is logged, so whatever it closes itself is logged
  // later. Empty means nothing more to do.
  std::function<void()> onClosed;
  // The suffixes here and in OnClosed appear only when the object is in the wrong state, so
  // comparing the log with plain entries checks the state as well.
  void OnShown() override { g_log->push_back("show " + name() + (gameObject()->activeSelf() ? "" : " inactive")); }
  void OnClosed() override {
    g_log->push_back("close " + name() + (gameObject()->activeSelf() ? " active" : ""));
    if (onClosed) onClosed();
  }
  void OnSortingOrderUpdated(int32_t order) override {
    if (canvas->sortingOrder != order) g_log->push_back("order not set on " + name());
  }
};

// Popups are shown and hidden on the stack, their hooks fill the log, and the subscription records
// each order the stack publishes. That order is the one beneath the top: with A, B and C at 10, 20
// and 30 the last published value is 20, and with a single popup it is 0.
class UniPopupTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  std::vector<std::string> log;
  std::vector<int32_t> published;
  UniPopup stack;
  rx::DisposablePtr sub;

  void SetUp() override {
    g_log = &log;
    sub = stack.SortingOrder().Subscribe([this](const int32_t& v) { published.push_back(v); });
  }
  void TearDown() override { g_log = nullptr; }

  LoggingPopup* Make(const char* name) {
    SceneObject* o = SceneObject::CreateUI(name);
    auto* p = o->AddComponent<LoggingPopup>();
    p->canvas = o->AddComponent<engine::Canvas>();
    // Popups start inactive, so being active after Show is the work of the stack.
    o->SetActive(false);
    return p;
  }
  static int32_t Order(LoggingPopup* p) { return p->canvas->sortingOrder; }
};

TEST_F(UniPopupTest, OrdersRiseByTenAndHidePublishesTheOrderBeneathTheTop) {
  auto *a = Make("A"), *b = Make("B"), *c = Make("C");
  stack.Show(a);
  stack.Show(b);
  stack.Show(c);
  EXPECT_EQ(Order(a), 10);
  EXPECT_EQ(Order(b), 20);
  EXPECT_EQ(Order(c), 30);
  EXPECT_EQ(published, (std::vector<int32_t>{0, 10, 20}));
  EXPECT_TRUE(c->gameObject()->activeSelf());

  stack.Hide();
  stack.Hide();
  EXPECT_EQ(published, (std::vector<int32_t>{0, 10, 20, 10, 0}));
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_FALSE(stack.HasPoup(b));
  EXPECT_TRUE(stack.HasPoup(a));

  // An empty stack still publishes 0 on hide.
  stack.Hide();
  // The hide before this one closed A, so this one meets an empty stack.
  stack.Hide();
  EXPECT_EQ(published.back(), 0);
  EXPECT_EQ(stack.Count(), 0);
}

// The number says how many popups to close from the top first. With 2, C and B go, A stays at 10,
// and D gets 20 with 10 published. A number above the count closes all, and zero or less closes
// none.
TEST_F(UniPopupTest, ShowClosingSomeOrAllPlacesTheNewPopupAboveWhatRemains) {
  struct Case {
    int32_t number;
    int32_t expectedOrder;
    int32_t expectedPublished;
    std::vector<std::string> closed;
  };
  const std::vector<Case> cases = {
      {2, 20, 10, {"close C", "close B"}},
      {5, 10, 0, {"close C", "close B", "close A"}},
      {0, 40, 30, {}},
      {-1, 40, 30, {}},
  };
  for (const Case& k : cases) {
    UniPopup fresh;
    // No case expects this value, so it cannot pass for a published order.
    int32_t last = -99;
    auto s = fresh.SortingOrder().Subscribe([&last](const int32_t& v) { last = v; });
    auto *a = Make("A"), *b = Make("B"), *c = Make("C"), *d = Make("D");
    fresh.Show(a);
    fresh.Show(b);
    fresh.Show(c);
    log.clear();
    fresh.Show(d, k.number);
    // The last entry is D's own show, which follows the closes, so it is left out of the
    // comparison.
    std::vector<std::string> closed(log.begin(), log.end() - 1);
    EXPECT_EQ(closed, k.closed) << k.number;
    EXPECT_EQ(Order(d), k.expectedOrder) << k.number;
    EXPECT_EQ(last, k.expectedPublished) << k.number;
  }
}

TEST_F(UniPopupTest, ShowAndHideAllClosesEverythingThenOpensAtTen) {
  auto *a = Make("A"), *b = Make("B"), *d = Make("D");
  stack.Show(a);
  stack.Show(b);
  log.clear();
  stack.ShowAndHideAll(d);
  EXPECT_EQ(log, (std::vector<std::string>{"close B", "close A", "show D"}));
  EXPECT_EQ(Order(d), 10);
  EXPECT_EQ(stack.Count(), 1);
}

// The empty log shows that no close hook ran, although every popup is inactive and the stack is
// empty.
TEST_F(UniPopupTest, HideAllDeactivatesWithoutClosing) {
  auto *a = Make("A"), *b = Make("B"), *c = Make("C");
  stack.Show(a);
  stack.Show(b);
  stack.Show(c);
  log.clear();
  stack.HideAll();
  EXPECT_TRUE(log.empty());
  for (auto* p : {a, b, c}) EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_EQ(published.back(), 0);
}

// The next order comes from the top canvas as it stands now, not from the number of popups: 55 +
// 10 gives 65, and 55 is what lies beneath.
TEST_F(UniPopupTest, NextPopupGoesTenAboveAnOrderChangedByOtherCode) {
  auto *a = Make("A"), *b = Make("B");
  stack.Show(a);
  a->canvas->sortingOrder = 55;
  stack.Show(b);
  EXPECT_EQ(Order(b), 65);
  EXPECT_EQ(published.back(), 55);
}

// Popups destroyed while on the stack: dropped before the next operation, never called again, and
// the orders and counts follow the popups that remain.
TEST_F(UniPopupTest, APopupDestroyedWhileOpenIsDroppedFromTheStack) {
  struct Case {
    const char* name;
    std::vector<const char*> destroyed;  // of A, B, C (opened in that order)
    std::function<void(UniPopup&, LoggingPopup* d)> act;
    std::vector<std::string> log;
    int32_t count;
    int32_t published;
  };
  // In the case that closes two, only B is left to close, so D opens alone at 10 with 0 published.
  // After losing C, the stack holds A at 10 and B at 20, so showing D makes three and publishes
  // 20.
  const std::vector<Case> cases = {
      {"the top, then hide", {"C"}, [](UniPopup& s, LoggingPopup*) { s.Hide(); }, {"close B"}, 1, 0},
      {"one beneath, then hide", {"B"}, [](UniPopup& s, LoggingPopup*) { s.Hide(); }, {"close C"}, 1, 0},
      {"the top, then show", {"C"}, [](UniPopup& s, LoggingPopup* d) { s.Show(d); }, {"show D"}, 3, 20},
      {"all but one, then show closing two", {"A", "C"}, [](UniPopup& s, LoggingPopup* d) { s.Show(d, 2); },
       {"close B", "show D"}, 1, 0},
      {"every one, then hide all", {"A", "B", "C"}, [](UniPopup& s, LoggingPopup*) { s.HideAll(); }, {}, 0, 0},
      {"every one, then show and hide all", {"A", "B", "C"},
       [](UniPopup& s, LoggingPopup* d) { s.ShowAndHideAll(d); }, {"show D"}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UniPopup fresh;
    int32_t last = -99;
    auto s = fresh.SortingOrder().Subscribe([&last](const int32_t& v) { last = v; });
    std::map<std::string, LoggingPopup*> popups;
    for (const char* n : {"A", "B", "C", "D"}) popups[n] = Make(n);
    for (const char* n : {"A", "B", "C"}) fresh.Show(popups[n]);
    for (const char* n : c.destroyed) engine::Destroy(popups[n]->gameObject());
    runtime.Frame(1.0f / 60.0f);  // the destruction takes effect at the end of the frame
    // Asked before any other operation, so a destroyed popup must already count as gone here.
    for (const char* n : c.destroyed) EXPECT_FALSE(fresh.HasPoup(popups[n])) << n;
    log.clear();
    c.act(fresh, popups["D"]);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(fresh.Count(), c.count);
    EXPECT_EQ(last, c.published);
  }
}

// A popup whose close logic reaches back into the stack while the stack is closing popups.
TEST_F(UniPopupTest, CloseLogicMayCallBackIntoTheStack) {
  auto *a = Make("A"), *b = Make("B"), *c = Make("C"), *d = Make("D");
  stack.Show(a);
  stack.Show(b);
  stack.Show(c);
  c->onClosed = [this] { stack.Hide(); };  // closing C also closes what lies beneath
  log.clear();
  // Closing C runs the nested Hide, which closes B before the outer call goes on. That call then
  // finds only A, closes it and stops short of the three it was asked for.
  stack.Show(d, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"close C", "close B", "close A", "show D"}));
  EXPECT_EQ(stack.Count(), 1);
  EXPECT_EQ(Order(d), 10);

  // C now lies above D, and its hook is replaced before it closes again.
  stack.Show(c);
  c->onClosed = [this] { stack.HideAll(); };  // closing C deactivates the rest without closing it
  log.clear();
  stack.Hide();
  // The hook has already emptied the stack, so this second hide adds nothing to the log.
  stack.Hide();
  EXPECT_EQ(log, (std::vector<std::string>{"close C"}));
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_FALSE(d->gameObject()->activeSelf());
}

}  // namespace
