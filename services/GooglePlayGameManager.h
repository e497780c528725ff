// GooglePlayGameManager: signs the player in to the platform's game services (silently, else
// interactively) and hands the server access code to ActionLoginSuccess. Each sign-in ends in exactly
// one of ActionLoginSuccess and ActionLoginFail: a code request that does not answer within
// codeTimeoutSeconds fails the sign-in, and whatever answers after that is ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/Singleton.h"
#include "platform/clients/GameServicesClient.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class GooglePlayGameManager : public Pattern::Singleton<GooglePlayGameManager> {
 public:
  // Set by the caller before each sign-in.
  std::function<void(const std::string& code)> ActionLoginSuccess;
  std::function<void()> ActionLoginFail;
  // Real seconds a sign-in waits for the server access code.
  float codeTimeoutSeconds = 30.0f;

  static void Fields(engine::FieldTable<GooglePlayGameManager>& t);

  void Start() override;
  void LoginGooglePlayGames();
  // True while a sign-in waits for its answer.
  bool IsSigningIn() const { return pending_; }

 private:
  void RequestCode(uint64_t attempt);
  // Ends the attempt once: later answers of the same attempt find it over.
  void Finish(uint64_t attempt, bool success, const std::string& code);
  bool Current(uint64_t attempt) const { return pending_ && attempt == attempt_; }

  uint64_t attempt_ = 0;
  bool pending_ = false;
  uint64_t timeoutTimer_ = 0;
};

}  // namespace Pellar_Tavlin::Control
