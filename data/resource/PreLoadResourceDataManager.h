#ifndef DATA_RESOURCE_PRELOADRESOURCEDATAMANAGER_H
#define DATA_RESOURCE_PRELOADRESOURCEDATAMANAGER_H

#include "TableColumns.h"

// A resource loaded ahead: type 0 a sprite sheet, 1 an image; mDelayLoad 0 at
// engine start, 8 when a stage is entered, other values not preloaded.
class PreLoadResourceItemData : public TableRow<PreLoadResourceItemData>
{
public:
    int mResourceType = -1;
    int mDelayLoad = 0;
    char mResourcePath[128] = {};
    char mRemark[128] = {};

    static const TableColumns<PreLoadResourceItemData>& Columns();
};

// The preload list ("resource/data/preloadresource.txt", database table
// "preloadresource"), in file order.
class PreLoadResourceDataManager
    : public TableDataManager<PreLoadResourceDataManager, VectorStore<PreLoadResourceItemData>>
{
public:
    PreLoadResourceDataManager(bool loadFromDB, bool encrypted);

    int GetItemCount() const { return static_cast<int>(m_Store.Count()); }
    // The row at that position; null past the end.
    PreLoadResourceItemData* GetItemByIndex(int index) const { return m_Store.At(index); }

    // With row checks on, the type must be 0 or 1 and the path not empty.
    bool Varify(IData* row) override;
};

#endif
