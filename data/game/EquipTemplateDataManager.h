#ifndef DATA_GAME_EQUIPTEMPLATEDATAMANAGER_H
#define DATA_GAME_EQUIPTEMPLATEDATAMANAGER_H

#include <cstddef>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One kind of equipment: names and images, base attributes and their growth
// per level, sale terms and the settings of the equipment upgrades.
class EquipTemplateData : public TableRow<EquipTemplateData>
{
public:
    int equipId = 0;
    char name[128] = {};
    char comment[128] = {};
    int rarity = 0;
    int equipType = 0;
    char equipTypeName[128] = {};
    char imageBig[128] = {};
    char imageSmall[128] = {};
    unsigned char canDuanZao = 0;
    int duanZaoCostType = 0;
    int baseHp = 0;
    int baseAttack = 0;
    int baseDefense = 0;
    int baseWisdom = 0;
    int baseAgile = 0;
    float levelUpAddHp = 0.0f;
    float levelUpAddAttack = 0.0f;
    float levelUpAddDefense = 0.0f;
    float levelUpAddWisdom = 0.0f;
    float levelUpAddAgile = 0.0f;
    int addHpRate = 0;
    int addAttackRate = 0;
    int addDefenseRate = 0;
    int addWisdomRate = 0;
    int addAgileRate = 0;
    float levelUpAddHpRate = 0.0f;
    float levelUpAddAttackRate = 0.0f;
    float levelUpAddDefenseRate = 0.0f;
    float levelUpAddWisdomRate = 0.0f;
    float levelUpAddAgileRate = 0.0f;
    int hitRate = 0;
    int dodgeRate = 0;
    int critRate = 0;
    int tenacityRate = 0;
    int critDamageRate = 0;
    int parryRate = 0;
    int breakRate = 0;
    int physicalAttackRate = 0;
    int magicAttackRate = 0;
    int bePhysicalAttackRate = 0;
    int beMagicAttackRate = 0;
    int treat = 0;
    int beTreat = 0;
    int finalDamage = 0;
    int finalAbsorb = 0;
    unsigned char canTradeNpc = 0;
    int moneyType = 0;
    int moneyNum = 0;
    int baseWorth = 0;
    float levelupWorth = 0.0f;
    int grade = 0;
    unsigned char canXiLian = 0;
    float levelUpXiLianMaxHp = 0.0f;
    float levelUpXiLianMaxAttack = 0.0f;
    float levelUpXiLianMaxDefense = 0.0f;
    float levelUpXiLianMaxWisdom = 0.0f;
    float levelUpXiLianMaxAgile = 0.0f;
    float levelUpXiLianMaxFinalDamage = 0.0f;
    float levelUpXiLianMaxFinalAbsorb = 0.0f;
    int minValueXiLian = 0;
    int maxValueXiLian = 0;
    float xiLianHpParam = 0.0f;
    float xiLianAttackParam = 0.0f;
    float xiLianDefenseParam = 0.0f;
    float xiLianWisdomParam = 0.0f;
    float xiLianAgileParam = 0.0f;
    float xiLianFinalDamageParam = 0.0f;
    float xiLianFinalAbsorbParam = 0.0f;
    unsigned char canZhuLing = 0;
    int baseZhuLingExp = 0;
    int expZhuLingType = 0;
    int attributeIndexZhuLing1 = 0;
    char commentZhuLing1[128] = {};
    int attributeValueZhuLing1 = 0;
    int attributeIndexZhuLing2 = 0;
    char commentZhuLing2[128] = {};
    int attributeValueZhuLing2 = 0;
    int attributeIndexZhuLing3 = 0;
    char commentZhuLing3[128] = {};
    int attributeValueZhuLing3 = 0;
    int attributeIndexZhuLing4 = 0;
    char commentZhuLing4[128] = {};
    int attributeValueZhuLing4 = 0;
    int attributeIndexZhuLing5 = 0;
    char commentZhuLing5[128] = {};
    int attributeValueZhuLing5 = 0;
    int attributeIndexZhuLing6 = 0;
    char commentZhuLing6[128] = {};
    int attributeValueZhuLing6 = 0;
    unsigned char canJingLian = 0;
    int needJingLianItemGroupId = 0;
    int attributeIndexJingLian = 0;
    char commentJingLian[128] = {};
    int attributeValueJingLian = 0;
    int subTypeZhenQi = 0;
    char commentTypeZhenQi[128] = {};
    int baseZhenQiExp = 0;
    int expZhenQiType = 0;
    int attributeIndexZhenQi = 0;
    char commentZhenQi[128] = {};
    int attributeValueZhenQiBase = 0;
    int attributeValueZhenQiAdd = 0;
    unsigned char canFenJie = 0;
    int addFenJieItemId = 0;
    int addFenJieItemCount = 0;
    unsigned char isYuanEquip = 0;
    unsigned char canSetGem = 0;

    static const TableColumns<EquipTemplateData>& Columns();
};

// The equipment templates ("resource/data/equip.txt", database table "equip"),
// keyed by equipId.
class EquipTemplateDataManager : public TableDataManager<EquipTemplateDataManager, MapStore<&EquipTemplateData::equipId>>
{
public:
    EquipTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "equip")
    {
    }

    EquipTemplateData* GetEquipTemplateDataById(int id) { return m_Store.Find(id); }
    EquipTemplateData* GetEquipTemplateData() { return nullptr; }

    // Writes the display text of the n-th shown attribute (n from 1) of
    // equipment templateId at level into buffer (bufferSize bytes) and returns
    // 1; returns 0 and leaves the buffer untouched when the equipment has no
    // such attribute or the template is unknown. The attribute's system text is
    // used as the format only when it holds exactly one conversion of the
    // value's kind; any other text is shown as it stands.
    int GetEquipAttributeText(int templateId, int level, int n, char* buffer, size_t bufferSize);
};

#endif
