/*
 * Cuts a socket's byte stream into lines. Read first gives out a line already in buffer_, and
 * otherwise polls and appends chunks until TakeLine finds a newline; bytes after it wait for the
 * next call. A failed send, the end of the stream or an overlong line leads to Close, after which
 * Send returns false and Read gives kClosed.
 */
#include "friend/line_link.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "friend/table_protocol.h"

namespace pegwarren {

// The moved-from link gets -1, so its destructor does not close the descriptor now owned here.
LineLink::LineLink(LineLink&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      sent_(other.sent_),
      received_(other.received_),
      longest_(other.longest_) {}

LineLink& LineLink::operator=(LineLink&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    sent_ = other.sent_;
    received_ = other.received_;
    longest_ = other.longest_;
  }
  return *this;
}

LineLink::~LineLink() {
  Close();
}

void LineLink::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
}

bool LineLink::Send(const std::string& line) {
  if (fd_ < 0) return false;
  const std::string whole = line + "\n";
  std::size_t done = 0;
  while (done < whole.size()) {
    const ssize_t n = ::send(fd_, whole.data() + done, whole.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Part of the line may already have gone out, so the stream cannot be carried on from here.
      Close();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  sent_ += whole.size();
  if (sent_observer_) sent_observer_(line);
  return true;
}

// True whenever a newline was found, even for a line too long, so callers must look at What. The
// bound leaves out the newline: a line of exactly longest_ bytes passes.
bool LineLink::TakeLine(Reading& reading) {
  const std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) return false;
  reading.What = Got::kLine;
  reading.Line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (reading.Line.size() > longest_) {
    reading = {Got::kTooLong, ""};
    Close();
  } else if (received_observer_) {
    received_observer_(reading.Line);
  }
  return true;
}

LineLink::Reading LineLink::Read(int timeoutMs) {
  Reading reading;
  if (fd_ < 0) return reading;
  if (TakeLine(reading)) return reading;
  using Clock = std::chrono::steady_clock;
  // The deadline is fixed once, so signals and partial lines do not lengthen the wait; a negative
  // timeout leaves it unused.
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (buffer_.size() > longest_) {
      // Never held past the bound, however much more is on its way.
      Close();
      return {Got::kTooLong, ""};
    }
    int wait = -1;
    if (timeoutMs >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      wait = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    // A partial line stays in buffer_, and the next Read goes on with it.
    if (ready == 0) return {Got::kTimedOut, ""};
    char chunk[256];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // Zero means the other end has closed; an unfinished line is lost with the buffer.
    if (n <= 0) {
      Close();
      return {Got::kClosed, ""};
    }
    received_ += static_cast<std::size_t>(n);
    buffer_.append(chunk, static_cast<std::size_t>(n));
    if (TakeLine(reading)) return reading;
  }
}

}  // namespace pegwarren
