// The kept game's file: where it lives, writing it so that a kill at any
// moment leaves a whole file, reading it back, setting it aside, and the
// lock that keeps two runs from keeping one game.
//
// Each write goes to a new file beside the kept one ("game.new"), which is
// synced and then renamed over it: the kept file is always either the last
// game written or the one before it, never a mix. A file that cannot be
// read as a kept game is renamed "game.damaged", and one set aside for a
// fresh game "game.old", each replacing an earlier one of its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/kept_game.h"
#include "record/record_file.h"

namespace pegwarren {

// $XDG_STATE_HOME/pegwarren/game, or ~/.local/state/pegwarren/game when
// XDG_STATE_HOME is unset, empty or not an absolute path. Both arguments
// are the environment's values (null when unset).
RecordLocation LocateKeptGame(const char* xdgStateHome, const char* home);
RecordLocation LocateKeptGameFromEnvironment();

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
  std::string Problem;  // why it could not be read, else empty
};
KeptFileRead ReadKeptFile(const std::string& path);

// Renames path to path + suffix (".damaged", ".old"); why not, if it fails.
std::optional<std::string> SetFileAside(const std::string& path, const std::string& suffix);

// The game in progress as one run keeps it: what was kept at the start,
// every choice written, the file removed when the game ends. Trouble is
// remembered, never thrown: the game plays on.
class GameKeeper {
 public:
  explicit GameKeeper(RecordLocation location);
  ~GameKeeper();
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  enum class Found {
    kNothing,  // no game kept: a fresh one begins
    kGame,     // a game to offer
    kDamaged,  // a file that cannot be resumed, now set aside
    kBusy,     // another run holds the game: this one keeps nothing
  };
  struct Opening {
    Found Outcome = Found::kNothing;
    KeptGame Game;       // for kGame
    std::string Reason;  // for kDamaged: why it cannot be resumed, and where it went
  };
  // Takes the lock beside the kept file and reads what is kept. Called
  // once, before anything else.
  Opening Open();

  // The kept game set aside as game.old (--new, or the person declined
  // it); nothing happens when none is kept.
  void SetAsideAsOld();
  // The kept game set aside as game.damaged: it was read, but its game
  // cannot be played again from it.
  void SetAsideAsDamaged();
  // Writes the game as it now stands.
  void Keep(const KeptGame& game);
  // The game ended: nothing is kept any more.
  void GameEnded();

  // False once another run was found holding the game: nothing is written.
  bool Keeping() const { return keeping_; }
  // The one line that says the game could not be kept and why ("" when
  // every write went through).
  std::string Trouble() const;

 private:
  void SetAside(const std::string& suffix);
  void Remember(const std::string& problem);

  RecordLocation location_;
  int lock_fd_ = -1;
  bool keeping_ = true;
  bool folder_synced_ = false;
  std::string first_problem_;
};

}  // namespace pegwarren
