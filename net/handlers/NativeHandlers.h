#ifndef NET_HANDLERS_NATIVEHANDLERS_H
#define NET_HANDLERS_NATIVEHANDLERS_H

class PacketFactoryManager;

// Creates one object of every native packet handler class and registers it.
void RegisterNativePacketFactories(PacketFactoryManager& manager);

#endif
