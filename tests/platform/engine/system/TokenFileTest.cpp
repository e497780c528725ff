#include "platform/engine/system/TokenFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "platform/engine/system/PlayerPrefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class TokenFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "token-test-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    PlayerPrefs::SetLogHook([this](int, const std::string& message) { log.push_back(message); });
  }
  void TearDown() override {
    PlayerPrefs::SetLogHook({});
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry.path().filename());
    return out;
  }

  fs::path dir;
  std::vector<std::string> log;
};

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST_F(TokenFileTest, AbsentFileReadsNothing) {
  TokenFile token(dir / "missing" / "folder");
  EXPECT_EQ(token.Read(), std::nullopt);
  EXPECT_TRUE(token.Clear());
  EXPECT_TRUE(log.empty());
}

TEST_F(TokenFileTest, TokensReadBackExactly) {
  const std::string tokens[] = {"", "eyJhbGciOi.payload.signature", std::string("line\nnul\0tail", 13),
                                std::string(10000, 't') + "end"};
  TokenFile token(dir / "nested");
  for (const std::string& text : tokens) {
    ASSERT_TRUE(token.Write(text));
    EXPECT_EQ(token.Read(), text);
    EXPECT_EQ(ModeOf(token.Path()), 0600u);
  }
  EXPECT_TRUE(token.Clear());
  EXPECT_EQ(token.Read(), std::nullopt);
  EXPECT_TRUE(log.empty());
}

// The new token is a new file renamed over the old one: an open reader keeps the old text, a
// looser mode of the old file does not carry over, and no temp file is left.
TEST_F(TokenFileTest, WriteReplacesTheFileAtomically) {
  TokenFile token(dir);
  {
    std::ofstream(token.Path()) << "old token";
  }
  ::chmod(token.Path().c_str(), 0644);
  const int reader = ::open(token.Path().c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);

  const mode_t oldMask = ::umask(0);
  const bool written = token.Write("new token");
  ::umask(oldMask);
  ASSERT_TRUE(written);

  char buffer[32] = {};
  EXPECT_EQ(::read(reader, buffer, sizeof buffer - 1), 9);
  EXPECT_STREQ(buffer, "old token");
  ::close(reader);
  EXPECT_EQ(token.Read(), "new token");
  EXPECT_EQ(ModeOf(token.Path()), 0600u);
  EXPECT_EQ(Entries(), std::vector<fs::path>{token.Path().filename()});
}

TEST_F(TokenFileTest, FailuresNameThePathButNeverTheToken) {
  TokenFile token(dir);
  fs::create_directory(token.Path());  // nothing can be renamed over a folder
  fs::create_directory(token.Path() / "inside");
  EXPECT_FALSE(token.Write("secret-value-123"));
  EXPECT_EQ(token.Read(), std::nullopt);
  ASSERT_FALSE(log.empty());
  for (const std::string& message : log) {
    EXPECT_NE(message.find(token.Path().string()), std::string::npos) << message;
    EXPECT_EQ(message.find("secret-value-123"), std::string::npos) << message;
  }
  EXPECT_EQ(Entries(), std::vector<fs::path>{token.Path().filename()});
}

// A pipe or a folder where the token should be reads as no token, at once.
TEST_F(TokenFileTest, WhatIsNoFileReadsNothingWithoutBlocking) {
  TokenFile token(dir);
  ASSERT_EQ(::mkfifo(token.Path().c_str(), 0600), 0);
  EXPECT_FALSE(token.Read().has_value());
  std::filesystem::remove(token.Path());
  std::filesystem::create_directory(token.Path());
  EXPECT_FALSE(token.Read().has_value());
}

TEST_F(TokenFileTest, ClearAlsoRemovesTempFilesOfAnInterruptedWrite) {
  TokenFile token(dir, "auth");
  ASSERT_TRUE(token.Write("abc"));
  std::ofstream(dir / "auth.tmp-1-0") << "half a token";
  std::ofstream(dir / "other") << "not ours";
  EXPECT_TRUE(token.Clear());
  EXPECT_EQ(Entries(), std::vector<fs::path>{"other"});
}

}  // namespace
}  // namespace engine
