// The host's side of the rendezvous: the table's socket bound in its
// place (and its door, when another account is allowed), one guest seated
// at it, and every other joiner sent away with one line while the game is
// on. A second host on the same table finds the lock held and is told so;
// nothing of the first changes.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "friend/line_link.h"
#include "friend/table_place.h"
#include "friend/table_protocol.h"

namespace pegwarren {

// Why the peer on `fd` may not sit down, by its uid (SO_PEERCRED): empty
// when its uid is one of `allowed`.
std::string PeerRefusal(int fd, const std::vector<uid_t>& allowed);

struct SeatedGuest {
  LineLink Link;
  std::string Name;
  TableCounting Counting;  // of the guest's own cards
};

class TableHost {
 public:
  TableHost() = default;
  TableHost(const TableHost&) = delete;
  TableHost& operator=(const TableHost&) = delete;
  ~TableHost();

  // Takes the table's lock and binds its socket, and its door when
  // `allowed` holds another account's uid; the reason when it cannot
  // (another host holds it, the folder is not private, the door's name is
  // taken, ...). This account's uid is always allowed.
  std::string Open(const TablePlace& place, std::vector<uid_t> allowed);
  // Waits for a joiner who may sit down and says a right hello and its
  // way of counting, each within `helloMs`; each one sent away is given
  // its line and told to `turnedAway`. `hostName` goes back in the host's
  // hello. Nullopt when `give_up` says so (asked between joiners and every
  // `pollMs`). With `only`, a joiner of another name is sent away: the
  // table waits for that person.
  std::optional<SeatedGuest> WaitForGuest(const std::string& hostName, int helloMs,
                                          const std::function<void(const std::string&)>& turnedAway,
                                          const std::function<bool()>& giveUp = {},
                                          int pollMs = 200, const std::string& only = "");
  // From now on every joiner is sent away with "bye " + `why`, until
  // StopTurningAway.
  void TurnAwayEveryone(const std::string& why);
  void StopTurningAway();
  const std::string& SocketPath() const { return socket_; }

 private:
  void Close();
  // The next joiner at either way in, or -1 after `pollMs` without one.
  int AcceptJoiner(int pollMs);

  int listen_ = -1, door_ = -1, lock_ = -1;
  std::string socket_;
  std::vector<uid_t> allowed_;
  std::thread doorman_;
  std::atomic<bool> stop_{false};
};

// The guest's side: connects to the table at `place` (through the door of
// place.Owner's table when that is set, refused unless that uid listens
// there), says its hello and its way of counting, and reads the host's
// hello. The host's name, or in `problem` the one line that says why not
// (no table, refused, ...).
std::optional<SeatedGuest> JoinTable(const TablePlace& place, const std::string& name,
                                     std::string& problem, int helloMs = 10000,
                                     const TableCounting& counting = {});

}  // namespace pegwarren
