/*
 * Shows trouble the keeper has still to tell as a status notice, its first letter made a capital.
 */
#include "program/keeping_notice.h"

#include <cctype>

#include "screen/status_line.h"

namespace pegwarren {

void TellKeepingTrouble(Game& g, GameKeeper& keeper) {
  std::string trouble = keeper.TroubleToTell();
  if (trouble.empty()) return;
  // toupper is undefined for a negative char, hence the cast.
  trouble[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(trouble[0])));
  ShowStatusNotice(g, trouble);
}

}  // namespace pegwarren
