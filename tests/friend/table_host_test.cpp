// The rendezvous: one host a table, its guest seated, everyone else sent
// away with one line and nothing of the table changed.
#include "friend/table_host.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace pegwarren {
namespace {

// A door's name no other test or host uses.
std::string FreshDoor() {
  static int made = 0;
  return "pegwarren-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
}

// Connects to the abstract socket `name`; -1 when nothing listens there.
int ConnectToDoor(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0) return fd;
  ::close(fd);
  return -1;
}

// A uid no account of the machine has: allowing it opens the door.
constexpr uid_t kSomeoneElse = 4242;

// The two ways in: the host's own folder, and the door that allowing
// another account opens (which this account may use as well).
enum class Way { kFolder, kDoor };

class Table : public ::testing::Test {
 protected:
  virtual Way Through() const { return Way::kFolder; }
  void SetUp() override {
    place_ = LocateTable(dir_.Path().c_str(), nullptr, nullptr);
    place_.Door = FreshDoor();
    const std::vector<uid_t> allowed =
        Through() == Way::kDoor ? std::vector<uid_t>{kSomeoneElse} : std::vector<uid_t>{};
    ASSERT_EQ(host_.Open(place_, allowed), "");
  }
  // Where a joiner goes: the folder's socket, or the door of this account.
  TablePlace JoinersPlace() const {
    if (Through() == Way::kFolder) return place_;
    TablePlace door;
    door.Door = place_.Door;
    door.Owner = ::geteuid();
    door.OwnerName = "bea";
    return door;
  }
  // A connection that says exactly `hello` (nothing when empty) and gives
  // the host's first line.
  std::string RawJoiner(const std::string& hello) {
    int fd = -1;
    if (Through() == Way::kDoor) {
      fd = ConnectToDoor(place_.Door);
    } else {
      fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, place_.Socket.c_str(), sizeof address.sun_path - 1);
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "";
    }
    if (fd < 0) return "";
    LineLink link(fd);
    if (!hello.empty()) (void)link.Send(hello);
    return link.Read(5000).Line;
  }
  std::optional<SeatedGuest> Wait(int helloMs = 5000) {
    return host_.WaitForGuest("Bea", helloMs,
                              [this](const std::string& why) { away_.push_back(why); });
  }
  testing::TempDir dir_;
  TablePlace place_;
  TableHost host_;
  std::vector<std::string> away_;
};

class EitherWay : public Table, public ::testing::WithParamInterface<Way> {
 protected:
  Way Through() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(WaysIn, EitherWay, ::testing::Values(Way::kFolder, Way::kDoor),
                         [](const auto& p) { return p.param == Way::kFolder ? "folder" : "door"; });

TEST_P(EitherWay, TheGuestsWayOfCountingReachesTheHost) {
  for (const TableCounting counting :
       {TableCounting{}, TableCounting{true, false}, TableCounting{true, true}}) {
    auto joined = std::async(std::launch::async, [this, counting] {
      std::string problem;
      return JoinTable(JoinersPlace(), "Ann", problem, 5000, counting).has_value();
    });
    const std::optional<SeatedGuest> guest = Wait();
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->Counting, counting) << CountingLine(counting);
    EXPECT_TRUE(joined.get());
  }
}

TEST_P(EitherWay, TheGuestSitsDownAndEachLearnsTheOthersName) {
  struct stat st {};
  ASSERT_EQ(::stat(place_.Folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700U);
  auto joined = std::async(std::launch::async, [this] {
    std::string problem;
    std::optional<SeatedGuest> seat = JoinTable(JoinersPlace(), "Ann", problem);
    return seat ? seat->Name : "refused: " + problem;
  });
  const std::optional<SeatedGuest> guest = Wait();
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->Name, "Ann");
  EXPECT_EQ(joined.get(), "Bea");
}

TEST_F(Table, ASecondHostIsToldAndTheFirstGoesOn) {
  TableHost second;
  EXPECT_NE(second.Open(place_, {}).find("a table is already open here"), std::string::npos);
  auto joined = std::async(
      std::launch::async, [this] { return RawJoiner("pegwarren-table 2 Ann\ncounting computer"); });
  ASSERT_TRUE(Wait());
  EXPECT_EQ(joined.get(), "pegwarren-table 2 Bea");
}

