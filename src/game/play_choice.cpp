// Stand-in until the computer's real play choice lands.
#include "game/play_choice.h"

namespace pegwarren {

void ListPlayable(Game&) {}
bool ChooseReply(Game&) { return false; }
void ComputerLeads(Game&) {}

}  // namespace pegwarren
