// The lines two processes at one table say to each other over the table's
// socket. The host runs the game; the guest only answers for its side and
// shows what the host tells it. Every line is short text ended by a
// newline, in the decision log's own terms for the moves:
//
//   guest to host               host to guest
//   pegwarren-table 1 NAME      pegwarren-table 1 NAME    (first, each way)
//   counting computer|yourself|muggins                    (the guest's second)
//   away 5H 6C                  ask away | ask play | ask claim hand|crib
//   lay TD                      no REASON                 (asked again)
//   go                          bye REASON                (the seat is closed)
//   claim 7                     and the events its side may see
//   quit                        (table_events.h)
//
// A line longer than kMaxLineBytes, or one that is not exactly one of
// these, closes the seat that sent it, with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/cards.h"

namespace pegwarren {

// The first line's word and the one version this program speaks.
inline constexpr std::string_view kTableHello = "pegwarren-table";
inline constexpr int kTableVersion = 2;
// The longest line either side sends, newline not counted.
inline constexpr std::size_t kMaxLineBytes = 120;
// The longest name shown for a person, in bytes.
inline constexpr std::size_t kMaxNameBytes = 20;

// A name fit to show on the other terminal: control characters (C0, DEL
// and the C1 range in UTF-8) and bytes of no whole UTF-8 character removed, blanks at either end
// trimmed, cut to kMaxNameBytes at a character's boundary. Empty when nothing is left.
std::string CleanName(std::string_view name);

// "pegwarren-table 1 NAME", NAME cleaned first.
std::string HelloLine(std::string_view name);

// What a hello line says, or why it is refused.
struct Hello {
  std::string Name;     // cleaned, never empty when Problem is
  std::string Problem;  // empty when the line is a hello of our version
};
Hello ParseHello(std::string_view line);

// How the guest's own hand and crib are counted, as its line right after
// the hello says: by the rules ("computer"), by its claims ("yourself"),
// or by its claims with the host taking what they miss ("muggins").
struct TableCounting {
  bool Claims = false;
  bool Muggins = false;  // only with Claims
  bool operator==(const TableCounting&) const = default;
};
std::string CountingLine(const TableCounting& counting);
// The counting the line says, exactly one of the three; nullopt with
// `problem` set for anything else.
std::optional<TableCounting> ParseCountingLine(std::string_view line, std::string& problem);

// One line of the guest's, past the hello.
struct GuestMove {
  enum class Kind { kAway, kLay, kGo, kClaim, kQuit };
  Kind Act = Kind::kGo;
  Card First = BlankCard;   // away: the first card; lay: the card
  Card Second = BlankCard;  // away: the second card
  int Points = 0;           // claim
};

// The move a guest's line names, or the reason it is no move: strictly
// one blank between words, upper-case card names as the log writes them,
// a claim of 0..29 without leading zeros.
struct ParsedMove {
  std::optional<GuestMove> Move;
  std::string Problem;
};
ParsedMove ParseGuestLine(std::string_view line);

// The move as the guest writes it (ParseGuestLine's inverse).
std::string GuestLine(const GuestMove& move);

}  // namespace pegwarren
