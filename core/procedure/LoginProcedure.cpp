/*
 * Drives account login. On entry it reloads player data and shows the login window. For channel 0
 * it also reads the server address and sends an account login carrying a machine id built from
 * device texts. For channels 1 and 2 the platform kit answers through onAccountResult, which
 * stores the session data on the player and requests the server list. m_LoginState keeps Login
 * from sending twice: Login sends only from LOGIN_UNKOWN, and Destroy and OnRequestFailed set it
 * back. A failed result or a logout with code 1 restarts the login state, in place or by making it
 * active.
 */
#include "LoginProcedure.h"

#include "LoggerSystem.h"
#include "TarnhollowApp.h"
#include "VariableSystem.h"

#if __has_include("NetSystem.h")
#include "NetSystem.h"
#include "PBMessage.pb.h"
#define LOGIN_HAS_NET 1
#endif
#if __has_include("LocalPlayerDataManager.h")
#include "LocalPlayerDataManager.h"
#define LOGIN_HAS_PLAYER 1
#endif

namespace {

enum
{
    EVENT_SHOW_LOGINWINDOW = 57,
    EVENT_FADEOUT_LOGINWINDOW = 60,
    EVENT_SHOW_WAITINGWINDOW = 138,
    // Request and reply packet ids, always handed to the network system together.
    PACKET_ACCOUNT_LOGIN = 21601,
    PACKET_ACCOUNT_LOGIN_REPLY = 21602,
    REQUEST_SERVER_LIST = 19999,
    CLIENT_EVENT_SERVER_LIST = 15,
};

int LoginChannel()
{
    // Stays 0 when there is no variable system or the lookup leaves it untouched.
    int channel = 0;
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "LoginChannelType", &channel);
    }
    return channel;
}

std::string ReadSetting(int source, const char* section, const char* key, const char* defaultValue)
{
    char buffer[1024];
    // The default is copied in first, so a lookup that writes nothing leaves it in place. The
    // final terminator caps any value at 1023 characters.
    std::snprintf(buffer, sizeof(buffer), "%s", defaultValue);
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(source, section, key, buffer, static_cast<int>(sizeof(buffer)));
    }
    buffer[sizeof(buffer) - 1] = '\0';
    return buffer;
}

} // namespace

// Fallbacks used when SYS has no ServerURL or ServerListURL setting.
const char* const LoginProcedure::kDefaultServerURL = "http://127.0.0.1:8080/MORLU/s";
const char* const LoginProcedure::kDefaultServerListURL = "http://127.0.0.1:11000/LOGIN/servers/servers.xml";
const char* const LoginProcedure::kLoginKitAppId = "099079";
const char* const LoginProcedure::kLoginKitAppKey = "4caa0ce3185ea353a466f08833fe874a743ead65b2ad6582";

LoginProcedure::LoginProcedure() : SimpleProcedure(PROCEDURE_LOGIN), m_LoginState(LOGIN_UNKOWN)
{
    // the most recently built login procedure receives the kit's results
    PlatformAccountBridge::SetDelegate(this);
}

LoginProcedure::~LoginProcedure()
{
    // The delegate is cleared only if it still points here, so a newer login procedure keeps its
    // registration.
    if (PlatformAccountBridge::GetDelegate() == this) {
        PlatformAccountBridge::SetDelegate(nullptr);
    }
}

bool LoginProcedure::IsActive() const
{
    TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
    return app != nullptr && app->GetActiveProcedure() == this;
}

void LoginProcedure::CloseConnection()
{
#ifdef LOGIN_HAS_NET
    if (NetSystem* net = NetSystem::GetSingletonPtr()) {
        net->CloseConnection();
    }
#endif
}

bool LoginProcedure::Init()
{
    BeginChunk("LoginProcedure::Init()");
#ifdef LOGIN_HAS_PLAYER
    if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
        player->ReloadData();
    }
#endif
    BeginChunk("LoginProcedure::Show Top&Login Window");
    PushEvent(EVENT_SHOW_LOGINWINDOW);
    EndChunk();

    BeginChunk("LoginProcedure::Play Lobby.mp3");
    EndChunk();

    // Only channel 0 logs in directly. Other channels wait for the kit's result.
    if (LoginChannel() == 0) {
#ifdef LOGIN_HAS_PLAYER
        if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
            player->serverURL = ReadSetting(VariableSystem::SOURCE_SYSTEM, "SYS", "ServerURL", kDefaultServerURL);
        }
#endif
        Login();
    }
    LoggerSystem::LogInfo("LoginProcedure: Enter\n");
    EndChunk();
    return true;
}

