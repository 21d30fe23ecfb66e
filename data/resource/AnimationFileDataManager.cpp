/*
 * Maps the animationfile table's columns, in order and after a skipped first column, onto
 * AnimationFileData fields, and builds the manager that loads that table with the given flags.
 */
#include "AnimationFileDataManager.h"

const TableColumns<AnimationFileData>& AnimationFileData::Columns()
{
    static const TableColumns<AnimationFileData> columns = {
        SkipInt(),
        Col<&AnimationFileData::mAnimationName>(),
        Col<&AnimationFileData::mFramePrefix>(),
        Col<&AnimationFileData::mFrameCount>(),
        Col<&AnimationFileData::mFrameDelay>(),
        Col<&AnimationFileData::mPlistFile>(),
    };
    return columns;
}

AnimationFileDataManager::AnimationFileDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "animationfile")
{
}
