// Platform sign-in on its stand-in: every sign-in ends in exactly one callback, whether the code
// arrives, fails, never comes or comes too late; the account token lives only in the token file.
#include "services/GooglePlayGameManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ServiceFixture.h"
#include "platform/clients/GameServicesClient.h"
#include "platform/engine/system/TokenFile.h"

using namespace Pellar_Tavlin::Control;

namespace {

class SignInTest : public services_test::ServiceFixture {
 protected:
  GooglePlayGameManager* manager = nullptr;
  int successes = 0, failures = 0;
  std::string code;

  void Make() {
    manager = GooglePlayGameManager::Instance();
    runtime->Frame(services_test::kFrame);  // Start activates the client
    manager->ActionLoginSuccess = [this](const std::string& c) {
      ++successes;
      code = c;
    };
    manager->ActionLoginFail = [this] { ++failures; };
  }
};

TEST_F(SignInTest, EachSignInEndsInOneCallback) {
  struct Case {
    const char* name;
    bool accountKept;        // a token from an earlier sign-in is in the token file
    const char* interactive; // the interactive outcome
    bool offline;
    bool codeAnswers;
    float answerSeconds;
    float timeout;
    int successes, failures;
  };
  // In "silent" the interactive outcome is "fail", so its success can come only from the kept
  // token. In the last case the answer takes 1.0 s against a timeout of 0.5 s: the failure is
  // reported first, and the code that arrives later must not add a success.
  const Case cases[] = {
      {"silent", true, "fail", false, true, 0.1f, 5, 1, 0},
      {"interactive", false, "success", false, true, 0.1f, 5, 1, 0},
      {"interactive fails", false, "fail", false, true, 0.1f, 5, 0, 1},
      {"interactive cancelled", false, "cancel", false, true, 0.1f, 5, 0, 1},
      {"offline", true, "success", true, true, 0.1f, 5, 0, 1},
      {"code never answers", true, "success", false, false, 0.1f, 1, 0, 1},
      {"code answers too late", true, "success", false, true, 1.0f, 0.5f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    engine::TokenFile tokens(dataDir, clients::GameServicesClient::TokenFileName);
    tokens.Clear();
    if (c.accountKept) {
      ASSERT_TRUE(tokens.Write("earlier-account"));
    }
    // The fixture's settings outlive a Launch, so every case sets all three fields and inherits
    // nothing from the one before.
    UseSettings([&](clients::ClientSettings& s) {
      s.signIn.interactive = c.interactive;
      s.signIn.codeAnswers = c.codeAnswers;
      s.signIn.answerSeconds = c.answerSeconds;
    });
    // Must follow Launch, which puts the network back online.
    engine::Network::reachability(c.offline ? engine::NetworkReachability::NotReachable
                                            : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    successes = failures = 0;
    code.clear();
    logged.clear();
    Make();
    manager->codeTimeoutSeconds = c.timeout;
    manager->LoginGooglePlayGames();
    // Twice the longest timeout of 5 s, so late answers fall inside the counted span.
    StepSeconds(10);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    EXPECT_FALSE(manager->IsSigningIn());
    if (successes) {
      // Checked before the log search, because an empty code would be found in any line.
      EXPECT_FALSE(code.empty());
      EXPECT_FALSE(LoggedLine(code)) << "the code is never logged";
    }
    EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Log();
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
}

TEST_F(SignInTest, TheAccountTokenStaysInTheTokenFileOnly) {
  Make();
  manager->LoginGooglePlayGames();
  StepSeconds(2);
  ASSERT_EQ(successes, 1);
  const auto path = dataDir / clients::GameServicesClient::TokenFileName;
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits; 0600 leaves read and write to the owner and nothing to
  // others.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  const auto token = engine::TokenFile(dataDir, clients::GameServicesClient::TokenFileName).Read();
  ASSERT_TRUE(token.has_value());
  EXPECT_FALSE(LoggedLine(*token));
  // Save first, so that the storage read below holds what the sign-in may have written to the
  // prefs.
  engine::PlayerPrefs::Save();
  for (const auto& [key, value] : prefs->values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      EXPECT_EQ(text->find(*token), std::string::npos) << key;
    }
  }
  // The next launch signs in silently with it.
  Launch();
  // With the interactive way set to fail, a success proves that the token file was used.
  UseSettings([](clients::ClientSettings& s) { s.signIn.interactive = "fail"; });
  successes = failures = 0;
  Make();
  manager->LoginGooglePlayGames();
  StepSeconds(2);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
}

TEST_F(SignInTest, ACallbackThatSignsInAgainGetsItsOwnSingleAnswer) {
  UseSettings([](clients::ClientSettings& s) { s.signIn.interactive = "fail"; });
  Make();
  manager->ActionLoginFail = [this] {
    // The first failure switches the outcome to success and signs in again from inside the
    // callback. The count guards against an endless loop: a second failure would be counted but
    // would not start another sign-in.
    if (++failures == 1) {
      UseSettings([](clients::ClientSettings& s) { s.signIn.interactive = "success"; });
      manager->LoginGooglePlayGames();
    }
  };
  manager->LoginGooglePlayGames();
  StepSeconds(5);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 1);
}

TEST_F(SignInTest, ANewSignInReplacesOneStillWaiting) {
  // The first answer would be due at about 1 s and the second sign-in starts at 0.5 s, so its own
  // answer is due at about 1.5 s. Both moments lie within the wait, and a sum of 1 rules out a
  // callback for each.
  UseSettings([](clients::ClientSettings& s) { s.signIn.answerSeconds = 1; });
  Make();
  manager->LoginGooglePlayGames();
  StepSeconds(0.5f);
  manager->LoginGooglePlayGames();
  StepSeconds(10);
  EXPECT_EQ(successes + failures, 1);
}

}  // namespace
