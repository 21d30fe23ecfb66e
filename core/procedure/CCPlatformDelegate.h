#ifndef CORE_PROCEDURE_CCPLATFORMDELEGATE_H
#define CORE_PROCEDURE_CCPLATFORMDELEGATE_H

#include <string>

namespace cocos2d {

// What the platform bridge reports of the account kit: a login result and a
// logout. The kind is not used by the game; s1 carries the channel id and s2
// the kit's verify data, the other texts are empty.
class CCPlatformDelegate
{
public:
    virtual ~CCPlatformDelegate() {}
    virtual void onAccountResult(int kind, int success, std::string s1, std::string s2, std::string s3,
                                 std::string s4, std::string s5, std::string s6, std::string s7, std::string s8,
                                 std::string s9, std::string s10) = 0;
    virtual void onLogout(int code) = 0;
};

} // namespace cocos2d

// The narrow part of the platform bridge the login needs until the platform
// layer is built: the one account delegate, the device texts that make the
// machine id, and client events (recorded nowhere yet).
class PlatformAccountBridge
{
public:
    static void SetDelegate(cocos2d::CCPlatformDelegate* pDelegate) { ms_pDelegate = pDelegate; }
    static cocos2d::CCPlatformDelegate* GetDelegate() { return ms_pDelegate; }

    static void SetDeviceTexts(const std::string& imei, const std::string& mac, const std::string& uuid);
    static const std::string& GetIMEI() { return ms_IMEI; }
    static const std::string& GetMacAddress() { return ms_Mac; }
    static const std::string& GetUUID() { return ms_UUID; }

    static void RecordClientEvent(int eventId);
    static int GetLastClientEvent() { return ms_LastClientEvent; }

private:
    static cocos2d::CCPlatformDelegate* ms_pDelegate;
    static std::string ms_IMEI;
    static std::string ms_Mac;
    static std::string ms_UUID;
    static int ms_LastClientEvent;
};

#endif
