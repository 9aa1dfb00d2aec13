/*
 * Turns what the guest types into protocol lines and runs the loop that follows the host. Each
 * line read changes the view first, then its text is shown, and only a question or a refusal makes
 * the loop call for an answer and send it.
 */
#include "friend/guest_table.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "friend/seen_lines.h"
#include "friend/table_protocol.h"
#include "rules/claim.h"

namespace pegwarren {

std::optional<std::string> TypedMove(const std::string& what, const std::string& typed) {
  std::istringstream in(typed);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    words.push_back(word);
  }
  if (words.size() == 1 && words[0] == "QUIT") return "quit";
  std::string line;
  if (what == "away" && words.size() == 2) {
    line = "away " + words[0] + " " + words[1];
  } else if (what == "play" && words.size() == 1) {
    // In the play "td" becomes "lay TD"; the upper-casing above lets either case serve.
    line = words[0] == "GO" ? "go" : "lay " + words[0];
  } else if (what.rfind("claim ", 0) == 0 && words.size() == 1) {
    // As at the host's own prompt: 19, which no hand makes, is said for 0.
    const std::optional<int> points = ClaimFromDigits(words[0]);
    if (!points) return std::nullopt;
    line = "claim " + std::to_string(*points);
  } else {
    return std::nullopt;
  }
  // RemoteSeat reads the guest's lines with this same parser and drops the link over one it cannot
  // read, so such a line is turned down here first.
  if (!ParseGuestLine(line).Move) return std::nullopt;
  return line;
}

std::string PlayAsGuest(LineLink& link, GuestView& view, const GuestAnswer& answer,
                        const std::function<void(const std::string&)>& show) {
  link.SetLongestLine(kMaxHostLineBytes);
  // Kept from line to line, because a refusal does not repeat the question: after "ask play", a
  // "no ..." calls for "play" again.
  std::string asked;
  for (;;) {
    const LineLink::Reading reading = link.Read(-1);
    if (reading.What == LineLink::Got::kTooLong) return "the table sent a line too long";
    if (reading.What != LineLink::Got::kLine) return "the table hung up";
    std::string shown;
    if (!ApplyHostLine(view, reading.Line, shown))
      return "the table sent what this game does not speak";
    if (!shown.empty()) show(shown);
    const std::string& line = reading.Line;
    // Tested after the line is applied, so that shown already holds the text to return.
    if (line.rfind("bye", 0) == 0) return shown;
    if (!view.Winner.empty()) return shown;
    if (line.rfind("ask ", 0) == 0) asked = line.substr(4);
    // A refusal asks the same again.
    if (line.rfind("ask ", 0) != 0 && line.rfind("no", 0) != 0) continue;
    const std::optional<std::string> move = answer(view, asked);
    // Input gone is a terminal closed, not a choice to leave: the host
    // waits for the guest to come back.
    if (!move) return "your terminal closed";
    if (!link.Send(*move)) return "the table hung up";
  }
}

}  // namespace pegwarren
