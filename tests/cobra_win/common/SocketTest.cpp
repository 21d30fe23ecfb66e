/*
 * Exercises the socket wrappers on a connected AF_UNIX stream pair and on a fresh stream socket.
 * recv_socket tells three results apart: a byte count, 0 when a non-blocking socket has nothing
 * yet, and SOCKET_PEER_CLOSED once the peer has closed and the queued data has been read. The
 * SIGPIPE tests change the signal's disposition and restore the old one afterwards, so later tests
 * see it unchanged.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/Socket.h"

namespace {

// A connected stream pair; either end can be closed early.
class SocketPairTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, m_fd)); }
    void TearDown() override
    {
        // An end already closed through close_end holds -1 and is skipped, so no descriptor is
        // closed twice.
        for (int& fd : m_fd) {
            if (fd >= 0) {
                cobra_win::close_socket(fd);
            }
        }
    }
    void close_end(int i)
    {
        cobra_win::close_socket(m_fd[i]);
        m_fd[i] = -1;
    }

    int m_fd[2] = {-1, -1};
};

} // namespace

TEST_F(SocketPairTest, SendAndReceive)
{
    EXPECT_EQ(5, cobra_win::send_socket(m_fd[0], "hello", 5, 0));
    char buf[16] = {0};
    EXPECT_EQ(5, cobra_win::recv_socket(m_fd[1], buf, sizeof(buf), 0));
    EXPECT_STREQ("hello", buf);
}

TEST_F(SocketPairTest, NothingNowIsZero)
{
    EXPECT_EQ(0, cobra_win::set_nonblock(m_fd[1]));
    EXPECT_NE(0, ::fcntl(m_fd[1], F_GETFL) & O_NONBLOCK);
    char buf[16];
    EXPECT_EQ(0, cobra_win::recv_socket(m_fd[1], buf, sizeof(buf)));
}

TEST_F(SocketPairTest, ClosedPeerIsToldApartFromNothingNow)
{
    cobra_win::set_nonblock(m_fd[1]);
    EXPECT_EQ(2, cobra_win::send_socket(m_fd[0], "ok", 2));
    close_end(0);
    char buf[16];
    EXPECT_EQ(2, cobra_win::recv_socket(m_fd[1], buf, sizeof(buf)));
    // The first receive drains the two queued bytes; only the next receive reports the closed
    // peer.
    EXPECT_EQ(cobra_win::SOCKET_PEER_CLOSED, cobra_win::recv_socket(m_fd[1], buf, sizeof(buf)));
}

TEST_F(SocketPairTest, SendToClosedPeerFailsWithoutASignal)
{
    // The default action of SIGPIPE would end the process; the send itself
    // must not raise it.
    struct sigaction old = {};
    struct sigaction dfl = {};
    dfl.sa_handler = SIG_DFL;
    ASSERT_EQ(0, ::sigaction(SIGPIPE, &dfl, &old));
    close_end(1);
    errno = 0;
    // A SIGPIPE under the default action would end the process, so reaching this check shows that
    // the send raised no signal.
    EXPECT_EQ(-1, cobra_win::send_socket(m_fd[0], "lost", 4));
    EXPECT_EQ(EPIPE, errno);
    ::sigaction(SIGPIPE, &old, nullptr);
}

TEST(SocketTest, StartupIgnoresBrokenPipes)
{
    struct sigaction old = {};
    ASSERT_EQ(0, ::sigaction(SIGPIPE, nullptr, &old));
    // net_startup reports success with 1, whereas the option setters below report it with 0.
    EXPECT_EQ(1, cobra_win::net_startup());
    struct sigaction now = {};
    ::sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(SIG_IGN, now.sa_handler);
    cobra_win::net_cleanup();
    ::sigaction(SIGPIPE, &old, nullptr);
}

TEST(SocketTest, OptionsOnAStreamSocket)
{
    const int fd = cobra_win::create_socket();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(0, cobra_win::set_reuse_addr(fd));
    EXPECT_EQ(0, cobra_win::set_send_buffer(fd, 64 * 1024));
    EXPECT_EQ(0, cobra_win::set_recv_buffer(fd, 64 * 1024));
    int on = 0;
    socklen_t len = sizeof(on);
    ASSERT_EQ(0, ::getsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, &len));
    EXPECT_EQ(1, on);
    EXPECT_EQ(0, cobra_win::close_socket(fd));
}
