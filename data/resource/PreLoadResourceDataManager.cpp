/*
 * Maps preload rows onto PreLoadResourceItemData in column order. When row checks are on, it
 * rejects any row with a bad type or an empty path.
 */
#include "PreLoadResourceDataManager.h"

const TableColumns<PreLoadResourceItemData>& PreLoadResourceItemData::Columns()
{
    static const TableColumns<PreLoadResourceItemData> columns = {
        SkipInt(),
        Col<&PreLoadResourceItemData::mResourceType>(),
        Col<&PreLoadResourceItemData::mDelayLoad>(),
        Col<&PreLoadResourceItemData::mResourcePath>(),
        Col<&PreLoadResourceItemData::mRemark>(),
    };
    return columns;
}

PreLoadResourceDataManager::PreLoadResourceDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "preloadresource")
{
}

bool PreLoadResourceDataManager::Varify(IData* data)
{
    // With checks off, every row passes, so neither the type nor the path is checked.
    if (!table_source::IsDataNeedVerify()) {
        return true;
    }
    const PreLoadResourceItemData* row = static_cast<const PreLoadResourceItemData*>(data);
    // Example: type 2 with a path set fails, and type 1 with an empty path also fails because its
    // first byte is zero.
    if ((row->mResourceType != 0 && row->mResourceType != 1) || row->mResourcePath[0] == 0) {
        table_source::LogError("Table %s: resource %s has type %d (0 or 1 expected) or no path\n",
                               GetName().c_str(), row->mResourcePath, row->mResourceType);
        return false;
    }
    return true;
}
