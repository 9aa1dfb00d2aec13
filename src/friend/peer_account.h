// The account of the process at the other end of a table's socket.
#pragma once

#include <sys/types.h>

#include <optional>

namespace pegwarren {

// The peer's uid by SO_PEERCRED (for a joiner's socket, the host's as it
// opened the table); none when the socket cannot tell.
std::optional<uid_t> PeerUid(int fd);

}  // namespace pegwarren
