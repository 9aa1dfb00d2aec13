/*
 * Reads the kernel's peer credentials, giving a uid only when the call fills the whole struct.
 */
#include "friend/peer_account.h"

#include <sys/socket.h>

namespace pegwarren {

std::optional<uid_t> PeerUid(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
    return std::nullopt;
  return peer.uid;
}

}  // namespace pegwarren
