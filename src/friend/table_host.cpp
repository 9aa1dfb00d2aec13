/*
 * Binds the table's sockets and decides who gets a seat, and connects from the joiner's end as
 * well. Open takes a file lock, then the socket, then perhaps the door; WaitForGuest takes
 * connections one at a time, checks the uid, reads two opening lines and moves the link into a
 * SeatedGuest. TurnAwayEveryone gives the same sockets to a doorman thread, so StopTurningAway has
 * to come before another WaitForGuest. A joiner sends both its lines at once and waits for one
 * answer, a hello or a bye.
 */
#include "friend/table_host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "friend/table_protocol.h"

namespace pegwarren {

namespace {

// A socket's address and its length: a path, or a name in the abstract
// namespace (a NUL, then the name; its length says where it ends).
struct Address {
  sockaddr_un Where{};
  socklen_t Size = sizeof Where;
  const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&Where); }
};

Address AddressOf(const std::string& path) {
  Address address;
  address.Where.sun_family = AF_UNIX;
  // The zeroed struct and the spare last byte keep the path NUL-terminated. A longer path would be
  // cut silently, which LocateTable's length limit prevents.
  std::strncpy(address.Where.sun_path, path.c_str(), sizeof address.Where.sun_path - 1);
  return address;
}

Address DoorAddress(const std::string& name) {
  Address address;
  address.Where.sun_family = AF_UNIX;
  const std::size_t length = std::min(name.size(), sizeof address.Where.sun_path - 1);
  std::memcpy(address.Where.sun_path + 1, name.data(), length);
  // The length covers the leading NUL and the name but no padding, since every byte inside it
  // belongs to an abstract name. For uid 1000 the name has 20 bytes, so on Linux the size is 2 + 1
  // + 20 = 23.
  address.Size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
  return address;
}

// The uid of the other end of `fd`: for a joiner the one that connected,
// for a listening socket reached the one that listens.
std::optional<uid_t> PeerUid(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
  return peer.uid;
}

// Who holds the door `name` (bound already, so not ours): the line for the host.
std::string DoorTaken(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const Address address = DoorAddress(name);
  std::optional<uid_t> holder;
  // The connection only lets the kernel say who listens; nothing is sent. A failure leaves holder
  // empty, which equals no uid, so the line falls back to "another program".
  if (fd >= 0 && ::connect(fd, address.Raw(), address.Size) == 0) holder = PeerUid(fd);
  if (fd >= 0) ::close(fd);
  if (holder == ::geteuid())
    return "a table of this account is already open to other accounts (another pegwarren "
           "--host --allow)";
  return "the door for other accounts, " + name + ", is held by " +
         (holder ? "uid " + std::to_string(*holder) : std::string("another program")) +
         ": no table can be opened to another account";
}

// A listening socket at `address`, or -1 with errno set.
int Listen(const Address& address) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::bind(fd, address.Raw(), address.Size) != 0 || ::listen(fd, 4) != 0) {
    // close may overwrite errno, and Open needs bind's own code to tell a taken door from other
    // failures.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Sends the one line and hangs up.
void SendAway(int fd, const std::string& why) {
  LineLink link(fd);
  (void)link.Send("bye " + why);
}

}  // namespace

std::string PeerRefusal(int fd, const std::vector<uid_t>& allowed) {
  const std::optional<uid_t> uid = PeerUid(fd);
  if (!uid) return "the table cannot tell who you are";
  if (std::find(allowed.begin(), allowed.end(), *uid) == allowed.end())
    return "this table is not open to your account (uid " + std::to_string(*uid) + ")";
  return "";
}

TableHost::~TableHost() {
  // The doorman uses both sockets and allowed_, so it is joined before they go. Destroying a
  // thread that is still joinable would also end the program.
  StopTurningAway();
  Close();
}

