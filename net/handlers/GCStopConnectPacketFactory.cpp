/*
 * Handles the server's order to drop the connection. Once the payload parses, the network system
 * disconnects if it exists; a payload that fails to parse changes nothing.
 */
#include "HandlerSupport.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"

void GCStopConnectPacketFactory::Handle(const void* data, int length)
{
    SC21108 message;
    if (!handlers::ParsePayload(message, data, length, GetPacketType())) {
        return;
    }
    NetSystem* net = NetSystem::GetSingletonPtr();
    if (net != nullptr) {
        net->Disconnect();
    }
}
