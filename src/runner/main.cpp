// pegwarren-match: sets two computer players against each other for many
// games and prints how they fared.
#include <iostream>
#include <string>
#include <vector>

#include "runner/match_runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return pegwarren::runner::RunMatchCommand(args, std::cout, std::cerr);
}
