#ifndef CORE_SYSTEM_SOCIALBRIDGE_H
#define CORE_SYSTEM_SOCIALBRIDGE_H

#include <map>
#include <string>
#include <vector>

// Receives the social network's login and sharing results from the
// platform. The client reacts to none of them.
class ISocialBridgeDelegate
{
public:
    virtual ~ISocialBridgeDelegate() {}
};

// The platform's social-network bridge: the requests become platform
// notifications that the application delegate answers with the social
// network's own login and sharing screens.
class ISocialBridge
{
public:
    virtual ~ISocialBridge() {}

    virtual void SetDelegate(ISocialBridgeDelegate* pDelegate) = 0;
    virtual ISocialBridgeDelegate* GetDelegate() const = 0;

    // Posts "_TYPED_COCOS2D_LOGIN_RENN_EVENT_NAME_" with no data.
    virtual void Login() = 0;
    // Posts "_TYPED_COCOS2D_SHARE_REEN_TEXT_EVENT_NAME_" with {"shareText": text}.
    virtual void ShareText(const std::string& text) = 0;
    // Posts "_TYPED_COCOS2D_SHARE_RENN_PICTURE_EVENT_NAME_" with
    // {"shareText": text, "shareFileName": file name}.
    virtual void SharePicture(const std::string& fileName, const std::string& text) = 0;
};

// The bridge of a platform without a social network: it keeps the
// notifications it would post, where the game (and its tests) can read them.
class SocialBridge : public ISocialBridge
{
public:
    struct Notification
    {
        std::string name;
        std::map<std::string, std::string> data;
    };

    void SetDelegate(ISocialBridgeDelegate* pDelegate) override { m_pDelegate = pDelegate; }
    ISocialBridgeDelegate* GetDelegate() const override { return m_pDelegate; }

    void Login() override;
    void ShareText(const std::string& text) override;
    void SharePicture(const std::string& fileName, const std::string& text) override;

    const std::vector<Notification>& GetPosted() const { return m_Posted; }

    // The bridge in use (this in-memory one unless another is installed).
    static ISocialBridge& Get();
    // Installs a bridge (not owned); null goes back to the in-memory one.
    static void Install(ISocialBridge* pBridge);

private:
    ISocialBridgeDelegate* m_pDelegate = nullptr;
    std::vector<Notification> m_Posted;
};

#endif
