/*
 * Maps the equipment table's columns onto EquipTemplateData and turns a template's attributes into
 * the display text of the equipment windows, one line at a time. GetEquipAttributeText finds the
 * template and walks kShownAttributes in their fixed order. It grows levelled values with
 * GrownValue and fetches each format through SystemText from the SysLangDataManager singleton.
 * Because the lines are numbered, they can be fetched with n = 1, 2, ... until 0 is returned.
 */
#include "EquipTemplateDataManager.h"

#include <cmath>

#include "SysLangDataManager.h"
#include "TextFormat.h"

const TableColumns<EquipTemplateData>& EquipTemplateData::Columns()
{
    // Built once, on first use. The entries must match the file's columns one to one, since each
    // entry takes the next column, so a new field must be inserted at its position in the file.
    static const TableColumns<EquipTemplateData> columns = {
        SkipInt(),
        Col<&EquipTemplateData::equipId>(),
        Col<&EquipTemplateData::name>(),
        Col<&EquipTemplateData::comment>(),
        Col<&EquipTemplateData::rarity>(),
        Col<&EquipTemplateData::equipType>(),
        Col<&EquipTemplateData::equipTypeName>(),
        Col<&EquipTemplateData::imageBig>(),
        Col<&EquipTemplateData::imageSmall>(),
        Col<&EquipTemplateData::canDuanZao>(),
        Col<&EquipTemplateData::duanZaoCostType>(),
        Col<&EquipTemplateData::baseHp>(),
        Col<&EquipTemplateData::baseAttack>(),
        Col<&EquipTemplateData::baseDefense>(),
        Col<&EquipTemplateData::baseWisdom>(),
        Col<&EquipTemplateData::baseAgile>(),
        Col<&EquipTemplateData::levelUpAddHp>(),
        Col<&EquipTemplateData::levelUpAddAttack>(),
        Col<&EquipTemplateData::levelUpAddDefense>(),
        Col<&EquipTemplateData::levelUpAddWisdom>(),
        Col<&EquipTemplateData::levelUpAddAgile>(),
        Col<&EquipTemplateData::addHpRate>(),
        Col<&EquipTemplateData::addAttackRate>(),
        Col<&EquipTemplateData::addDefenseRate>(),
        Col<&EquipTemplateData::addWisdomRate>(),
        Col<&EquipTemplateData::addAgileRate>(),
        Col<&EquipTemplateData::levelUpAddHpRate>(),
        Col<&EquipTemplateData::levelUpAddAttackRate>(),
        Col<&EquipTemplateData::levelUpAddDefenseRate>(),
        Col<&EquipTemplateData::levelUpAddWisdomRate>(),
        Col<&EquipTemplateData::levelUpAddAgileRate>(),
        Col<&EquipTemplateData::hitRate>(),
        Col<&EquipTemplateData::dodgeRate>(),
        Col<&EquipTemplateData::critRate>(),
        Col<&EquipTemplateData::tenacityRate>(),
        Col<&EquipTemplateData::critDamageRate>(),
        Col<&EquipTemplateData::parryRate>(),
        Col<&EquipTemplateData::breakRate>(),
        Col<&EquipTemplateData::physicalAttackRate>(),
        Col<&EquipTemplateData::magicAttackRate>(),
        Col<&EquipTemplateData::bePhysicalAttackRate>(),
        Col<&EquipTemplateData::beMagicAttackRate>(),
        Col<&EquipTemplateData::treat>(),
        Col<&EquipTemplateData::beTreat>(),
        Col<&EquipTemplateData::finalDamage>(),
        Col<&EquipTemplateData::finalAbsorb>(),
        Col<&EquipTemplateData::canTradeNpc>(),
        Col<&EquipTemplateData::moneyType>(),
        Col<&EquipTemplateData::moneyNum>(),
        Col<&EquipTemplateData::baseWorth>(),
        Col<&EquipTemplateData::levelupWorth>(),
        Col<&EquipTemplateData::grade>(),
        Col<&EquipTemplateData::canXiLian>(),
        Col<&EquipTemplateData::levelUpXiLianMaxHp>(),
        Col<&EquipTemplateData::levelUpXiLianMaxAttack>(),
        Col<&EquipTemplateData::levelUpXiLianMaxDefense>(),
        Col<&EquipTemplateData::levelUpXiLianMaxWisdom>(),
        Col<&EquipTemplateData::levelUpXiLianMaxAgile>(),
        Col<&EquipTemplateData::levelUpXiLianMaxFinalDamage>(),
        Col<&EquipTemplateData::levelUpXiLianMaxFinalAbsorb>(),
        Col<&EquipTemplateData::minValueXiLian>(),
        Col<&EquipTemplateData::maxValueXiLian>(),
        Col<&EquipTemplateData::xiLianHpParam>(),
        Col<&EquipTemplateData::xiLianAttackParam>(),
        Col<&EquipTemplateData::xiLianDefenseParam>(),
        Col<&EquipTemplateData::xiLianWisdomParam>(),
        Col<&EquipTemplateData::xiLianAgileParam>(),
        Col<&EquipTemplateData::xiLianFinalDamageParam>(),
        Col<&EquipTemplateData::xiLianFinalAbsorbParam>(),
        Col<&EquipTemplateData::canZhuLing>(),
        Col<&EquipTemplateData::baseZhuLingExp>(),
        Col<&EquipTemplateData::expZhuLingType>(),
        Col<&EquipTemplateData::attributeIndexZhuLing1>(),
        Col<&EquipTemplateData::commentZhuLing1>(),
        Col<&EquipTemplateData::attributeValueZhuLing1>(),
        Col<&EquipTemplateData::attributeIndexZhuLing2>(),
        Col<&EquipTemplateData::commentZhuLing2>(),
        Col<&EquipTemplateData::attributeValueZhuLing2>(),
        Col<&EquipTemplateData::attributeIndexZhuLing3>(),
        Col<&EquipTemplateData::commentZhuLing3>(),
        Col<&EquipTemplateData::attributeValueZhuLing3>(),
        Col<&EquipTemplateData::attributeIndexZhuLing4>(),
        Col<&EquipTemplateData::commentZhuLing4>(),
        Col<&EquipTemplateData::attributeValueZhuLing4>(),
        Col<&EquipTemplateData::attributeIndexZhuLing5>(),
        Col<&EquipTemplateData::commentZhuLing5>(),
        Col<&EquipTemplateData::attributeValueZhuLing5>(),
        Col<&EquipTemplateData::attributeIndexZhuLing6>(),
        Col<&EquipTemplateData::commentZhuLing6>(),
        Col<&EquipTemplateData::attributeValueZhuLing6>(),
        Col<&EquipTemplateData::canJingLian>(),
        Col<&EquipTemplateData::needJingLianItemGroupId>(),
        Col<&EquipTemplateData::attributeIndexJingLian>(),
        Col<&EquipTemplateData::commentJingLian>(),
        Col<&EquipTemplateData::attributeValueJingLian>(),
        Col<&EquipTemplateData::subTypeZhenQi>(),
        Col<&EquipTemplateData::commentTypeZhenQi>(),
        Col<&EquipTemplateData::baseZhenQiExp>(),
        Col<&EquipTemplateData::expZhenQiType>(),
        Col<&EquipTemplateData::attributeIndexZhenQi>(),
        Col<&EquipTemplateData::commentZhenQi>(),
        Col<&EquipTemplateData::attributeValueZhenQiBase>(),
        Col<&EquipTemplateData::attributeValueZhenQiAdd>(),
        Col<&EquipTemplateData::canFenJie>(),
        Col<&EquipTemplateData::addFenJieItemId>(),
        Col<&EquipTemplateData::addFenJieItemCount>(),
        Col<&EquipTemplateData::isYuanEquip>(),
        Col<&EquipTemplateData::canSetGem>(),
    };
    return columns;
}

