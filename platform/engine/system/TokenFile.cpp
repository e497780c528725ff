#include "platform/engine/system/TokenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/PrefsStore.h"

namespace engine {

namespace {

// Only the path and the system's reason: the token itself stays out of the log.
void Warn(const std::string& what, const std::filesystem::path& path, int error) {
  PrefsLog(PrefsLogLevel::Warning, "token file: " + what + " " + path.string() + ": " + std::strerror(error));
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// So the rename itself survives a power cut; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

TokenFile::TokenFile(std::filesystem::path folder, std::string name)
    : directory(std::move(folder)), fileName(std::move(name)), path(directory / fileName) {}

bool TokenFile::Write(const std::string& token) {
  std::error_code ec;
  CreatePrivateFolders(directory, ec);
  if (ec) {
    PrefsLog(PrefsLogLevel::Warning, "token file: cannot create " + directory.string() + ": " + ec.message());
    return false;
  }

  // A fresh temp name per attempt; O_EXCL refuses anything already there, links included.
  static std::atomic<uint32_t> counter{0};
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = directory / (fileName + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    Warn("cannot create a temp file for", path, errno);
    return false;
  }

  bool ok = WriteAll(fd, token) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Warn("cannot write", path, error);
    return false;
  }
  SyncFolder(directory);
  return true;
}

std::optional<std::string> TokenFile::Read() const {
  // Non-blocking, so a pipe put where the file should be cannot stall the read; only a regular file
  // is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) Warn("cannot open", path, errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    PrefsLog(PrefsLogLevel::Warning, "token file: " + path.string() + " is not a regular file; ignored");
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Warn("cannot read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

bool TokenFile::Clear() {
  bool ok = true;
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    Warn("cannot remove", path, errno);
    ok = false;
  }
  // Temp files of an interrupted Write hold a token too.
  std::error_code ec;
  const std::string prefix = fileName + ".tmp-";
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0 && ::unlink(it->path().c_str()) != 0 && errno != ENOENT) {
      Warn("cannot remove", it->path(), errno);
      ok = false;
    }
  }
  return ok;
}

}  // namespace engine
