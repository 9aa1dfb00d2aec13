// Stand-in until the real tour lands.
#include "intro/tour.h"

namespace pegwarren {

void LayoutTour(Game&) {}

}  // namespace pegwarren
