/*
 * Stands in for the application during network tests. RecordingHost implements NetHost by storing
 * every call: events, settings keyed by source, section and key, log lines, an ordered list of
 * procedure and platform calls, and login states. Its clock is the plain field `now`.
 * RecordingFactory handles one packet type and appends type and payload to a log shared with the
 * test. TickUntil polls NetSystem::Tick until a condition holds, and Frame builds the header a
 * packet carries on the wire.
 */
#ifndef TESTS_NET_NETTESTHOST_H
#define TESTS_NET_NETTESTHOST_H

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "IPacketFactory.h"
#include "NetHost.h"
#include "NetSystem.h"

// A host that records what the network layer asks of the application and
// keeps settings in memory; its clock is set by hand.
class RecordingHost : public NetHost
{
public:
    struct Event
    {
        int id;
        std::vector<std::string> args;
    };

    // GetCurrentMicroSecond returns this field as is, so time passes only when a test changes it.
    long long now = 1000000000LL;
    std::vector<Event> events;
    // Settings are keyed by source, section and key, so the same key in two sections or sources is
    // kept apart.
    std::map<std::tuple<int, std::string, std::string>, std::string> variables;
    std::vector<std::pair<LogLevel, std::string>> logs;
    std::vector<std::string> calls;  // procedure and platform calls, in order
    std::vector<int> loginStates;
    int requestFailed = 0;
    std::string serverURL;
    std::string version = "1.2.0";
    std::map<int, std::string> sysTexts;
    std::string promptMessage;
    std::map<std::string, int> scriptGlobals;
    std::vector<std::tuple<int, int, std::string>> scriptCalls;  // ref, type, payload
    // Runs after the event is stored, so the callback already finds it in `events`.
    std::function<void(int)> onEvent;
    int deviceType = 1;
    DeviceFacts device;

    void PushEvent(int id, const std::vector<std::string>& args) override
    {
        events.push_back(Event{id, args});
        if (onEvent) {
            onEvent(id);
        }
    }
    bool GetVariable(int source, const char* section, const char* key, std::string& out) override
    {
        // An absent key returns false and leaves `out` untouched.
        auto it = variables.find(std::make_tuple(source, std::string(section), std::string(key)));
        if (it == variables.end()) {
            return false;
        }
        out = it->second;
        return true;
    }
    void SetVariable(int source, const char* section, const char* key, const std::string& value) override
    {
        variables[std::make_tuple(source, std::string(section), std::string(key))] = value;
    }
    std::string Var(int source, const char* section, const char* key) const
    {
        auto it = variables.find(std::make_tuple(source, std::string(section), std::string(key)));
        // "<absent>" lets a test tell a missing setting from one stored as "".
        return it == variables.end() ? std::string("<absent>") : it->second;
    }
    void Log(LogLevel level, const std::string& line) override { logs.emplace_back(level, line); }
    long long GetCurrentMicroSecond() override { return now; }
    std::string GetVersion() override { return version; }
    std::string GetServerURL() override { return serverURL; }
    void OnRequestFailed() override { ++requestFailed; }
    void SetLoginState(int state) override { loginStates.push_back(state); }
    void RequestServerList() override { calls.push_back("RequestServerList"); }
    void ChangeToLobbyProcedure() override { calls.push_back("ChangeToLobbyProcedure"); }
    void StartStoryBattleProcedure() override { calls.push_back("StartStoryBattleProcedure"); }
    void StartNextUnfinishedGuide() override { calls.push_back("StartNextUnfinishedGuide"); }
    void StopBackgroundMusic() override { calls.push_back("StopBackgroundMusic"); }
    void SaveUserId(const std::string& userId, const std::string&, const std::string&) override
    {
        calls.push_back("SaveUserId " + userId);
    }
    void RecordClientEvent(int id) override { calls.push_back("RecordClientEvent " + std::to_string(id)); }
    void PostLoginFailed() override { calls.push_back("PostLoginFailed"); }
    void PostLoginSuccess() override { calls.push_back("PostLoginSuccess"); }
    void HideToolBar() override { calls.push_back("HideToolBar"); }
    int GetDeviceType() override { return deviceType; }
    DeviceFacts GetDeviceFacts() override { return device; }
    // count is checked first so that an unknown id gives "" without operator[] inserting it into
    // the map.
    std::string GetSysText(int id) override { return sysTexts.count(id) ? sysTexts[id] : std::string(); }
    void SetPromptMessage(const std::string& text) override
    {
        promptMessage = text;
        calls.push_back("SetPromptMessage " + text);
    }
    int GetScriptGlobalInt(const char* name) override
    {
        // An unknown global reads as 0, and count keeps the map unchanged.
        return scriptGlobals.count(name) ? scriptGlobals[name] : 0;
    }
    void ExecutePacketHandler(int ref, int type, const char* data, int length) override
    {
        // Exactly `length` bytes are copied, so payloads with zero bytes are kept whole.
        scriptCalls.emplace_back(ref, type, std::string(data, static_cast<size_t>(length)));
    }

    std::vector<int> EventIds() const
    {
        std::vector<int> ids;
        for (const Event& e : events) {
            ids.push_back(e.id);
        }
        return ids;
    }
    int CountEvents(int id) const
    {
        int n = 0;
        for (const Event& e : events) {
            n += e.id == id ? 1 : 0;
        }
        return n;
    }
    bool HasLogContaining(const std::string& text) const
    {
        for (const auto& entry : logs) {
            if (entry.second.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// A handler that records its payloads and may run an action on each.
class RecordingFactory : public IPacketFactory
{
public:
    // The log is not owned: it must outlive the factory, and several factories may share one log.
    RecordingFactory(int type, std::vector<std::pair<int, std::string>>* log, std::function<void()> action = nullptr)
        : m_Type(type), m_Log(log), m_Action(std::move(action))
    {
    }
    int GetPacketType() const override { return m_Type; }
    void Handle(const void* data, int length) override
    {
        m_Log->emplace_back(m_Type, std::string(static_cast<const char*>(data), static_cast<size_t>(length)));
        if (m_Action) {
            m_Action();
        }
    }
    // Exceptions are stored under the negated type with the text "exception", so they can be told
    // apart from payloads in the shared log.
    void OnException() override { m_Log->emplace_back(-m_Type, std::string("exception")); }

private:
    int m_Type;
    std::vector<std::pair<int, std::string>>* m_Log;
    std::function<void()> m_Action;
};

// Ticks until `done` holds or a wall-clock bound passes (the other side is a
// thread or a server, not a timer of the client).
inline bool TickUntil(NetSystem& net, const std::function<bool()>& done, int maxMillis = 10000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMillis);
    // `done` is checked before each tick, so a condition that already holds returns true without
    // ticking.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        net.Tick();
        // The short sleep gives the other thread or server time to act between ticks.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline std::string Frame(int type, const std::string& payload)
{
    std::string head(8, '\0');
    // The length counts the 8-byte header too. A 3-byte payload gives 11, written as bytes 0x0B,
    // 0, 0, 0, lowest byte first.
    const uint32_t total = static_cast<uint32_t>(payload.size() + 8);
    head[0] = 'Z';
    head[1] = 'R';
    for (int i = 0; i < 4; ++i) {
        head[2 + i] = static_cast<char>((total >> (8 * i)) & 0xff);
    }
    // The type takes two bytes, lowest first: type 0x0102 gives 0x02 then 0x01; higher bits are
    // dropped.
    head[6] = static_cast<char>(type & 0xff);
    head[7] = static_cast<char>((type >> 8) & 0xff);
    return head + payload;
}

#endif
