/*
 * Maps local notification rows onto LocalNotificationItemData, skipping the leading integer column
 * before type, day, hour, minute and text. Binds the manager to table "localnotify", stored in
 * file order.
 */
#include "LocalNotificationDataManager.h"

const TableColumns<LocalNotificationItemData>& LocalNotificationItemData::Columns()
{
    static const TableColumns<LocalNotificationItemData> columns = {
        SkipInt(),
        Col<&LocalNotificationItemData::mType>(),
        Col<&LocalNotificationItemData::mDay>(),
        Col<&LocalNotificationItemData::mHour>(),
        Col<&LocalNotificationItemData::mMinute>(),
        Col<&LocalNotificationItemData::mText>(),
    };
    return columns;
}

LocalNotificationDataManager::LocalNotificationDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "localnotify")
{
}
