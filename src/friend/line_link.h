// One end of the table's socket, read and written a whole line at a time.
// Reading is bounded: a line that grows past kMaxLineBytes is not held,
// and the link reports it. The link owns its descriptor.
#pragma once

#include <functional>
#include <string>

#include "friend/table_protocol.h"

namespace pegwarren {

class LineLink {
 public:
  enum class Got { kLine, kTimedOut, kClosed, kTooLong };
  struct Reading {
    Got What = Got::kClosed;
    std::string Line;  // for kLine, without its newline
  };

  LineLink() = default;
  explicit LineLink(int fd) : fd_(fd) {}
  LineLink(const LineLink&) = delete;
  LineLink& operator=(const LineLink&) = delete;
  LineLink(LineLink&& other) noexcept;
  LineLink& operator=(LineLink&& other) noexcept;
  ~LineLink();

  bool Open() const { return fd_ >= 0; }
  // The longest line read (kMaxLineBytes unless set): the guest reads the
  // host's longer lines of the table.
  void SetLongestLine(std::size_t bytes) { longest_ = bytes; }
  int Fd() const { return fd_; }
  // Sends the line and its newline whole; false when the other end is
  // gone (the link is then closed). Never raises SIGPIPE.
  bool Send(const std::string& line);
  // The next line, waiting at most `timeoutMs` (negative: as long as it
  // takes). A closed or too long reading closes the link.
  Reading Read(int timeoutMs);
  // A line already here, without waiting (kTimedOut when none is).
  Reading ReadWaiting() { return Read(0); }
  void Close();
  // Bytes sent and received so far, for the figures.
  std::size_t BytesSent() const { return sent_; }
  std::size_t BytesReceived() const { return received_; }
  // Told of every line as it is sent (a test checks what a side was told).
  void OnSent(std::function<void(const std::string&)> observer) {
    sent_observer_ = std::move(observer);
  }
  // Told of every whole line as it is read (the guest's record follows the
  // game from them).
  void OnReceived(std::function<void(const std::string&)> observer) {
    received_observer_ = std::move(observer);
  }

 private:
  bool TakeLine(Reading& reading);
  int fd_ = -1;
  std::string buffer_;
  std::size_t sent_ = 0, received_ = 0;
  std::size_t longest_ = kMaxLineBytes;
  std::function<void(const std::string&)> sent_observer_, received_observer_;
};

}  // namespace pegwarren
