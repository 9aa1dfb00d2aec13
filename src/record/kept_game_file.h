// The kept game's file: where it lives, writing it so that a kill at any
// moment leaves a whole file, reading it back, setting it aside, and the
// lock that keeps two runs from keeping one game.
//
// Each write goes to a new file beside the kept one ("game.new"), which is
// synced and then renamed over it: the kept file is always either the last
// game written or the one before it, never a mix. A file that was read and
// is not a kept game is renamed "game.damaged", and one set aside for a
// fresh game "game.old"; when that name is taken the next free of
// "game.old.2", "game.old.3" and so on, so nothing set aside is ever lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/kept_game.h"
#include "record/record_file.h"

namespace pegwarren {

// $XDG_STATE_HOME/pegwarren/game, or ~/.local/state/pegwarren/game when
// XDG_STATE_HOME is unset, empty or not an absolute path. Both arguments
// are the environment's values (null when unset).
RecordLocation LocateKeptGame(const char* xdgStateHome, const char* home);
RecordLocation LocateKeptGameFromEnvironment();
// The game at a table for two people, kept by its host beside it, as
// ".../pegwarren/friend-game".
RecordLocation LocateKeptFriendGame(const char* xdgStateHome, const char* home);
RecordLocation LocateKeptFriendGameFromEnvironment();

// Writes `bytes` as the whole of `path` by way of path + ".new", making
// its folders (mode 0700) as needed; the folder itself is synced too when
// `syncFolder` is set. Returns why it failed, if it did: the file at
// `path` is then as it was.
std::optional<std::string> ReplaceFileWhole(const std::string& path, std::string_view bytes,
                                            bool syncFolder);

// The largest file taken for a kept game: many times a whole match's.
inline constexpr std::size_t kLargestKeptFile = 1 << 20;

struct KeptFileRead {
  bool Missing = false;  // nothing is kept
  std::string Text;
  std::string Problem;    // why it could not be read, else empty
  bool Unopened = false;  // it could not even be opened: nothing is known of it
};
KeptFileRead ReadKeptFile(const std::string& path);

// Renames path to path + suffix (".damaged", ".old"), or to the first free
// of path + suffix + ".2", ".3"...: an earlier file of that name stays.
struct FileSetAside {
  std::string Name;     // the file's new name (no folder); empty when it stays
  std::string Problem;  // why it stays, or why the folder could not be synced after
};
FileSetAside SetFileAside(const std::string& path, const std::string& suffix);

// The game in progress as one run keeps it: what was kept at the start,
// every choice written, the file removed when the game ends. Trouble is
// remembered, never thrown: the game plays on.
class GameKeeper {
 public:
  // `atTable`: the keeper of a game against a person at another terminal,
  // which takes only such a game, as the computer game's keeper takes only
  // its own: a file of the other kind is damaged to it.
  explicit GameKeeper(RecordLocation location, bool atTable = false);
  ~GameKeeper();
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  enum class Found {
    kNothing,  // no game kept: a fresh one begins
    kGame,     // a game to offer
    kDamaged,  // a file that cannot be resumed, now set aside
    kBusy,     // another run holds the game: this one keeps nothing
    kUnkept,   // no lock to be had, or a kept file that cannot be opened now:
               // it stays as it is, and this run keeps nothing
  };
  struct Opening {
    Found Outcome = Found::kNothing;
    KeptGame Game;       // for kGame
    std::string Reason;  // for kDamaged: why it cannot be resumed, and where it went;
                         // for kUnkept: why this run keeps nothing
  };
  // Takes the lock beside the kept file and reads what is kept. Called
  // once, before anything else.
  Opening Open();

  // The kept game set aside as game.old (--new, or the person declined
  // it); nothing happens when none is kept. The name it took, if any.
  std::string SetAsideAsOld();
  // The kept game set aside as game.damaged: it was read, but its game
  // cannot be played again from it. The name it took, if any.
  std::string SetAsideAsDamaged();
  // Writes the game as it now stands.
  void Keep(const KeptGame& game);
  // The game ended: nothing is kept any more.
  void GameEnded();

  // False once another run was found holding the game: nothing is written.
  bool Keeping() const { return keeping_; }
  // The one line that says the game could not be kept and why ("" when
  // every write went through).
  std::string Trouble() const;
  // The names of the files set aside under a numbered name, as
  // "game.old.2", since the plain one was taken: each is told after the
  // games, so the player can find it.
  const std::vector<std::string>& NumberedAsides() const { return numbered_asides_; }
  // The same line the first time it is asked for after the trouble began,
  // so that the screen tells it once; "" at every other time.
  std::string TroubleToTell();

 private:
  std::string SetAside(const std::string& suffix);
  Opening NotKept(const std::string& reason, const std::string& problem);
  void Remember(const std::string& problem);

  RecordLocation location_;
  bool at_table_ = false;
  int lock_fd_ = -1;
  bool keeping_ = true;
  bool folder_synced_ = false;
  std::string first_problem_;
  bool trouble_told_ = false;
  std::vector<std::string> numbered_asides_;
};

}  // namespace pegwarren
