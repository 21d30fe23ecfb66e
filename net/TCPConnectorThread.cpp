/*
 * Runs one IPv4 TCP connection attempt on a detached worker thread and publishes its progress
 * through mutex-guarded fields that the main thread polls. Create builds the object inside a
 * shared_ptr, which Start needs because it takes shared_from_this to give the worker its own
 * reference. run optionally resolves the host name, connects within the time-out, and ends in
 * kConnected or kFailed with a failure code. The main thread reads the state, timings and address,
 * then takes the descriptor with TakeSocket or gives up with Cancel.
 */
#include "TCPConnectorThread.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "common/Socket.h"

namespace {

// Elapsed seconds on the monotonic clock, e.g. 1.5 after 1500 ms.
float SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

// Connects `fd` within `timeoutMs`; true when connected.
bool ConnectWithin(int fd, const sockaddr_in& addr, int timeoutMs)
{
    // Non-blocking, so the connect returns at once and poll can bound the wait; the descriptor
    // stays non-blocking after success.
    cobra_win::set_nonblock(fd);
    int r = cobra_win::connect_socket(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr));
    if (r == 0) {
        return true;
    }
    // EINPROGRESS means the connect is under way, and EINTR is waited on the same way; any other
    // error fails at once.
    if (errno != EINPROGRESS && errno != EINTR) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The time left is recomputed on each pass, so a poll cut short by a signal does not
        // restart the full time-out. E.g. with 30000 ms and EINTR after 10000 ms, the next poll
        // waits at most 20000 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p;
        p.fd = fd;
        p.events = POLLOUT;
        p.revents = 0;
        r = poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 means the time ran out; a negative result other than EINTR is a poll
        // error.
        if (r <= 0) {
            return false;
        }
        int err = 0;
        socklen_t len = sizeof(err);
        // Being writable does not mean success: SO_ERROR holds the outcome of the asynchronous
        // connect, and 0 means connected.
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) {
            return false;
        }
        return err == 0;
    }
}

} // namespace

std::shared_ptr<TCPConnectorThread> TCPConnectorThread::Create(const std::string& hostName, const std::string& address,
                                                               int port, int connectTimeoutMs)
{
    // The constructor is private, so plain new is used rather than make_shared.
    return std::shared_ptr<TCPConnectorThread>(new TCPConnectorThread(hostName, address, port, connectTimeoutMs));
}

TCPConnectorThread::TCPConnectorThread(const std::string& hostName, const std::string& address, int port,
                                       int connectTimeoutMs)
    : m_State(kRunning),
      m_HostName(hostName),
      m_Address(address),
      m_Port(port),
      m_ConnectTimeoutMs(connectTimeoutMs > 0 ? connectTimeoutMs : 30000),
      m_DNSTime(0.0f),
      m_ConnectTime(0.0f),
      m_FailureCode(0),
      m_Socket(-1),
      m_bCancelled(false)
{
}

TCPConnectorThread::~TCPConnectorThread()
{
    // Reached only when neither side holds the object any more; a socket
    // that nobody took is closed here.
    if (m_Socket >= 0) {
        cobra_win::close_socket(m_Socket);
        m_Socket = -1;
    }
}

bool TCPConnectorThread::Start()
{
    // The self-reference must exist before the thread starts, because run moves it out. On a
    // failed start it is dropped so the object does not keep itself alive.
    m_Self = shared_from_this();
    if (!start()) {
        m_Self.reset();
        Fail(kThreadStart);
        return false;
    }
    return true;
}

void TCPConnectorThread::Fail(int code)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_FailureCode = code;
    m_State = kFailed;
}

