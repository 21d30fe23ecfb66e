#ifndef DATA_GAME_JINGMAIDATAMANAGER_H
#define DATA_GAME_JINGMAIDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One meridian step of the player's figure: costs and attribute additions.
// Its texts are read through a 100-byte buffer (at most 99 characters).
class JingMaiData : public TableRow<JingMaiData>
{
public:
    int jingMaiId = 0;
    int jingMaiIdNext = 0;
    int jingMaiType = 0;
    std::string jingMaiTypeName = "unkown";
    std::string jingMaiName = "unkown";
    std::string jingMaiComment = "unkown";
    std::string jingMaiImage = "unkown";
    std::string jingMaiEffectBtnX = "unkown";
    std::string jingMaiEffectBtnU = "unkown";
    int jingMaiCostStar = 0;
    int jingMaiCostYinLiang = 0;
    int needJingMaiChangePlayerImage = 0;
    int playerImageSuffix = 0;
    int forcePlayerRarity = 0;
    int displayAddHp = 0;
    int displayAddAttack = 0;
    int displayAddDefense = 0;
    int displayAddWisdom = 0;
    int displayAddAgile = 0;
    int serverAddHp = 0;
    int serverAddAttack = 0;
    int serverAddDefense = 0;
    int serverAddWisdom = 0;
    int serverAddAgile = 0;

    static const TableColumns<JingMaiData>& Columns();
};

// The meridian steps ("resource/data/jingmaidata.txt", database table
// "jingmaidata"), keyed by jingMaiId.
class JingMaiDataManager : public TableDataManager<JingMaiDataManager, MapStore<&JingMaiData::jingMaiId>>
{
public:
    JingMaiDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "jingmaidata")
    {
    }

    JingMaiData* GetItemDataById(int id) { return m_Store.Find(id); }
};

#endif
