#ifndef DATA_GAME_VIPPACKAGEDATAMANAGER_H
#define DATA_GAME_VIPPACKAGEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One VIP package: its VIP level limit and a text listing its contents.
class VIPPackageData : public TableRow<VIPPackageData>
{
public:
    int mVIPPackageId = 0;
    char mVIPPackageName[128] = {};
    char mPackageDescription[512] = {};
    int mVIPLimit = 0;
    char mItemsStr[128] = {};

    static const TableColumns<VIPPackageData>& Columns();
};

// The VIP packages ("resource/data/vippackage.txt", database table
// "vippackage"), keyed by mVIPPackageId.
class VIPPackageDataManager : public TableDataManager<VIPPackageDataManager, MapStore<&VIPPackageData::mVIPPackageId>>
{
public:
    VIPPackageDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "vippackage")
    {
    }

    VIPPackageData* GetVIPPackageById(int id) { return m_Store.Find(id); }
};

#endif