TEST_P(EitherWay, BadHellosAndSilenceAreSentAwayAndTheTableWaitsOn) {
  // Each joiner after the one before has been answered, then a right one.
  auto joiners = std::async(std::launch::async, [this] {
    std::vector<std::string> heard;
    heard.push_back(RawJoiner("pegwarren-table 1 Ann"));
    heard.push_back(RawJoiner(""));  // says nothing
    // A megabyte without a newline: the host stops reading at the bound and
    // hangs up, so the rest of it cannot even be sent.
    heard.push_back(RawJoiner(std::string(1 << 20, 'x')));
    heard.push_back(RawJoiner("pegwarren-table 2 Ann\x01"));
    heard.push_back(RawJoiner("pegwarren-table 2 Ann"));  // no way of counting
    heard.push_back(RawJoiner("pegwarren-table 2 Ann\ncounting  muggins"));
    heard.push_back(RawJoiner("pegwarren-table 2 Ann\ncounting Muggins"));
    heard.push_back(RawJoiner("pegwarren-table 2 Ann\ncounting muggins"));
    return heard;
  });
  const std::optional<SeatedGuest> guest = Wait(/*helloMs=*/200);
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->Name, "Ann");
  const std::vector<std::string> heard = joiners.get();
  EXPECT_EQ(heard[0], "bye version 1 is not version 2");
  EXPECT_EQ(heard[1], "bye no hello in time");
  EXPECT_EQ(heard[3], "bye the name is not a plain name");
  EXPECT_EQ(heard[4], "bye no way of counting in time");
  const std::string notCounting = "the second line is not counting computer, yourself or muggins";
  EXPECT_EQ(heard[5], "bye " + notCounting);
  EXPECT_EQ(heard[6], "bye " + notCounting);
  EXPECT_EQ(heard[7], "pegwarren-table 2 Bea");
  EXPECT_EQ(guest->Counting, (TableCounting{true, true}));
  const std::vector<std::string> told{"version 1 is not version 2",
                                      "no hello in time",
                                      "the first line is too long or missing",
                                      "the name is not a plain name",
                                      "no way of counting in time",
                                      notCounting,
                                      notCounting};
  EXPECT_EQ(away_, told);
}

TEST_P(EitherWay, AThirdJoinerIsToldTheTableIsTaken) {
  host_.TurnAwayEveryone("Ann is already playing at this table");
  std::string problem;
  EXPECT_FALSE(JoinTable(JoinersPlace(), "Cy", problem));
  EXPECT_EQ(problem, "Ann is already playing at this table");
  host_.StopTurningAway();
}

// The seated guest's terminal closes while the host is busy with its own
// turn: the same person's join sits down at once, before the host's seat
// has noticed; anyone else, or the same name while the seat is still
// alive, is turned away.
TEST_F(Table, TheSeatedGuestBackBeforeTheDropIsNoticedSitsDownAtOnce) {
  auto joined = std::async(std::launch::async, [this] {
    std::string problem;
    return JoinTable(place_, "Ann", problem);
  });
  std::optional<SeatedGuest> guest = Wait();
  ASSERT_TRUE(guest);
  std::optional<SeatedGuest> first = joined.get();
  ASSERT_TRUE(first);
  host_.TurnAwayEveryone("Ann is already playing at this table", guest->Name, guest->Link.Fd());
  std::string problem;
  EXPECT_FALSE(JoinTable(place_, "Ann", problem)) << "the first Ann is still there";
  EXPECT_EQ(problem, "Ann is already playing at this table");
  first->Link.Close();  // the guest's terminal closed
  EXPECT_FALSE(JoinTable(place_, "Cy", problem));
  EXPECT_EQ(problem, "Ann is already playing at this table");
  std::optional<SeatedGuest> back = JoinTable(place_, "Ann", problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->Name, "Bea");
  host_.StopTurningAway();
  std::optional<SeatedGuest> returned = host_.TakeReturned();
  ASSERT_TRUE(returned);
  EXPECT_EQ(returned->Name, "Ann");
  ASSERT_TRUE(returned->Link.Send("count 0"));
  EXPECT_EQ(back->Link.Read(5000).Line, "count 0");
  EXPECT_FALSE(host_.TakeReturned()) << "taken once";
}

