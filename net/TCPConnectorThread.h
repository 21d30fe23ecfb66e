#ifndef NET_TCPCONNECTORTHREAD_H
#define NET_TCPCONNECTORTHREAD_H

#include <memory>
#include <mutex>
#include <string>

#include "common/Thread.h"

// One connection attempt on a worker thread, so that the name look-up and
// the connect never stall the frame loop.
//
// The object is shared between the main thread and the worker: the worker
// keeps it alive until its body has returned, so the main thread may drop
// its reference at any time (close, time-out, shutdown). The socket belongs
// to the worker until the main thread takes it after seeing kConnected; an
// attempt abandoned before that has its socket closed by the worker.
class TCPConnectorThread : public cobra_win::IThread, public std::enable_shared_from_this<TCPConnectorThread>
{
public:
    enum State { kRunning = 0, kFailed = 1, kConnected = 2 };

    enum FailureCode {
        kNoHost = -1,            // the name look-up found no host
        kNotIPv4 = -2,           // the host's address family is not IPv4
        kAddressToText = -3,     // turning the found address into text failed
        kSocketCreate = -4,      // creating the socket failed
        kConnectFailed = -5,     // the connect failed or timed out
        kThreadStart = -6,       // the worker thread could not be started
    };

    // `hostName` empty: connect to `address` without a look-up.
    // `connectTimeoutMs` bounds the connect call (<= 0: 30 seconds).
    static std::shared_ptr<TCPConnectorThread> Create(const std::string& hostName, const std::string& address,
                                                       int port, int connectTimeoutMs);
    ~TCPConnectorThread() override;

    // Starts the worker. A failed start ends the attempt in state kFailed.
    bool Start();

    int run() override;

    int GetState();
    void SetState(int state);

    // Main thread, after kConnected: the connected descriptor, now owned by
    // the caller (-1 when already taken).
    int TakeSocket();
    // Main thread: gives up the attempt; the worker closes its socket.
    void Cancel();

    float GetDNSTime();
    float GetConnectTime();
    int GetFailureCode();
    std::string GetAddress();
    int GetPort() const { return m_Port; }

private:
    TCPConnectorThread(const std::string& hostName, const std::string& address, int port, int connectTimeoutMs);
    void Fail(int code);

    std::mutex m_Mutex;
    int m_State;
    const std::string m_HostName;
    std::string m_Address;
    const int m_Port;
    const int m_ConnectTimeoutMs;
    float m_DNSTime;
    float m_ConnectTime;
    int m_FailureCode;
    int m_Socket;
    bool m_bCancelled;
    std::shared_ptr<TCPConnectorThread> m_Self;
};

#endif
