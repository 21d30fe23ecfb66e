/*
 * Runs the client's TCP link to the game server and its packet queues. Tick does one step of work:
 * HTTP transfers, then the background connect, then one poll of the socket. Outgoing packets are
 * framed into pooled buffers and queued until the socket is writable. Incoming bytes pass through
 * a staging buffer into the FrameReceiver, and each completed frame is handed to the handler
 * registered for its type. A connect runs on a TCPConnectorThread; while it exists the socket is
 * not serviced, and on success its socket is adopted and the game login is sent.
 */
#include "NetSystem.h"

#include <google/protobuf/message_lite.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "HTTPRequest.h"
#include "PacketFactoryManager.h"
#include "TCPConnectorThread.h"
#include "common/Socket.h"

using cobra_win::MemNode;

namespace {

NetHost& DefaultHost()
{
    // The default host is built on first use and lives for the rest of the program. It serves
    // whenever no host is installed or no NetSystem exists.
    static NetHost s_DefaultHost;
    return s_DefaultHost;
}

// Bound of a connect from SYS/ServerConnectTime (seconds, 30 when absent);
// a value of 0 or less keeps 30 seconds and a huge one stops at the largest
// millisecond count an int holds.
int ConnectTimeoutMs(NetHost& host)
{
    // The setting is read as an int and widened, so the multiplication below is done in long long.
    const long long seconds = host.GetIntVariable(NetHost::kSystemConfig, "SYS", "ServerConnectTime", 30);
    if (seconds <= 0) {
        return 30 * 1000;
    }
    // INT_MAX / 1000 is 2147483, so 45 gives 45000 ms while 3000000 gives INT_MAX.
    return seconds >= INT_MAX / 1000 ? INT_MAX : static_cast<int>(seconds * 1000);
}

} // namespace

NetHost& GetNetHost()
{
    // Code that runs without a NetSystem, or before a host is installed, still gets a working
    // host.
    NetSystem* net = NetSystem::GetSingletonPtr();
    return net != nullptr ? net->GetHost() : DefaultHost();
}

NetSystem::NetSystem()
    : m_pHost(nullptr),
      m_pMultiHandle(nullptr),
      m_bCurlGlobal(false),
      m_Socket(-1),
      m_Receiver(m_BufferPools),
      m_StagePos(0),
      m_StageEnd(0),
      m_LastActivityTime(0),
      m_bWaitingReply(false),
      m_PacketScriptHandler(0)
{
}

NetSystem::~NetSystem()
{
    // Whatever Destroy has not freed yet goes now.
    ReleaseHTTP();
    // The connect thread is cancelled before the socket is closed. Queued buffers are then deleted
    // directly instead of being handed back to the pools.
    AbandonConnector();
    if (m_Socket >= 0) {
        cobra_win::close_socket(m_Socket);
        m_Socket = -1;
    }
    m_Receiver.Clear();
    for (MemNode* node : m_SendQueue) {
        delete node;
    }
    for (MemNode* node : m_RecvQueue) {
        delete node;
    }
    for (MemNode* node : m_HttpSendQueue) {
        delete node;
    }
    m_SendQueue.clear();
    m_RecvQueue.clear();
    m_HttpSendQueue.clear();
}

NetHost& NetSystem::GetHost()
{
    return m_pHost != nullptr ? *m_pHost : DefaultHost();
}

void NetSystem::Tick()
{
    // In this order, a connect that finishes in PollConnector is serviced by ServiceSocket in the
    // same tick.
    TickHTTP();
    PollConnector();
    ServiceSocket();
}

// ---------------------------------------------------------------- buffers

MemNode* NetSystem::AllocBuffer(unsigned n)
{
    return m_BufferPools.Alloc(n);
}

void NetSystem::ReleaseBuffer(MemNode* buffer)
{
    m_BufferPools.Release(buffer);
}

// ---------------------------------------------------------------- framing

MemNode* NetSystem::FrameBytes(int packetType, const char* data, uint32_t length)
{
    // A 100-byte payload needs 108 bytes, which is a pooled buffer of class 1. A payload above
    // 2040 bytes gets a one-off buffer of exact size.
    MemNode* buffer = AllocBuffer(length + netframe::kHeadLength);
    char head[netframe::kHeadLength];
    netframe::WriteHead(head, length, packetType);
    buffer->push(head, netframe::kHeadLength);
    // A zero-length packet is a bare 8-byte head.
    if (length > 0) {
        buffer->push(data, length);
    }
    return buffer;
}

