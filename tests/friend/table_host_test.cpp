// The rendezvous: one host a table, its guest seated, everyone else sent
// away with one line and nothing of the table changed.
#include "friend/table_host.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace pegwarren {
namespace {

class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    place_ = LocateTable(dir_.Path().c_str(), nullptr, nullptr);
    ASSERT_EQ(host_.Open(place_, {}), "");
  }
  // A connection that says exactly `hello` (nothing when empty) and gives
  // the host's first line.
  std::string RawJoiner(const std::string& hello) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, place_.Socket.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "";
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

TEST_F(Table, TheGuestSitsDownAndEachLearnsTheOthersName) {
  struct stat st {};
  ASSERT_EQ(::stat(place_.Folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700U);
  auto joined = std::async(std::launch::async, [this] {
    std::string problem;
    std::optional<SeatedGuest> seat = JoinTable(place_, "Ann", problem);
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
  auto joined =
      std::async(std::launch::async, [this] { return RawJoiner("pegwarren-table 2 Ann"); });
  ASSERT_TRUE(Wait());
  EXPECT_EQ(joined.get(), "pegwarren-table 2 Bea");
}

TEST_F(Table, BadHellosAndSilenceAreSentAwayAndTheTableWaitsOn) {
  // Each joiner after the one before has been answered, then a right one.
  auto joiners = std::async(std::launch::async, [this] {
    std::vector<std::string> heard;
    heard.push_back(RawJoiner("pegwarren-table 1 Ann"));
    heard.push_back(RawJoiner(""));  // says nothing
    // A megabyte without a newline: the host stops reading at the bound and
    // hangs up, so the rest of it cannot even be sent.
    heard.push_back(RawJoiner(std::string(1 << 20, 'x')));
    heard.push_back(RawJoiner("pegwarren-table 2 Ann\x01"));
    heard.push_back(RawJoiner("pegwarren-table 2 Ann"));
    return heard;
  });
  const std::optional<SeatedGuest> guest = Wait(/*helloMs=*/200);
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->Name, "Ann");
  const std::vector<std::string> heard = joiners.get();
  EXPECT_EQ(heard[0], "bye version 1 is not version 2");
  EXPECT_EQ(heard[1], "bye no hello in time");
  EXPECT_EQ(heard[3], "bye the name is not a plain name");
  EXPECT_EQ(heard[4], "pegwarren-table 2 Bea");
  const std::vector<std::string> told{"version 1 is not version 2", "no hello in time",
                                      "the first line is too long or missing",
                                      "the name is not a plain name"};
  EXPECT_EQ(away_, told);
}

TEST_F(Table, AThirdJoinerIsToldTheTableIsTaken) {
  host_.TurnAwayEveryone("Ann is already playing at this table");
  std::string problem;
  EXPECT_FALSE(JoinTable(place_, "Cy", problem));
  EXPECT_EQ(problem, "Ann is already playing at this table");
  host_.StopTurningAway();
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
