// The seat of a person at another terminal, on the host: it asks the guest
// over the table's socket and checks every answer with the engine before
// the game loop sees it, so the guest can never lay a card it does not
// hold or act out of its turn. A move the rules refuse is answered "no"
// and asked again; a line that is no move at all, a hang-up or a line too
// long closes the seat with its reason, and the game is left where it
// stands.
#pragma once

#include <functional>
#include <string>

#include "friend/line_link.h"
#include "rules/seat.h"

namespace pegwarren {

class RemoteSeat final : public Seat {
 public:
  // Waits for the guest to sit down again, on `link`; false when the host
  // gives up waiting.
  using Rejoin = std::function<bool(const std::string& why)>;
  explicit RemoteSeat(LineLink& link, Rejoin rejoin = {})
      : link_(link), rejoin_(std::move(rejoin)) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override;
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override;
  // Asked only where the guest counts its own cards: its claim, never
  // more than the cards make.
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override;
  // Why the seat was closed (empty while it is open or the guest left).
  const std::string& Closed() const { return closed_; }

 private:
  template <typename T>
  SeatAnswer<T> Close(const std::string& why);
  // The link open, after a rejoin when it was not, and the guest told its
  // cards, the count and the scores; false when the guest is gone for good.
  bool Seated(const DealEngine& engine, Side side);
  // Closes the link with its reason; the guest may come back.
  void Drop(const std::string& why);
  LineLink& link_;
  Rejoin rejoin_;
  std::string closed_;
};

}  // namespace pegwarren