void NetSystem::SendPacket(int packetType, int replyType, const google::protobuf::MessageLite& message)
{
    (void)replyType;
    const size_t size = message.ByteSizeLong();
    // This is the same limit FrameReceiver enforces on incoming frames, so the length field stays
    // within the cap.
    if (size > netframe::kMaxFrameLength - netframe::kHeadLength) {
        GetHost().LogF(NetHost::kLogError, "NET:\tPacket too large, Packet Type=%d, Size=%zu\n", packetType, size);
        return;
    }
    const uint32_t n = static_cast<uint32_t>(size);
    MemNode* buffer = AllocBuffer(n + netframe::kHeadLength);
    char* base = buffer->get_buff();
    netframe::WriteHead(base, n, packetType);
    if (n > 0) {
        // The message is serialized straight into the buffer behind the head and relies on the
        // size cached by ByteSizeLong above. The write position is set by hand because nothing was
        // pushed.
        message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(base + netframe::kHeadLength));
    }
    buffer->set_write_pos(n + netframe::kHeadLength);
    QueueTCPFrame(buffer);
}

void NetSystem::SendPacket(int packetType, int replyType, const char* data, int length)
{
    (void)replyType;
    // Rejects a negative length, a missing pointer for a non-empty payload, and anything over the
    // frame cap.
    if (length < 0 || (length > 0 && data == nullptr) ||
        static_cast<uint32_t>(length) > netframe::kMaxFrameLength - netframe::kHeadLength) {
        GetHost().LogF(NetHost::kLogError, "NET:\tBad packet length, Packet Type=%d, Length=%d\n", packetType, length);
        return;
    }
    QueueTCPFrame(FrameBytes(packetType, data, static_cast<uint32_t>(length)));
}

void NetSystem::SendPacket(int packetType, int replyType, const std::string& text)
{
    // The size is checked before the cast to int, so a string too long for an int never reaches
    // the length check as a wrapped value.
    if (text.size() > netframe::kMaxFrameLength - netframe::kHeadLength) {
        GetHost().LogF(NetHost::kLogError, "NET:\tPacket too large, Packet Type=%d, Size=%zu\n", packetType, text.size());
        return;
    }
    SendPacket(packetType, replyType, text.data(), static_cast<int>(text.size()));
}

void NetSystem::QueueTCPFrame(MemNode* buffer)
{
    if (buffer == nullptr) {
        return;
    }
    // While a connect runs, frames wait in the send queue and go out once the socket is adopted.
    // With neither a socket nor a connect, they are logged and dropped.
    if (m_Socket < 0 && m_pConnector == nullptr) {
        // The type is logged as -1 when the buffer holds less than a full head.
        const int type = buffer->get_write_pos() >= netframe::kHeadLength ? netframe::ReadPacketType(buffer->get_buff()) : -1;
        GetHost().LogF(NetHost::kLogError, "NET:\tNo connection, frame dropped, Packet Type=%d\n", type);
        ReleaseBuffer(buffer);
        return;
    }
    m_SendQueue.push_back(buffer);
}

// ---------------------------------------------------------------- socket step

