/*
 * Starts and stops the network layer's libraries and runs its HTTP side on libcurl's multi
 * interface. SendHTTPPacket queues each game packet as a pooled buffer whose head holds its packet
 * type and reply type. SendNextHTTPPacket turns the front entry into a POST, and StartDownLoadURL
 * adds a GET at once; both kinds wait in m_HttpRequests. TickHTTP drives the transfers, sends each
 * finished one to OnHTTPPacketFinished, OnHTTPDownLoadFinished or a failure path, then destroys
 * it. Reply bytes gather in the request through the capped header and body callbacks. Init must
 * succeed before any transfer can start, and Destroy ends them all.
 */
#include <curl/curl.h>
#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <cstring>

#include "HTTPReply.h"
#include "HTTPRequest.h"
#include "NetSystem.h"
#include "PacketFactoryManager.h"
#include "TCPConnectorThread.h"
#include "handlers/CardSaleSender.h"
#include "common/Socket.h"

using cobra_win::MemNode;

namespace {

// Each queued entry is this head followed by the POST body, so a 100-byte payload makes a 108-byte
// entry.
const size_t kEntryHead = 8;  // packet type and reply type, int32 each

// Appends one callback chunk unless the new total would pass `cap`; reaching exactly `cap` is
// still accepted. Returning 0 for a non-empty chunk makes libcurl abort the transfer with a write
// error, and `overflow` records why so TickHTTP can say so in its log. Example: a body of cap
// minus 10 bytes plus a 20-byte chunk returns 0.
size_t AppendCapped(std::string& target, bool& overflow, const char* data, size_t n, size_t cap)
{
    if (target.size() + n > cap) {
        overflow = true;
        return 0;  // aborts the transfer
    }
    target.append(data, n);
    // Received bytes count toward the host's debug figures only while a NetSystem instance exists.
    if (NetSystem* net = NetSystem::GetSingletonPtr()) {
        net->GetHost().NetDebugRecv(static_cast<long long>(n));
    }
    return n;
}

// libcurl header callback. The chunk length is size*count, and `user` is the HTTPRequest given
// through CURLOPT_HEADERDATA. Every header line adds to request->header, which is held under
// kMaxHttpHeaderBytes.
size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    HTTPRequest* request = static_cast<HTTPRequest*>(user);
    return AppendCapped(request->header, request->overflow, data, size * count, NetSystem::kMaxHttpHeaderBytes);
}

// libcurl body callback, working like OnHeader but capped at kMaxHttpBodyBytes in request->body.
size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    HTTPRequest* request = static_cast<HTTPRequest*>(user);
    return AppendCapped(request->body, request->overflow, data, size * count, NetSystem::kMaxHttpBodyBytes);
}

// Reads the response code and the announced content length of a transfer.
bool ReadStatus(CURL* easy, long& code, curl_off_t& contentLength)
{
    // Code 0 and length -1 stand for "unknown". libcurl also reports -1 when the reply announces
    // no length. A failed length query still returns true, so callers reject such a reply at their
    // length check rather than their status check.
    code = 0;
    contentLength = -1;
    if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK) {
        return false;
    }
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength) != CURLE_OK) {
        contentLength = -1;
    }
    return true;
}

} // namespace

// Each step runs only if all earlier ones succeeded, and a failure returns false without undoing
// them. m_bCurlGlobal records whether curl_global_init succeeded, so ReleaseHTTP calls
// curl_global_cleanup only when it is owed. Packet factories and the card sale sender are
// installed only after every step has passed.
bool NetSystem::Init()
{
    NetHost& host = GetHost();
    // net_startup reports success as 1.
    bool ok = cobra_win::net_startup() == 1;
    if (ok) {
        m_BufferPools.Create(kPoolBuffersPerClass);
        ok = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
        m_bCurlGlobal = ok;
    }
    if (ok) {
        m_pMultiHandle = curl_multi_init();
        ok = m_pMultiHandle != nullptr;
    }
    if (ok) {
        // MaxConnect from the system config (default 1024) caps the connections libcurl keeps
        // cached.
        const long maxConnect = host.GetIntVariable(NetHost::kSystemConfig, "SYS", "MaxConnect", 1024);
        ok = curl_multi_setopt(static_cast<CURLM*>(m_pMultiHandle), CURLMOPT_MAXCONNECTS, maxConnect) == CURLM_OK;
    }
    if (ok) {
        long timeout = 0;
        // The returned timeout is thrown away; only the success of the call decides whether Init
        // goes on.
        ok = curl_multi_timeout(static_cast<CURLM*>(m_pMultiHandle), &timeout) == CURLM_OK;
    }
    if (!ok) {
        host.Log(NetHost::kLogInfo, "Init NetSystem Failed\n");
        return false;
    }
    PacketFactoryManager::Instance().Init();
    InstallCardSaleSender();
    host.Log(NetHost::kLogInfo, "Init NetSystem Success\n");
    return true;
}

