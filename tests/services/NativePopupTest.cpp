// Platform alert dialogs as scene objects: each pressed button runs its own action once and removes
// only its own dialog; touching outside or dismissing removes a dialog without an action.
#include "services/NativePopup.h"

#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/ModalDialog.h"
#include "services/MobileDialogs.h"

using namespace Pellar_Tavlin::Control;

namespace {

// Dialogs are driven as a player would: a button is found by its label, pressed, and one frame is
// run so that the removal takes effect. Tests hold dialogs through engine::Ref, which turns false
// once the object is gone, where a raw pointer would dangle.
class NativePopupTest : public services_test::ServiceFixture {
 protected:
  void Press(engine::ModalDialog* d, const std::string& label) {
    // A fatal assertion leaves only this helper, not the calling test, so the test goes on to its
    // own checks after a failure here.
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < d->buttonCount(); ++i)
      if (d->ButtonObject(i)->GetComponentInChildren<engine::Label>()->text() == label) {
        d->ButtonObject(i)->GetComponent<engine::Button>()->Press();
        runtime->Frame(services_test::kFrame);
        // Returns at once: the press may have removed the dialog, so the loop must not touch d
        // again.
        return;
      }
    FAIL() << "no button " << label;
  }
  // Gives the labels in button order, which is the reverse of the argument order: "Yes", "No" is
  // shown as No, Yes.
  std::vector<std::string> Labels(engine::ModalDialog* d) {
    std::vector<std::string> out;
    for (int i = 0; i < d->buttonCount(); ++i)
      out.push_back(d->ButtonObject(i)->GetComponentInChildren<engine::Label>()->text());
    return out;
  }
};

TEST_F(NativePopupTest, EachButtonRunsItsOwnActionAndRemovesItsOwnDialog) {
  std::vector<std::string> ran;
  auto* first = NativePopup::ShowQuestion("Quit?", "Leave the level?", "Yes", "No", [&] { ran.push_back("yes 1"); },
                                          [&] { ran.push_back("no 1"); }, false);
  // Opened while the question is still up, so that pressing OK has another dialog it could wrongly
  // close.
  auto* second = NativePopup::ShowMessage("Saved", "Your progress is saved", "OK", [&] { ran.push_back("ok 2"); }, false);
  EXPECT_EQ(first->gameObject()->name(), "MobileDialogConfirm");
  EXPECT_EQ(second->gameObject()->name(), "MobileDialogInfo");
  EXPECT_EQ(Labels(first->Shown()), (std::vector<std::string>{"No", "Yes"}));
  // Taken while both dialogs are alive; after the presses only these references may be asked
  // whether a dialog still exists.
  engine::Ref<Bramble::MobileDialogConfirm> firstRef(first);
  engine::Ref<Bramble::MobileDialogInfo> secondRef(second);
  Press(second->Shown(), "OK");
  EXPECT_EQ(ran, std::vector<std::string>{"ok 2"});
  EXPECT_FALSE(secondRef);
  ASSERT_TRUE(firstRef) << "the other dialog stays";
  Press(firstRef->Shown(), "No");
  // The list keeps the order and every run, so a repeated action or one from the wrong button
  // would show as an extra entry.
  EXPECT_EQ(ran, (std::vector<std::string>{"ok 2", "no 1"}));
  EXPECT_FALSE(firstRef);
  EXPECT_TRUE(engine::ModalDialog::Open().empty());
}

TEST_F(NativePopupTest, DismissedWithoutAnAction) {
  int actions = 0;
  // All the buttons share one counter, so whichever action ran by mistake, the final zero would be
  // broken.
  auto count = [&actions] { ++actions; };
  // A touch outside a dialog that allows it.
  auto* outside = NativePopup::ShowNeutral("T", "M", "Accept", "Later", "Never", count, count, count, true);
  engine::Ref<Bramble::MobileDialogNeutral> outsideRef(outside);
  EXPECT_EQ(Labels(outside->Shown()), (std::vector<std::string>{"Never", "Later", "Accept"}));
  // The blocker is the area around the dialog. It carries a button only when outside touches are
  // allowed, which the last argument decides.
  outside->Shown()->gameObject()->Find("Blocker")->GetComponent<engine::Button>()->Press();
  runtime->Frame(services_test::kFrame);
  EXPECT_FALSE(outsideRef);
  // Not allowed: the blocker takes the touch and nothing happens.
  auto* kept = NativePopup::ShowNeutral("T", "M", "Accept", "Later", "", count, count, count, false);
  engine::Ref<Bramble::MobileDialogNeutral> keptRef(kept);
  EXPECT_EQ(Labels(kept->Shown()), (std::vector<std::string>{"Later", "Accept"})) << "an empty label has no button";
  EXPECT_EQ(kept->Shown()->gameObject()->Find("Blocker")->GetComponent<engine::Button>(), nullptr);
  // Dismissed from code.
  NativePopup::DismissCurrentAlert();
  runtime->Frame(services_test::kFrame);
  EXPECT_FALSE(keptRef);
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(engine::ModalDialog::Open().empty());
}

TEST_F(NativePopupTest, NeutralButtonsReachTheirActions) {
  // Each action adds its own letter: a for Accept, n for Later, d for Never. Pressing Later,
  // Never, Accept must give "nda"; crossed wiring or a double run would change the text.
  std::string ran;
  auto* d = NativePopup::ShowNeutral("T", "M", "Accept", "Later", "Never", [&] { ran += "a"; }, [&] { ran += "n"; },
                                     [&] { ran += "d"; }, false);
  Press(d->Shown(), "Later");
  // A press removes the dialog, so each button needs a new one.
  d = NativePopup::ShowNeutral("T", "M", "Accept", "Later", "Never", [&] { ran += "a"; }, [&] { ran += "n"; },
                               [&] { ran += "d"; }, false);
  Press(d->Shown(), "Never");
  d = NativePopup::ShowNeutral("T", "M", "Accept", "Later", "Never", [&] { ran += "a"; }, [&] { ran += "n"; },
                               [&] { ran += "d"; }, false);
  Press(d->Shown(), "Accept");
  EXPECT_EQ(ran, "nda");
}

TEST_F(NativePopupTest, ToastsShortAndLong) {
  NativePopup::ShowToast("Copied", NativePopup::ToastStyle::Long);
  ASSERT_NE(engine::Toast::Current(), nullptr);
  EXPECT_EQ(engine::Toast::Current()->message(), "Copied");
  // Read before any frame has run, so the full time of a long toast is still there.
  EXPECT_FLOAT_EQ(engine::Toast::Current()->remaining(), 3.5f);
  NativePopup::ShowToast("Saved", NativePopup::ToastStyle::Short);
  runtime->Frame(services_test::kFrame);
  EXPECT_EQ(engine::Toast::Current()->message(), "Saved");
  // A frame has passed since the toast was shown, so the time left is checked against the upper
  // limit. The long toast's 3.5 would fail here, which proves it was replaced.
  EXPECT_LE(engine::Toast::Current()->remaining(), 2.0f);
}

}  // namespace
