/*
 * Hands the packet factory manager one newly created object of each of the nine login and
 * connection handler classes, in a fixed order.
 */
#include "NativeHandlers.h"

#include "LoginPacketFactories.h"
#include "PacketFactoryManager.h"

void RegisterNativePacketFactories(PacketFactoryManager& manager)
{
    manager.Register(new GCServerInfoPacketFactory);
    manager.Register(new GCCommonErrorPacketFactory);
    manager.Register(new GCRegisterPacketFactory);
    manager.Register(new GCLoginPacketFactory);
    manager.Register(new GCCharacterInfoPacketFactory);
    manager.Register(new GCAskNickNamePacketFactory);
    manager.Register(new GCSendNickNamePacketFactory);
    manager.Register(new GCStopConnectPacketFactory);
    manager.Register(new GCChooseServerPacketFactory);
}