namespace {

// One attribute that the equipment windows show: its defining field, the
// field it grows by per level (null: it does not grow), whether it is shown
// as a tenth, and the number of its system text.
struct ShownAttribute {
    // A member pointer, so one table serves every row.
    int EquipTemplateData::*base;
    // Null for the flat ratings, which do not change with level.
    float EquipTemplateData::*perLevel;
    // When set, the stored integer is in tenths and is shown with one decimal, so 125 appears as
    // 12.5.
    bool tenths;
    int textId;
};

// The order fixes the numbering of n in GetEquipAttributeText. Among attributes with a positive
// base, attack is counted first, then defense, wisdom, agile and hp, then the rates. Reordering
// the entries renumbers the lines that callers get.
const ShownAttribute kShownAttributes[] = {
    {&EquipTemplateData::baseAttack, &EquipTemplateData::levelUpAddAttack, false, 221},
    {&EquipTemplateData::baseDefense, &EquipTemplateData::levelUpAddDefense, false, 222},
    {&EquipTemplateData::baseWisdom, &EquipTemplateData::levelUpAddWisdom, false, 225},
    {&EquipTemplateData::baseAgile, &EquipTemplateData::levelUpAddAgile, false, 223},
    {&EquipTemplateData::baseHp, &EquipTemplateData::levelUpAddHp, false, 224},
    {&EquipTemplateData::addHpRate, &EquipTemplateData::levelUpAddHpRate, true, 263},
    {&EquipTemplateData::addAttackRate, &EquipTemplateData::levelUpAddAttackRate, true, 262},
    {&EquipTemplateData::addDefenseRate, &EquipTemplateData::levelUpAddDefenseRate, true, 261},
    {&EquipTemplateData::addWisdomRate, &EquipTemplateData::levelUpAddWisdomRate, true, 260},
    {&EquipTemplateData::addAgileRate, &EquipTemplateData::levelUpAddAgileRate, true, 259},
    {&EquipTemplateData::hitRate, nullptr, true, 258},
    {&EquipTemplateData::dodgeRate, nullptr, true, 257},
    {&EquipTemplateData::critRate, nullptr, true, 256},
    {&EquipTemplateData::tenacityRate, nullptr, true, 255},
    {&EquipTemplateData::critDamageRate, nullptr, true, 254},
    {&EquipTemplateData::parryRate, nullptr, true, 253},
    {&EquipTemplateData::breakRate, nullptr, true, 252},
    {&EquipTemplateData::physicalAttackRate, nullptr, true, 251},
    {&EquipTemplateData::magicAttackRate, nullptr, true, 250},
    {&EquipTemplateData::bePhysicalAttackRate, nullptr, true, 249},
    {&EquipTemplateData::beMagicAttackRate, nullptr, true, 248},
    {&EquipTemplateData::treat, nullptr, false, 247},
    {&EquipTemplateData::beTreat, nullptr, false, 264},
    {&EquipTemplateData::finalDamage, nullptr, false, 246},
    {&EquipTemplateData::finalAbsorb, nullptr, false, 245},
};

// The value grown to the level, truncated toward zero; values beyond the int
// range (only from absurd table data) are held at its ends.
int GrownValue(int base, float perLevel, float growth)
{
    // For example, base 100 with perLevel 2.5 and growth 4 gives 110.0, returned as 110. With
    // perLevel 0.3 it gives 101.2, returned as 101.
    float value = static_cast<float>(base) + growth * perLevel;
    // A NaN from a table float has no int value, so it becomes 0.
    if (std::isnan(value)) {
        return 0;
    }
    // Floats step by 128 in this range, so 2147483520, which is 2^31 - 128, is the largest float
    // below 2^31. Anything at or above it would overflow the int cast, so it is clamped.
    if (value >= 2147483520.0f) {
        return 2147483520;
    }
    // -2^31 is exact as a float and equals INT_MIN. It is written below as -2147483647 - 1 because
    // the literal 2147483648 does not fit in an int.
    if (value <= -2147483648.0f) {
        return -2147483647 - 1;
    }
    // The value is now in range, and the cast truncates toward zero, so -3.7 becomes -3.
    return static_cast<int>(value);
}

const std::string& SystemText(int id)
{
    // Static, so the returned reference stays valid after the call when there is no text manager.
    static const std::string empty;
    SysLangDataManager* texts = SysLangDataManager::GetSingletonPtr();
    // Without the SysLangDataManager singleton, every format is empty.
    return texts != nullptr ? texts->GetSysLangById(id) : empty;
}

} // namespace

