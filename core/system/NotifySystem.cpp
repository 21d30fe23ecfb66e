/*
 * Schedules device notifications from a table of rows and removes them, through whichever service
 * LocalNotificationCenter::Get returns. Going to the background schedules the rows, and coming
 * back cancels them and clears the badge. Init cancels leftovers from an earlier run. Destroy
 * cancels and then reschedules, so exactly one set remains after exit.
 */
#include "NotifySystem.h"

#include "LocalNotificationCenter.h"
#include "LoggerSystem.h"
#include "SystemClock.h"

namespace {

// The action button's text of a daily notification ("open").
const char* const kOpenAction = "打开";

} // namespace

NotifySystem::NotifySystem() : m_pTable(nullptr)
{
}

NotifySystem::~NotifySystem()
{
}

bool NotifySystem::Init()
{
    CancelLocalNotifications();
    LoggerSystem::LogInfo("Init NotifySystem Success\n");
    return true;
}

void NotifySystem::Tick()
{
}

void NotifySystem::Destroy()
{
    CancelLocalNotifications();
    ScheduleLocalNotifications();
    LoggerSystem::LogInfo("Destroy NotifySystem Success\n");
}

void NotifySystem::OnEnterBackground()
{
    ScheduleLocalNotifications();
}

void NotifySystem::OnEnterForeground()
{
    CancelLocalNotifications();
}

void NotifySystem::CancelLocalNotifications()
{
    ILocalNotificationCenter& center = LocalNotificationCenter::Get();
    // Clears the icon badge that fired notifications set to 1.
    center.SetBadgeNumber(0);
    center.CancelAll();
}

// Rows are added to what the center already holds. Only a cancel (Init, Destroy or the foreground)
// clears earlier ones.
void NotifySystem::ScheduleLocalNotifications()
{
    if (m_pTable == nullptr) {
        return;
    }
    const int count = m_pTable->GetItemCount();
    if (count <= 0) {
        return;
    }
    ILocalNotificationCenter& center = LocalNotificationCenter::Get();
    const long long now = SystemClock::NowSecond();
    for (int i = 0; i < count; ++i) {
        LocalNotificationRow row;
        // Rows the table cannot read are skipped and do not stop the loop.
        if (!m_pTable->GetItemByIndex(i, &row)) {
            continue;
        }
        LocalNotification notification;
        if (row.type == LocalNotificationRow::TYPE_ONCE) {
            notification.kind = LocalNotification::ONCE_AT_DATE;
            // The time is relative to now, and the LL literals keep the products 64-bit. For
            // example, days 1, hour 2, minute 30 fires at now + 86400 + 7200 + 1800 = now + 95400
            // seconds.
            notification.fireDate = now + row.days * 86400LL + row.hour * 3600LL + row.minute * 60LL;
        } else if (row.type == LocalNotificationRow::TYPE_DAILY) {
            notification.kind = LocalNotification::DAILY_AT_TIME;
            notification.hour = row.hour;
            notification.minute = row.minute;
            notification.second = 0;
            notification.alertAction = kOpenAction;
        } else {
            // Rows of any other type are skipped.
            continue;
        }
        notification.badgeNumber = 1;
        notification.alertBody = row.text;
        center.Schedule(notification);
    }
}
