/*
 * Declares the row type of the one-row constants table and the manager that keys rows by ID_HEADER
 * and returns row 1. Each integer starts at -1, each float at -1.0f and each list empty, so
 * reading a field of a row no table filled gives those values. Callers read fields straight off
 * the row from GetItem, which is null when no row has key 1, so they must check it first.
 */
#ifndef DATA_SYSTEM_GLOBALDATAMANAGER_H
#define DATA_SYSTEM_GLOBALDATAMANAGER_H

#include <string>
#include <vector>

#include "TableColumns.h"

// The game's tuning constants: one row, ID_HEADER 1. The first column is
// kept as the key. Lists are written with "|" between their values.
class GlobalData : public TableRow<GlobalData>
{
public:
    // The map key: GetItem looks up 1, so a row with any other value here is stored but never
    // returned by GetItem.
    int ID_HEADER = -1;
    // Distinct from MAX_ATTENDANT_NUM further down; the two are separate fields and changing one
    // leaves the other as it was.
    int MAX_ATTENDANT_NUMBER = -1;
    int INIT_ATTENDANT_NUMBER = -1;
    int SYS_FORMATION_OPEN_LEVEL = -1;
    int PHYSICAL_RECOVER_TIME = -1;
    int ENERGY_RECOVER_TIME = -1;
    int INIT_FORMATION1_POSITION1 = -1;
    int INIT_FORMATION1_POSITION3 = -1;
    int TRANSFER_EXP_YUANBAO_COST = -1;
    int JINGYAN_UNLOCK_LEVEL = -1;
    int QIANGHUA_UNLOCK_LEVEL = -1;
    // Not the same field as ZHUANGBEI_QIANGHUA_UNLOCK_LEVEL further down; each keeps its own
    // value.
    int ZHUANGBEI_QIANGHUA_UNLOCK = -1;
    int JINHUA_UNLOCK_LEVEL = -1;
    int TIANYUN_UNLOCK_LEVEL = -1;
    int PVP_UNLOCK_LEVEL = -1;
    int FOUR_FORMATION_OPEN_LEVEL = -1;
    int QIJU_UNLOCK_LEVEL = -1;
    int QIXING_FORMATION_UNLOCK_LEVEL = -1;
    int CHUANGONG_UNLOCK_LEVEL = -1;
    int FIVE_UNLOCK_LEVEL = -1;
    int AUCTION_UNLOCK_LEVEL = -1;
    int MAX_ATTENDANT_NUM = -1;
    int MAX_EQUIP_NUM = -1;
    int MAX_EQUIP_PIECE_NUM = -1;
    int MAX_BOOK_NUM = -1;
    int MAX_PET_NUM = -1;
    int MAX_ITEM_NUM = -1;
    int DUANZAO_MAX_LEVEL = -1;
    int SECRET_SHOP_CD = -1;
    int SECRET_SHOP_COST_YUANBAO = -1;
    int SECRET_SHOP_COST_ITEM_ID = -1;
    int SECRET_SHOP_COST_ITEM_COUNT = -1;
    int GROWTH_FUND_NEED_YUANBAO = -1;
    int GROWTH_FUND_NEED_VIP = -1;
    int FASTPASS_OPEN_LEVEL = -1;
    int FASTPASS_COOLDOWN_TIME = -1;
    int FASTPASS_RESET_BASE_TIME = -1;
    int FASTPASS_RESET_BASE_YUANBAO = -1;
    int LEVELUP_PHYSICAL_RECOVER = -1;
    int LEVELUP_ENERGY_RECOVER = -1;
    int LEVELUP_YUANBAO_ADD = -1;
    int LEVELUP_ENERGY_RECOVER_UNLOCK = -1;
    int REWARDBAG_LEVEL_UNLOCK_LEVEL = -1;
    int REWARDBAG_LOGIN_UNLOCK_LEVEL = -1;
    // Empty until a row is loaded, and their length follows the number of values in the table, so
    // check size() before indexing.
    std::vector<int> YUANBAO_LOTTERY_GOLD_ARRAY;
    std::vector<int> YUANBAO_LOTTERY_SILVER_ARRAY;
    int SHOUCHONG_LIBAO_UNLOCK_LEVEL = -1;
    int GROWTH_FUND_UNLOCK_LEVEL = -1;
    int EAT_UNLOCK_LEVEL = -1;
    int SECRET_SHOP_UNLOCK_LEVEL = -1;
    int MONEY_TREE_UNLOCK_LEVEL = -1;
    int HUANGLING_UNLOCK_LEVEL = -1;
    int ZHUANGBEI_QIANGHUA_UNLOCK_LEVEL = -1;
    int ZHUANGBEI_XILIAN_UNLOCK_LEVEL = -1;
    int BAOWU_ZHULING_UNLOCK_LEVEL = -1;
    int BAOWU_JINGLIAN_UNLOCK_LEVEL = -1;
    int DUOBAO_UNLOCK_LEVEL = -1;
    int QIANDAO_UNLOCK_LEVEL = -1;
    int PVP_JINGJICHANG_UNLOCK_LEVEL = -1;
    int JINGYING_FUBEN_UNLOCK_LEVEL = -1;
    int FENJIE_UNLOCK_LEVEL = -1;
    int MINGJIANG_UNLOCK_LEVEL = -1;
    int BANGPAI_UNLOCK_LEVEL = -1;
    int JINGMAI_UNLOCK_LEVEL = -1;
    int HUODONG_FUBEN_UNLOCK_LEVEL = -1;
    int SHILIANTA_UNLOCK_LEVEL = -1;
    int PVP_BIWU_UNLOCK_LEVEL = -1;
    int MEIRI_RENWU_UNLOCK_LEVEL = -1;
    int ZHANXING_UNLOCK_LEVEL = -1;
    int ZHENQI_UNLOCK_LEVEL = -1;
    int LOOT_COST_ENERGY = -1;
    std::vector<int> LOOT_BASE_BOOK;
    std::vector<int> LOOT_BASE_BEAST;
    // A list of strings rather than numbers; the same size check applies before indexing.
    std::vector<std::string> LOOT_ALL_SHIELD_TIME;
    int LOOT_SHIELD_SPENT_ITEM_ID = -1;
    int LOOT_SHIELD_SPENT_ITEM_COUNT = -1;
    int LOOT_SHIELD_SPENT_YUANBAO = -1;
    int LOOT_INCREASE_SHIELD_TIME = -1;
    int LOOT_SHIELD_TIME_LIMIT = -1;
    int LOOT_TARGET_MAX_COUNT = -1;
    int LOOT_TARGET_PLAYER_RATIO = -1;
    int LOOT_TARGET_PLAYER_LEVEL_DIFFERENCE = -1;
    int LOOT_TARGET_NPC_LEVEL_DIFFERENCE = -1;
    // Nothing in this declaration ties its length to that of LOOT_RATIO_COMMENT, so check each
    // list's size on its own.
    std::vector<int> LOOT_RATIO_ARRAY;
    std::vector<std::string> LOOT_RATIO_COMMENT;
    int LOOT_REAL_DROPGROUP_ID = -1;
    int LOOT_DISPLAY_DROPGROUP_ID = -1;
    // The only floating-point fields; these four default to -1.0f as the integers default to -1.
    float LOOT_BATTLE_WIN_EXP_RATIO = -1.0f;
    float LOOT_BATTLE_WIN_YINLIANG_RATIO = -1.0f;
    float LOOT_BATTLE_LOSE_EXP_RATIO = -1.0f;
    float LOOT_BATTLE_LOSE_YINLIANG_RATIO = -1.0f;
    int TEN_GOLD_LOTTERY_NEED_YUANBAO = -1;
    int INIT_PHYSICAL_VALUE_CURRENT = -1;
    int INIT_PHYSICAL_VALUE_MAX = -1;
    int INIT_ENERGY_VALUE_CURRENT = -1;
    int INIT_ENERGY_VALUE_MAX = -1;
    int INIT_FOURATTENDANT_LEVEL_NUM = -1;
    int INIT_FIVEATTENDANT_LEVEL_NUM = -1;
    int INIT_GETCARD_PROGRESS_NUM = -1;
    int INIT_PHYSICAL_ITEM_ID = -1;
    int INIT_ENERGY_ITEM_ID = -1;
    int BATTLE_SPEED2_UNLOCK_LEVEL = -1;
    int BATTLE_SPEED3_UNLOCK_LEVEL = -1;
    int SHOP_UNLOCK_LEVEL = -1;
    int JINGYANFUBEN_UNLOCK_LEVEL = -1;
    int BAOWUFUBEN_UNLOCK_LEVEL = -1;

    // Returns the column list that maps table columns onto these fields, so a field added here is
    // only filled once it is also listed there.
    static const TableColumns<GlobalData>& Columns();
};

// The constants table ("resource/data/global.txt", database table "global").
class GlobalDataManager : public TableDataManager<GlobalDataManager, MapStore<&GlobalData::ID_HEADER>>
{
public:
    GlobalDataManager(bool loadFromDB, bool encrypted);

    // The row whose ID_HEADER is 1, or null.
    GlobalData* GetItem() const { return m_Store.Find(1); }
};

#endif
