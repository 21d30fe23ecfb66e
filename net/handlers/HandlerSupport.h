#ifndef NET_HANDLERS_HANDLERSUPPORT_H
#define NET_HANDLERS_HANDLERSUPPORT_H

#include <string>

#include "NetSystem.h"

class LocalPlayerDataManager;

namespace handlers {

// Parses a payload into `message`. A payload that does not parse is logged
// and the handler applies nothing of it.
template <class Message>
bool ParsePayload(Message& message, const void* data, int length, int packetType)
{
    if (length < 0 || (data == nullptr && length > 0) || !message.ParseFromArray(data, length)) {
        GetNetHost().LogF(NetHost::kLogError, "NET:\tPacket Parse Failed, Packet Type=%d, Length=%d\n", packetType,
                          length);
        return false;
    }
    return true;
}

// The local player's state; null (with an error line naming the packet
// type) while it does not exist.
LocalPlayerDataManager* PlayerData(int packetType);

// Builds and sends the request to enter the game with a role.
void SendEnterGame(const std::string& playerId);

// A decimal int read like "%d"; `fallback` when the text holds no number.
int ReadDecimal(const std::string& text, int fallback);

} // namespace handlers

#endif
