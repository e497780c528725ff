#include "platform/clients/GameServicesClient.h"

#include "platform/clients/ClientSettings.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/TokenFile.h"

namespace clients {
namespace {

bool Online() { return engine::Network::reachability() != engine::NetworkReachability::NotReachable; }

engine::TokenFile Tokens() { return engine::TokenFile(DataDirectory(), GameServicesClient::TokenFileName); }

}  // namespace

GameServicesClient& GameServicesClient::Instance() { return ClientInstance<GameServicesClient>(); }

void GameServicesClient::Answer(std::function<void()> fn) {
  std::weak_ptr<GameServicesClient> weak = weak_from_this();
  After(ClientSettings::Current().signIn.answerSeconds, [weak, fn = std::move(fn)] {
    if (weak.lock()) fn();
  });
}

void GameServicesClient::Authenticate(std::function<void(SignInStatus)> callback) {
  std::weak_ptr<GameServicesClient> weak = weak_from_this();
  Answer([weak, callback] {
    auto me = weak.lock();
    const bool ok = me && Online() && Tokens().Read().has_value();
    if (ok) me->authenticated_ = true;
    if (callback) callback(ok ? SignInStatus::Success : SignInStatus::InternalError);
  });
}

void GameServicesClient::ManuallyAuthenticate(std::function<void(SignInStatus)> callback) {
  std::weak_ptr<GameServicesClient> weak = weak_from_this();
  Answer([weak, callback] {
    auto me = weak.lock();
    if (!me) return;
    const std::string& outcome = ClientSettings::Current().signIn.interactive;
    SignInStatus status = SignInStatus::InternalError;
    if (!Online()) status = SignInStatus::InternalError;
    else if (outcome == "success") status = SignInStatus::Success;
    else if (outcome == "cancel") status = SignInStatus::Canceled;
    if (status == SignInStatus::Success) {
      // The account stays signed in across launches through the token file only.
      if (!Tokens().Write(engine::Guid::NewGuid().ToString())) {
        engine::Log::Warning("Sign-in: the account token could not be kept; the next launch asks again");
      }
      me->authenticated_ = true;
    }
    if (callback) callback(status);
  });
}

void GameServicesClient::RequestServerSideAccess(bool /*forceRefreshToken*/,
                                                 std::function<void(const std::string& code)> callback) {
  if (!ClientSettings::Current().signIn.codeAnswers) return;
  std::weak_ptr<GameServicesClient> weak = weak_from_this();
  Answer([weak, callback] {
    auto me = weak.lock();
    if (!me || !callback) return;
    callback(me->authenticated_ && Online() ? engine::Guid::NewGuid().ToString() : std::string());
  });
}

void GameServicesClient::SignOut() {
  authenticated_ = false;
  Tokens().Clear();
}

}  // namespace clients
