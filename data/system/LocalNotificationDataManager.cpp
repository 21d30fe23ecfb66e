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

bool LocalNotificationDataManager::Varify(IData* data)
{
    const LocalNotificationItemData* row = static_cast<const LocalNotificationItemData*>(data);
    if (row->mText[0] == 0) {
        table_source::LogError("Table %s: a notification without text\n", GetName().c_str());
        return false;
    }
    return true;
}
