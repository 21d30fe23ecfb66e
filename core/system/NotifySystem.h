#ifndef CORE_SYSTEM_NOTIFYSYSTEM_H
#define CORE_SYSTEM_NOTIFYSYSTEM_H

#include <cstring>
#include <string>

#include "common/Singleton2.h"

// One row of the local-notification table, as the notification system
// uses it.
struct LocalNotificationRow
{
    enum
    {
        TYPE_DAILY = 1, // every day at hour:minute
        TYPE_ONCE = 2,  // once, days/hours/minutes after it was scheduled
    };

    int type = 0;
    int days = 0;
    int hour = 0;
    int minute = 0;
    std::string text;
};

// The rows of the local-notification table, by position.
class ILocalNotificationTable
{
public:
    virtual ~ILocalNotificationTable() {}

    virtual int GetItemCount() const = 0;
    // False when the index is not below the count.
    virtual bool GetItemByIndex(int iIndex, LocalNotificationRow* pRow) const = 0;
};

// The rows of a table manager singleton (Manager::GetSingletonPtr) whose
// rows carry mType, mDay, mHour, mMinute and mText. While the manager does
// not exist the table is empty.
template <class Manager>
class LocalNotificationTableOf : public ILocalNotificationTable
{
public:
    int GetItemCount() const override
    {
        const Manager* pManager = Manager::GetSingletonPtr();
        return pManager ? pManager->GetItemCount() : 0;
    }

    bool GetItemByIndex(int iIndex, LocalNotificationRow* pRow) const override
    {
        const Manager* pManager = Manager::GetSingletonPtr();
        const auto* pItem = pManager ? pManager->GetItemByIndex(iIndex) : nullptr;
        if (pItem == nullptr) {
            return false;
        }
        pRow->type = pItem->mType;
        pRow->days = pItem->mDay;
        pRow->hour = pItem->mHour;
        pRow->minute = pItem->mMinute;
        pRow->text.assign(pItem->mText, strnlen(pItem->mText, sizeof(pItem->mText)));
        return true;
    }
};

// Schedules the table's local notifications when the application goes to
// the background and removes them (and the icon badge) when it returns.
// The notifications go to LocalNotificationCenter::Get().
class NotifySystem : public cobra_win::Singleton2<NotifySystem>
{
public:
    NotifySystem();
    virtual ~NotifySystem();

    bool Init();
    void Tick();
    // Leaves the table's notifications scheduled, so that they fire after
    // the application has ended.
    void Destroy();

    void OnEnterBackground();
    void OnEnterForeground();

    // The table the notifications are made from (not owned; null: none).
    void SetNotificationTable(const ILocalNotificationTable* pTable) { m_pTable = pTable; }

    void CancelLocalNotifications();
    void ScheduleLocalNotifications();

private:
    const ILocalNotificationTable* m_pTable;
};

#endif
