#ifndef COBRA_WIN_COMMON_SOCKET_H
#define COBRA_WIN_COMMON_SOCKET_H

#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>

namespace cobra_win {

// recv_socket result when the peer has closed the connection.
const int SOCKET_PEER_CLOSED = -2;

// Returns 1; also makes writes to a closed connection fail with EPIPE
// instead of raising SIGPIPE.
int net_startup();
void net_cleanup();

// IPv4 stream socket (descriptor, or -1).
int create_socket();
int connect_socket(int fd, const struct sockaddr* pAddr, socklen_t iAddrLen);
// Adds O_NONBLOCK; returns 0.
int set_nonblock(int fd);
int set_send_buffer(int fd, int iSize);
int set_recv_buffer(int fd, int iSize);
int set_reuse_addr(int fd);

// Bytes sent; 0 when the call would block (or was interrupted); -1 with
// errno set for other failures (EPIPE for a closed peer, never a signal).
int send_socket(int fd, const void* pData, int iLen, int iFlags = 0);
// Bytes read (>0); 0 for "nothing now" (would block, interrupted, or a
// request of 0 bytes); SOCKET_PEER_CLOSED when the peer closed the
// connection; -1 with errno set for other failures.
int recv_socket(int fd, void* pBuf, int iLen, int iFlags = 0);

int select_socket(int iCount, fd_set* pRead, fd_set* pWrite, fd_set* pError, struct timeval* pTimeout);
int close_socket(int fd);

} // namespace cobra_win

#endif
