// Stand-in until the real play dialogue lands.
#include "input/play_dialogue.h"

namespace pegwarren {

void AskPlayerPlay(Game& g) { g.Play.PlaySlot = -1; }
void FindPlayEntry(Game& g) { g.Play.PlaySlot = 0; }

}  // namespace pegwarren
