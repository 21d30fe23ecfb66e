#ifndef DATA_RESOURCE_SOUNDDATAMANAGER_H
#define DATA_RESOURCE_SOUNDDATAMANAGER_H

#include "TableColumns.h"

// A sound file by id.
class SoundData : public TableRow<SoundData>
{
public:
    int mSoundId = -1;
    char mSoundPath[128] = {};

    static const TableColumns<SoundData>& Columns();
};

// The sounds ("resource/data/sound.txt", database table "sound"), keyed by id.
class SoundDataManager : public TableDataManager<SoundDataManager, MapStore<&SoundData::mSoundId>>
{
public:
    SoundDataManager(bool loadFromDB, bool encrypted);

    SoundData* GetSoundById(int id) const { return m_Store.Find(id); }
};

#endif