TEST_F(Table, WithoutAnotherAccountAllowedThereIsNoDoor) {
  EXPECT_EQ(ConnectToDoor(place_.Door), -1);
  TablePlace door;
  door.Door = place_.Door;
  door.Owner = ::geteuid();
  door.OwnerName = "bea";
  std::string problem;
  EXPECT_FALSE(JoinTable(door, "Ann", problem));
  EXPECT_EQ(problem.rfind("bea has no table open to other accounts: bea opens one with "
                          "pegwarren --host --allow ",
                          0),
            0U)
      << problem;
}

TEST(TableDoorName, ASecondHostOfThisAccountWithAnotherFolderIsToldTheDoorIsOpen) {
  testing::TempDir one, two;
  TablePlace first = LocateTable(one.Path().c_str(), nullptr, nullptr);
  TablePlace second = LocateTable(two.Path().c_str(), nullptr, nullptr);
  first.Door = second.Door = FreshDoor();
  TableHost host, again;
  ASSERT_EQ(host.Open(first, {kSomeoneElse}), "");
  EXPECT_EQ(again.Open(second, {kSomeoneElse}),
            "a table of this account is already open to other accounts (another pegwarren "
            "--host --allow)");
  // Nothing of the second is left: its folder takes a table for this account alone.
  TableHost alone;
  EXPECT_EQ(alone.Open(second, {}), "");
  const int fd = ConnectToDoor(first.Door);
  EXPECT_GE(fd, 0) << "the first one's door is still open";
  if (fd >= 0) ::close(fd);
}

// Another account: a child process that drops to `uid` (which takes
// root) and runs `body`, which talks back in lines.
class OtherAccount {
 public:
  OtherAccount(uid_t uid, const std::function<void(LineLink& parent)>& body) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      LineLink parent(fds[1]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) {
        (void)parent.Send("cannot become uid " + std::to_string(uid));
      } else {
        body(parent);
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    link_.emplace(fds[0]);
  }
  ~OtherAccount() {
    link_.reset();
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  std::string Said() { return link_ ? link_->Read(5000).Line : "no child"; }
  void Tell(const std::string& line) { (void)link_->Send(line); }

 private:
  pid_t pid_ = -1;
  std::optional<LineLink> link_;
};

constexpr uid_t kNobody = 65534;

// How the other account got on at a table: the host's name, or why not.
std::string JoinAs(const TablePlace& place, const std::string& name) {
  std::string problem;
  const std::optional<SeatedGuest> seat = JoinTable(place, name, problem);
  return seat ? "seated with " + seat->Name : "refused: " + problem;
}

class TableDoor : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as another account needs root";
    place_ = LocateTable(dir_.Path().c_str(), nullptr, nullptr);
    place_.Door = FreshDoor();
    door_.Door = place_.Door;
    door_.Owner = ::geteuid();
    door_.OwnerName = "bea";
  }
  std::optional<SeatedGuest> Wait() {
    return host_.WaitForGuest("Bea", 2000,
                              [this](const std::string& why) { away_.push_back(why); });
  }
  testing::TempDir dir_;
  TablePlace place_, door_;  // the host's, and the joiner's from another account
  TableHost host_;
  std::vector<std::string> away_;
};

TEST_F(TableDoor, TheAllowedAccountSitsDown) {
  ASSERT_EQ(host_.Open(place_, {kNobody}), "");
  OtherAccount ann(kNobody, [this](LineLink& parent) { (void)parent.Send(JoinAs(door_, "Ann")); });
  const std::optional<SeatedGuest> guest = Wait();
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->Name, "Ann");
  EXPECT_EQ(ann.Said(), "seated with Bea");
  EXPECT_TRUE(away_.empty());
}