void TableHost::Close() {
  if (door_ >= 0) ::close(door_);
  door_ = -1;
  if (listen_ >= 0) {
    ::close(listen_);
    ::unlink(socket_.c_str());
  }
  listen_ = -1;
  socket_.clear();
  // The lock goes last: released before the unlink, it would let a new host bind its socket at
  // this path, and the unlink would then remove that one. The lock file itself stays on disk.
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

// A timeout, a failed poll and a failed accept all give -1, and the callers just loop. When both
// sockets have a joiner waiting, listen_ is served first and the door's joiner stays queued for
// the next call.
int TableHost::AcceptJoiner(int pollMs) {
  pollfd ways[2] = {{listen_, POLLIN, 0}, {door_, POLLIN, 0}};
  if (::poll(ways, door_ >= 0 ? 2 : 1, pollMs) <= 0) return -1;
  for (const pollfd& way : ways) {
    if (way.fd >= 0 && (way.revents & POLLIN) != 0)
      return ::accept4(way.fd, nullptr, nullptr, SOCK_CLOEXEC);
  }
  return -1;
}

std::string TableHost::Open(const TablePlace& place, std::vector<uid_t> allowed) {
  if (place.Folder.empty()) return "no place for a table: " + place.Problem;
  if (std::string problem = PrepareTableFolder(place.Folder); !problem.empty()) return problem;
  // O_NOFOLLOW refuses a link in the lock's place, and O_CLOEXEC keeps a program started later
  // from holding the lock too. The kernel drops a flock with its last descriptor, so a killed host
  // leaves no stale lock.
  lock_ = ::open(place.Lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) return "cannot open " + place.Lock + ": " + std::strerror(errno);
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lock_);
    lock_ = -1;
    return "a table is already open here (another pegwarren --host): join it with pegwarren --join";
  }
  // The lock is ours: a socket left there is a dead host's.
  ::unlink(place.Socket.c_str());
  listen_ = Listen(AddressOf(place.Socket));
  if (listen_ < 0) {
    const std::string why = std::strerror(errno);
    Close();
    return "cannot open the table's socket " + place.Socket + ": " + why;
  }
  socket_ = place.Socket;
  allowed_ = std::move(allowed);
  // For a host with uid 1000, a list of {1001} opens a door, while an empty list or {1000} does
  // not.
  const uid_t own = ::geteuid();
  // Only a table open to another account has a door.
  if (std::any_of(allowed_.begin(), allowed_.end(), [own](uid_t uid) { return uid != own; })) {
    door_ = Listen(DoorAddress(place.Door));
    if (door_ < 0) {
      // Saved because Close makes system calls of its own. Close gives back the socket and the
      // lock too, so a table whose door fails is not left half open.
      const int error = errno;
      Close();
      return error == EADDRINUSE ? DoorTaken(place.Door)
                                 : "cannot open the table's door " + place.Door +
                                       " for other accounts: " + std::strerror(error);
    }
  }
  if (std::find(allowed_.begin(), allowed_.end(), own) == allowed_.end()) allowed_.push_back(own);
  return "";
}

std::optional<SeatedGuest> TableHost::WaitForGuest(
    const std::string& hostName, int helloMs,
    const std::function<void(const std::string&)>& turnedAway, const std::function<bool()>& giveUp,
    int pollMs, const std::string& only) {
  for (;;) {
    // Asked once a round, so not while a joiner is being read: a silent one delays the answer by
    // the length of that read.
    if (giveUp && giveUp()) return std::nullopt;
    const int fd = AcceptJoiner(pollMs);
    if (fd < 0) continue;
    // The uid is checked before anything is read, so a joiner from an account not allowed cannot
    // keep the table waiting for a hello.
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
      // ParseHello lets through only names that are already clean, so the awaited name has to be
      // in CleanName's form too, or nobody matches it.
      if (problem.empty() && !only.empty() && hello.Name != only)
        problem = "this table is waiting for " + only + " to come back";
    }
    // Empty past the next block only when problem is set, which is what permits *counting at the
    // end.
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
    // The host's hello tells the guest it is accepted, so it goes out after every check. If it
    // cannot be sent, the wait goes on without a word to turnedAway.
    if (!link.Send(HelloLine(hostName))) continue;
    return SeatedGuest{std::move(link), hello.Name, *counting};
  }
}

