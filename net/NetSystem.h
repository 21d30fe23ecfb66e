#ifndef NET_NETSYSTEM_H
#define NET_NETSYSTEM_H

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "BufferPool.h"
#include "FrameCodec.h"
#include "NetHost.h"
#include "common/Singleton2.h"
#include "mem/MemNode.h"

namespace google {
namespace protobuf {
class MessageLite;
}
} // namespace google

class TCPConnectorThread;
struct HTTPRequest;

// The client's network object: one TCP connection to the game server
// (framed protocol messages), an HTTP transport for account requests and
// downloads, pooled buffers, the session id and the dispatch of every
// received payload to its packet handler. Main thread only, except the
// connector thread of a connection attempt.
class NetSystem : public cobra_win::Singleton2<NetSystem>
{
public:
    // Seconds without anything readable after a write of queued frames.
    static constexpr float kReplyTimeoutSeconds = 35.0f;
    static const int kPoolBuffersPerClass = 16;
    static const int kSocketBufferBytes = 128 * 1024;
    // Bytes read from the socket in one call.
    static const size_t kRecvStageBytes = 16 * 1024;
    // Caps of one HTTP reply.
    static const size_t kMaxHttpHeaderBytes = 1024 * 1024;
    static const size_t kMaxHttpBodyBytes = 16 * 1024 * 1024;

    NetSystem();
    ~NetSystem() override;
    NetSystem(const NetSystem&) = delete;
    NetSystem& operator=(const NetSystem&) = delete;

    // --- life cycle ---
    bool Init();
    void Tick();
    void Destroy();

    // The application around the network layer (not owned; null: defaults).
    void SetHost(NetHost* host) { m_pHost = host; }
    NetHost& GetHost();
    // The host's microsecond clock (the reply time-out reads it).
    long long Now() { return GetHost().GetCurrentMicroSecond(); }

    // --- TCP frames ---
    void SendPacket(int packetType, int replyType, const google::protobuf::MessageLite& message);
    void SendPacket(int packetType, int replyType, const char* data, int length);
    void SendPacket(int packetType, int replyType, const std::string& text);
    void QueueTCPFrame(cobra_win::MemNode* buffer);
    cobra_win::MemNode* AllocBuffer(unsigned n);
    void ReleaseBuffer(cobra_win::MemNode* buffer);
    int ReceiveTCP();
    int SendTCP();
    void DispatchReceivedPackets();

    // --- connection ---
    void ConnectServerByURL(const std::string& host, int port);
    void ConnectServerByIP(const std::string& address, int port);
    void PollConnector();
    void SendGameLogin();
    void CloseConnection();
    int Disconnect();
    void CloseOnTimeout();

    // --- HTTP ---
    void SendHTTPPacket(int packetType, int replyType, const google::protobuf::MessageLite& message);
    void SendHTTPPacket(int packetType, int replyType, const char* data, int length);
    void SendHTTPPacket(int packetType, int replyType, const std::string& text);
    int StartDownLoadURL(int packetType, const std::string& url);
    void SendNextHTTPPacket();
    int OnHTTPPacketFinished(HTTPRequest* request);
    int OnHTTPDownLoadFinished(HTTPRequest* request);
    int OnHTTPRequestFailed(HTTPRequest* request);

    // --- script operations ---
    void SetPacketScriptHandler(int handlerRef) { m_PacketScriptHandler = handlerRef; }
    int GetPacketScriptHandler() const { return m_PacketScriptHandler; }
    void RegisterLuaPacketHandler(int packetType);
    void SendHeartBeatPacket() {}

    // --- state ---
    int GetSocket() const { return m_Socket; }
    bool IsConnecting() const { return m_pConnector != nullptr; }
    bool IsWaitingReply() const { return m_bWaitingReply; }
    long long GetLastActivityTime() const { return m_LastActivityTime; }
    const std::string& GetSessionId() const { return m_SessionId; }
    size_t GetSendQueueSize() const { return m_SendQueue.size(); }
    size_t GetRecvQueueSize() const { return m_RecvQueue.size(); }
    size_t GetHttpSendQueueSize() const { return m_HttpSendQueue.size(); }
    size_t GetHttpRequestCount() const { return m_HttpRequests.size(); }
    const FrameReceiver& GetReceiver() const { return m_Receiver; }
    const BufferPool& GetBufferPools() const { return m_BufferPools; }
    // Takes over an already connected descriptor (the loopback tests use a
    // socket pair). Closes a present connection quietly first.
    void AttachSocket(int fd);

private:
    void ServiceSocket();
    void TickHTTP();
    void ClearTCPState();
    cobra_win::MemNode* FrameBytes(int packetType, const char* data, uint32_t length);
    cobra_win::MemNode* HttpEntry(int packetType, int replyType, const char* data, uint32_t length);
    void DestroyRequest(HTTPRequest* request);
    // Ends every transfer and the transfer library's use.
    void ReleaseHTTP();
    void AbandonConnector();
    // Makes `fd` the game connection.
    void TakeConnection(int fd);

    NetHost* m_pHost;

    // HTTP
    void* m_pMultiHandle;
    std::deque<cobra_win::MemNode*> m_HttpSendQueue;
    std::list<HTTPRequest*> m_HttpRequests;
    std::string m_SessionId;
    bool m_bCurlGlobal;

    // TCP
    int m_Socket;
    BufferPool m_BufferPools;
    FrameReceiver m_Receiver;
    std::vector<char> m_RecvStage;
    size_t m_StagePos;
    size_t m_StageEnd;
    std::deque<cobra_win::MemNode*> m_SendQueue;
    std::deque<cobra_win::MemNode*> m_RecvQueue;
    std::shared_ptr<TCPConnectorThread> m_pConnector;
    long long m_LastActivityTime;
    bool m_bWaitingReply;

    int m_PacketScriptHandler;
};

// The host of the live NetSystem, or a default one when none lives.
NetHost& GetNetHost();

#endif
