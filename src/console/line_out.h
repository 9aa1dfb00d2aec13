// Text for a line terminal: what a plain mode writes instead of painting
// the screen. Nothing but printable text, line feeds, and Backspace to mend
// what was echoed; the cursor stays where the text ends. The last whole
// line is kept, to be said again.
#pragma once

#include <string>
#include <string_view>

namespace pegwarren {

class LineOut {
 public:
  virtual ~LineOut() = default;
  // A whole line; a line left open (a question) is ended first.
  void Line(std::string_view line) {
    EndOpenLine();
    Write(line);
    Write("\n");
    last_ = line;
  }
  // A line said again on a key (the hand, the help): it is not the last
  // line of the game.
  void Aside(std::string_view line) {
    const std::string last = last_;
    Line(line);
    last_ = last;
  }
  // Text left open on the line, the cursor after it (a question, or the
  // keys typed at one).
  void Open(std::string_view text) {
    Write(text);
    open_ = true;
  }
  // Takes back the last character typed at a question.
  void RubOut() { Write("\b \b"); }
  void EndOpenLine() {
    if (!open_) return;
    Write("\n");
    open_ = false;
  }
  const std::string& LastLine() const { return last_; }

 protected:
  // The bytes written at once.
  virtual void Write(std::string_view text) = 0;

 private:
  std::string last_;
  bool open_ = false;
};

}  // namespace pegwarren
