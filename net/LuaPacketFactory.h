#ifndef NET_LUAPACKETFACTORY_H
#define NET_LUAPACKETFACTORY_H

#include "IPacketFactory.h"

// Hands the payloads of one packet type to the script function set with
// NetSystem::SetPacketScriptHandler. Without a function set, payloads drop.
class LuaPacketFactory : public IPacketFactory
{
public:
    explicit LuaPacketFactory(int packetType) : m_PacketType(packetType) {}
    int GetPacketType() const override { return m_PacketType; }
    void Handle(const void* data, int length) override;
    void OnException() override {}

private:
    int m_PacketType;
};

#endif
