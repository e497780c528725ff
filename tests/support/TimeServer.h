// A tiny HTTP server on 127.0.0.1 for tests of the trusted clock: "/time" answers with the Date it
// was given (SetDate; "Tue, 15 Nov 1994 08:12:31 GMT" until then), "/bad" an unreadable Date,
// "/missing" a 404, and any other path never answers until the server goes away.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A loopback port nothing listens on: bound once to get a free number, then closed.
inline int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}
inline std::string ClosedPortUrl() { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"; }

class TimeServer {
 public:
  TimeServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0) return;
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] {
      for (;;) {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        std::lock_guard<std::mutex> lock(mutex_);
        clients_.emplace_back([this, client] { Serve(client); });
      }
    });
  }
  ~TimeServer() {
    stopping_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    ::close(fd_);
    for (auto& t : clients_) t.join();
  }
  TimeServer(const TimeServer&) = delete;
  TimeServer& operator=(const TimeServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The Date "/time" answers from now on, as an HTTP date ("ddd, dd MMM yyyy HH:mm:ss GMT").
  void SetDate(std::string date) {
    std::lock_guard<std::mutex> lock(mutex_);
    date_ = std::move(date);
  }
  // Requests answered so far on "/time".
  int TimeRequests() const { return timeRequests_; }

 private:
  void Serve(int client) {
    std::string head;
    char buf[2048];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<std::size_t>(n));
    }
    std::string date;
    std::string status = "200 OK";
    if (head.rfind("GET /time ", 0) == 0) {
      std::lock_guard<std::mutex> lock(mutex_);
      date = date_;
      ++timeRequests_;
    } else if (head.rfind("GET /bad ", 0) == 0) {
      date = "15/11/1994 08:12";
    } else if (head.rfind("GET /missing ", 0) == 0) {
      date = "Tue, 15 Nov 1994 08:12:31 GMT";
      status = "404 Not Found";
    } else {
      while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ::close(client);
      return;
    }
    const std::string reply =
        "HTTP/1.1 " + status + "\r\nDate: " + date + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> timeRequests_{0};
  std::mutex mutex_;
  std::string date_ = "Tue, 15 Nov 1994 08:12:31 GMT";
  std::thread acceptor_;
  std::vector<std::thread> clients_;
};

}  // namespace testsupport
