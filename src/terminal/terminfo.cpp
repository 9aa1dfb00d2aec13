/*
 * Looks up capabilities in the terminal description curses holds as its global current terminal,
 * so setupterm or curses' own start must come first; TerminalTypeProblem sets one up just for its
 * check and frees it again.
 */
#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstring>

namespace pegwarren {

const char* TerminalCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  // tigetstr returns null for an absent capability, but -1 for a name that is no string
  // capability.
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
  return value;
}

std::string CapabilityBytes(const char* name) {
  std::string out;
  const char* text = TerminalCapability(name);
  if (text == nullptr) return out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      // "a$<5>b" gives "ab"; a "$<" that is never closed is copied as it stands.
      if (const char* close = std::strchr(p, '>')) {
        p = close;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::optional<std::string> TerminalTypeProblem(const char* term) {
  if (term == nullptr || *term == '\0') return "TERM is not set, so the terminal's type is unknown";
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    if (error == -1) return "no terminal descriptions (terminfo) were found";
    return std::string("unknown terminal type '") + term + "'";
  }
  // Must precede del_curterm: CursorProblem reads the description that call frees.
  std::optional<std::string> problem = CursorProblem(term);
  del_curterm(cur_term);
  return problem;
}

std::optional<std::string> CursorProblem(const char* term) {
  // tigetflag can return -1, hence > 0.
  if (TerminalCapability("cup") == nullptr || tigetflag(const_cast<char*>("hc")) > 0) {
    return std::string("the terminal type '") + term + "' cannot place the cursor";
  }
  return std::nullopt;
}

}  // namespace pegwarren
