/*
 * Implements the network layer's host interface by forwarding each request to the running
 * application: the app singleton, its active or login procedure, the local player record and the
 * script system. Most forwarders look up the singleton they need on every call and, when it is
 * absent, do nothing or return an empty string or zero. The file compiles only when NetHost.h is
 * found, and the player and script paths each depend on their own header being present.
 */
#include "AppNetHost.h"

#if __has_include("NetHost.h")

#include "IProcedure.h"
#include "LoggerSystem.h"
#include "LoginProcedure.h"
#include "TarnhollowApp.h"

#if __has_include("LocalPlayerDataManager.h")
#include "LocalPlayerDataManager.h"
#define APP_HAS_PLAYER 1
#endif
#if __has_include("ScriptSystem.h")
#include "CCLuaEngine.h"
#include "ScriptSystem.h"
#define APP_HAS_SCRIPT 1
#endif

namespace {

LoginProcedure* TheLoginProcedure()
{
    TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
    // dynamic_cast yields null when the member is null or is not a LoginProcedure, so every login
    // forwarder below then skips its call.
    return app != nullptr ? dynamic_cast<LoginProcedure*>(app->m_pLoginProcedure) : nullptr;
}

} // namespace

AppNetHost& AppNetHost::Instance()
{
    // A function-local static: one host is built on first use and shared by every caller,
    // including the NetSystem that receives it at creation.
    static AppNetHost s_Host;
    return s_Host;
}

std::string AppNetHost::GetVersion()
{
    TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
    return app != nullptr ? app->GetVersion() : std::string();
}

std::string AppNetHost::GetServerURL()
{
#ifdef APP_HAS_PLAYER
    // The player record's address wins whenever the record exists; the setting below is read only
    // when the record is absent or not built.
    if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
        return player->serverURL;
    }
#endif
    // without the player record the login could not keep the address: take
    // it from the setting the login reads
    return GetTextVariable(kSystemConfig, "SYS", "ServerURL", 1023);
}

void AppNetHost::OnRequestFailed()
{
    TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
    if (app != nullptr && app->GetActiveProcedure() != nullptr) {
        app->GetActiveProcedure()->OnRequestFailed();
    }
}

void AppNetHost::SetLoginState(int state)
{
    if (LoginProcedure* login = TheLoginProcedure()) {
        login->SetLoginState(state);
    }
}

void AppNetHost::RequestServerList()
{
    // the account reply's handler asks for the list once the session is kept
    LoggerSystem::LogInfo("LoginProcedure: account login answered\n");
    if (LoginProcedure* login = TheLoginProcedure()) {
        login->RequestServerList();
    }
}

void AppNetHost::ChangeToLobbyProcedure()
{
    if (LoginProcedure* login = TheLoginProcedure()) {
        login->ChangeToLobbyProcedure();
    }
}

void AppNetHost::StartStoryBattleProcedure()
{
    if (TarnhollowApp* app = TarnhollowApp::GetSingletonPtr()) {
        app->SetActiveProcedure(app->m_pStoryBattleProcedure);
    }
}

void AppNetHost::RecordClientEvent(int id)
{
    PlatformAccountBridge::RecordClientEvent(id);
}

int AppNetHost::GetScriptGlobalInt(const char* name)
{
#ifdef APP_HAS_SCRIPT
    if (ScriptSystem::GetSingletonPtr() != nullptr && name != nullptr) {
        if (cocos2d::CCLuaEngine* engine = cocos2d::CCLuaEngine::defaultEngine()) {
            return engine->getLuaStack()->getGlobalInt(name);
        }
    }
#endif
    (void)name;
    // Returns 0 when scripts are not built, the script system does not exist, the name is null or
    // no Lua engine exists.
    return 0;
}

void AppNetHost::ExecutePacketHandler(int handlerRef, int packetType, const char* data, int length)
{
#ifdef APP_HAS_SCRIPT
    if (ScriptSystem* scripts = ScriptSystem::GetSingletonPtr()) {
        scripts->ExecutePacketHandler(handlerRef, packetType, data, length);
    }
#else
    (void)handlerRef;
    (void)packetType;
    (void)data;
    (void)length;
#endif
}

#endif
