// A small program on the terminal back end, for the end-to-end tests: it
// waits for keys the way the game does (KeyPressed, WaitForInput between
// polls, ReadKey), writes each code it reads to the file named on its
// command line, one per line, and ends when it reads "q".
#include <cstdio>
#include <string>

#include "terminal/terminal_console.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pegwarren_key_probe LOG\n");
    return 2;
  }
  std::FILE* log = std::fopen(argv[1], "w");
  if (log == nullptr) return 1;
  pegwarren::TerminalConsole console({});
  if (auto problem = console.Open()) {
    std::fprintf(stderr, "pegwarren_key_probe: %s\n", problem->c_str());
    return 1;
  }
  console.Start();
  console.GoTo(1, 1);
  console.Write("Key probe ready");
  int read = 0;
  for (;;) {
    if (!console.KeyPressed()) {
      console.WaitForInput(1000);
      continue;
    }
    const int code = console.ReadKey();
    std::fprintf(log, "%d\n", code);
    std::fflush(log);
    console.GoTo(1, 2);
    console.Write("Codes read: " + std::to_string(++read));
    if (code == 'q') break;
  }
  console.Close();
  std::fclose(log);
  return 0;
}
