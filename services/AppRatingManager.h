// AppRatingManager: the game's three outward links: the in-app review sheet, this game's store page
// and the cross-promotion link to another game. The review is prepared once at start; a review
// launched uses up that preparation, so a second Rate in the same run waits until the next run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "platform/clients/ReviewClient.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class AppRatingManager : public Pattern::Singleton<AppRatingManager> {
 public:
  std::string appId;  // the promoted game's id until start, then this application's
  std::string url;
  std::string gpsAdId;

  AppRatingManager();
  static void Fields(engine::FieldTable<AppRatingManager>& t);

  // Prepares the review, asks for the advertising id and points url at this game's store page.
  void Start() override;
  // Opens the cross-promotion link with the advertising id (empty until it has come).
  void ShowCrossAdsNestwick();
  // Waits until a review is prepared, then launches it once.
  void Rate();
  void OpenApp();

  bool HasReviewInfo() const { return _playReviewInfo.has_value(); }

 private:
  void PrepareReview();
  engine::Coroutine RateWhenReady();

  std::weak_ptr<clients::ReviewClient> _reviewManager;
  std::optional<clients::ReviewInfo> _playReviewInfo;
};

}  // namespace Pellar_Tavlin::Control