// HTTP is released before the pools are destroyed, because DestroyRequest hands each request's
// payload back through ReleaseBuffer. Entries still waiting in the queue are deleted outright, and
// net_cleanup runs only after the TCP state is cleared.
void NetSystem::Destroy()
{
    PacketFactoryManager::Instance().Destroy();
    RemoveCardSaleSender();
    ReleaseHTTP();
    AbandonConnector();
    ClearTCPState();
    for (MemNode* node : m_HttpSendQueue) {
        delete node;
    }
    m_HttpSendQueue.clear();
    m_BufferPools.Destroy();
    cobra_win::net_cleanup();
    GetHost().Log(NetHost::kLogInfo, "Destroy NetSystem Success\n");
}

// Each easy handle leaves the multi handle before DestroyRequest frees it. Nulling m_pMultiHandle
// and clearing m_bCurlGlobal means a second call finds nothing left to free.
void NetSystem::ReleaseHTTP()
{
    CURLM* multi = static_cast<CURLM*>(m_pMultiHandle);
    for (HTTPRequest* request : m_HttpRequests) {
        if (multi != nullptr && request->easy != nullptr) {
            curl_multi_remove_handle(multi, request->easy);
        }
        DestroyRequest(request);
    }
    m_HttpRequests.clear();
    if (multi != nullptr) {
        curl_multi_cleanup(multi);
        m_pMultiHandle = nullptr;
    }
    if (m_bCurlGlobal) {
        curl_global_cleanup();
        m_bCurlGlobal = false;
    }
}

// Frees the easy handle, the header list, the pooled payload and the request itself. Callers must
// have taken the easy handle out of the multi handle first, or never added it. The payload lives
// until now because CURLOPT_POSTFIELDS points into it rather than copying it.
void NetSystem::DestroyRequest(HTTPRequest* request)
{
    if (request->easy != nullptr) {
        curl_easy_cleanup(request->easy);
        request->easy = nullptr;
    }
    if (request->headerList != nullptr) {
        curl_slist_free_all(request->headerList);
        request->headerList = nullptr;
    }
    if (request->payload != nullptr) {
        ReleaseBuffer(request->payload);
        request->payload = nullptr;
    }
    delete request;
}

// ---------------------------------------------------------------- queueing

MemNode* NetSystem::HttpEntry(int packetType, int replyType, const char* data, uint32_t length)
{
    // The head and data are copied in with push, which moves the write position; for length 100
    // the buffer is 108 bytes and ends at write position 108. Zero-length data is never touched,
    // so a null pointer is accepted there.
    MemNode* entry = AllocBuffer(length + kEntryHead);
    char head[kEntryHead];
    netframe::PutI32(head, packetType);
    netframe::PutI32(head + 4, replyType);
    entry->push(head, kEntryHead);
    if (length > 0) {
        entry->push(data, length);
    }
    return entry;
}

void NetSystem::SendHTTPPacket(int packetType, int replyType, const google::protobuf::MessageLite& message)
{
    // ByteSizeLong caches the sizes that SerializeWithCachedSizesToArray relies on, so it must run
    // first. The size is checked against the cap before the uint32 cast, which keeps n +
    // kEntryHead from wrapping.
    const size_t size = message.ByteSizeLong();
    if (size > kMaxHttpBodyBytes) {
        GetHost().LogF(NetHost::kLogError, "NET:\tHTTP packet too large, Packet Type=%d, Size=%zu\n", packetType, size);
        return;
    }
    const uint32_t n = static_cast<uint32_t>(size);
    MemNode* entry = AllocBuffer(n + kEntryHead);
    char* base = entry->get_buff();
    netframe::PutI32(base, packetType);
    netframe::PutI32(base + 4, replyType);
    if (n > 0) {
        // The message is serialized straight into the pooled buffer after the head, so no second
        // copy is made.
        message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(base + kEntryHead));
    }
    // Bytes were written through the raw pointer, so the write position is set by hand.
    entry->set_write_pos(n + kEntryHead);
    m_HttpSendQueue.push_back(entry);
}

