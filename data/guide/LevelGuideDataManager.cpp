/*
 * Describes how the level guide table fills LevelGuideData, dropping the first integer column and
 * reading the text column with the tagged flag.
 */
#include "LevelGuideDataManager.h"

const TableColumns<LevelGuideData>& LevelGuideData::Columns()
{
    // Entries follow the table's column order; mText is read with kTagged, a flag the column
    // loader interprets.
    static const TableColumns<LevelGuideData> columns = {
        SkipInt(),
        Col<&LevelGuideData::mLevel>(),
        Col<&LevelGuideData::mText>(kTagged),
        Col<&LevelGuideData::mStartGuide>(),
        Col<&LevelGuideData::mGuideId>(),
        Col<&LevelGuideData::mGuideStep>(),
    };
    return columns;
}

LevelGuideDataManager::LevelGuideDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "levelguide")
{
}
