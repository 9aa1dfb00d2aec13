// Characters from the bytes a terminal sends, in the locale's encoding.
//
// The back end reads bytes from curses rather than characters, so that a
// mouse report's bytes (which in the X10 form may be any byte from 32 up)
// are picked out before anything takes them for parts of a character. The
// bytes left over are put together into characters here: one byte each in
// a single-byte locale, up to MB_CUR_MAX in UTF-8.
#pragma once

#include <cwchar>
#include <string>

namespace pegwarren {

class CharacterAssembler {
 public:
  // Feeds one byte; appends the character it completes, if any. A byte that
  // breaks the character begun drops that character, and is then read
  // afresh; a byte that is no character's start is dropped.
  void Feed(unsigned char byte, std::u32string& out);
  // Something that is not a byte came between: a character begun is
  // dropped.
  void Interrupt();
  // A character is begun and not yet complete.
  bool Begun() const { return begun_; }

 private:
  std::mbstate_t state_{};
  bool begun_ = false;
};

}  // namespace pegwarren
