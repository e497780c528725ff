// The in-app review stand-in. Preparing a review flow answers a review token later (or an error,
// when the settings say so); launching a flow with a token records the launch and answers when the
// flow is over. Whether a sheet would be shown is not reported, as on a phone.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace clients {

struct ReviewInfo {
  std::string token;
  bool Empty() const { return token.empty(); }
};

class ReviewClient : public std::enable_shared_from_this<ReviewClient> {
 public:
  static ReviewClient& Instance();

  // ok is false (and the info empty) when preparing failed.
  void RequestReviewFlow(std::function<void(bool ok, const ReviewInfo& info)> done);
  // An empty info launches nothing and answers at once.
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done);
  // Flows launched in this process.
  int Launches() const { return launches_; }

 private:
  int launches_ = 0;
};

}  // namespace clients
