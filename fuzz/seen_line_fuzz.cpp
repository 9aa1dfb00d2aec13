// Fuzz target: lines from a host, as the guest's full screen reads them.
// The parser of the table's "see" lines reads back what it writes, and the
// guest's game on a scripted console, fed any lines at all, ends with a
// reason or a finished game: never a crash.
#include <sys/socket.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "flow/guest_match.h"
#include "flow/match.h"
#include "friend/seen_lines.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8000) return 0;  // more than the socket holds before the guest reads
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const pegwarren::SeenRead read = pegwarren::ReadSeenLine(text.substr(start, end - start));
    if (read.Event.has_value() == !read.Problem.empty()) std::abort();
    if (read.Event) {
      const std::string again = pegwarren::SeenLine(*read.Event, read.State);
      const pegwarren::SeenRead reread = pegwarren::ReadSeenLine(again);
      if (!reread.Event || !(reread.State == read.State) ||
          pegwarren::SeenLine(*reread.Event, reread.State) != again)
        std::abort();
    }
    start = end + 1;
  }
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 0;
  pegwarren::LineLink host(fds[0]), guest(fds[1]);
  (void)host.Send(text);
  host.Close();
  pegwarren::GameOptions options;
  options.AgainstPerson = true;
  options.OtherName = "Bea";
  pegwarren::testing::Harness h(1, options);
  h.Console.Type(std::string(64, ' '));
  try {
    pegwarren::NewGame(h.State);
    std::string why;
    (void)pegwarren::PlayGuestGame(h.State, guest, why);
  } catch (const pegwarren::ScriptEnded&) {
  } catch (const pegwarren::ScriptStalled&) {
  }
  return 0;
}
