#ifndef TOOLS_TESTSERVER_TESTGAMESERVER_H
#define TOOLS_TESTSERVER_TESTGAMESERVER_H

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A loopback game server for the client's tests and demo runs.
//
// It listens on 127.0.0.1 only, on two ephemeral ports: an HTTP gateway
// (the account login by game-packet POST with "KWSID"/"opcode" headers, and
// the server-list document) and the TCP game server that answers the login
// road with framed messages. Everything runs on one thread of its own; the
// server stops by itself after its lifetime.
namespace testserver {

struct ServerEntry
{
    int id = 1;
    std::string name = "Loopback";
    std::string ip = "127.0.0.1";
    int port = 0;          // 0: the game port of this server
    int state = 1;
    int isDefault = 0;
    std::string flag;
};

struct ServerGroup
{
    std::string name = "servers";
    std::vector<ServerEntry> servers;
};

struct HttpRequestRecord
{
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct Frame
{
    int type = 0;
    std::string payload;
};

struct Config
{
    // Seconds after which the server stops by itself.
    double lifetimeSeconds = 60.0;
    // Groups of the server-list document; empty: one group "servers" with
    // one default server on the game port.
    std::vector<ServerGroup> groups;
    // Served instead of the built document when not empty.
    std::string serverListXml;
    // Accounts (uuid) that already have a role, and accounts refused at login.
    std::set<std::string> uuidsWithRole;
    // True: every account has a role (the road goes straight to the lobby).
    bool everyAccountHasRole = false;
    std::set<std::string> refusedUuids;
    // Nick names refused by the role creation.
    std::set<std::string> takenNames;
    // Frames written in the same write behind the login reply SC20004.
    std::vector<Frame> loginPushes;
    // False: game requests are recorded but never answered.
    bool answerGameRequests = true;
    // Replaces the HTTP answer: returns the whole raw response.
    std::function<std::string(const HttpRequestRecord&)> httpResponder;
};

class TestGameServer
{
public:
    TestGameServer();
    ~TestGameServer();
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    bool Start(const Config& config);
    void Stop();
    bool IsRunning() const { return m_Running.load(); }

    int GetHttpPort() const { return m_HttpPort; }
    int GetGamePort() const { return m_GamePort; }
    std::string GetAccountURL() const;
    std::string GetServerListURL() const;

    // Sends a frame, or raw bytes, to every connected game client.
    void PushFrame(int type, const std::string& payload);
    void SendRaw(const std::string& bytes);
    // Closes every game client connection.
    void CloseClients();

    // What the server has seen so far.
    std::vector<Frame> GetReceivedFrames() const;
    std::vector<HttpRequestRecord> GetHttpRequests() const;
    int GetGameClientCount() const;

    // A framed message ("ZR", length, type, payload).
    static std::string EncodeFrame(int type, const std::string& payload);

private:
    struct Connection;

    void Loop();
    void Wake();
    void AcceptOn(int listenFd, bool http);
    void OnHttpReadable(Connection& c);
    void OnGameReadable(Connection& c);
    std::string AnswerHttp(const HttpRequestRecord& request);
    void AnswerGame(Connection& c, const Frame& frame);
    std::string BuildServerList() const;
    void FlushPending();

    Config m_Config;
    int m_HttpListen = -1;
    int m_GameListen = -1;
    int m_HttpPort = 0;
    int m_GamePort = 0;
    int m_WakePipe[2] = {-1, -1};
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_StopRequested{false};
    std::thread m_Thread;

    mutable std::mutex m_Mutex;
    std::vector<std::unique_ptr<Connection>> m_Connections;  // loop thread only
    std::vector<Frame> m_Received;
    std::vector<HttpRequestRecord> m_HttpRequests;
    std::string m_PendingToClients;
    bool m_PendingClose = false;
    int m_GameClientCount = 0;
    int m_NextSession = 1;
    int m_NextName = 1;
};

} // namespace testserver

#endif
