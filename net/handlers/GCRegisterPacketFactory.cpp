/*
 * Handles SC20002. Error type 1 posts a failed login. Otherwise the user id, token and oid are
 * saved, and one of two branches runs: with iscreaterole set, the given player id enters the game;
 * without it, the suggested names are stored, the player is marked as a new role and the intro
 * video starts.
 */
#include "HandlerSupport.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"

void GCRegisterPacketFactory::Handle(const void* data, int length)
{
    SC20002 message;
    if (!handlers::ParsePayload(message, data, length, GetPacketType())) {
        return;
    }
    NetHost& host = GetNetHost();
    // Client event 14 is recorded for every reply that parses, whether it fails or not.
    host.RecordClientEvent(14);
    // Error type 1 ends the login before any player data is touched; every other value goes on.
    if (message.errortype() == 1) {
        host.PushEvent(kEventHideWaitingWindow);
        host.PostLoginFailed();
        return;
    }
    LocalPlayerDataManager* player = handlers::PlayerData(GetPacketType());
    if (player == nullptr) {
        return;
    }
    host.SaveUserId(message.qzuuid(), message.token(), message.oid());
    if (message.iscreaterole()) {
        player->SetPlayerId(message.playerid());
        handlers::SendEnterGame(message.playerid());
    } else {
        player->m_NickNameList.clear();
        for (const std::string& name : message.name()) {
            player->m_NickNameList.push_back(name);
        }
        // The login handler reads this flag later to start the story battle instead of the lobby.
        player->m_IsNewRole = true;
        host.PushEvent(kEventHideChooseServerWindow);
        host.PushEvent(kEventHideLoginWindow);
        host.PushEvent(kEventHideWaitingWindow);
        host.StopBackgroundMusic();
        player->PlayVideo("resource/media/cg.mp4");
        host.PushEvent(kEventHideLogoWindow);
        host.RecordClientEvent(18);
    }
    // Reached from both branches, so login success is posted whether the game was entered or the
    // video started.
    host.PostLoginSuccess();
}

void GCRegisterPacketFactory::OnException()
{
    GetNetHost().SetLoginState(kLoginUnknown);
}
