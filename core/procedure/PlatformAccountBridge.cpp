/*
 * Keeps the platform bridge's shared state in statics: a delegate pointer that starts null, the
 * three device texts stored as given, and the last recorded client event, starting at 0. Each call
 * overwrites the previous values.
 */
#include "CCPlatformDelegate.h"

cocos2d::CCPlatformDelegate* PlatformAccountBridge::ms_pDelegate = nullptr;
std::string PlatformAccountBridge::ms_IMEI;
std::string PlatformAccountBridge::ms_Mac;
std::string PlatformAccountBridge::ms_UUID;
int PlatformAccountBridge::ms_LastClientEvent = 0;

void PlatformAccountBridge::SetDeviceTexts(const std::string& imei, const std::string& mac, const std::string& uuid)
{
    ms_IMEI = imei;
    ms_Mac = mac;
    ms_UUID = uuid;
}

void PlatformAccountBridge::RecordClientEvent(int eventId)
{
    ms_LastClientEvent = eventId;
}
