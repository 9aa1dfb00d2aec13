/*
 * Makes the record entry of a game between friends, and decides by account whether the guest's
 * process adds one of its own.
 */
#include "program/friend_record.h"

#include "flow/match.h"
#include "friend/table_protocol.h"
#include "record/person_opponent.h"

namespace pegwarren {

// A name the table takes is kept whole in the record.
static_assert(kMaxNameBytes <= kMostPersonNameBytes);

FinishedGame HostedGameFinished(const Game& g, const std::string& guest) {
  FinishedGame game = FinishedOf(g);
  game.Person = guest;
  return game;
}

bool GuestKeepsRecord(uid_t own, std::optional<uid_t> host) {
  return host && *host != own;
}

bool KeepGuestGame(RecordKeeper& record, const FinishedGame& game, uid_t own,
                   std::optional<uid_t> host) {
  // A game without a winner is not recorded either, so one that was left gives false.
  if (!GuestKeepsRecord(own, host) || game.Winner == kNoSide) return false;
  record.GameFinished(game);
  return true;
}

}  // namespace pegwarren
