/*
 * Runs a loopback server with an HTTP listener and a game listener, both served by one background
 * thread that polls a wake pipe, the two listeners and every open connection. HTTP connections
 * read one request, record it, answer through a configured responder or the built-in server-list
 * and login handlers, then close once the answer is sent. Game connections are split into frames
 * of a two-byte tag, a little-endian 32-bit total length and a 16-bit type; each frame is recorded
 * and optionally answered. Other threads queue pushes and close requests in mutex-guarded pending
 * state and write the wake pipe. The getters copy recorded data under the same mutex.
 */
#include "TestGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>

#include "PBMessage.pb.h"

namespace testserver {

namespace {

// A connection whose buffered request grows past this cap is closed without an answer.
const size_t kMaxHttpRequest = 1024 * 1024;
// A frame whose total length exceeds this, or is below the 8-byte header, closes the game
// connection.
const uint32_t kMaxFrame = 4u * 1024u * 1024u;

int ListenLoopback(int& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr;
    std::memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    // Nonblocking so AcceptOn can keep accepting until accept4 reports nothing pending.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    port = ntohs(addr.sin_port);
    return fd;
}

// Header names are stored lowercased so lookups such as "content-length" match any spelling the
// client sent.
std::string Lower(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// Also drops a trailing '\r', which getline leaves on CRLF header lines.
std::string Trim(const std::string& s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) {
        ++b;
    }
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) {
        --e;
    }
    return s.substr(b, e - b);
}

std::string XmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// Little-endian: bytes 0x10 0x00 0x00 0x00 give 16. The top byte is widened before the 24-bit
// shift so it cannot land in the sign bit of int.
uint32_t GetU32(const char* p)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<uint32_t>(u[3]) << 24);
}

// Any status other than 200 gets the reason "Error". Each header in extraHeaders must end in CRLF,
// because the blank separator line follows it directly.
std::string HttpResponse(int status, const std::string& extraHeaders, const std::string& body)
{
    std::ostringstream out;
    out << "HTTP/1.1 " << status << (status == 200 ? " OK" : " Error") << "\r\n"
        << "Content-Length: " << body.size() << "\r\n"
        << "Connection: close\r\n"
        << extraHeaders << "\r\n"
        << body;
    return out.str();
}

} // namespace

// in holds unparsed received bytes and out holds bytes not yet sent; an fd of -1 marks the
// connection for removal at the end of the current Loop pass.
struct TestGameServer::Connection
{
    int fd = -1;
    bool http = false;
    std::string in;
    std::string out;
    // Set once an HTTP answer is queued; later input is ignored, and the socket closes when out
    // drains.
    bool closeAfterWrite = false;
    std::string uuid;  // game: the account of this connection
};

TestGameServer::TestGameServer() = default;

TestGameServer::~TestGameServer() { Stop(); }

// Example: type 20002 with a 5-byte payload gives total 13, so bytes 2..5 are 0D 00 00 00 and
// bytes 6..7 are 22 4E.
std::string TestGameServer::EncodeFrame(int type, const std::string& payload)
{
    std::string frame(8, '\0');
    const uint32_t total = static_cast<uint32_t>(payload.size() + 8);
    frame[0] = 'Z';
    frame[1] = 'R';
    for (int i = 0; i < 4; ++i) {
        frame[2 + i] = static_cast<char>((total >> (8 * i)) & 0xff);
    }
    frame[6] = static_cast<char>(type & 0xff);
    frame[7] = static_cast<char>((type >> 8) & 0xff);
    return frame + payload;
}