void LoginProcedure::Login()
{
    // Sends at most once until Destroy or OnRequestFailed resets the state.
    if (m_LoginState != LOGIN_UNKOWN) {
        return;
    }
#ifdef LOGIN_HAS_NET
    NetSystem* net = NetSystem::GetSingletonPtr();
    if (net == nullptr) {
        LoggerSystem::LogError("LoginProcedure: no network system, login not sent\n");
        // Returns before the state changes, so a later Login call tries again.
        return;
    }
    // The device texts are joined in the order IMEI, MAC address, UUID.
    const std::string mid =
        PlatformAccountBridge::GetIMEI() + PlatformAccountBridge::GetMacAddress() + PlatformAccountBridge::GetUUID();
    CS21601 request;
    request.set_mid(mid);
    request.set_username(ReadSetting(VariableSystem::SOURCE_ACCOUNT, "ACCOUNT", "username", ""));
    request.set_password(ReadSetting(VariableSystem::SOURCE_ACCOUNT, "ACCOUNT", "password", ""));
    net->SendHTTPPacket(PACKET_ACCOUNT_LOGIN, PACKET_ACCOUNT_LOGIN_REPLY, request);
    LoggerSystem::LogInfo("LoginProcedure: account login sent\n");
#else
    LoggerSystem::LogError("LoginProcedure: no network system, login not sent\n");
    return;
#endif
    // Reached only after the packet was handed to the network system.
    PushEvent(EVENT_FADEOUT_LOGINWINDOW);
    PushEvent(EVENT_SHOW_WAITINGWINDOW);
    m_LoginState = LOGIN_REGISTERING;
}

void LoginProcedure::RequestServerList()
{
    const std::string url =
        ReadSetting(VariableSystem::SOURCE_SYSTEM, "SYS", "ServerListURL", kDefaultServerListURL);
#ifdef LOGIN_HAS_NET
    if (NetSystem* net = NetSystem::GetSingletonPtr()) {
        net->StartDownLoadURL(REQUEST_SERVER_LIST, url);
        LoggerSystem::LogInfo("LoginProcedure: server list requested\n");
    }
#endif
    PlatformAccountBridge::RecordClientEvent(CLIENT_EVENT_SERVER_LIST);
}

void LoginProcedure::onAccountResult(int /*kind*/, int success, std::string s1, std::string s2, std::string /*s3*/,
                                     std::string s4, std::string, std::string, std::string, std::string,
                                     std::string, std::string)
{
    // 1 means success and 0 failure; any other value is ignored.
    if (success == 1) {
        // A success that arrives while another state is active is dropped.
        if (!IsActive()) {
            return;
        }
        const int channel = LoginChannel();
        if (channel != 1 && channel != 2) {
            return;
        }
#ifdef LOGIN_HAS_PLAYER
        if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
            // Channel 2 stores s1, s2 and s4 as channel id, channel data and session, and takes
            // the uuid from the device. Channel 1 reads the uuid from s1 and the session from s2,
            // and sets the kit's app id and key.
            if (channel == 2) {
                player->channelId = s1;
                player->channelData = s2;
                player->uuid = PlatformAccountBridge::GetUUID();
                player->sessionId = s4;
            } else {
                player->uuid = s1;
                player->sessionId = s2;
                player->jyappId = kLoginKitAppId;
                player->jyappKey = kLoginKitAppKey;
            }
        }
#else
        (void)s1;
        (void)s2;
        (void)s4;
#endif
        RequestServerList();
        PushEvent(EVENT_FADEOUT_LOGINWINDOW);
    } else if (success == 0) {
        TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
        // A failure while the update state is active is ignored.
        if (app != nullptr && app->GetActiveProcedure() != nullptr &&
            app->GetActiveProcedure() == app->m_pUpdateProcedure) {
            return;
        }
        CloseConnection();
        ChangeToLoginProcedure();
    }
}

void LoginProcedure::onLogout(int code)
{
    // Only code 1 counts as a logout.
    if (code == 1) {
        CloseConnection();
        ChangeToLoginProcedure();
    }
}

void LoginProcedure::ChangeToLobbyProcedure()
{
    if (TarnhollowApp* app = TarnhollowApp::GetSingletonPtr()) {
        app->SetActiveProcedure(app->m_pLobbyProcedure);
    }
    LoggerSystem::LogInfo("LoginProcedure: ChangeToLobbyProcedure\n");
}

void LoginProcedure::ChangeToSelectServerProcedure()
{
    if (TarnhollowApp* app = TarnhollowApp::GetSingletonPtr()) {
        app->SetActiveProcedure(app->m_pSelServerProcedure);
    }
    LoggerSystem::LogInfo("LoginProcedure: ChangeToSelectServerProcedure\n");
}

void LoginProcedure::ChangeToLoginProcedure()
{
    // When already active, it restarts in place. Only the other branch closes the connection here,
    // so both callers close it first.
    if (IsActive()) {
        Destroy();
        Init();
        return;
    }
    CloseConnection();
    if (TarnhollowApp* app = TarnhollowApp::GetSingletonPtr()) {
        app->SetActiveProcedure(app->m_pLoginProcedure);
    }
    LoggerSystem::LogInfo("LoginProcedure: ChangeToLoginProcedure\n");
}

void LoginProcedure::Destroy()
{
    BeginChunk("LoginProcedure::Destroy()");
    // Resetting the state lets the next Init's Login send again.
    m_LoginState = LOGIN_UNKOWN;
    UnloadAllWindows();
    ForceFreeMemory();
    LoggerSystem::LogInfo("LoginProcedure: Leave\n");
    EndChunk();
}

void LoginProcedure::OnRequestFailed()
{
    // A failed request reopens login, so the next Login call sends anew.
    m_LoginState = LOGIN_UNKOWN;
}
