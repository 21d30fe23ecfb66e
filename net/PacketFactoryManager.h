#ifndef NET_PACKETFACTORYMANAGER_H
#define NET_PACKETFACTORYMANAGER_H

#include <cstddef>
#include <map>

#include "IPacketFactory.h"

// The handler of every packet type. Owns the handlers it holds.
class PacketFactoryManager
{
public:
    // The process-wide registry.
    static PacketFactoryManager& Instance();

    PacketFactoryManager() = default;
    ~PacketFactoryManager() { Clear(); }
    PacketFactoryManager(const PacketFactoryManager&) = delete;
    PacketFactoryManager& operator=(const PacketFactoryManager&) = delete;

    // Registers one object of every native handler class.
    bool Init();
    // Adds the handler under its packet type. When the type is present the
    // present handler stays and the new one is deleted.
    void Register(IPacketFactory* factory);
    // Replaces whatever handles the type by a script handler.
    void RegisterLua(int packetType);
    IPacketFactory* Find(int packetType) const;
    // Deletes every handler.
    void Destroy();

    size_t GetCount() const { return m_Factories.size(); }

private:
    void Clear();

    std::map<int, IPacketFactory*> m_Factories;
};

#endif