// Fails if already running, or if either listener or the wake pipe cannot be made; Stop then
// releases whatever was opened.
bool TestGameServer::Start(const Config& config)
{
    if (m_Running.load()) {
        return false;
    }
    m_Config = config;
    m_HttpListen = ListenLoopback(m_HttpPort);
    m_GameListen = ListenLoopback(m_GamePort);
    if (m_HttpListen < 0 || m_GameListen < 0 || pipe2(m_WakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        Stop();
        return false;
    }
    m_StopRequested = false;
    m_Running = true;
    // The thread is started only after every descriptor exists and the flags are set, because Loop
    // polls them at once.
    m_Thread = std::thread(&TestGameServer::Loop, this);
    return true;
}

// The flag and the wake byte make poll return promptly. Joining comes before any close, because
// Loop owns m_Connections and the descriptors it polls.
void TestGameServer::Stop()
{
    m_StopRequested = true;
    Wake();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    m_Running = false;
    for (auto& c : m_Connections) {
        close(c->fd);
    }
    m_Connections.clear();
    // Each closed descriptor is reset to -1, so a second Stop, or the destructor after Stop, does
    // not close it again.
    for (int* fd : {&m_HttpListen, &m_GameListen, &m_WakePipe[0], &m_WakePipe[1]}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_GameClientCount = 0;
}

void TestGameServer::Wake()
{
    // A single byte is enough to end poll; if the pipe is full, the failed write is ignored
    // because unread bytes already keep it readable.
    if (m_WakePipe[1] >= 0) {
        const char b = 1;
        ssize_t r = write(m_WakePipe[1], &b, 1);
        (void)r;
    }
}

std::string TestGameServer::GetAccountURL() const
{
    return "http://127.0.0.1:" + std::to_string(m_HttpPort) + "/LOGIN/account";
}

std::string TestGameServer::GetServerListURL() const
{
    return "http://127.0.0.1:" + std::to_string(m_HttpPort) + "/LOGIN/servers/servers.xml";
}

void TestGameServer::PushFrame(int type, const std::string& payload) { SendRaw(EncodeFrame(type, payload)); }

// The bytes go out on the loop thread at its next FlushPending, to every game connection open at
// that moment.
void TestGameServer::SendRaw(const std::string& bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_PendingToClients += bytes;
    }
    Wake();
}

// The closing itself happens on the loop thread in FlushPending, after any bytes queued before it
// are appended.
void TestGameServer::CloseClients()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_PendingClose = true;
    }
    Wake();
}

std::vector<Frame> TestGameServer::GetReceivedFrames() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Received;
}

std::vector<HttpRequestRecord> TestGameServer::GetHttpRequests() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_HttpRequests;
}

int TestGameServer::GetGameClientCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_GameClientCount;
}

// Each pass rebuilds the poll set: slots 0 to 2 are the wake pipe and the two listeners, and
// connection k sits at slot 3+k. The loop ends on Stop, when lifetimeSeconds elapse, or on a poll
// error other than EINTR; the 100 ms timeout makes the deadline checked at least that often.
void TestGameServer::Loop()
{
    // For example, lifetimeSeconds 2.5 gives a 2500 ms deadline.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long long>(m_Config.lifetimeSeconds * 1000.0));
    while (!m_StopRequested.load() && std::chrono::steady_clock::now() < deadline) {
        std::vector<pollfd> fds;
        fds.push_back({m_WakePipe[0], POLLIN, 0});
        fds.push_back({m_HttpListen, POLLIN, 0});
        fds.push_back({m_GameListen, POLLIN, 0});
        for (auto& c : m_Connections) {
            short events = POLLIN;
            if (!c->out.empty()) {
                events |= POLLOUT;
            }
            fds.push_back({c->fd, events, 0});
        }
        const int r = poll(fds.data(), fds.size(), 100);
        if (r < 0 && errno != EINTR) {
            break;
        }
        if (fds[0].revents & POLLIN) {
            // All queued wake bytes are drained so the pipe stops reporting readable.
            char drain[64];
            while (read(m_WakePipe[0], drain, sizeof(drain)) > 0) {
            }
        }
        if (fds[1].revents & POLLIN) {
            AcceptOn(m_HttpListen, true);
        }
        if (fds[2].revents & POLLIN) {
            AcceptOn(m_GameListen, false);
        }
        // The slot-to-connection mapping holds because AcceptOn only appends, and new connections
        // lie past fds.size(), while erasure waits for the sweep below.
        for (size_t i = 3; i < fds.size(); ++i) {
            Connection& c = *m_Connections[i - 3];
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                if (c.http) {
                    OnHttpReadable(c);
                } else {
                    OnGameReadable(c);
                }
            }
            // The fd check matters because a read handler may just have closed the socket.
            if (c.fd >= 0 && !c.out.empty() && (fds[i].revents & POLLOUT)) {
                const ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
                if (n > 0) {
                    c.out.erase(0, static_cast<size_t>(n));
                } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    close(c.fd);
                    c.fd = -1;
                }
            }
            if (c.fd >= 0 && c.out.empty() && c.closeAfterWrite) {
                close(c.fd);
                c.fd = -1;
            }
        }
        // Runs after per-connection I/O, so connections it closes are removed by the sweep that
        // follows.
        FlushPending();
        int gameClients = 0;
        // Drops closed connections and counts open game ones; the count is published under the
        // mutex for GetGameClientCount.
        for (auto it = m_Connections.begin(); it != m_Connections.end();) {
            if ((*it)->fd < 0) {
                it = m_Connections.erase(it);
            } else {
                gameClients += (*it)->http ? 0 : 1;
                ++it;
            }
        }
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_GameClientCount = gameClients;
    }
    for (auto& c : m_Connections) {
        close(c->fd);
    }
    m_Connections.clear();
    m_Running = false;
}

