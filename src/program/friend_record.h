// A game against a friend in each person's own record: the host's process
// keeps the host's entry from its engine, the guest's process the guest's
// from what the host's lines told it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "record/game_entry.h"
#include "record/record_keeper.h"
#include "state/game.h"

namespace pegwarren {

// What the host's record keeps of the game g has just played against
// `guest`.
FinishedGame HostedGameFinished(const Game& g, const std::string& guest);

// Whether a guest running as `own` keeps the game in the record its
// environment names. Only under an account of its own: a guest let in by
// a forced command on the host's account would otherwise add to the
// host's record, as if the host had played the guest's side. A host that
// cannot be told (`host` none) is taken for the same account.
bool GuestKeepsRecord(uid_t own, std::optional<uid_t> host);

// Adds the guest's finished game to `record` when GuestKeepsRecord; true
// when it was handed to the record (whose Trouble tells if it failed).
bool KeepGuestGame(RecordKeeper& record, const FinishedGame& game, uid_t own,
                   std::optional<uid_t> host);

}  // namespace pegwarren
