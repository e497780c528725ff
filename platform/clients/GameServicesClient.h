// The platform game-services sign-in stand-in. An interactive sign-in (its outcome a setting) keeps
// the account's token in the engine's token file in the data directory; a silent sign-in succeeds
// while that token is there. Server access codes are fresh for each request and never logged.
// Every answer comes on the main thread after the configured time; offline, sign-in fails and a
// code request answers an empty code.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace clients {

enum class SignInStatus { Success, InternalError, Canceled };

class GameServicesClient : public std::enable_shared_from_this<GameServicesClient> {
 public:
  static constexpr const char* TokenFileName = "signin-token";

  static GameServicesClient& Instance();

  void Activate() { activated_ = true; }
  bool IsActivated() const { return activated_; }
  bool IsAuthenticated() const { return authenticated_; }

  void Authenticate(std::function<void(SignInStatus)> callback);
  void ManuallyAuthenticate(std::function<void(SignInStatus)> callback);
  // Answers a new code; with the setting codeAnswers off it never answers.
  void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string& code)> callback);
  // Forgets the stored account (removes the token file).
  void SignOut();

 private:
  void Answer(std::function<void()> fn);
  bool activated_ = false;
  bool authenticated_ = false;
};

}  // namespace clients