// The pending buffer is swapped out under the lock so other threads can keep queuing while the
// sends happen unlocked. With closeAll, each game socket is closed right after its send attempt,
// so any part that send did not take is lost.
void TestGameServer::FlushPending()
{
    std::string bytes;
    bool closeAll = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        bytes.swap(m_PendingToClients);
        closeAll = m_PendingClose;
        m_PendingClose = false;
    }
    for (auto& c : m_Connections) {
        if (c->http || c->fd < 0) {
            continue;
        }
        if (!bytes.empty()) {
            // One write for the whole push, so that the client sees it in one read.
            c->out += bytes;
            const ssize_t n = send(c->fd, c->out.data(), c->out.size(), MSG_NOSIGNAL);
            if (n > 0) {
                c->out.erase(0, static_cast<size_t>(n));
            }
        }
        if (closeAll) {
            close(c->fd);
            c->fd = -1;
        }
    }
}

// Nothing is recorded about the peer; each accepted socket becomes a Connection tagged with its
// listener's kind.
void TestGameServer::AcceptOn(int listenFd, bool http)
{
    for (;;) {
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->http = http;
        m_Connections.push_back(std::move(c));
    }
}

// Reads until recv stops returning data. On EOF with nothing to send the socket closes; with an
// answer pending it stays open so the answer can still be written. One request is parsed only once
// its head and full body have arrived.
void TestGameServer::OnHttpReadable(Connection& c)
{
    char buf[4096];
    for (;;) {
        const ssize_t n = recv(c.fd, buf, sizeof(buf), 0);
        if (n > 0) {
            c.in.append(buf, static_cast<size_t>(n));
            if (c.in.size() > kMaxHttpRequest) {
                close(c.fd);
                c.fd = -1;
                return;
            }
            continue;
        }
        if (n == 0) {
            if (c.out.empty()) {
                close(c.fd);
                c.fd = -1;
                return;
            }
        }
        break;
    }
    if (c.closeAfterWrite) {
        return;
    }
    const size_t headEnd = c.in.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return;
    }
    HttpRequestRecord request;
    std::istringstream head(c.in.substr(0, headEnd));
    std::string line;
    // Only the method and path are kept from the request line; the version is ignored.
    std::getline(head, line);
    {
        std::istringstream first(line);
        first >> request.method >> request.path;
    }
    while (std::getline(head, line)) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            // A repeated header keeps its last value.
            request.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        }
    }
    size_t contentLength = 0;
    auto it = request.headers.find("content-length");
    if (it != request.headers.end()) {
        // A missing or non-numeric Content-Length means an empty body.
        contentLength = static_cast<size_t>(std::strtoul(it->second.c_str(), nullptr, 10));
    }
    // The body is incomplete, so the head is parsed again on the next readable event.
    if (c.in.size() < headEnd + 4 + contentLength) {
        return;
    }
    request.body = c.in.substr(headEnd + 4, contentLength);
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_HttpRequests.push_back(request);
    }
    // A configured responder takes over all answers, including server-list GETs.
    c.out = m_Config.httpResponder ? m_Config.httpResponder(request) : AnswerHttp(request);
    c.closeAfterWrite = true;
}

