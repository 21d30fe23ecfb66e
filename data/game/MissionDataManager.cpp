/*
 * Reads stage rows, keys each one by map and stage, and keeps a per-map row count beside the stage
 * map. MissionStore owns every row it accepts: Insert counts the row for its map, then keeps it or
 * deletes it. Clear deletes all kept rows and empties both maps. GetMissionByPieceId walks the
 * stages in key order to list where a reward piece appears.
 */
#include "MissionDataManager.h"

#include <cstdio>

const TableColumns<MissionData>& MissionData::Columns()
{
    static const TableColumns<MissionData> columns = {
        SkipInt(),
        Col<&MissionData::mission_id>(),
        Col<&MissionData::map_id>(),
        Col<&MissionData::mapname>(),
        Col<&MissionData::need_level>(),
        Col<&MissionData::mission_name>(),
        Col<&MissionData::reward_item_id>(),
        Col<&MissionData::reward_item_des>(),
        Col<&MissionData::reward_item_num>(),
        Col<&MissionData::reward1_item_id>(),
        Col<&MissionData::reward1_item_des>(),
        Col<&MissionData::reward1_item_num>(),
        Col<&MissionData::reward1_item_rate>(),
        Col<&MissionData::reward2_item_id>(),
        Col<&MissionData::reward2_item_des>(),
        Col<&MissionData::reward2_item_num>(),
        Col<&MissionData::reward2_item_rate>(),
        Col<&MissionData::reward3_item_id>(),
        Col<&MissionData::reward3_item_des>(),
        Col<&MissionData::reward3_item_num>(),
        Col<&MissionData::reward3_item_rate>(),
        Col<&MissionData::reward4_item_id>(),
        Col<&MissionData::reward4_item_des>(),
        Col<&MissionData::reward4_item_num>(),
        Col<&MissionData::reward4_item_rate>(),
        Col<&MissionData::reward5_item_id>(),
        Col<&MissionData::reward5_item_des>(),
        Col<&MissionData::reward5_item_num>(),
        Col<&MissionData::reward5_item_rate>(),
        Col<&MissionData::reward6_item_id>(),
        Col<&MissionData::reward6_item_des>(),
        Col<&MissionData::reward6_item_num>(),
        Col<&MissionData::reward6_item_rate>(),
        Col<&MissionData::reward7_item_id>(),
        Col<&MissionData::reward7_item_des>(),
        Col<&MissionData::reward7_item_num>(),
        Col<&MissionData::reward7_item_rate>(),
        Col<&MissionData::reward8_item_id>(),
        Col<&MissionData::reward8_item_des>(),
        Col<&MissionData::reward8_item_num>(),
        Col<&MissionData::reward8_item_rate>(),
        Col<&MissionData::reward9_item_id>(),
        Col<&MissionData::reward9_item_des>(),
        Col<&MissionData::reward9_item_num>(),
        Col<&MissionData::reward9_item_rate>(),
        Col<&MissionData::reward10_item_id>(),
        Col<&MissionData::reward10_item_des>(),
        Col<&MissionData::reward10_item_num>(),
        Col<&MissionData::reward10_item_rate>(),
        Col<&MissionData::isBossLevel>(),
        Col<&MissionData::levelFightTimes>(),
        Col<&MissionData::resetMoneyNum>(),
        Col<&MissionData::isCanResetMission>(),
        Col<&MissionData::bigMapPosX>(),
        Col<&MissionData::bigMapPosY>(),
        Col<&MissionData::smallMapPosX>(),
        Col<&MissionData::smallMapPosY>(),
        Col<&MissionData::walknum>(),
        Col<&MissionData::easyFightMoney>(),
        Col<&MissionData::normalFightMoney>(),
        Col<&MissionData::hardFightMoney>(),
        Col<&MissionData::easyFightHun>(),
        Col<&MissionData::normalFightHun>(),
        Col<&MissionData::hardFightHun>(),
        Col<&MissionData::easyFightExp>(),
        Col<&MissionData::normalFightExp>(),
        Col<&MissionData::hardFightExp>(),
        Col<&MissionData::easyRushMoney>(),
        Col<&MissionData::normalRushMoney>(),
        Col<&MissionData::hardRushMoney>(),
        Col<&MissionData::easyRushHun>(),
        Col<&MissionData::normalRushHun>(),
        Col<&MissionData::hardRushHun>(),
        Col<&MissionData::easyRushExp>(),
        Col<&MissionData::normalRushExp>(),
        Col<&MissionData::hardRushExp>(),
    };
    return columns;
}

int MissionData::GetStageKey() const
{
    // Example: map 3, stage 7 gives 307. Stage ids of 100 or more reach the next map's keys, so
    // map 2, stage 107 also gives 307. ComposeKey wraps around on very large ids instead of
    // overflowing.
    return ComposeKey(map_id, 100, mission_id);
}

bool MissionStore::Insert(Row* row)
{
    // The count is taken before the key test, so CountOfMap can exceed the number of stages that
    // Find can reach.
    ++m_MapCounts[row->map_id];
    auto result = m_Stages.emplace(row->GetStageKey(), row);
    if (!result.second) {
        // The store owns its rows, so a rejected row is freed here and the caller's pointer to it
        // becomes invalid.
        delete row;
    }
    return result.second;
}

MissionData* MissionStore::Find(int key) const
{
    auto it = m_Stages.find(key);
    return it == m_Stages.end() ? nullptr : it->second;
}

int MissionStore::CountOfMap(int mapId) const
{
    auto it = m_MapCounts.find(mapId);
    // A map with no rows read gives 0.
    return it == m_MapCounts.end() ? 0 : it->second;
}

void MissionStore::Clear()
{
    // Both maps are emptied together, so no count outlives its stages.
    for (auto& item : m_Stages) {
        delete item.second;
    }
    m_Stages.clear();
    m_MapCounts.clear();
}

void MissionStore::Swap(MissionStore& other)
{
    // Stages and counts are swapped as a pair to keep them in step.
    m_Stages.swap(other.m_Stages);
    m_MapCounts.swap(other.m_MapCounts);
}

std::string MissionDataManager::GetMissionByPieceId(int pieceId)
{
    std::string text;
    // Each stage is visited once, in the map's ascending key order.
    for (const auto& item : m_Store.Items()) {
        const MissionData* row = item.second;
        // reward_item_id is not among the searched slots.
        const int rewards[10] = {row->reward1_item_id, row->reward2_item_id, row->reward3_item_id,
                                 row->reward4_item_id, row->reward5_item_id, row->reward6_item_id,
                                 row->reward7_item_id, row->reward8_item_id, row->reward9_item_id,
                                 row->reward10_item_id};
        for (int reward : rewards) {
            if (reward == pieceId) {
                char part[64];
                // Map 3, stage 7 gives ":3,7:". Two ints need at most 22 characters plus three
                // separators, so 64 bytes never truncate.
                std::snprintf(part, sizeof(part), ":%d,%d:", row->map_id, row->mission_id);
                text += part;
                // Stops at the first matching slot, so a stage is listed once even if several
                // slots hold the piece. Two matching stages read ":3,7::3,9:".
                break;
            }
        }
    }
    return text;
}
