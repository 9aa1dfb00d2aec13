// A small program on the terminal back end, for the end-to-end tests: it
// waits for input the way the game does (MouseRead and KeyPressed, then
// WaitForInput between polls), writes each key code it reads to the file
// named on its command line, one per line, and each mouse reading with a
// button down as "mouse X Y BUTTONS" (driver pixels), sounds the score cue
// on "b" and ends on "q". The driver's pointer is shown throughout, as
// while the game waits (the back end draws no cell for it).
#include <cstdint>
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
  const bool mouse = console.MouseReset();
  console.Write(mouse ? "Key probe ready, with a mouse" : "Key probe ready");
  console.MouseShow();
  int read = 0;
  for (;;) {
    std::int16_t x = 0, y = 0, buttons = 0;
    console.MouseRead(x, y, buttons);
    if (buttons != 0) {
      std::fprintf(log, "mouse %d %d %d\n", x, y, buttons);
      std::fflush(log);
    }
    if (!console.KeyPressed()) {
      console.WaitForInput(1000);
      continue;
    }
    const int code = console.ReadKey();
    std::fprintf(log, "%d\n", code);
    std::fflush(log);
    console.GoTo(1, 2);
    console.Write("Codes read: " + std::to_string(++read));
    if (code == 'b') {  // the score cue, as the game sounds it
      console.ToneOn(880);
      console.Delay(100);
      console.ToneOff();
    }
    if (code == 'q') break;
  }
  console.Close();
  std::fclose(log);
  return 0;
}
