/*
 * Handles SC20018: replaces the local player's nickname list with the names in the message, then
 * hides the waiting window and asks the nickname window to update.
 */
#include "HandlerSupport.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"

void GCAskNickNamePacketFactory::Handle(const void* data, int length)
{
    SC20018 message;
    if (!handlers::ParsePayload(message, data, length, GetPacketType())) {
        return;
    }
    LocalPlayerDataManager* player = handlers::PlayerData(GetPacketType());
    if (player == nullptr) {
        return;
    }
    // The list is cleared first, so no names from an earlier reply remain.
    player->m_NickNameList.clear();
    for (const std::string& name : message.name()) {
        player->m_NickNameList.push_back(name);
    }
    NetHost& host = GetNetHost();
    host.PushEvent(kEventHideWaitingWindow);
    host.PushEvent(kEventUpdateNickNameWindow);
}

// On an exception only the waiting window is hidden, and the list stays as it was.
void GCAskNickNamePacketFactory::OnException()
{
    GetNetHost().PushEvent(kEventHideWaitingWindow);
}
