#ifndef DATA_GAME_YUANTEMPLATEDATAMANAGER_H
#define DATA_GAME_YUANTEMPLATEDATAMANAGER_H

#include <array>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One bond of an attendant card: with one equipment (type 0) or with a set
// of other heroes (type 1), and the attribute it grants.
class YuanTemplateData : public TableRow<YuanTemplateData>
{
public:
    int yuanId = 0;
    char yuanName[128] = {};
    char yuanComment[128] = {};
    int yuanCardId = 0;
    char yuanExplain[128] = {};
    int yuanType = 0;
    int yuanNeedEquipId = 0;
    char equipName[128] = {};
    int equipRarity = 0;
    int evolveGroupId1 = 0;
    char heroName1[128] = {};
    int evolveGroupId2 = 0;
    char heroName2[128] = {};
    int evolveGroupId3 = 0;
    char heroName3[128] = {};
    int evolveGroupId4 = 0;
    char heroName4[128] = {};
    int evolveGroupId5 = 0;
    char heroName5[128] = {};
    int evolveGroupId6 = 0;
    char heroName6[128] = {};
    int evolveGroupId7 = 0;
    char heroName7[128] = {};
    int evolveGroupId8 = 0;
    char heroName8[128] = {};
    int evolveGroupId9 = 0;
    char heroName9[128] = {};
    int evolveGroupId10 = 0;
    char heroName10[128] = {};
    int yuanNeedEvolveLevel = 0;
    int attributeIndexYuan = 0;
    char indexYuanComment[128] = {};
    int attributeValueYuan = 0;

    // The ten hero evolve groups of a type 1 bond, in column order (0 or
    // less: no hero).
    std::array<int, 10> evolveGroupIds() const
    {
        return {evolveGroupId1, evolveGroupId2, evolveGroupId3, evolveGroupId4, evolveGroupId5,
                evolveGroupId6, evolveGroupId7, evolveGroupId8, evolveGroupId9, evolveGroupId10};
    }

    static const TableColumns<YuanTemplateData>& Columns();
};

// The bonds ("resource/data/yuan.txt", database table "yuan"), keyed by
// yuanId.
class YuanTemplateDataManager : public TableDataManager<YuanTemplateDataManager, MapStore<&YuanTemplateData::yuanId>>
{
public:
    YuanTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "yuan")
    {
    }

    YuanTemplateData* GetYuanTemplateDataById(int id) { return m_Store.Find(id); }
    YuanTemplateData* GetYuanTemplateData() { return nullptr; }
    // ":card,bond:" for every equipment bond (type 0) of that equipment, in
    // ascending bond id; empty when there is none.
    std::string GetEquipYuanById(int equipId);
    static YuanTemplateDataManager* Lua_GetInstance() { return GetSingletonPtr(); }
};

#endif