int TCPConnectorThread::run()
{
    // Keeps this object alive until the body has returned, whatever the main
    // thread does with its own reference meanwhile.
    std::shared_ptr<TCPConnectorThread> keep = std::move(m_Self);
    // Nobody joins the thread; its resources are released when run returns.
    pthread_detach(pthread_self());

    // A working copy is read under the lock, because the look-up below may replace the shared
    // field.
    std::string address;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        address = m_Address;
    }

    // An empty host name skips the look-up and connects to m_Address as given.
    if (!m_HostName.empty()) {
        const auto start = std::chrono::steady_clock::now();
        addrinfo hints;
        std::memset(&hints, 0, sizeof(hints));
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int r = getaddrinfo(m_HostName.c_str(), nullptr, &hints, &found);
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_DNSTime = SecondsSince(start);
        }
        // Where EAI_ADDRFAMILY exists, that error maps to kNotIPv4; every other look-up error maps
        // to kNoHost.
        if (r != 0 || found == nullptr) {
            if (found != nullptr) {
                freeaddrinfo(found);
            }
#ifdef EAI_ADDRFAMILY
            Fail(r == EAI_ADDRFAMILY ? kNotIPv4 : kNoHost);
#else
            Fail(kNoHost);
#endif
            return 0;
        }
        // Only the first result of the look-up is used.
        if (found->ai_family != AF_INET) {
            freeaddrinfo(found);
            Fail(kNotIPv4);
            return 0;
        }
        char text[INET_ADDRSTRLEN] = {0};
        const sockaddr_in* sin = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        const bool ok = inet_ntop(AF_INET, &sin->sin_addr, text, sizeof(text)) != nullptr;
        freeaddrinfo(found);
        if (!ok) {
            Fail(kAddressToText);
            return 0;
        }
        // The resolved text replaces m_Address, so GetAddress reports where the connect went.
        address = text;
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Address = address;
    }

    sockaddr_in addr;
    std::memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(m_Port));
    // Text that does not parse as a dotted IPv4 address leaves the address at zero, and the
    // connect is still tried.
    if (inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
        addr.sin_addr.s_addr = 0;
    }

    const int fd = cobra_win::create_socket();
    if (fd < 0) {
        Fail(kSocketCreate);
        return 0;
    }

    const auto start = std::chrono::steady_clock::now();
    const bool connected = ConnectWithin(fd, addr, m_ConnectTimeoutMs);
    const float connectTime = SecondsSince(start);

    // The lock is held until return, so the outcome and Cancel cannot interleave. Either Cancel
    // sees kConnected and closes the socket, or this code sees m_bCancelled and closes it here.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ConnectTime = connectTime;
    if (!connected) {
        cobra_win::close_socket(fd);
        m_FailureCode = kConnectFailed;
        m_State = kFailed;
        return 0;
    }
    // Cancelled during the connect: the main thread has given up, so the socket is closed here and
    // the attempt is reported as kConnectFailed.
    if (m_bCancelled) {
        cobra_win::close_socket(fd);
        m_FailureCode = kConnectFailed;
        m_State = kFailed;
        return 0;
    }
    // From here the object holds the descriptor until TakeSocket hands it out or Cancel or the
    // destructor closes it.
    m_Socket = fd;
    m_State = kConnected;
    return 0;
}

int TCPConnectorThread::GetState()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_State;
}

void TCPConnectorThread::SetState(int state)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_State = state;
}

int TCPConnectorThread::TakeSocket()
{
    // Gives -1 before a connection and on every call after the first.
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int fd = m_Socket;
    m_Socket = -1;
    return fd;
}

void TCPConnectorThread::Cancel()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bCancelled = true;
    // Only a socket that is already connected is closed here; a worker still running sees the flag
    // and closes its own socket when it finishes.
    if (m_State == kConnected && m_Socket >= 0) {
        cobra_win::close_socket(m_Socket);
        m_Socket = -1;
    }
}

float TCPConnectorThread::GetDNSTime()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_DNSTime;
}

float TCPConnectorThread::GetConnectTime()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_ConnectTime;
}

int TCPConnectorThread::GetFailureCode()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_FailureCode;
}

std::string TCPConnectorThread::GetAddress()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Address;
}
