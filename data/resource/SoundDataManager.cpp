/*
 * Gives the sound row's column layout (a skipped leading integer, then id and path) and binds the
 * manager to table "sound".
 */
#include "SoundDataManager.h"

const TableColumns<SoundData>& SoundData::Columns()
{
    static const TableColumns<SoundData> columns = {
        SkipInt(),
        Col<&SoundData::mSoundId>(),
        Col<&SoundData::mSoundPath>(),
    };
    return columns;
}

SoundDataManager::SoundDataManager(bool loadFromDB, bool encrypted) : TableDataManager(loadFromDB, encrypted, "sound")
{
}
