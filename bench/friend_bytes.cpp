// Bytes on the table's socket a deal, each way, over seeded whole games
// between the host's engine (the classic computer for the host's person)
// and a guest that plays from the lines it is told (the first two cards
// away, the first card that fits).
//
//   ./build/bench/friend_bytes [GAMES]
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "friend/guest_table.h"
#include "friend/remote_seat.h"
#include "friend/table_events.h"
#include "rules/computer_chooser.h"
#include "rules/game_loop.h"
#include "rules/random_source.h"

int main(int argc, char** argv) {
  using namespace pegwarren;
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  std::size_t toGuest = 0, toHost = 0, deals = 0;
  for (int game = 1; game <= games; ++game) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 1;
    LineLink host(fds[0]), guest(fds[1]);
    host.OnSent([&deals](const std::string& line) { deals += line.rfind("deal ", 0) == 0; });
    std::thread guestSide([&guest] {
      GuestView view;
      (void)PlayAsGuest(
          guest, view,
          [](const GuestView& v, const std::string& what) -> std::optional<std::string> {
            if (what == "away") return "away " + v.Hand[0] + " " + v.Hand[1];
            for (const std::string& card : v.Hand)
              if (CardFromName(card)->Pips + v.Count <= 31) return "lay " + card;
            return "go";
          },
          [](const std::string&) {});
      guest.Close();
    });
    SeededSource source(static_cast<std::uint64_t>(game));
    DealEngine engine(source);
    engine.NewGame();
    ComputerChooser classic(OpponentKind::kClassic);
    ChooserSeat hostSeat(classic);
    RemoteSeat remote(host);
    RemoteView view(host, kComputer);
    (void)RunGame(engine, {&hostSeat, &remote}, view);
    toGuest += host.BytesSent();
    toHost += host.BytesReceived();
    host.Close();
    guestSide.join();
  }
  std::printf(
      "%d games, %zu deals: host to guest %.0f bytes a deal, guest to host %.0f bytes a deal\n",
      games, deals, static_cast<double>(toGuest) / static_cast<double>(deals),
      static_cast<double>(toHost) / static_cast<double>(deals));
  return 0;
}
