#include "terminal/character_assembler.h"

namespace pegwarren {

namespace {
constexpr std::size_t kIncomplete = static_cast<std::size_t>(-2);
constexpr std::size_t kInvalid = static_cast<std::size_t>(-1);
}  // namespace

void CharacterAssembler::Feed(unsigned char byte, std::u32string& out) {
  // At most twice: a byte that broke a character begun is tried again on
  // its own.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const char c = static_cast<char>(byte);
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, &c, 1, &state_);
    if (used == kIncomplete) {
      begun_ = true;
      return;
    }
    if (used != kInvalid) {
      begun_ = false;
      out += static_cast<char32_t>(wide);
      return;
    }
    const bool brokeOneBegun = begun_;
    Interrupt();
    if (!brokeOneBegun) return;
  }
}

void CharacterAssembler::Interrupt() {
  state_ = std::mbstate_t{};
  begun_ = false;
}

}  // namespace pegwarren