void NetSystem::ServiceSocket()
{
    if (m_pConnector != nullptr || m_Socket < 0) {
        return;
    }
    // poll rather than select: a descriptor number beyond the size of a
    // descriptor set must not write past it.
    pollfd ready;
    ready.fd = m_Socket;
    ready.events = POLLIN | POLLOUT;
    ready.revents = 0;
    // The zero timeout means the poll never blocks the tick. When no event is reported, nothing
    // else in this step runs.
    if (poll(&ready, 1, 0) < 1) {
        return;
    }
    // A hang-up counts as readable, so the receive path runs and meets the closed stream.
    const bool readable = (ready.revents & (POLLIN | POLLHUP)) != 0;
    const bool writable = (ready.revents & POLLOUT) != 0;
    const bool failed = (ready.revents & (POLLERR | POLLNVAL)) != 0;

    const long long now = Now();
    // The wait starts when a queued frame meets a writable socket and ends on any readable event.
    // Elapsed microseconds are turned into seconds before the compare, so 12500000 becomes 12.5.
    if (m_bWaitingReply && static_cast<float>(now - m_LastActivityTime) / 1000000.0f > kReplyTimeoutSeconds) {
        // Unlike Disconnect, this path pushes no alert window. It hides the waiting window and
        // shows the prompt window with system text 217, cut to 255 characters.
        CloseOnTimeout();
        NetHost& host = GetHost();
        host.PushEvent(kEventHideWaitingWindow);
        host.PushEvent(kEventShowPromptWindow, "25");
        host.SetPromptMessage(host.GetSysText(217).substr(0, 255));
        return;
    }

    if (readable) {
        m_LastActivityTime = now;
        m_bWaitingReply = false;
        // A result of 0 means Disconnect has already run and released both queues, so nothing is
        // left to send or dispatch.
        if (ReceiveTCP() == 0) {
            return;
        }
    }
    if (m_Socket >= 0 && writable) {
        // m_bWaitingReply is set only when there is something to send.
        if (!m_SendQueue.empty()) {
            m_LastActivityTime = now;
            m_bWaitingReply = true;
        }
        if (SendTCP() == 0) {
            return;
        }
    }
    // Error flags are handled after reading and writing, so bytes already waiting are still taken
    // in.
    if (m_Socket >= 0 && failed) {
        Disconnect();
    }
    DispatchReceivedPackets();
}

int NetSystem::ReceiveTCP()
{
    // Reads go through a staging buffer so that many small frames cost one
    // system call; a read that wants at least a whole stage goes straight to
    // its destination. The receiver stops only on a read of 0, which comes
    // when the stage is empty and the socket has nothing more, so no byte is
    // left behind in the stage between ticks.
    const int fd = m_Socket;
    long long received = 0;
    // The stage is sized on first use and then kept. m_StagePos and m_StageEnd mark its unread
    // bytes from one call to the next.
    if (m_RecvStage.size() != kRecvStageBytes) {
        m_RecvStage.assign(kRecvStageBytes, '\0');
    }
    auto read = [this, fd, &received](char* dst, int n) {
        if (m_StagePos == m_StageEnd) {
            m_StagePos = 0;
            m_StageEnd = 0;
            // A request of a whole stage or more skips the copy and reads straight into dst.
            if (static_cast<size_t>(n) >= kRecvStageBytes) {
                const int r = cobra_win::recv_socket(fd, dst, n, 0);
                received += r > 0 ? r : 0;
                return r;
            }
            const int r = cobra_win::recv_socket(fd, m_RecvStage.data(), static_cast<int>(kRecvStageBytes), 0);
            // Zero and negative results pass through unchanged, so the FrameReceiver still sees
            // nothing now, peer closed or error.
            if (r <= 0) {
                return r;
            }
            received += r;
            m_StageEnd = static_cast<size_t>(r);
        }
        // With 100 bytes staged and a request of 6, 6 bytes are copied and 94 wait for the next
        // call.
        const size_t k = std::min(static_cast<size_t>(n), m_StageEnd - m_StagePos);
        std::memcpy(dst, m_RecvStage.data() + m_StagePos, k);
        m_StagePos += k;
        return static_cast<int>(k);
    };
    const FrameReceiver::Result result = m_Receiver.Receive(read, m_RecvQueue);
    // Only bytes taken off the socket are counted, not copies out of the stage.
    if (received > 0) {
        GetHost().NetDebugRecv(received);
    }
    switch (result) {
    case FrameReceiver::kIdle:
        return 1;
    case FrameReceiver::kPeerClosed:
        GetHost().Log(NetHost::kLogError, "NET:\tConnection closed by the server\n");
        break;
    case FrameReceiver::kReadError:
        GetHost().Log(NetHost::kLogError, "NET:\tReceive failed\n");
        break;
    case FrameReceiver::kBadLength:
        GetHost().LogF(NetHost::kLogError, "NET:\tBad frame length=%u, connection closed\n",
                       m_Receiver.GetRecvFrameLength());
        break;
    }
    // Every result other than kIdle ends the connection, including a length field out of range.
    Disconnect();
    return 0;
}

