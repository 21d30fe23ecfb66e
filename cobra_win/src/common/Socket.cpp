/*
 * Thin wrappers over POSIX IPv4 TCP socket calls. send_socket and recv_socket turn would-block and
 * interrupted errors into a return of 0, so a caller polling with select_socket retries on 0 and
 * treats -1 as a real failure.
 */
#include "common/Socket.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cobra_win {

namespace {
bool is_transient(int err)
{
    return err == EAGAIN || err == EWOULDBLOCK || err == EINTR;
}
} // namespace

int net_startup()
{
    // Ignoring SIGPIPE keeps a write to a closed peer from ending the process; the call always
    // reports success with 1.
    std::signal(SIGPIPE, SIG_IGN);
    return 1;
}

void net_cleanup()
{
}

int create_socket()
{
    return ::socket(AF_INET, SOCK_STREAM, 0);
}

int connect_socket(int fd, const struct sockaddr* pAddr, socklen_t iAddrLen)
{
    return ::connect(fd, pAddr, iAddrLen);
}

int set_nonblock(int fd)
{
    // If reading the flags fails, the socket is set to O_NONBLOCK alone; the result is 0 whatever
    // fcntl returns.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, (flags < 0 ? 0 : flags) | O_NONBLOCK);
    return 0;
}

int set_send_buffer(int fd, int iSize)
{
    return ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &iSize, sizeof(iSize));
}

int set_recv_buffer(int fd, int iSize)
{
    return ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &iSize, sizeof(iSize));
}

int set_reuse_addr(int fd)
{
    const int on = 1;
    return ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

int send_socket(int fd, const void* pData, int iLen, int iFlags)
{
    if (iLen < 0) {
        errno = EINVAL;
        return -1;
    }
    // MSG_NOSIGNAL is added so that a closed peer gives an error instead of a signal.
    const ssize_t r = ::send(fd, pData, static_cast<size_t>(iLen), iFlags | MSG_NOSIGNAL);
    if (r < 0) {
        return is_transient(errno) ? 0 : -1;
    }
    return static_cast<int>(r);
}

int recv_socket(int fd, void* pBuf, int iLen, int iFlags)
{
    if (iLen < 0) {
        errno = EINVAL;
        return -1;
    }
    // Returned early because recv with no room returns 0, which the code below would read as the
    // peer closing.
    if (iLen == 0) {
        return 0;
    }
    const ssize_t r = ::recv(fd, pBuf, static_cast<size_t>(iLen), iFlags);
    if (r < 0) {
        return is_transient(errno) ? 0 : -1;
    }
    if (r == 0) {
        return SOCKET_PEER_CLOSED;
    }
    return static_cast<int>(r);
}

int select_socket(int iCount, fd_set* pRead, fd_set* pWrite, fd_set* pError, struct timeval* pTimeout)
{
    return ::select(iCount, pRead, pWrite, pError, pTimeout);
}

int close_socket(int fd)
{
    return ::close(fd);
}

} // namespace cobra_win