void NetSystem::SendHTTPPacket(int packetType, int replyType, const char* data, int length)
{
    // Rejected packets are only logged: they are never queued, and no failure callback fires for
    // them.
    if (length < 0 || (length > 0 && data == nullptr) || static_cast<size_t>(length) > kMaxHttpBodyBytes) {
        GetHost().LogF(NetHost::kLogError, "NET:\tBad HTTP packet length, Packet Type=%d, Length=%d\n", packetType,
                       length);
        return;
    }
    m_HttpSendQueue.push_back(HttpEntry(packetType, replyType, data, static_cast<uint32_t>(length)));
}

void NetSystem::SendHTTPPacket(int packetType, int replyType, const std::string& text)
{
    // The cap is checked before the size is cast to int, so the cast cannot overflow (16 MiB
    // fits).
    if (text.size() > kMaxHttpBodyBytes) {
        GetHost().LogF(NetHost::kLogError, "NET:\tHTTP packet too large, Packet Type=%d, Size=%zu\n", packetType,
                       text.size());
        return;
    }
    SendHTTPPacket(packetType, replyType, text.data(), static_cast<int>(text.size()));
}

// ---------------------------------------------------------------- requests

void NetSystem::SendNextHTTPPacket()
{
    // Before Init or after ReleaseHTTP there is no multi handle; entries then stay queued
    // untouched.
    if (m_HttpSendQueue.empty() || m_pMultiHandle == nullptr) {
        return;
    }
    MemNode* entry = m_HttpSendQueue.front();
    // From here on the entry belongs to the request: request->payload holds it, and DestroyRequest
    // returns it to the pool on every exit path.
    m_HttpSendQueue.pop_front();

    NetHost& host = GetHost();
    HTTPRequest* request = new HTTPRequest;
    request->kind = HTTPRequest::kGamePacket;
    request->payload = entry;
    // The packet type and reply type are read back from the head that HttpEntry or SendHTTPPacket
    // wrote.
    request->packetType = netframe::GetI32(entry->get_buff());
    request->replyType = netframe::GetI32(entry->get_buff() + 4);
    request->header.reserve(1024);
    request->body.reserve(2048);

    // A POST that cannot be set up is reported to the active procedure like
    // a failed one, so that nobody waits for its reply.
    auto fail = [&](const char* format, int code) {
        host.LogF(NetHost::kLogInfo, format, code);
        DestroyRequest(request);
        host.OnRequestFailed();
    };

    request->easy = curl_easy_init();
    if (request->easy == nullptr) {
        host.Log(NetHost::kLogInfo, "NET: Starting Send Failed, init easy curl error\n");
        DestroyRequest(request);
        host.OnRequestFailed();
        return;
    }
    CURL* easy = request->easy;
    // The session header carries whatever m_SessionId the last reply handled by
    // OnHTTPPacketFinished left. The opcode header carries the packet type, so type 1203 is sent
    // as "opcode: 1203".
    const std::string sessionHeader = "KWSID:" + m_SessionId;
    const std::string opcodeHeader = "opcode: " + std::to_string(request->packetType);
    request->headerList = curl_slist_append(request->headerList, sessionHeader.c_str());
    request->headerList = curl_slist_append(request->headerList, opcodeHeader.c_str());
    if (request->headerList == nullptr) {
        fail("NET: Starting Send Failed, set easy curl http header error=%d\n", CURLE_OUT_OF_MEMORY);
        return;
    }
    const std::string url = host.GetServerURL();
    // The POST body is the entry minus its head: a 108-byte entry posts 100 bytes.
    const uint32_t payloadLength = entry->get_write_pos() - static_cast<uint32_t>(kEntryHead);
    // Both times are in seconds, as libcurl expects; the config defaults are 30 and 300.
    const long connectTime = host.GetIntVariable(NetHost::kSystemConfig, "SYS", "ServerConnectTime", 30);
    const long transferTime = host.GetIntVariable(NetHost::kSystemConfig, "SYS", "ServerTransferTime", 300);

    CURLcode rc;
    // Every setup failure goes through `fail`, which frees the request and reports the failure to
    // the host.
    if ((rc = curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headerList)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl http header error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_URL, url.c_str())) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl url error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl header function error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl write function error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_HEADERDATA, request)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl write header buffer error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_WRITEDATA, request)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl write data buffer error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_POST, 1L)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl post error=%d\n", rc);
    }
    // POSTFIELDS does not copy: it points into the entry, which lives until DestroyRequest. The
    // explicit size keeps binary payloads from being cut at their first zero byte, as a string
    // length would.
    if ((rc = curl_easy_setopt(easy, CURLOPT_POSTFIELDS, entry->get_buff() + kEntryHead)) != CURLE_OK ||
        (rc = curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(payloadLength))) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl post data error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTime)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl conenct time error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_TIMEOUT, transferTime)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl transfer time error=%d\n", rc);
    }
    // Each transfer closes its connection when done instead of leaving it for reuse.
    if ((rc = curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L)) != CURLE_OK) {
        return fail("NET: Starting Send Failed, set easy curl reuse error=%d\n", rc);
    }
    const CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(m_pMultiHandle), easy);
    if (mc != CURLM_OK) {
        return fail("NET: Starting Send Failed, add multi handler error=%d\n", mc);
    }
    // The debug send figure counts the whole entry, head included.
    host.NetDebugSend(static_cast<long long>(entry->get_write_pos()));
    // startTime lets OnHTTPPacketFinished report the reply delay.
    request->startTime = Now();
    m_HttpRequests.push_back(request);
}