// A GET for a path containing servers.xml returns the configured or generated list, and any other
// GET gets 404. A POST needs an opcode header or it gets 400. Each such POST takes a new session
// number, even for unknown opcodes. Login 21601 answers 21602, and anything else gets an error
// reply of type 20000.
std::string TestGameServer::AnswerHttp(const HttpRequestRecord& request)
{
    if (request.method == "GET") {
        if (request.path.find("servers.xml") != std::string::npos) {
            const std::string body = m_Config.serverListXml.empty() ? BuildServerList() : m_Config.serverListXml;
            return HttpResponse(200, "Content-Type: text/xml\r\n", body);
        }
        return HttpResponse(404, "", "not found");
    }
    auto opcode = request.headers.find("opcode");
    if (request.method != "POST" || opcode == request.headers.end()) {
        return HttpResponse(400, "", "bad request");
    }
    const int type = std::atoi(opcode->second.c_str());
    std::string session;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        session = "S" + std::to_string(m_NextSession++);
    }
    std::string reply;
    int replyType = 0;
    if (type == 21601) {
        CS21601 login;
        login.ParseFromString(request.body);
        SC21602 answer;
        // The account uuid comes from the username, so "bob" gets "uuid-bob".
        answer.set_uuid("uuid-" + login.username());
        answer.set_sessionid("game-" + session);
        answer.set_username(login.username());
        answer.set_password(login.password());
        reply = answer.SerializeAsString();
        replyType = 21602;
    } else {
        SC20000 error;
        error.set_errormsg("unknown request");
        error.set_csopcode(type);
        error.set_handlertype(1);
        reply = error.SerializeAsString();
        replyType = 20000;
    }
    // The opcode header has the form type-length, for example "21602-37" for a 37-byte reply.
    const std::string headers = "KWSID: " + session + "\r\nopcode: " + std::to_string(replyType) + "-" +
                                std::to_string(reply.size()) + "\r\n";
    return HttpResponse(200, headers, reply);
}

// With no configured groups, the list has one unnamed group holding a default server. A port of 0
// is replaced with this server's game port, so clients connect back here. Group names are written
// as element tags without escaping.
std::string TestGameServer::BuildServerList() const
{
    std::vector<ServerGroup> groups = m_Config.groups;
    if (groups.empty()) {
        ServerGroup group;
        ServerEntry entry;
        entry.isDefault = 1;
        group.servers.push_back(entry);
        groups.push_back(group);
    }
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<serverlist>\n";
    for (const ServerGroup& group : groups) {
        out << "  <" << group.name << ">\n";
        for (const ServerEntry& s : group.servers) {
            out << "    <server id=\"" << s.id << "\" name=\"" << XmlEscape(s.name) << "\" ip=\"" << XmlEscape(s.ip)
                << "\" port=\"" << (s.port == 0 ? m_GamePort : s.port) << "\" state=\"" << s.state
                << "\" default=\"" << s.isDefault << "\" flag=\"" << XmlEscape(s.flag) << "\"/>\n";
        }
        out << "  </" << group.name << ">\n";
    }
    out << "</serverlist>\n";
    return out.str();
}

