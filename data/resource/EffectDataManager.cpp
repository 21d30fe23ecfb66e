/*
 * Maps each effect row's columns onto EffectItemData and binds the manager to table "effect". The
 * rows are stored by effect id.
 */
#include "EffectDataManager.h"

const TableColumns<EffectItemData>& EffectItemData::Columns()
{
    // The leading integer column is skipped, and the remaining columns fill the fields in this
    // order.
    static const TableColumns<EffectItemData> columns = {
        SkipInt(),
        Col<&EffectItemData::mEffectId>(),
        Col<&EffectItemData::mIsBottomLayer>(),
        Col<&EffectItemData::mAnimationName>(),
        Col<&EffectItemData::mFlag>(),
        Col<&EffectItemData::mParam>(kOptional),
    };
    return columns;
}

EffectDataManager::EffectDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "effect")
{
}
