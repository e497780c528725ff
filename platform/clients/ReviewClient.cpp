/*
 * Answers review requests through delayed callbacks: RequestReviewFlow hands out a fresh token,
 * which LaunchReviewFlow needs to count a launch.
 */
#include "platform/clients/ReviewClient.h"

#include "platform/clients/ClientSettings.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"

namespace clients {

ReviewClient& ReviewClient::Instance() { return ClientInstance<ReviewClient>(); }

void ReviewClient::RequestReviewFlow(std::function<void(bool ok, const ReviewInfo& info)> done) {
  std::weak_ptr<ReviewClient> weak = weak_from_this();
  After(ClientSettings::Current().review.answerSeconds, [weak, done = std::move(done)] {
    // If the client is gone by now, done is never called.
    if (!weak.lock() || !done) return;
    // Settings and network are read when the answer is due, not at the request.
    const bool ok = !ClientSettings::Current().review.fail &&
                    engine::Network::reachability() != engine::NetworkReachability::NotReachable;
    done(ok, ok ? ReviewInfo{engine::Guid::NewGuid().ToString()} : ReviewInfo{});
  });
}

void ReviewClient::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
  if (info.Empty()) {
    if (done) done();
    return;
  }
  // Counted at launch, so the number rises before done runs.
  ++launches_;
  engine::Log::Info("Review: the review flow was launched");
  std::weak_ptr<ReviewClient> weak = weak_from_this();
  After(ClientSettings::Current().review.answerSeconds, [weak, done = std::move(done)] {
    if (weak.lock() && done) done();
  });
}

}  // namespace clients
