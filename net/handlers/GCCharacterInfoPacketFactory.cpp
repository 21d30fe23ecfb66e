/*
 * Handles SC20016. On success it stores the player id, sends the enter-game request for it and
 * sets the login state to logining. On failure it shows the message text and hides the waiting
 * window.
 */
#include "HandlerSupport.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"

void GCCharacterInfoPacketFactory::Handle(const void* data, int length)
{
    SC20016 message;
    if (!handlers::ParsePayload(message, data, length, GetPacketType())) {
        return;
    }
    NetHost& host = GetNetHost();
    if (message.result()) {
        LocalPlayerDataManager* player = handlers::PlayerData(GetPacketType());
        // With no player data, nothing is sent and the login state is left unchanged.
        if (player == nullptr) {
            return;
        }
        player->SetPlayerId(message.playerid());
        handlers::SendEnterGame(message.playerid());
        host.SetLoginState(kLoginLogining);
    } else {
        host.PushEvent(kEventPopSysText, message.msg(), "0");
        host.PushEvent(kEventHideWaitingWindow);
    }
}

// A failed packet resets the login state to unknown.
void GCCharacterInfoPacketFactory::OnException()
{
    GetNetHost().SetLoginState(kLoginUnknown);
}
