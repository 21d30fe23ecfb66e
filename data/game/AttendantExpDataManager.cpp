/*
 * Maps attendant experience rows onto their fields and answers level and experience queries by
 * scanning the rows in file order. Both lookups by grade choose the column at run time, and none
 * of the three methods reads mExp.
 */
#include "AttendantExpDataManager.h"

const TableColumns<AttendantExpData>& AttendantExpData::Columns()
{
    static const TableColumns<AttendantExpData> columns = {
        SkipInt(),
        Col<&AttendantExpData::mLevel>(),
        Col<&AttendantExpData::mExp>(),
        Col<&AttendantExpData::mJiaExp>(),
        Col<&AttendantExpData::mYiExp>(),
        Col<&AttendantExpData::mBingExp>(),
        Col<&AttendantExpData::mDingExp>(),
        Col<&AttendantExpData::mSExp>(),
    };
    return columns;
}

AttendantExpData* AttendantExpDataManager::GetAttendantExpDataById(int level)
{
    return m_Store.FindFirst([&](const AttendantExpData& row) { return row.mLevel == level; });
}

int AttendantExpDataManager::GetAttendantLevelByInfo(int kind, int exp)
{
    // Grades map in reverse of the field order: 1 is Ding, 2 Bing, 3 Yi and 4 Jia; S (5) has no
    // level lookup.
    int AttendantExpData::*column = nullptr;
    switch (kind) {
    case 1:
        column = &AttendantExpData::mDingExp;
        break;
    case 2:
        column = &AttendantExpData::mBingExp;
        break;
    case 3:
        column = &AttendantExpData::mYiExp;
        break;
    case 4:
        column = &AttendantExpData::mJiaExp;
        break;
    default:
        return 0;
    }
    // Takes the first row whose value reaches exp, with no sorting: Ding rows of 100 and 300 give
    // level 2 for exp 250 and 0 for exp 400.
    for (AttendantExpData* row : m_Store.Items()) {
        if (row->*column >= exp) {
            return row->mLevel;
        }
    }
    return 0;
}

int64_t AttendantExpDataManager::GetAttendantExpByInfo(int level, int kind)
{
    // Kind 5 passes this check and falls to the default branch, which returns mSExp.
    if (kind < 1 || kind > 5) {
        return 0;
    }
    AttendantExpData* row = GetAttendantExpDataById(level);
    if (row == nullptr) {
        return 0;
    }
    switch (kind) {
    case 1:
        return row->mDingExp;
    case 2:
        return row->mBingExp;
    case 3:
        return row->mYiExp;
    case 4:
        return row->mJiaExp;
    default:
        return row->mSExp;
    }
}