int NetSystem::StartDownLoadURL(int packetType, const std::string& url)
{
    // Returns 1 once the transfer is added and 0 otherwise. A setup failure here reaches neither
    // OnRequestFailed nor the handler's OnException. Downloads skip the queue and start even while
    // other transfers run.
    if (m_pMultiHandle == nullptr) {
        GetHost().Log(NetHost::kLogInfo, "NET: Starting DownLoad URL Failed, no multi handle\n");
        return 0;
    }
    NetHost& host = GetHost();
    HTTPRequest* request = new HTTPRequest;
    request->kind = HTTPRequest::kDownload;
    request->packetType = packetType;
    request->header.reserve(1024);
    request->body.reserve(2048);
    request->easy = curl_easy_init();
    // The lambda returns 0, so `return fail(...)` also gives the function's result.
    auto fail = [&](const char* format, int code) {
        host.LogF(NetHost::kLogInfo, format, code);
        DestroyRequest(request);
        return 0;
    };
    if (request->easy == nullptr) {
        host.Log(NetHost::kLogInfo, "NET: Starting DownLoad URL Failed, init easy curl error\n");
        DestroyRequest(request);
        return 0;
    }
    CURL* easy = request->easy;
    const long connectTime = host.GetIntVariable(NetHost::kSystemConfig, "SYS", "ServerConnectTime", 30);
    const long transferTime = host.GetIntVariable(NetHost::kSystemConfig, "SYS", "ServerTransferTime", 300);

    CURLcode rc;
    if ((rc = curl_easy_setopt(easy, CURLOPT_URL, url.c_str())) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl url error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl header function error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl write function error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_HEADERDATA, request)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl write header buffer error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_WRITEDATA, request)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl write data buffer error=%d\n", rc);
    }
    // With the next option, a transfer is aborted once it averages under 1 byte per second for 5
    // seconds.
    if ((rc = curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl low speed limit error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 5L)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl low speed time error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl location error=%d\n", rc);
    }
    // Keeps libcurl from using signals for its time-outs.
    if ((rc = curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl post error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTime)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl conenct time error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_TIMEOUT, transferTime)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl transfer time error=%d\n", rc);
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl reuse error=%d\n", rc);
    }
    // The body goes to the handler as it comes: no compressed encodings are
    // asked for, since nothing here decodes them.
    static const char* const kHeaders[] = {
        "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
        "Accept-Language: zh-cn,zh;q=0.8,en-us;q=0.5,en;q=0.3",
        "Accept-Encoding: identity",
        "Connection: keep-alive",
        "Pragma: no-cache",
        "Cache-Control: no-cache",
        "User-Agent: Mozilla/5.0 (Windows NT 5.1; rv:28.0) Gecko/20100101 Firefox/28.0",
    };
    // Each append is checked on its own: on failure the list keeps its earlier lines, and `fail`
    // frees them through DestroyRequest.
    for (const char* line : kHeaders) {
        curl_slist* next = curl_slist_append(request->headerList, line);
        if (next == nullptr) {
            return fail("NET: Starting DownLoad URL Failed, set easy curl http header error=%d\n", CURLE_OUT_OF_MEMORY);
        }
        request->headerList = next;
    }
    if ((rc = curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headerList)) != CURLE_OK) {
        return fail("NET: Starting DownLoad URL Failed, set easy curl http header error=%d\n", rc);
    }
    const CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(m_pMultiHandle), easy);
    if (mc != CURLM_OK) {
        return fail("NET: Starting DownLoad URL Failed, add multi handler error=%d\n", mc);
    }
    request->startTime = Now();
    m_HttpRequests.push_back(request);
    return 1;
}

