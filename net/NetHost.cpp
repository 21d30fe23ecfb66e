/*
 * Gives the default bodies of the NetHost operations. Events, variables, logging, time, system
 * texts, the server address and the network debugger go to the engine singletons, and each gives
 * an empty or default result when its singleton is absent. The application and platform operations
 * are empty or return fixed values. The typed variable helpers and LogF are built on the virtual
 * GetVariable, SetVariable and Log, so a subclass that overrides those changes the helpers too.
 */
#include "NetHost.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "DebugerSystem.h"
#include "EventSystem.h"
#include "LocalPlayerDataManager.h"
#include "LoggerSystem.h"
#include "SysLangDataManager.h"
#include "SystemClock.h"
#include "VariableSystem.h"

void NetHost::PushEvent(int id, const std::vector<std::string>& args)
{
    EventSystem* events = EventSystem::GetSingletonPtr();
    if (events == nullptr) {
        return;
    }
    // Only the first two texts are passed on; a third or later argument is dropped.
    switch (args.size()) {
    case 0:
        events->PushEvent(id);
        break;
    case 1:
        events->PushEvent(id, args[0]);
        break;
    default:
        events->PushEvent(id, args[0], args[1]);
        break;
    }
}

bool NetHost::GetVariable(int source, const char* section, const char* key, std::string& out)
{
    VariableSystem* variables = VariableSystem::GetSingletonPtr();
    if (variables == nullptr) {
        return false;
    }
    // The buffer starts zeroed and its last byte is forced to NUL below, so a value that fills the
    // whole buffer still ends inside it. out is assigned only after a successful read.
    char buffer[VariableEntry::TEXT_SIZE] = {0};
    if (!variables->GetVariable(source, section, key, buffer, static_cast<int>(sizeof(buffer)))) {
        return false;
    }
    buffer[sizeof(buffer) - 1] = '\0';
    out = buffer;
    return true;
}

void NetHost::SetVariable(int source, const char* section, const char* key, const std::string& value)
{
    VariableSystem* variables = VariableSystem::GetSingletonPtr();
    if (variables != nullptr) {
        variables->SetVariable(source, section, key, value.c_str());
    }
}

void NetHost::Log(LogLevel level, const std::string& line)
{
    // The table is indexed by LogLevel, so its order has to follow the enum: kLogInfo 0, kLogError
    // 1, kLogFatal 2.
    static const int kLevels[] = {LoggerSystem::LEVEL_INFO, LoggerSystem::LEVEL_ERROR, LoggerSystem::LEVEL_FATAL};
    std::string text = line;
    // Every line gets a trailing newline; an empty line is logged as a bare newline.
    if (text.empty() || text.back() != '\n') {
        text += '\n';
    }
    LoggerSystem::LogText(kLevels[level], text.c_str());
}

long long NetHost::GetCurrentMicroSecond()
{
    return SystemClock::NowMicroSecond();
}

std::string NetHost::GetVersion() { return std::string(); }
std::string NetHost::GetServerURL()
{
    const LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr();
    // The server URL is empty when the player data manager is absent.
    return player != nullptr ? player->serverURL : std::string();
}
void NetHost::OnRequestFailed() {}
void NetHost::SetLoginState(int) {}
void NetHost::RequestServerList() {}
void NetHost::ChangeToLobbyProcedure() {}
void NetHost::StartStoryBattleProcedure() {}
void NetHost::StartNextUnfinishedGuide() {}
void NetHost::StopBackgroundMusic() {}
void NetHost::SaveUserId(const std::string&, const std::string&, const std::string&) {}
// The default host always reports device type 1.
int NetHost::GetDeviceType() { return 1; }
void NetHost::RecordClientEvent(int) {}
void NetHost::PostLoginFailed() {}
void NetHost::PostLoginSuccess() {}
void NetHost::HideToolBar() {}
NetHost::DeviceFacts NetHost::GetDeviceFacts() { return DeviceFacts(); }
std::string NetHost::GetSysText(int id)
{
    SysLangDataManager* texts = SysLangDataManager::GetSingletonPtr();
    return texts != nullptr ? texts->GetSysLangById(id) : std::string();
}
void NetHost::SetPromptMessage(const std::string&) {}
int NetHost::GetScriptGlobalInt(const char*) { return 0; }
// This does nothing in the default host, so script packet handlers receive no payload unless a
// subclass overrides it.
void NetHost::ExecutePacketHandler(int, int, const char*, int) {}
namespace {

// Returns null when the debugger system is absent or has no network monitor; the debug hooks below
// then do nothing.
NetDebuger* NetMonitor()
{
    DebugerSystem* debuger = DebugerSystem::GetSingletonPtr();
    return debuger != nullptr ? debuger->m_pNetDebuger : nullptr;
}

} // namespace

void NetHost::NetDebugSend(long long bytes)
{
    if (NetDebuger* monitor = NetMonitor()) {
        // The byte count is narrowed from long long to int for the monitor.
        monitor->SendPacket(static_cast<int>(bytes));
    }
}

void NetHost::NetDebugRecv(long long bytes)
{
    if (NetDebuger* monitor = NetMonitor()) {
        monitor->RecvPacket(static_cast<int>(bytes));
    }
}

void NetHost::NetDebugDelay(float seconds)
{
    if (NetDebuger* monitor = NetMonitor()) {
        // The delay is truncated to whole seconds, so 1.9 becomes 1.
        monitor->SetNetDelayTime(static_cast<int>(seconds));
    }
}

int NetHost::GetIntVariable(int source, const char* section, const char* key, int defaultValue)
{
    std::string text;
    if (!GetVariable(source, section, key, text)) {
        return defaultValue;
    }
    int value = defaultValue;
    // sscanf reads a leading integer after optional blanks, so "42abc" gives 42 and "abc" keeps
    // the default.
    if (std::sscanf(text.c_str(), "%d", &value) != 1) {
        return defaultValue;
    }
    return value;
}

std::string NetHost::GetTextVariable(int source, const char* section, const char* key, size_t maxChars)
{
    std::string text;
    if (!GetVariable(source, section, key, text)) {
        return std::string();
    }
    // Longer values are cut, so with the default of 127 a 200-character entry returns its first
    // 127 characters.
    if (text.size() > maxChars) {
        text.resize(maxChars);
    }
    return text;
}

void NetHost::SetIntVariable(int source, const char* section, const char* key, int value)
{
    SetVariable(source, section, key, std::to_string(value));
}

void NetHost::SetBoolVariable(int source, const char* section, const char* key, bool value)
{
    // Booleans are stored as the text "1" or "0", which GetIntVariable reads back as 1 or 0.
    SetVariable(source, section, key, value ? "1" : "0");
}

void NetHost::LogF(LogLevel level, const char* format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts output longer than 2047 characters; Log then adds the newline if the cut
    // removed it.
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    Log(level, line);
}
