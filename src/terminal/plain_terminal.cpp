#include "terminal/plain_terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include "terminal/game_seed.h"
#include "terminal/terminal_guard.h"

namespace pegwarren {

namespace {

constexpr int kEscape = 27, kEnter = 13, kBackspace = 8, kDelete = 127;
// How long the rest of an escape sequence may take to follow its Escape.
constexpr int kEscapeWaitMs = 25;

struct KnownSequence {
  std::string_view Bytes;
  int Scan;
};

// What xterm-like terminals, the Linux console and screen send for F1..F10.
constexpr std::array<KnownSequence, 24> kSequences{{
    {"\x1bOP", scan::kF1},   {"\x1bOQ", scan::kF2},    {"\x1bOR", scan::kF3},
    {"\x1bOS", scan::kF4},   {"\x1b[11~", scan::kF1},  {"\x1b[12~", scan::kF2},
    {"\x1b[13~", scan::kF3}, {"\x1b[14~", scan::kF4},  {"\x1b[15~", scan::kF5},
    {"\x1b[17~", scan::kF6}, {"\x1b[18~", scan::kF7},  {"\x1b[19~", scan::kF8},
    {"\x1b[20~", scan::kF9}, {"\x1b[21~", scan::kF10}, {"\x1b[[A", scan::kF1},
    {"\x1b[[B", scan::kF2},  {"\x1b[[C", scan::kF3},   {"\x1b[[D", scan::kF4},
    {"\x1b[[E", scan::kF5},  {"\x1b[1P", scan::kF1},   {"\x1b[1Q", scan::kF2},
    {"\x1b[1R", scan::kF3},  {"\x1b[1S", scan::kF4},   {"\x1bOw", scan::kF10},
}};

// The length of the escape sequence at the start of `bytes` by the usual
// form (Escape, "[" or "O", parameters, a final byte); 0 while it is not
// whole.
std::size_t SequenceLength(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  if (bytes[1] != '[' && bytes[1] != 'O') return 2;  // Escape and one key: Alt
  std::size_t i = 2;
  if (bytes[1] == '[' && i < bytes.size() && bytes[i] == '[') ++i;  // the Linux console's F1..F5
  for (; i < bytes.size(); ++i) {
    const auto ch = static_cast<unsigned char>(bytes[i]);
    if (ch >= 0x40 && ch <= 0x7e && !(i == 2 && bytes[1] == '[' && ch == '[')) return i + 1;
  }
  return 0;
}

}  // namespace

void DecodePlainKeys(std::string& bytes, std::deque<int>& keys, bool whole) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto ch = static_cast<unsigned char>(bytes[at]);
    if (ch != kEscape) {
      if (ch == '\r' || ch == '\n') {
        keys.push_back(kEnter);
      } else if (ch == kDelete || ch == kBackspace) {
        keys.push_back(kBackspace);
      } else {
        keys.push_back(ch);
      }
      ++at;
      continue;
    }
    const std::string_view rest = std::string_view(bytes).substr(at);
    if (rest.size() == 1) {
      if (!whole) break;
      keys.push_back(kEscape);  // an Escape alone
      ++at;
      continue;
    }
    if (rest[1] >= '0' && rest[1] <= '9') {
      // Escape then a digit: F1..F9, and 0 for F10.
      keys.push_back(0);
      keys.push_back(rest[1] == '0' ? scan::kF10 : scan::kF1 + (rest[1] - '1'));
      at += 2;
      continue;
    }
    const std::size_t length = SequenceLength(rest);
    if (length == 0) {
      if (!whole) break;
      at = bytes.size();  // a sequence cut short for good
      continue;
    }
    for (const KnownSequence& known : kSequences) {
      if (rest.substr(0, length) == known.Bytes) {
        keys.push_back(0);
        keys.push_back(known.Scan);
      }
    }
    // Escape and an ordinary key (Alt and it) is the Escape, then the key.
    if (rest[1] != '[' && rest[1] != 'O') {
      keys.push_back(kEscape);
      at += 1;
      continue;
    }
    at += length;
  }
  bytes.erase(0, at);
}

PlainTerminal::PlainTerminal(TerminalOptions options) : options_(options) {
  random_.seed(options_.Seed ? SeedForGame(*options_.Seed, 0) : SeedFromTimeOfDay());
}

PlainTerminal::~PlainTerminal() {
  Close();
}

std::optional<std::string> PlainTerminal::Open() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)
    return std::string("standard input and output must be a terminal");
  GuardTerminal(STDIN_FILENO);
  SetTerminalResetText("");
  SetModes();
  open_ = true;
  return std::nullopt;
}

void PlainTerminal::SetModes() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  // One key at a time, not echoed: the game echoes what a question takes.
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void PlainTerminal::Close() {
  if (!open_) return;
  open_ = false;
  EndOpenLine();
  RestoreSavedTerminalModes();
  UnguardTerminal();
}

void PlainTerminal::Write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nobody is reading: the next read finds the terminal gone
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool PlainTerminal::TakeInput(int timeoutMs) {
  if (TakeContinuedSignal()) SetModes();  // back from Ctrl-Z
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const unsigned signalsBefore = SignalsTaken();
  const int ready = ::poll(&input, 1, timeoutMs);
  if (ready <= 0) return false;
  std::array<char, 256> buffer{};
  const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
  if (n < 0 && (errno == EINTR || errno == EAGAIN || SignalsTaken() != signalsBefore)) return false;
  if (n <= 0) throw TerminalGone();
  bytes_.append(buffer.data(), static_cast<std::size_t>(n));
  DecodePlainKeys(bytes_, keys_, false);
  // The rest of an escape sequence follows at once, or never.
  while (!bytes_.empty()) {
    pollfd more{STDIN_FILENO, POLLIN, 0};
    if (::poll(&more, 1, kEscapeWaitMs) <= 0) {
      DecodePlainKeys(bytes_, keys_, true);
      break;
    }
    const ssize_t m = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (m <= 0) {
      DecodePlainKeys(bytes_, keys_, true);
      break;
    }
    bytes_.append(buffer.data(), static_cast<std::size_t>(m));
    DecodePlainKeys(bytes_, keys_, false);
  }
  return true;
}

bool PlainTerminal::KeyPressed() {
  if (!open_) throw TerminalGone();
  if (keys_.empty()) TakeInput(0);
  return !keys_.empty();
}

int PlainTerminal::ReadKey() {
  if (!open_) throw TerminalGone();
  while (keys_.empty()) TakeInput(-1);
  const int code = keys_.front();
  keys_.pop_front();
  return code;
}

void PlainTerminal::WaitForInput(int maxMs) {
  if (!open_) throw TerminalGone();
  if (keys_.empty()) TakeInput(std::max(maxMs, 0));
}

void PlainTerminal::Delay(int ms) {
  // The plain mode's lines never wait on a clock; a pause asked for all
  // the same is a real one.
  if (quiet_ || ms <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void PlainTerminal::ToneOn(int) {
  if (quiet_ || !open_) return;
  Write("\a");
}

int PlainTerminal::Random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

void PlainTerminal::SeedFromClock() {
  ++games_seeded_;
  SeedGame(options_.Seed ? SeedForGame(*options_.Seed, games_seeded_) : SeedFromTimeOfDay());
}

void PlainTerminal::SeedGame(std::uint32_t seed) {
  game_seed_ = seed;
  random_.seed(seed);
}

}  // namespace pegwarren