int NetSystem::SendTCP()
{
    while (!m_SendQueue.empty()) {
        MemNode* buffer = m_SendQueue.front();
        // The frame length comes from the frame's own head, and the read position records how much
        // the socket has taken. For a 40-byte frame, a first send of 25 leaves 15 to go from
        // offset 25.
        const uint32_t length = netframe::ReadFrameLength(buffer->get_buff());
        const uint32_t pos = buffer->get_read_pos();
        const int sent = cobra_win::send_socket(m_Socket, buffer->get_buff() + pos, static_cast<int>(length - pos), 0);
        if (sent < 0) {
            GetHost().Log(NetHost::kLogError, "NET:\tSend failed\n");
            Disconnect();
            return 0;
        }
        // A send of 0 leaves the frame at the front of the queue for the next writable tick.
        if (sent == 0) {
            return 1;
        }
        GetHost().NetDebugSend(sent);
        buffer->set_read_pos(pos + static_cast<uint32_t>(sent));
        if (buffer->get_read_pos() >= length) {
            m_SendQueue.pop_front();
            ReleaseBuffer(buffer);
        }
    }
    return 1;
}

void NetSystem::DispatchReceivedPackets()
{
    std::deque<MemNode*> frames;
    // Taking the queue out first keeps the loop on its own list, so a handler that disconnects
    // clears m_RecvQueue, not these frames.
    frames.swap(m_RecvQueue);
    PacketFactoryManager& manager = PacketFactoryManager::Instance();
    while (!frames.empty()) {
        MemNode* frame = frames.front();
        frames.pop_front();
        const uint32_t length = frame->get_write_pos();
        // Frames shorter than a head are released without being handled.
        if (length >= netframe::kHeadLength) {
            const int type = netframe::ReadPacketType(frame->get_buff());
            // The signed type is printed as unsigned, so a type of -1 shows as 4294967295.
            GetHost().LogF(NetHost::kLogInfo, "NET:\tPacket Factory Handler, Packet Type=%u\n", static_cast<unsigned>(type));
            IPacketFactory* handler = manager.Find(type);
            if (handler == nullptr) {
                GetHost().LogF(NetHost::kLogError, "NET:\tUnRegister Packet Factory, Packet Type=%u",
                               static_cast<unsigned>(type));
            } else {
                // The payload pointer is valid only during the call, because the buffer goes back
                // to the pool right after.
                handler->Handle(frame->get_buff() + netframe::kHeadLength,
                                static_cast<int>(length - netframe::kHeadLength));
            }
        }
        ReleaseBuffer(frame);
        if (m_Socket < 0) {
            // The handler closed the connection: what came behind it goes.
            for (MemNode* rest : frames) {
                ReleaseBuffer(rest);
            }
            frames.clear();
        }
    }
}

// ---------------------------------------------------------------- connection

void NetSystem::ClearTCPState()
{
    // Resets everything tied to one connection: the socket, a half-read frame, the staging marks
    // and both queues. Staged bytes are dropped along with their positions.
    if (m_Socket >= 0) {
        cobra_win::close_socket(m_Socket);
    }
    m_Socket = -1;
    m_Receiver.Clear();
    m_StagePos = 0;
    m_StageEnd = 0;
    for (MemNode* node : m_SendQueue) {
        ReleaseBuffer(node);
    }
    for (MemNode* node : m_RecvQueue) {
        ReleaseBuffer(node);
    }
    m_SendQueue.clear();
    m_RecvQueue.clear();
}

void NetSystem::AbandonConnector()
{
    if (m_pConnector != nullptr) {
        // Cancel is called before the connector is released.
        m_pConnector->Cancel();
        m_pConnector.reset();
    }
}

void NetSystem::AttachSocket(int fd)
{
    // An earlier socket, a running connect and every queued frame are dropped before the new
    // descriptor is taken.
    CloseConnection();
    TakeConnection(fd);
}

void NetSystem::TakeConnection(int fd)
{
    // The same descriptor handed in again is not closed.
    if (m_Socket >= 0 && m_Socket != fd) {
        cobra_win::close_socket(m_Socket);
    }
    m_Socket = fd;
    // The socket is made non-blocking so the reads and sends driven by poll return at once.
    cobra_win::set_nonblock(m_Socket);
    // A wait for a reply on an earlier connection does not carry over.
    m_bWaitingReply = false;
    // The activity clock restarts here, so the reply timeout counts from the new connection.
    m_LastActivityTime = Now();
}

