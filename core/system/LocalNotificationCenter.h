#ifndef CORE_SYSTEM_LOCALNOTIFICATIONCENTER_H
#define CORE_SYSTEM_LOCALNOTIFICATIONCENTER_H

#include <string>
#include <vector>

// A local (device) notification as the game asks for it. It fires in the
// device's default time zone with the default sound.
struct LocalNotification
{
    enum Kind
    {
        ONCE_AT_DATE = 1,  // once, at fireDate
        DAILY_AT_TIME = 2, // every day at hour:minute:second local time
    };

    Kind kind = ONCE_AT_DATE;
    long long fireDate = 0; // seconds since 1970 (ONCE_AT_DATE)
    int hour = 0;           // DAILY_AT_TIME
    int minute = 0;
    int second = 0;
    int badgeNumber = 0;    // the icon badge once it fired
    std::string alertBody;
    std::string alertAction; // the action button's text; empty for none
};

// The platform's local-notification service.
class ILocalNotificationCenter
{
public:
    virtual ~ILocalNotificationCenter() {}

    virtual void SetBadgeNumber(int iNumber) = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
};

// The service of a platform without device notifications: it keeps the
// pending notifications and the badge in memory, where the game (and its
// tests) can read them.
class LocalNotificationCenter : public ILocalNotificationCenter
{
public:
    void SetBadgeNumber(int iNumber) override { m_iBadgeNumber = iNumber; }
    void CancelAll() override
    {
        m_Pending.clear();
        ++m_iCancelCount;
    }
    void Schedule(const LocalNotification& notification) override { m_Pending.push_back(notification); }

    int GetBadgeNumber() const { return m_iBadgeNumber; }
    int GetCancelCount() const { return m_iCancelCount; }
    const std::vector<LocalNotification>& GetPending() const { return m_Pending; }

    // The service in use (this in-memory one unless another is installed).
    static ILocalNotificationCenter& Get();
    // Installs a service (not owned); null goes back to the in-memory one.
    static void Install(ILocalNotificationCenter* pCenter);

private:
    int m_iBadgeNumber = 0;
    int m_iCancelCount = 0;
    std::vector<LocalNotification> m_Pending;
};

#endif
