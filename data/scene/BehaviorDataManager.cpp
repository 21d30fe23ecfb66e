/*
 * Gives the behavior row's column layout, skipping the leading integer before id, name and
 * parameter, and binds the manager to table "behavior", keyed by behavior id.
 */
#include "BehaviorDataManager.h"

const TableColumns<BehaviorData>& BehaviorData::Columns()
{
    static const TableColumns<BehaviorData> columns = {
        SkipInt(),
        Col<&BehaviorData::mBehaviorId>(),
        Col<&BehaviorData::mBehaviorName>(),
        Col<&BehaviorData::mBehaviorParam>(),
    };
    return columns;
}

BehaviorDataManager::BehaviorDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "behavior")
{
}