void NetSystem::CloseConnection()
{
    // A running attempt is given up as well: its socket never reaches us.
    if (m_pConnector != nullptr) {
        AbandonConnector();
        ClearTCPState();
        return;
    }
    if (m_Socket < 0) {
        return;
    }
    ClearTCPState();
}

int NetSystem::Disconnect()
{
    ClearTCPState();
    // The alert-window event is pushed after the reset; the return value is always 1.
    GetHost().PushEvent(kEventShowAlertWindow);
    return 1;
}

void NetSystem::CloseOnTimeout()
{
    // No alert event is pushed here, since the caller shows its own prompt; the running connect is
    // abandoned as well.
    ClearTCPState();
    m_bWaitingReply = false;
    m_LastActivityTime = Now();
    AbandonConnector();
}

void NetSystem::ConnectServerByURL(const std::string& host, int port)
{
    // A second request while an attempt runs is ignored, and the running attempt keeps its target.
    if (m_pConnector != nullptr) {
        return;
    }
    // The host name is passed with an empty address; ConnectServerByIP passes them the other way
    // round.
    m_pConnector = TCPConnectorThread::Create(host, std::string(), port, ConnectTimeoutMs(GetHost()));
    m_pConnector->Start();
    GetHost().LogF(NetHost::kLogFatal, "NetSystem:\tStart Connect Server, url=%s, port=%d\n", host.c_str(), port);
}

void NetSystem::ConnectServerByIP(const std::string& address, int port)
{
    if (m_pConnector != nullptr) {
        return;
    }
    m_pConnector = TCPConnectorThread::Create(std::string(), address, port, ConnectTimeoutMs(GetHost()));
    m_pConnector->Start();
    GetHost().LogF(NetHost::kLogFatal, "NetSystem:\tStart Connect Server, ip=%s, port=%d\n", address.c_str(), port);
}

void NetSystem::PollConnector()
{
    if (m_pConnector == nullptr) {
        return;
    }
    const int state = m_pConnector->GetState();
    if (state == TCPConnectorThread::kConnected) {
        GetHost().LogF(NetHost::kLogFatal, "NetSystem:\tConnect Server Succeed, DNSTime=%f, ConnectTime=%f\n",
                       static_cast<double>(m_pConnector->GetDNSTime()),
                       static_cast<double>(m_pConnector->GetConnectTime()));
        // The socket is moved out of the connector before the connector is released. It is then
        // adopted, set to reuse its address, given buffers of kSocketBufferBytes, and the game
        // login is sent.
        const int fd = m_pConnector->TakeSocket();
        m_pConnector.reset();
        TakeConnection(fd);
        cobra_win::set_reuse_addr(m_Socket);
        cobra_win::set_recv_buffer(m_Socket, kSocketBufferBytes);
        cobra_win::set_send_buffer(m_Socket, kSocketBufferBytes);
        SendGameLogin();
    } else if (state == TCPConnectorThread::kFailed) {
        GetHost().LogF(NetHost::kLogFatal,
                       "NetSystem:\tConnect Server Failed, FailedType=%d, DNSTime=%f, ConnectTime=%f\n",
                       m_pConnector->GetFailureCode(), static_cast<double>(m_pConnector->GetDNSTime()),
                       static_cast<double>(m_pConnector->GetConnectTime()));
        m_pConnector.reset();
        // Frames queued during the attempt have nowhere to go.
        if (m_Socket < 0 && !m_SendQueue.empty()) {
            GetHost().LogF(NetHost::kLogError, "NET:\tConnect failed, %zu queued frames dropped\n", m_SendQueue.size());
            for (MemNode* node : m_SendQueue) {
                ReleaseBuffer(node);
            }
            m_SendQueue.clear();
        }
        // A failed connect hides the waiting window and shows the alert window; no retry is made
        // here.
        GetHost().PushEvent(kEventHideWaitingWindow);
        GetHost().PushEvent(kEventShowAlertWindow);
    }
}

void NetSystem::RegisterLuaPacketHandler(int packetType)
{
    // Registration goes to the shared PacketFactoryManager, where DispatchReceivedPackets looks up
    // the handler by type.
    PacketFactoryManager::Instance().RegisterLua(packetType);
}
