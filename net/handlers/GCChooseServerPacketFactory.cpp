/*
 * Handles SC21602. It reloads the local player data, takes the session id and uuid from the
 * message, writes the user name and password to the account file, then requests the server list.
 */
#include "HandlerSupport.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"

void GCChooseServerPacketFactory::Handle(const void* data, int length)
{
    SC21602 message;
    if (!handlers::ParsePayload(message, data, length, GetPacketType())) {
        return;
    }
    LocalPlayerDataManager* player = handlers::PlayerData(GetPacketType());
    if (player == nullptr) {
        return;
    }
    NetHost& host = GetNetHost();
    // The reload comes before the assignments, so the session id and uuid from the message are set
    // last.
    player->ReloadData();
    player->sessionId = message.sessionid();
    player->uuid = message.uuid();
    // The account file keeps at most 1023 characters of each.
    host.SetVariable(NetHost::kAccountFile, "ACCOUNT", "username", message.username().substr(0, 1023));
    host.SetVariable(NetHost::kAccountFile, "ACCOUNT", "password", message.password().substr(0, 1023));
    host.RequestServerList();
}

void GCChooseServerPacketFactory::OnException()
{
    // Only the waiting window is hidden; the player data is untouched.
    GetNetHost().PushEvent(kEventHideWaitingWindow);
}
