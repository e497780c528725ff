// Disposable containers and cancellation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/rx/Cancellation.h"
#include "platform/rx/Disposable.h"

using namespace rx;

namespace {

TEST(DisposableTest, ContainersDisposeWhatTheyHoldOnce) {
  std::vector<int> log;
  // Each disposable logs its id, so the final log shows both what was disposed and in which order.
  // The log is declared before the containers and so outlives them.
  auto make = [&](int id) { return Disposable::Create([&log, id] { log.push_back(id); }); };

  SerialDisposable serial;
  serial.Disposable(make(1));
  serial.Disposable(make(2));  // replaces and disposes 1
  serial.Dispose();
  serial.Disposable(make(3));  // disposed container: disposed at once

  SingleAssignmentDisposable single;
  single.Dispose();
  single.Disposable(make(4));  // disposed before assignment
  // A second assignment throws even though the container is disposed, and 5 is missing from the
  // log, so the rejected item is not disposed.
  EXPECT_THROW(single.Disposable(make(5)), std::logic_error);

  CompositeDisposable bag;
  auto six = make(6);
  AddTo(six, bag);
  AddTo(make(7), bag);
  // Remove also disposes the item: 6 is logged before 7, which comes with the bag's own disposal.
  EXPECT_TRUE(bag.Remove(six));
  EXPECT_FALSE(bag.Remove(six));
  bag.Dispose();
  bag.Dispose();
  bag.Add(make(8));
  six->Dispose();  // Create runs its action once
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));
}

TEST(CancellationTest, CallbacksRunOnceAndLinkedSourcesFollow) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
  std::vector<int> log;
  auto reg = linked.Token().Register([&] { log.push_back(1); });
  auto dropped = linked.Token().Register([&] { log.push_back(2); });
  // Giving up the registration before the cancel keeps 2 out of the log.
  dropped->Dispose();
  // One canceled parent is enough for the linked source, and the other parent is not affected. The
  // repeated Cancel does not run the callback again.
  b.Cancel();
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());
  linked.Token().Register([&] { log.push_back(3); });  // already canceled: runs at once
  EXPECT_EQ(log, (std::vector<int>{1, 3}));
  EXPECT_THROW(linked.Token().ThrowIfCancellationRequested(), OperationCanceledError);
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

}  // namespace
