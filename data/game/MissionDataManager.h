#ifndef DATA_GAME_MISSIONDATAMANAGER_H
#define DATA_GAME_MISSIONDATAMANAGER_H

#include <map>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One stage of a map: level requirement, rewards and drop chances, map
// positions, walking steps, and the money, soul and experience of fighting and
// of rushing it at three difficulties. The n-th possible reward takes columns
// 4n+6 to 4n+9.
class MissionData : public TableRow<MissionData>
{
public:
    int mission_id = 1;
    int map_id = 1;
    char mapname[128] = {};
    int need_level = 1;
    char mission_name[128] = {};
    int reward_item_id = 0;
    char reward_item_des[128] = {};
    int reward_item_num = 0;
    int reward1_item_id = 0;
    char reward1_item_des[128] = {};
    int reward1_item_num = 0;
    int reward1_item_rate = 0;
    int reward2_item_id = 0;
    char reward2_item_des[128] = {};
    int reward2_item_num = 0;
    int reward2_item_rate = 0;
    int reward3_item_id = 0;
    char reward3_item_des[128] = {};
    int reward3_item_num = 0;
    int reward3_item_rate = 0;
    int reward4_item_id = 0;
    char reward4_item_des[128] = {};
    int reward4_item_num = 0;
    int reward4_item_rate = 0;
    int reward5_item_id = 0;
    char reward5_item_des[128] = {};
    int reward5_item_num = 0;
    int reward5_item_rate = 0;
    int reward6_item_id = 0;
    char reward6_item_des[128] = {};
    int reward6_item_num = 0;
    int reward6_item_rate = 0;
    int reward7_item_id = 0;
    char reward7_item_des[128] = {};
    int reward7_item_num = 0;
    int reward7_item_rate = 0;
    int reward8_item_id = 0;
    char reward8_item_des[128] = {};
    int reward8_item_num = 0;
    int reward8_item_rate = 0;
    int reward9_item_id = 0;
    char reward9_item_des[128] = {};
    int reward9_item_num = 0;
    int reward9_item_rate = 0;
    int reward10_item_id = 0;
    char reward10_item_des[128] = {};
    int reward10_item_num = 0;
    int reward10_item_rate = 0;
    unsigned char isBossLevel = 0;
    int levelFightTimes = -1;
    int resetMoneyNum = -1;
    unsigned char isCanResetMission = 0;
    float bigMapPosX = -1.0f;
    float bigMapPosY = -1.0f;
    float smallMapPosX = -1.0f;
    float smallMapPosY = -1.0f;
    int walknum = -1;
    int easyFightMoney = -1;
    int normalFightMoney = -1;
    int hardFightMoney = -1;
    int easyFightHun = -1;
    int normalFightHun = -1;
    int hardFightHun = -1;
    int easyFightExp = -1;
    int normalFightExp = -1;
    int hardFightExp = -1;
    int easyRushMoney = -1;
    int normalRushMoney = -1;
    int hardRushMoney = -1;
    int easyRushHun = -1;
    int normalRushHun = -1;
    int hardRushHun = -1;
    int easyRushExp = -1;
    int normalRushExp = -1;
    int hardRushExp = -1;

    // mission_id + map_id x 100.
    int GetStageKey() const;

    static const TableColumns<MissionData>& Columns();
};

// The stage map and the per-map row count. Every parsed row counts for its
// map, also a row whose stage key was already taken (that row is dropped).
class MissionStore
{
public:
    using Row = MissionData;

    MissionStore() = default;
    ~MissionStore() { Clear(); }
    MissionStore(const MissionStore&) = delete;
    MissionStore& operator=(const MissionStore&) = delete;

    bool Insert(Row* row);
    Row* Find(int key) const;
    int CountOfMap(int mapId) const;
    size_t Count() const { return m_Stages.size(); }
    void Clear();
    void Swap(MissionStore& other);
    const std::map<int, Row*>& Items() const { return m_Stages; }

private:
    std::map<int, Row*> m_Stages;
    std::map<int, int> m_MapCounts;
};

// The stages ("resource/data/guanka.txt", database table "guanka"), keyed by
// the stage key mission_id + map_id x 100 (the first row of a key stays), with
// the number of stage rows read per map.
class MissionDataManager : public TableDataManager<MissionDataManager, MissionStore>
{
public:
    MissionDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "guanka")
    {
    }

    MissionData* GetMissionDataById(int key) { return m_Store.Find(key); }
    int GetMissionCountByMapId(int mapId) { return m_Store.CountOfMap(mapId); }
    // ":map,stage:" for every stage, in ascending stage key, whose possible
    // rewards 1 to 10 include the piece; empty when none does.
    std::string GetMissionByPieceId(int pieceId);
};

#endif