void TableHost::TurnAwayEveryone(const std::string& why) {
  // Assigning over a joinable thread would end the program, so an earlier doorman is joined first.
  // That sets stop_, which has to be false again before the new thread reads it.
  StopTurningAway();
  stop_ = false;
  doorman_ = std::thread([this, why] {
    while (!stop_) {
      // Who is at the table is told only to those who may sit at it.
      if (const int fd = AcceptJoiner(100); fd >= 0) {
        const std::string refusal = PeerRefusal(fd, allowed_);
        SendAway(fd, refusal.empty() ? why : refusal);
      }
    }
  });
}

void TableHost::StopTurningAway() {
  stop_ = true;
  if (doorman_.joinable()) doorman_.join();
}

namespace {

// The conversation once connected to a table on `fd`: our hello, the host's.
std::optional<SeatedGuest> SayHello(int fd, const std::string& name, std::string& problem,
                                    int helloMs, const TableCounting& counting) {
  // A host that turns joiners away may say why and hang up before the
  // hello is sent: its line is read whether the hello went or not. So the
  // hello goes out before the link is made, whose failed send would close
  // the socket and lose the line waiting in it.
  const std::string ours = HelloLine(name) + "\n" + CountingLine(counting) + "\n";
  // MSG_NOSIGNAL makes a host that hung up an error here instead of a SIGPIPE that could end the
  // program. A short write counts as not sent.
  const bool sent =
      ::send(fd, ours.data(), ours.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ours.size());
  LineLink link(fd);
  const LineLink::Reading answer = link.Read(helloMs);
  // Looked at before sent, so the host's reason wins over a plain "hung up": "bye no hello in
  // time" leaves "no hello in time".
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

// Through another account's door: nothing is said until the socket is
// known to be that account's.
std::optional<SeatedGuest> JoinThroughDoor(const TablePlace& place, const std::string& name,
                                           std::string& problem, int helloMs,
                                           const TableCounting& counting) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const Address address = DoorAddress(place.Door);
  if (fd < 0 || ::connect(fd, address.Raw(), address.Size) != 0) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    problem = error == ECONNREFUSED || error == ENOENT
                  ? place.OwnerName + " has no table open to other accounts: " + place.OwnerName +
                        " opens one with pegwarren --host --allow " + LoginName()
                  : std::string("cannot reach the table: ") + std::strerror(error);
    return std::nullopt;
  }
  const std::optional<uid_t> holder = PeerUid(fd);
  // An unknown holder is an empty optional and so differs from the owner's uid. This relies on
  // place.Owner being set, as JoinTable has checked: two empty ones would compare equal.
  if (holder != place.Owner) {
    ::close(fd);
    problem = "the door to " + place.OwnerName + "'s table is held by " +
              (holder ? "uid " + std::to_string(*holder) : std::string("someone unknown")) +
              ", not by " + place.OwnerName + ": not joined";
    return std::nullopt;
  }
  return SayHello(fd, name, problem, helloMs, counting);
}

}  // namespace

std::optional<SeatedGuest> JoinTable(const TablePlace& place, const std::string& name,
                                     std::string& problem, int helloMs,
                                     const TableCounting& counting) {
  // A set Owner means the door even when it is this account's own uid, since LocateTableOf fills
  // in no Folder or Socket.
  if (place.Owner) return JoinThroughDoor(place, name, problem, helloMs, counting);
  if (place.Folder.empty()) {
    problem = "no place for a table: " + place.Problem;
    return std::nullopt;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const Address address = AddressOf(place.Socket);
  if (fd < 0 || ::connect(fd, address.Raw(), address.Size) != 0) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    // ENOENT means there is no socket file, ECONNREFUSED that nobody listens on the one found,
    // such as a dead host's.
    problem = error == ENOENT || error == ECONNREFUSED
                  ? "no table is open here: the host starts one with pegwarren --host"
                  : std::string("cannot reach the table: ") + std::strerror(error);
    return std::nullopt;
  }
  return SayHello(fd, name, problem, helloMs, counting);
}

}  // namespace pegwarren
