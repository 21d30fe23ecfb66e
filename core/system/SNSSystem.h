#ifndef CORE_SYSTEM_SNSSYSTEM_H
#define CORE_SYSTEM_SNSSYSTEM_H

#include <string>

#include "SocialBridge.h"
#include "common/Singleton2.h"

// The entry to social-network login and sharing: the requests go to the
// platform's social bridge (SocialBridge::Get()), whose delegate this system
// is while it lives.
class SNSSystem : public ISocialBridgeDelegate, public cobra_win::Singleton2<SNSSystem>
{
public:
    SNSSystem();
    virtual ~SNSSystem();

    bool Init();
    void Tick();
    void Destroy();

    void Login();
    void ShareText(const std::string& text);
    void SharePicture(const std::string& fileName, const std::string& text);
};

#endif
