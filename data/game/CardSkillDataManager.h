/*
 * Declares the skill row, whose fifty-three fields are filled from the skill table, and a manager
 * that keeps the rows keyed by skill_id and finds one by id. The registry names this manager
 * CardSkill, while the table it loads is skilltemplate2.
 */
#ifndef DATA_GAME_CARDSKILLDATAMANAGER_H
#define DATA_GAME_CARDSKILLDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One skill: names, pictures, trigger and effect rules, the states it puts on
// and removes from targets and caster, its level curve and upgrade cost.
class CardSkillData : public TableRow<CardSkillData>
{
public:
    int skill_id = -1;
    char name[128] = {};
    // The description gets 512 bytes, four times the size of the other text fields.
    char comment[512] = {};
    char skill_big_pic[128] = {};
    char skill_small_pic[128] = {};
    int skill_effect = -1;
    int skill_rate_lv = -1;
    int skill_max_lv = -1;
    int base_rate = -1;
    int upgrade_rate = -1;
    int max_rate = -1;
    int base_prop = -1;
    int prop_rate = -1;
    unsigned char skill_type_trigger = 0;
    int skill_type = -1;
    unsigned char can_be_protect = 0;
    unsigned char can_be_beatback = 0;
    int skill_effect_type = -1;
    int skill_effect_type_client = -1;
    int skill_range_type = -1;
    int skill_target_state = -1;
    int skill_target_count = -1;
    int damage_type = -1;
    unsigned char can_heal = 0;
    // Two state slots for targets, then two for the caster, each holding a rate, a state id and a
    // time, in that order.
    int target_durationstate_rate1 = -1;
    int target_durationstate_id1 = -1;
    int target_durationstate_time1 = -1;
    int target_durationstate_rate2 = -1;
    int target_durationstate_id2 = -1;
    int target_durationstate_time2 = -1;
    int self_durationstate_rate1 = -1;
    int self_durationstate_id1 = -1;
    int self_durationstate_time1 = -1;
    int self_durationstate_rate2 = -1;
    int self_durationstate_id2 = -1;
    int self_durationstate_time2 = -1;
    unsigned char target_delete_debuff = 0;
    unsigned char target_delete_buff = 0;
    // The state types and ids to remove are kept as 128-byte text fields, not as numbers; only the
    // counts are integers.
    char target_delete_state_type[128] = {};
    char target_delete_state_id[128] = {};
    int target_delete_state_count = -1;
    unsigned char self_delete_debuff = 0;
    unsigned char self_delete_buff = 0;
    char self_delete_state_type[128] = {};
    char self_delete_state_id[128] = {};
    int self_delete_state_count = -1;
    int skill_exp_type = -1;
    int skill_upgrade_basemoney = -1;
    int special_join_attack = -1;
    int special_instant_kill = -1;
    int special_amass_attack = -1;
    int extra_param = -1;
    // The only float field; it starts at -1.0, just as the integer fields start at -1.
    float extra_factor = -1.0f;

    static const TableColumns<CardSkillData>& Columns();
};

// The skills ("resource/data/skilltemplate2.txt", database table
// "skilltemplate2"), keyed by skill_id.
class CardSkillDataManager : public TableDataManager<CardSkillDataManager, MapStore<&CardSkillData::skill_id>>
{
public:
    CardSkillDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "skilltemplate2")
    {
    }

    // Looks up by skill_id only; no other field is indexed.
    CardSkillData* GetCardSkillDataById(int id) { return m_Store.Find(id); }
};

#endif
