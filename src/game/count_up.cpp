// Stand-in until the real count-up lands: no count.
#include "game/count_up.h"

namespace pegwarren {

void CountUp(Game&) {}

}  // namespace pegwarren