TEST_F(TableDoor, AnotherAccountIsRefusedAndTheTableGoesOn) {
  ASSERT_EQ(host_.Open(place_, {kSomeoneElse}), "");
  const std::string refusal = "this table is not open to your account (uid 65534)";
  {
    OtherAccount eve(kNobody,
                     [this](LineLink& parent) { (void)parent.Send(JoinAs(door_, "Eve")); });
    auto own = std::async(std::launch::async, [this] {
      // Only once the other account has been answered.
      while (away_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return JoinAs(door_, "Ann");
    });
    const std::optional<SeatedGuest> guest = Wait();
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->Name, "Ann");
    EXPECT_EQ(eve.Said(), "refused: " + refusal);
    EXPECT_EQ(own.get(), "seated with Bea");
    EXPECT_EQ(away_, std::vector<std::string>{refusal});
  }
  // While the game is on, the other account learns only that it may not sit.
  host_.TurnAwayEveryone("Ann is already playing at this table");
  OtherAccount eve(kNobody, [this](LineLink& parent) { (void)parent.Send(JoinAs(door_, "Eve")); });
  EXPECT_EQ(eve.Said(), "refused: " + refusal);
  host_.StopTurningAway();
}

TEST_F(TableDoor, ADoorHeldByAnotherAccountIsNeitherJoinedNorOpened) {
  {
    // The other account takes the name first, and tells how many bytes
    // its one caller sent.
    OtherAccount squatter(kNobody, [this](LineLink& parent) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path + 1, door_.Door.data(), door_.Door.size());
      const auto size =
          static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + door_.Door.size());
      if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 4) != 0) {
        (void)parent.Send("cannot take the name");
        return;
      }
      (void)parent.Send("ready");
      const int caller = ::accept(fd, nullptr, nullptr);
      std::size_t heard = 0;
      char buffer[256];
      for (ssize_t got; (got = ::read(caller, buffer, sizeof buffer)) > 0;)
        heard += static_cast<std::size_t>(got);
      (void)parent.Send("heard " + std::to_string(heard));
      (void)parent.Read(5000);  // held until the parent is done
    });
    ASSERT_EQ(squatter.Said(), "ready");
    EXPECT_EQ(JoinAs(door_, "Ann"),
              "refused: the door to bea's table is held by uid 65534, not by bea: not joined");
    EXPECT_EQ(squatter.Said(), "heard 0");
    EXPECT_EQ(host_.Open(place_, {kSomeoneElse}),
              "the door for other accounts, " + door_.Door +
                  ", is held by uid 65534: no table can be opened to another account");
    // The failed opening left nothing held: a table for this account alone opens.
    TableHost alone;
    EXPECT_EQ(alone.Open(place_, {}), "");
    squatter.Tell("done");
  }
  // With the name free again, the table opens and its guest sits down.
  ASSERT_EQ(host_.Open(place_, {kSomeoneElse}), "");
  auto own = std::async(std::launch::async, [this] { return JoinAs(door_, "Ann"); });
  ASSERT_TRUE(Wait());
  EXPECT_EQ(own.get(), "seated with Bea");
}

TEST(TablePeer, OnlyTheAllowedUidsMaySitDown) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  EXPECT_EQ(PeerRefusal(fds[0], {::geteuid()}), "");
  EXPECT_NE(PeerRefusal(fds[0], {::geteuid() + 1}).find("not open to your account"),
            std::string::npos);
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(TablePlaceTest, AFolderOpenToOthersIsRefusedAndNoTableIsAProblem) {
  testing::TempDir dir;
  const TablePlace place = LocateTable(dir.Path().c_str(), nullptr, nullptr);
  ASSERT_EQ(::mkdir(place.Folder.c_str(), 0755), 0);
  ::chmod(place.Folder.c_str(), 0755);
  TableHost host;
  EXPECT_NE(host.Open(place, {}).find("open to other users"), std::string::npos);
  std::string problem;
  EXPECT_FALSE(JoinTable(place, "Ann", problem));
  EXPECT_EQ(problem, "no table is open here: the host starts one with pegwarren --host");
  EXPECT_EQ(LocateTable("relative", nullptr, "/home/ann").Folder,
            "/home/ann/.local/state/pegwarren/table");
  EXPECT_EQ(LocateTable(nullptr, nullptr, nullptr).Folder, "");
}

TEST(TablePlaceTest, AHostKilledLeavesASocketTheNextHostTakesOver) {
  testing::TempDir dir;
  const TablePlace place = LocateTable(dir.Path().c_str(), nullptr, nullptr);
  {
    TableHost first;
    ASSERT_EQ(first.Open(place, {}), "");
  }
  // As a kill would leave it: the socket file without its host.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, place.Socket.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  TableHost again;
  EXPECT_EQ(again.Open(place, {}), "");
}

}  // namespace
}  // namespace pegwarren
