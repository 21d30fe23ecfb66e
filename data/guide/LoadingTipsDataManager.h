#ifndef DATA_GUIDE_LOADINGTIPSDATAMANAGER_H
#define DATA_GUIDE_LOADINGTIPSDATAMANAGER_H

#include <string>

#include "TableColumns.h"

// A tip shown while loading.
class LoadingTipsData : public TableRow<LoadingTipsData>
{
public:
    std::string mTip;

    static const TableColumns<LoadingTipsData>& Columns();
};

// The loading tips ("resource/data/loadingtips.txt", database table
// "loadingtips"), in file order.
class LoadingTipsDataManager : public TableDataManager<LoadingTipsDataManager, VectorStore<LoadingTipsData>>
{
public:
    LoadingTipsDataManager(bool loadFromDB, bool encrypted);

    // A copy of a random tip; empty when there is none.
    std::string GetRandomTip() const;
};

#endif
