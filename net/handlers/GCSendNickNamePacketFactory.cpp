/*
 * Ignores the payload entirely; a failed packet only hides the waiting window.
 */
#include "LoginPacketFactories.h"
#include "NetSystem.h"

void GCSendNickNamePacketFactory::Handle(const void* data, int length)
{
    (void)data;
    (void)length;
}

void GCSendNickNamePacketFactory::OnException()
{
    GetNetHost().PushEvent(kEventHideWaitingWindow);
}
