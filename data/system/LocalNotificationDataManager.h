#ifndef DATA_SYSTEM_LOCALNOTIFICATIONDATAMANAGER_H
#define DATA_SYSTEM_LOCALNOTIFICATIONDATAMANAGER_H

#include "TableColumns.h"

// One local notification: type 1 daily at mHour:mMinute, type 2 once after
// mDay days, mHour hours and mMinute minutes; other types are not scheduled.
class LocalNotificationItemData : public TableRow<LocalNotificationItemData>
{
public:
    int mType = -1;
    int mDay = 0;
    int mHour = 0;
    int mMinute = 0;
    char mText[128] = {};

    static const TableColumns<LocalNotificationItemData>& Columns();
};

// The local notifications ("resource/data/localnotify.txt", database table
// "localnotify"), in file order.
class LocalNotificationDataManager
    : public TableDataManager<LocalNotificationDataManager, ListStore<LocalNotificationItemData>>
{
public:
    LocalNotificationDataManager(bool loadFromDB, bool encrypted);

    int GetItemCount() const { return static_cast<int>(m_Store.Count()); }
    // The row at that position, or null when index is not below the count.
    LocalNotificationItemData* GetItemByIndex(int index) const { return m_Store.At(index); }

};

#endif