// ---------------------------------------------------------------- tick

void NetSystem::TickHTTP()
{
    // This is the only place in this file where finished transfers are collected and dispatched.
    CURLM* multi = static_cast<CURLM*>(m_pMultiHandle);
    if (multi == nullptr) {
        return;
    }
    int running = 0;
    // A multi error skips the whole tick, so the next POST does not start either.
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
        return;
    }
    if (running > 0) {
        // Nothing ready on the transfers' sockets: no completion is read and
        // no POST starts in this tick.
        int ready = 0;
        if (curl_multi_wait(multi, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) {
            return;
        }
    }

    int left = 0;
    // Only CURLMSG_DONE messages matter. The handle is taken out of the multi handle before any
    // cleanup, and a handle with no matching request is freed on its own.
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto it = std::find_if(m_HttpRequests.begin(), m_HttpRequests.end(),
                               [easy](const HTTPRequest* r) { return r->easy == easy; });
        curl_multi_remove_handle(multi, easy);
        if (it == m_HttpRequests.end()) {
            curl_easy_cleanup(easy);
            continue;
        }
        HTTPRequest* request = *it;
        // The request leaves the list before the handlers run, but is destroyed only after them,
        // because ReadStatus still queries its easy handle.
        m_HttpRequests.erase(it);
        if (result == CURLE_OK) {
            if (request->kind == HTTPRequest::kGamePacket) {
                OnHTTPPacketFinished(request);
            } else {
                OnHTTPDownLoadFinished(request);
            }
        } else {
            // On failure, downloads reach their handler's OnException through OnHTTPRequestFailed,
            // while POSTs report OnRequestFailed to the host. The overflow note marks transfers
            // that AppendCapped aborted.
            GetHost().LogF(NetHost::kLogInfo, "NET: HTTP transfer failed, error=%d%s\n", static_cast<int>(result),
                           request->overflow ? " (reply too large)" : "");
            if (request->kind == HTTPRequest::kDownload) {
                OnHTTPRequestFailed(request);
            } else {
                GetHost().OnRequestFailed();
            }
        }
        DestroyRequest(request);
    }

    // The next POST starts only when no transfer of either kind remains, so a running download
    // holds back queued packets. With three entries queued and nothing running, one POST starts,
    // and the next waits until a tick finds the list empty.
    if (m_HttpRequests.empty()) {
        SendNextHTTPPacket();
    }
}

// A reply is accepted only with status 200 and a Content-Length equal to the received body size,
// so replies without a length are rejected. Every rejection calls OnRequestFailed and returns 0;
// TickHTTP ignores the returned value.
int NetSystem::OnHTTPPacketFinished(HTTPRequest* request)
{
    NetHost& host = GetHost();
    long code = 0;
    curl_off_t contentLength = -1;
    if (!ReadStatus(request->easy, code, contentLength) || code != 200) {
        host.LogF(NetHost::kLogInfo, "NET: On HTTP Read Event Handler End, get response code=%d error\n",
                  static_cast<int>(code));
        host.OnRequestFailed();
        return 0;
    }
    if (contentLength < 0 || static_cast<size_t>(contentLength) != request->body.size()) {
        host.LogF(NetHost::kLogInfo, "NET: On HTTP Read Event Handler End, get content length=%d error\n",
                  static_cast<int>(contentLength));
        host.OnRequestFailed();
        return 0;
    }
    // The delay goes from microseconds to seconds: 250000 µs gives 0.25.
    host.NetDebugDelay(static_cast<float>(Now() - request->startTime) / 1000000.0f);

    PacketFactoryManager& manager = PacketFactoryManager::Instance();
    // Each slice HandleReply cuts from the body goes by its type to the registered factory. Slices
    // of unregistered types are logged and skipped without failing the reply.
    auto onSlice = [&](int type, const char* data, int length) {
        IPacketFactory* handler = manager.Find(type);
        if (handler != nullptr) {
            handler->Handle(data, length);
        } else {
            host.LogF(NetHost::kLogError, "NET:\tUnRegister Packet Factory, Packet Type=%u\n",
                      static_cast<unsigned>(type));
        }
    };
    size_t consumed = 0;
    size_t badSlice = 0;
    // HandleReply works on a copy, and m_SessionId takes the copy's value whatever the status
    // turns out to be.
    std::string sessionId = m_SessionId;
    const httpreply::Status status = httpreply::HandleReply(request->header, request->body.data(),
                                                            request->body.size(), sessionId, onSlice, consumed,
                                                            badSlice);
    m_SessionId = sessionId;
    // Only kOk goes on; every other status is logged and reported through OnRequestFailed.
    switch (status) {
    case httpreply::kOk:
        break;
    case httpreply::kNoSessionId:
        host.Log(NetHost::kLogInfo, "NET: On HTTP Read Event Handler End, can not find KWSID\n");
        host.OnRequestFailed();
        return 0;
    case httpreply::kNoOpcode:
        host.Log(NetHost::kLogInfo, "NET: On HTTP Read Event Handler End, can not find opcode\n");
        host.OnRequestFailed();
        return 0;
    case httpreply::kBadSlice:
        host.LogF(NetHost::kLogError, "NET: On HTTP Read Event Handler End, bad opcode slice %zu, offset=%zu\n",
                  badSlice, consumed);
        host.OnRequestFailed();
        return 0;
    default:
        host.LogF(NetHost::kLogInfo, "NET: On HTTP Read Event Handler End, %s\n", httpreply::StatusText(status));
        host.OnRequestFailed();
        return 0;
    }
    // Bytes left after the last slice are only logged, and the reply still counts as handled.
    if (consumed != request->body.size()) {
        host.Log(NetHost::kLogError, "NET:\tbuffsize != allsubBuffSize");
    }
    return 1;
}

