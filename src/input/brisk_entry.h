// A card's name as brisk play reads it: typed in any rhythm and mended as
// it goes. Backspace or Escape removes what is typed of the name; "10"
// names a ten as "t" does; a key that can neither begin nor end a name (a
// stray letter, a digit that is no value, a suit first) is refused with a
// short line in the help area and leaves the rest as it was, so one stray
// key never shifts the entries after it. Without brisk play the dialogues
// read names as they always did.
#pragma once

#include <optional>
#include <string>

#include "screen/coach_page.h"
#include "state/game.h"

namespace pegwarren {

class BriskEntry {
 public:
  // The name is echoed from the cursor as it stands now in the message
  // area; `goAllowed` takes "go" as a name (in the play).
  BriskEntry(Game& g, bool goAllowed);

  // Takes one event of the prompt: true when it was an ordinary key, which
  // is the entry's (shown, mended or refused here); false for the others
  // (function keys, buttons, the take-back key), left to the prompt.
  bool Take(char event);
  // The whole name once both its letters are in ("TD", "GO"), and the
  // entry starts afresh; else nothing.
  std::optional<std::string> Name();
  // Some of a name typed.
  bool Typing() const { return !typed_.empty(); }
  // Forgets what is typed, and its echo.
  void Clear();
  // The echo again where it belongs (a function key moves the cursor).
  void Redraw();

 private:
  void Refuse();
  void EndRefusal();

  Game& g_;
  bool go_allowed_;
  int echo_x_, echo_y_;
  std::string typed_;  // as echoed: "5", "1", "10", "10D"
  std::string name_;   // the name so far: "5", "T"
  std::optional<ScreenPicture> under_refusal_;
};

}  // namespace pegwarren
