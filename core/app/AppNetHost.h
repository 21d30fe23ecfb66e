#ifndef CORE_APP_APPNETHOST_H
#define CORE_APP_APPNETHOST_H

#if __has_include("NetHost.h")

#include "NetHost.h"

// The network layer's way to the application: the active procedure, the
// login procedure, the player's session values and the scripts.
class AppNetHost : public NetHost
{
public:
    static AppNetHost& Instance();

    std::string GetVersion() override;
    std::string GetServerURL() override;
    void OnRequestFailed() override;
    void SetLoginState(int state) override;
    void RequestServerList() override;
    void ChangeToLobbyProcedure() override;
    void StartStoryBattleProcedure() override;
    void RecordClientEvent(int id) override;
    int GetScriptGlobalInt(const char* name) override;
    void ExecutePacketHandler(int handlerRef, int packetType, const char* data, int length) override;
};

#endif

#endif
