/*
 * Maps button rows onto CommonButtonItemData, keyed by button name. When row checks are on, it
 * rejects a row whose name is empty or is already stored.
 */
#include "CommonButtonDataManager.h"

#include "TableSource.h"

const TableColumns<CommonButtonItemData>& CommonButtonItemData::Columns()
{
    static const TableColumns<CommonButtonItemData> columns = {
        SkipInt(),
        Col<&CommonButtonItemData::mButtonId>(),
        Col<&CommonButtonItemData::mButtonName>(),
        Col<&CommonButtonItemData::mSoundFile>(),
    };
    return columns;
}

CommonButtonDataManager::CommonButtonDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "commonbutton")
{
}

bool CommonButtonDataManager::Varify(IData* data)
{
    if (!table_source::IsDataNeedVerify()) {
        return true;
    }
    const CommonButtonItemData* row = static_cast<const CommonButtonItemData*>(data);
    // Only the first byte is tested, so a name made of spaces passes.
    if (row->mButtonName[0] == 0) {
        table_source::LogError("Table %s: a button without a name\n", GetName().c_str());
        return false;
    }
    // The store is searched for a row already holding this name, so of two rows named alike the
    // later one fails the table.
    if (m_Store.Contains(row->mButtonName)) {
        table_source::LogError("Table %s: button %s is listed twice\n", GetName().c_str(), row->mButtonName);
        return false;
    }
    return true;
}