// Runs the same checks as OnHTTPPacketFinished with a separate log line for each. Any failure goes
// to the handler's OnException through OnHTTPRequestFailed, not to the host.
int NetSystem::OnHTTPDownLoadFinished(HTTPRequest* request)
{
    NetHost& host = GetHost();
    long code = 0;
    curl_off_t contentLength = -1;
    if (!ReadStatus(request->easy, code, contentLength) || code != 200) {
        host.LogF(NetHost::kLogInfo, "NET: On HTTP DownLoad URL Succeed Event Handler End, get response code=%d error\n",
                  static_cast<int>(code));
        OnHTTPRequestFailed(request);
        return 0;
    }
    if (contentLength < 0) {
        host.LogF(NetHost::kLogInfo, "NET: On HTTP DownLoad URL Succeed Event Handler End, get content length=%d error\n",
                  static_cast<int>(contentLength));
        OnHTTPRequestFailed(request);
        return 0;
    }
    if (static_cast<size_t>(contentLength) != request->body.size()) {
        host.LogF(NetHost::kLogInfo,
                  "NET: On HTTP DownLoad URL Succeed Event Handler End, get content length=%d != bufferlen error\n",
                  static_cast<int>(contentLength));
        OnHTTPRequestFailed(request);
        return 0;
    }
    // The whole body reaches the handler in one call; the int cast holds because the body is
    // capped at 16 MiB.
    IPacketFactory* handler = PacketFactoryManager::Instance().Find(request->packetType);
    if (handler != nullptr) {
        host.LogF(NetHost::kLogInfo, "NET:\tHTTP Packet Factory Handler, Packet Type=%u, BufferLength=%d\n",
                  static_cast<unsigned>(request->packetType), static_cast<int>(request->body.size()));
        handler->Handle(request->body.data(), static_cast<int>(request->body.size()));
    } else {
        host.LogF(NetHost::kLogError, "NET:\tUnRegister HTTP Packet Factory, Packet Type=%u\n",
                  static_cast<unsigned>(request->packetType));
    }
    return 1;
}

// Tells the factory registered for the request's packet type that its download failed. The logged
// length is whatever part of the body had arrived. Returns 1 whether or not a handler was found.
int NetSystem::OnHTTPRequestFailed(HTTPRequest* request)
{
    NetHost& host = GetHost();
    IPacketFactory* handler = PacketFactoryManager::Instance().Find(request->packetType);
    if (handler != nullptr) {
        host.LogF(NetHost::kLogInfo, "NET:\tHTTP Packet Factory Exception Handler, Packet Type=%u, BufferLength=%d\n",
                  static_cast<unsigned>(request->packetType), static_cast<int>(request->body.size()));
        handler->OnException();
    } else {
        host.LogF(NetHost::kLogError, "NET:\tUnRegister HTTP Packet Factory, Packet Type=%u\n",
                  static_cast<unsigned>(request->packetType));
    }
    return 1;
}
