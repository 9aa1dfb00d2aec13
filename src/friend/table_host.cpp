#include "friend/table_host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "friend/table_protocol.h"

namespace pegwarren {

namespace {

sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

// Sends the one line and hangs up.
void SendAway(int fd, const std::string& why) {
  LineLink link(fd);
  (void)link.Send("bye " + why);
}

}  // namespace

std::string PeerRefusal(int fd, const std::vector<uid_t>& allowed) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
    return "the table cannot tell who you are";
  if (std::find(allowed.begin(), allowed.end(), peer.uid) == allowed.end())
    return "this table is not open to your account (uid " + std::to_string(peer.uid) + ")";
  return "";
}

TableHost::~TableHost() {
  StopTurningAway();
  if (listen_ >= 0) {
    ::close(listen_);
    ::unlink(socket_.c_str());
  }
  if (lock_ >= 0) ::close(lock_);
}

std::string TableHost::Open(const TablePlace& place, std::vector<uid_t> allowed) {
  if (place.Folder.empty()) return "no place for a table: " + place.Problem;
  if (std::string problem = PrepareTableFolder(place.Folder); !problem.empty()) return problem;
  lock_ = ::open(place.Lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) return "cannot open " + place.Lock + ": " + std::strerror(errno);
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lock_);
    lock_ = -1;
    return "a table is already open here (another pegwarren --host): join it with pegwarren --join";
  }
  // The lock is ours: a socket left there is a dead host's.
  ::unlink(place.Socket.c_str());
  listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un address = AddressOf(place.Socket);
  if (listen_ < 0 ||
      ::bind(listen_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_, 4) != 0) {
    const std::string why = std::strerror(errno);
    if (listen_ >= 0) ::close(listen_);
    listen_ = -1;
    return "cannot open the table's socket " + place.Socket + ": " + why;
  }
  socket_ = place.Socket;
  allowed_ = std::move(allowed);
  if (std::find(allowed_.begin(), allowed_.end(), ::geteuid()) == allowed_.end())
    allowed_.push_back(::geteuid());
  return "";
}

std::optional<SeatedGuest> TableHost::WaitForGuest(
    const std::string& hostName, int helloMs,
    const std::function<void(const std::string&)>& turnedAway, const std::function<bool()>& giveUp,
    int pollMs, const std::string& only) {
  for (;;) {
    if (giveUp && giveUp()) return std::nullopt;
    pollfd p{listen_, POLLIN, 0};
    const int ready = ::poll(&p, 1, pollMs);
    if (ready <= 0) continue;
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    if (std::string refusal = PeerRefusal(fd, allowed_); !refusal.empty()) {
      SendAway(fd, refusal);
      if (turnedAway) turnedAway(refusal);
      continue;
    }
    LineLink link(fd);
    const LineLink::Reading first = link.Read(helloMs);
    std::string problem;
    Hello hello;
    if (first.What == LineLink::Got::kTimedOut) {
      problem = "no hello in time";
    } else if (first.What != LineLink::Got::kLine) {
      problem = "the first line is too long or missing";
    } else {
      hello = ParseHello(first.Line);
      problem = hello.Problem;
      if (problem.empty() && !only.empty() && hello.Name != only)
        problem = "this table is waiting for " + only + " to come back";
    }
    std::optional<TableCounting> counting;
    if (problem.empty()) {
      const LineLink::Reading second = link.Read(helloMs);
      if (second.What == LineLink::Got::kTimedOut) {
        problem = "no way of counting in time";
      } else if (second.What != LineLink::Got::kLine) {
        problem = "the second line is too long or missing";
      } else {
        counting = ParseCountingLine(second.Line, problem);
      }
    }
    if (!problem.empty()) {
      (void)link.Send("bye " + problem);
      if (turnedAway) turnedAway(problem);
      continue;
    }
    if (!link.Send(HelloLine(hostName))) continue;
    return SeatedGuest{std::move(link), hello.Name, *counting};
  }
}

void TableHost::TurnAwayEveryone(const std::string& why) {
  StopTurningAway();
  stop_ = false;
  doorman_ = std::thread([this, why] {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) SendAway(fd, why);
    }
  });
}

void TableHost::StopTurningAway() {
  stop_ = true;
  if (doorman_.joinable()) doorman_.join();
}

std::optional<SeatedGuest> JoinTable(const TablePlace& place, const std::string& name,
                                     std::string& problem, int helloMs,
                                     const TableCounting& counting) {
  if (place.Folder.empty()) {
    problem = "no place for a table: " + place.Problem;
    return std::nullopt;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un address = AddressOf(place.Socket);
  if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    problem = error == ENOENT || error == ECONNREFUSED
                  ? "no table is open here: the host starts one with pegwarren --host"
                  : std::string("cannot reach the table: ") + std::strerror(error);
    return std::nullopt;
  }
  LineLink link(fd);
  // A host that turns joiners away may say why and hang up before the
  // hello is sent: its line is read whether the hello went or not.
  const bool sent = link.Send(HelloLine(name) + "\n" + CountingLine(counting));
  const LineLink::Reading answer = link.Read(helloMs);
  if (answer.What == LineLink::Got::kLine && answer.Line.rfind("bye ", 0) == 0) {
    problem = answer.Line.substr(4);
    return std::nullopt;
  }
  if (!sent || answer.What != LineLink::Got::kLine) {
    problem = sent && answer.What == LineLink::Got::kTimedOut ? "the table did not answer"
                                                              : "the table hung up";
    return std::nullopt;
  }
  const Hello hello = ParseHello(answer.Line);
  if (!hello.Problem.empty()) {
    problem = "the table speaks otherwise: " + hello.Problem;
    return std::nullopt;
  }
  return SeatedGuest{std::move(link), hello.Name, counting};
}

}  // namespace pegwarren
