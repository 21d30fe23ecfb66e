/*
 * Forwards each payload to the script function registered on NetSystem, tagged with this factory's
 * own packet type.
 */
#include "LuaPacketFactory.h"

#include "NetSystem.h"

void LuaPacketFactory::Handle(const void* data, int length)
{
    NetSystem* net = NetSystem::GetSingletonPtr();
    if (net == nullptr) {
        return;
    }
    const int ref = net->GetPacketScriptHandler();
    // A reference of 0 means no script function is set.
    if (ref == 0) {
        return;
    }
    net->GetHost().ExecutePacketHandler(ref, m_PacketType, static_cast<const char*>(data), length);
}
