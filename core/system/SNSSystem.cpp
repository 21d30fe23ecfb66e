/*
 * Forwards login and sharing requests to the bridge that SocialBridge::Get returns, and registers
 * itself as that bridge's delegate from Init on.
 */
#include "SNSSystem.h"

#include "LoggerSystem.h"

SNSSystem::SNSSystem()
{
}

SNSSystem::~SNSSystem()
{
    ISocialBridge& bridge = SocialBridge::Get();
    // The delegate is cleared only if it is still this one, so one set by another object is left
    // alone.
    if (bridge.GetDelegate() == this) {
        bridge.SetDelegate(nullptr);
    }
}

bool SNSSystem::Init()
{
    SocialBridge::Get().SetDelegate(this);
    LoggerSystem::LogInfo("Init SNSSystem Success\n");
    return true;
}

void SNSSystem::Tick()
{
}

void SNSSystem::Destroy()
{
    // Unlike the destructor, this clears whatever delegate is set.
    SocialBridge::Get().SetDelegate(nullptr);
    LoggerSystem::LogInfo("Destroy SNSSystem Success\n");
}

void SNSSystem::Login()
{
    SocialBridge::Get().Login();
}

void SNSSystem::ShareText(const std::string& text)
{
    SocialBridge::Get().ShareText(text);
}

void SNSSystem::SharePicture(const std::string& fileName, const std::string& text)
{
    SocialBridge::Get().SharePicture(fileName, text);
}
