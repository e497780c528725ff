/*
 * Carries a sign-in through its steps: silent authentication, the interactive one if that fails,
 * then the request for the access code under a timer. Each sign-in has a number, and every answer
 * passes Current with it before it may act. All outcomes meet in Finish, which closes the attempt
 * and runs one callback; a sign-in that was replaced runs none.
 */
#include "services/GooglePlayGameManager.h"

#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::Control {

using clients::GameServicesClient;
using clients::SignInStatus;

void GooglePlayGameManager::Fields(engine::FieldTable<GooglePlayGameManager>& t) {
  t.Field("dontDestroy", &GooglePlayGameManager::dontDestroy)
      .Field("codeTimeoutSeconds", &GooglePlayGameManager::codeTimeoutSeconds);
}

void GooglePlayGameManager::Start() { GameServicesClient::Instance().Activate(); }

void GooglePlayGameManager::LoginGooglePlayGames() {
  // A new sign-in replaces one still waiting; the old one's answers are ignored from now on.
  if (timeoutTimer_) engine::Runtime::Current().CancelTimer(timeoutTimer_);
  timeoutTimer_ = 0;
  // If attempt 2 is still waiting when this makes attempt_ 3, Current(2) is false and its late
  // answers do nothing.
  const uint64_t attempt = ++attempt_;
  pending_ = true;
  engine::Ref<GooglePlayGameManager> self(this);
  GameServicesClient::Instance().Authenticate([self, attempt](SignInStatus status) {
    GooglePlayGameManager* me = self.get();
    if (!me || !me->Current(attempt)) return;
    if (status == SignInStatus::Success) {
      engine::Log::Info("Login with Google Play games successful.");
      me->RequestCode(attempt);
      return;
    }
    // The silent try did not succeed, so the player is asked; the attempt number stays the same,
    // as this is still one sign-in.
    GameServicesClient::Instance().ManuallyAuthenticate([self, attempt](SignInStatus manual) {
      GooglePlayGameManager* me = self.get();
      if (!me || !me->Current(attempt)) return;
      if (manual == SignInStatus::Success) {
        me->RequestCode(attempt);
        return;
      }
      engine::Log::Info("Login Unsuccessful");
      me->Finish(attempt, false, {});
    });
  });
}

void GooglePlayGameManager::RequestCode(uint64_t attempt) {
  engine::Ref<GooglePlayGameManager> self(this);
  // Started before the request, so that even an immediate answer finds a timer for Finish to
  // cancel.
  timeoutTimer_ = engine::Runtime::Current().After(
      codeTimeoutSeconds,
      [self, attempt] {
        GooglePlayGameManager* me = self.get();
        if (!me || !me->Current(attempt)) return;
        // This timer has just fired; zero keeps Finish from cancelling it.
        me->timeoutTimer_ = 0;
        engine::Log::Warning("Sign-in: no access code came in time; the sign-in failed");
        me->Finish(attempt, false, {});
      },
      engine::TimeKind::Unscaled, this);
  GameServicesClient::Instance().RequestServerSideAccess(true, [self, attempt](const std::string& code) {
    GooglePlayGameManager* me = self.get();
    if (!me || !me->Current(attempt)) return;  // timed out or replaced: ignored
    if (code.empty()) {
      engine::Log::Warning("Sign-in: no access code was given; the sign-in failed");
      me->Finish(attempt, false, {});
      return;
    }
    me->Finish(attempt, true, code);
  });
}

void GooglePlayGameManager::Finish(uint64_t attempt, bool success, const std::string& code) {
  if (!Current(attempt)) return;
  // Cleared before the callback runs: IsSigningIn is then false, and a sign-in started from the
  // callback is not overwritten by this one's cleanup.
  pending_ = false;
  if (timeoutTimer_) engine::Runtime::Current().CancelTimer(timeoutTimer_);
  timeoutTimer_ = 0;
  // Copies: a callback may start the next sign-in and set new callbacks.
  if (success) {
    if (auto done = ActionLoginSuccess) done(code);
  } else if (auto failed = ActionLoginFail) {
    failed();
  }
}

}  // namespace Pellar_Tavlin::Control
