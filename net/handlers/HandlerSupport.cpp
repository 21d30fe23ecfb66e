/*
 * Helpers shared by the packet handlers: a look-up of the local player's state, the enter-game
 * request built from device facts and memory variables, and a lenient decimal reader. None of them
 * keeps state of its own, and each reads the singletons at call time.
 */
#include "HandlerSupport.h"

#include <cstdio>

#include "LocalPlayerDataManager.h"
#include "PBMessage.pb.h"

namespace handlers {

LocalPlayerDataManager* PlayerData(int packetType)
{
    LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr();
    if (player == nullptr) {
        GetNetHost().LogF(NetHost::kLogError, "NET:\tNo player state for Packet Type=%d\n", packetType);
    }
    return player;
}

void SendEnterGame(const std::string& playerId)
{
    NetHost& host = GetNetHost();
    CS20003 request;
    request.set_playerid(playerId);
    const int device = host.GetDeviceType();
    const NetHost::DeviceFacts facts = host.GetDeviceFacts();
    // Device types 1 to 3 fill the IOS fields and type 4 fills the Android fields, both with
    // channel 1 and an empty param. Any other type sends only the client type and the fields
    // below.
    if (device >= 1 && device <= 3) {
        request.set_clienttype("IOS");
        request.set_iosuuid(facts.advertisingId);
        request.set_iosmac(facts.mac);
        request.set_ioschannelid(1);
        request.set_param("");
    } else if (device == 4) {
        request.set_clienttype("ANDROID");
        request.set_androidimei(facts.imei);
        request.set_androidmac(facts.mac);
        request.set_androidchannelid(1);
        request.set_param("");
    } else {
        request.set_clienttype("OTHER");
    }
    request.set_tuiguanid(host.GetTextVariable(NetHost::kMemory, "SYS", "PromotionID"));
    request.set_version(host.GetVersion());
    request.set_sdkversion(host.GetTextVariable(NetHost::kMemory, "SYS", "VEXOVersion"));
    NetSystem* net = NetSystem::GetSingletonPtr();
    if (net != nullptr) {
        // The request goes out as 20003 with 20004, the packet type of the enter-game reply
        // handler. Without a network system nothing is sent.
        net->SendPacket(20003, 20004, request);
    }
}

int ReadDecimal(const std::string& text, int fallback)
{
    int value = fallback;
    // sscanf skips leading blanks and stops at the first non-digit: "42abc" gives 42, "  7" gives
    // 7, and "abc" or "" give the fallback.
    if (std::sscanf(text.c_str(), "%d", &value) != 1) {
        return fallback;
    }
    return value;
}

} // namespace handlers
