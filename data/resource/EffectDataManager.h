#ifndef DATA_RESOURCE_EFFECTDATAMANAGER_H
#define DATA_RESOURCE_EFFECTDATAMANAGER_H

#include "TableColumns.h"

// A visual effect of the world: the animation it plays and its layer.
class EffectItemData : public TableRow<EffectItemData>
{
public:
    int mEffectId = 0;
    unsigned char mIsBottomLayer = 0;
    char mAnimationName[128] = {};
    unsigned char mFlag = 0;
    char mParam[128] = {};

    static const TableColumns<EffectItemData>& Columns();
};

// The effects ("resource/data/effect.txt", database table "effect"), keyed
// by id.
class EffectDataManager : public TableDataManager<EffectDataManager, MapStore<&EffectItemData::mEffectId>>
{
public:
    EffectDataManager(bool loadFromDB, bool encrypted);

    EffectItemData* GetEffectItemDataById(int id) const { return m_Store.Find(id); }
};

#endif
