#ifndef DATA_GAME_ATTENDANTEXPDATAMANAGER_H
#define DATA_GAME_ATTENDANTEXPDATAMANAGER_H

#include <cstdint>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// The experience of one attendant level, one column per rarity grade
// (Jia, Yi, Bing, Ding, S).
class AttendantExpData : public TableRow<AttendantExpData>
{
public:
    int mLevel = 0;
    int mExp = 0;
    int mJiaExp = 0;
    int mYiExp = 0;
    int mBingExp = 0;
    int mDingExp = 0;
    int mSExp = 0;

    static const TableColumns<AttendantExpData>& Columns();
};

// The attendant experience curve ("resource/data/attendantexp.txt", database
// table "attendantexp"), rows in file order.
class AttendantExpDataManager : public TableDataManager<AttendantExpDataManager, ListStore<AttendantExpData>>
{
public:
    AttendantExpDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "attendantexp")
    {
    }

    // The first row of that level in file order, or null.
    AttendantExpData* GetAttendantExpDataById(int level);
    // The level that exp reaches for rarity grade kind (1 to 4): the level of the
    // first row, in file order, whose column of that grade is at least exp; 0
    // when no row qualifies or for any other kind.
    int GetAttendantLevelByInfo(int kind, int exp);
    // The experience column of grade kind (1 to 5) in the first row of level;
    // 0 for any other kind and for a level without a row.
    int64_t GetAttendantExpByInfo(int level, int kind);
    void ObtainData() {}
    static AttendantExpDataManager* Lua_GetInstance() { return GetSingletonPtr(); }
};

#endif
