#ifndef DATA_GAME_SKILLEXPDATAMANAGER_H
#define DATA_GAME_SKILLEXPDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The experience a skill must reach at one level, and the level's factor.
class SkillExpData : public TableRow<SkillExpData>
{
public:
    int mSkillLevel = -1;
    int mSkillExp = -1;
    float mExpFactor = 0.0f;

    static const TableColumns<SkillExpData>& Columns();
};

// The skill experience curve ("resource/data/skillexp.txt", database table
// "skillexp"), keyed by skill level.
class SkillExpDataManager : public TableDataManager<SkillExpDataManager, MapStore<&SkillExpData::mSkillLevel>>
{
public:
    SkillExpDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "skillexp")
    {
    }

    SkillExpData* GetSkillExpDataById(int level) { return m_Store.Find(level); }
};

#endif
