/*
 * Records each social request as a named notification with a text map, and chooses the bridge: the
 * installed one, or an in-memory default made on first use.
 */
#include "SocialBridge.h"

namespace {

ISocialBridge* g_pInstalled = nullptr;

} // namespace

void SocialBridge::Login()
{
    // Login carries no data, so its map is empty.
    m_Posted.push_back({"_TYPED_COCOS2D_LOGIN_RENN_EVENT_NAME_", {}});
}

void SocialBridge::ShareText(const std::string& text)
{
    m_Posted.push_back({"_TYPED_COCOS2D_SHARE_REEN_TEXT_EVENT_NAME_", {{"shareText", text}}});
}

void SocialBridge::SharePicture(const std::string& fileName, const std::string& text)
{
    m_Posted.push_back(
        {"_TYPED_COCOS2D_SHARE_RENN_PICTURE_EVENT_NAME_", {{"shareText", text}, {"shareFileName", fileName}}});
}

ISocialBridge& SocialBridge::Get()
{
    static SocialBridge s_Default;
    // The default is a function-local static, so it is built on the first call to Get.
    return g_pInstalled ? *g_pInstalled : s_Default;
}

void SocialBridge::Install(ISocialBridge* pBridge)
{
    g_pInstalled = pBridge;
}
