#include "NativeHandlers.h"

#include "PacketFactoryManager.h"

void RegisterNativePacketFactories(PacketFactoryManager& manager)
{
    (void)manager;
}
