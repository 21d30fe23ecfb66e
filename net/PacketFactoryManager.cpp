/*
 * Keeps a map from packet type to the handler object it owns. Init fills the map with native
 * handlers, RegisterLua may swap entries for script handlers, and Find returns the handler for a
 * type, or null when none is registered. Handlers are deleted only by Clear, which Destroy and the
 * destructor both call.
 */
#include "PacketFactoryManager.h"

#include "LuaPacketFactory.h"
#include "NetSystem.h"
#include "handlers/NativeHandlers.h"

PacketFactoryManager& PacketFactoryManager::Instance()
{
    // A function-local static, so it is built on the first call.
    static PacketFactoryManager s_Manager;
    return s_Manager;
}

bool PacketFactoryManager::Init()
{
    RegisterNativePacketFactories(*this);
    GetNetHost().Log(NetHost::kLogInfo, "Init PacketFactoryManager Success\n");
    return true;
}

void PacketFactoryManager::Register(IPacketFactory* factory)
{
    if (factory == nullptr) {
        return;
    }
    const int type = factory->GetPacketType();
    // The first registration wins: a second handler for the same type is deleted, so each type has
    // exactly one owner.
    if (m_Factories.count(type) != 0) {
        delete factory;
        return;
    }
    m_Factories[type] = factory;
}

void PacketFactoryManager::RegisterLua(int packetType)
{
    auto it = m_Factories.find(packetType);
    // Unlike Register, this replaces: the old handler is deleted before the LuaPacketFactory takes
    // its slot.
    if (it != m_Factories.end()) {
        delete it->second;
        m_Factories.erase(it);
    }
    m_Factories[packetType] = new LuaPacketFactory(packetType);
}

IPacketFactory* PacketFactoryManager::Find(int packetType) const
{
    auto it = m_Factories.find(packetType);
    return it == m_Factories.end() ? nullptr : it->second;
}

void PacketFactoryManager::Clear()
{
    for (auto& entry : m_Factories) {
        delete entry.second;
    }
    // Emptying the map after deleting means the destructor running after Destroy deletes nothing
    // twice.
    m_Factories.clear();
}

void PacketFactoryManager::Destroy()
{
    Clear();
    GetNetHost().Log(NetHost::kLogInfo, "Destroy PacketFactoryManager Success\n");
}