int EquipTemplateDataManager::GetEquipAttributeText(int templateId, int level, int n, char* buffer,
                                                     size_t bufferSize)
{
    const EquipTemplateData* row = m_Store.Find(templateId);
    // A null buffer or a zero size also returns 0, and nothing is written.
    if (row == nullptr || buffer == nullptr || bufferSize == 0) {
        return 0;
    }
    // level - 1 is taken in long long so that level INT_MIN cannot overflow. Level 1 gives growth
    // 0, which leaves the base value itself, and level 0 or below gives negative growth.
    const float growth = static_cast<float>(static_cast<long long>(level) - 1);
    // Numbers the attributes counted so far, starting from 1 as n does.
    int counter = 1;
    for (const ShownAttribute& attribute : kShownAttributes) {
        const int base = row->*attribute.base;
        if (base < 1) {
            continue;
        }
        // Flat ratings keep their base, while levelled ones add perLevel once for each level above
        // 1.
        const int value = attribute.perLevel != nullptr ? GrownValue(base, row->*attribute.perLevel, growth) : base;
        // A counted attribute whose grown value fell below 1 still takes its number at the
        // ++counter below. That n returns 0, while later values of n still work.
        const bool shown = attribute.tenths ? value > 0 : value >= 1;
        if (shown && counter == n) {
            const std::string& format = SystemText(attribute.textId);
            if (attribute.tenths) {
                // Divided in double and then rounded to float, so 125 is passed on as 12.5, and 1
                // as the float nearest 0.1.
                const float tenth = static_cast<float>(value / 10.0);
                text_format::FormatReal(buffer, bufferSize, format, static_cast<double>(tenth));
            } else {
                text_format::FormatInt(buffer, bufferSize, format, value);
            }
            // Only the n-th line is written, and the loop stops here.
            return 1;
        }
        ++counter;
    }
    // Reached when n is below 1 or above the number of counted attributes.
    return 0;
}