// The socket is drained first and complete frames are split off afterwards. A recv of 0 or a real
// error marks it closed; frames already buffered are still recorded but not answered.
void TestGameServer::OnGameReadable(Connection& c)
{
    char buf[8192];
    // Frames that arrived before the client closed are still recorded.
    bool closed = false;
    for (;;) {
        const ssize_t n = recv(c.fd, buf, sizeof(buf), 0);
        if (n > 0) {
            c.in.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // At least 8 bytes are needed before the length field can be read; a total of 8 is a frame
    // with an empty payload.
    while (c.fd >= 0 && c.in.size() >= 8) {
        const uint32_t total = GetU32(c.in.data() + 2);
        // A bad length closes the connection and abandons the rest of the buffer.
        if (total < 8 || total > kMaxFrame) {
            close(c.fd);
            c.fd = -1;
            return;
        }
        if (c.in.size() < total) {
            break;
        }
        Frame frame;
        // The type is read little-endian from bytes 6 and 7, matching EncodeFrame.
        frame.type = static_cast<unsigned char>(c.in[6]) | (static_cast<unsigned char>(c.in[7]) << 8);
        frame.payload = c.in.substr(8, total - 8);
        c.in.erase(0, total);
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Received.push_back(frame);
        }
        if (m_Config.answerGameRequests && !closed) {
            AnswerGame(c, frame);
        }
    }
    if (closed && c.fd >= 0) {
        close(c.fd);
        c.fd = -1;
    }
}

// Builds one reply per request type. c.uuid is set by login 20001 and reused by role creation
// 20015. A successful creation adds the uuid to uuidsWithRole, so later logins on any connection
// report a role. m_NextName is shared by all connections, so every offered name is distinct.
void TestGameServer::AnswerGame(Connection& c, const Frame& frame)
{
    std::string out;
    switch (frame.type) {
    case 20001: {
        CS20001 login;
        login.ParseFromString(frame.payload);
        c.uuid = login.uuid();
        SC20002 reply;
        // A refused uuid is rejected even if it also has a role.
        if (m_Config.refusedUuids.count(c.uuid) != 0) {
            reply.set_errortype(1);
        } else if (m_Config.everyAccountHasRole || m_Config.uuidsWithRole.count(c.uuid) != 0) {
            reply.set_iscreaterole(true);
            reply.set_playerid("P-" + c.uuid);
            reply.set_qzuuid("qz-" + c.uuid);
            reply.set_token("token");
            reply.set_oid("oid");
        } else {
            reply.set_iscreaterole(false);
            for (int i = 0; i < 3; ++i) {
                reply.add_name("Name" + std::to_string(m_NextName++));
            }
        }
        out = EncodeFrame(20002, reply.SerializeAsString());
        break;
    }
    case 20017: {
        SC20018 reply;
        for (int i = 0; i < 3; ++i) {
            reply.add_name("Name" + std::to_string(m_NextName++));
        }
        out = EncodeFrame(20018, reply.SerializeAsString());
        break;
    }
    case 20015: {
        CS20015 create;
        create.ParseFromString(frame.payload);
        SC20016 reply;
        if (m_Config.takenNames.count(create.name()) != 0) {
            reply.set_result(false);
            reply.set_msg("name taken");
        } else {
            reply.set_result(true);
            reply.set_playerid("P-" + c.uuid);
            m_Config.uuidsWithRole.insert(c.uuid);
        }
        out = EncodeFrame(20016, reply.SerializeAsString());
        break;
    }
    case 20003: {
        CS20003 enter;
        enter.ParseFromString(frame.payload);
        SC20004 reply;
        reply.mutable_player()->set_nickname("Hero-" + enter.playerid());
        reply.mutable_player()->set_mainattendantid(7001);
        reply.mutable_player()->set_formationid(3);
        reply.set_needrecoverphysicalnumtime(60000);
        reply.set_needrecoverenergynumtime(120000);
        out = EncodeFrame(20004, reply.SerializeAsString());
        // Configured pushes follow the 20004 reply in the same buffer, so they arrive right behind
        // it.
        for (const Frame& push : m_Config.loginPushes) {
            out += EncodeFrame(push.type, push.payload);
        }
        break;
    }
    case 20019:
        // The nick-name reply carries nothing.
        out = EncodeFrame(20020, std::string());
        break;
    case 21801: {
        SC21802 reply;
        reply.set_result(true);
        out = EncodeFrame(21802, reply.SerializeAsString());
        break;
    }
    default: {
        SC20000 error;
        error.set_errormsg("unknown request");
        error.set_csopcode(frame.type);
        error.set_handlertype(1);
        out = EncodeFrame(20000, error.SerializeAsString());
        break;
    }
    }
    // The whole answer in one write, pushes included.
    c.out += out;
    // Sent at once; any remainder stays in out and Loop sends it when POLLOUT fires.
    const ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
    if (n > 0) {
        c.out.erase(0, static_cast<size_t>(n));
    }
}

} // namespace testserver
