/*
 * Lists the meridian table's columns in file order. The six texts are read through 100-byte
 * buffers into std::string fields, and the other columns are read as numbers; the first entry
 * names no field.
 */
#include "JingMaiDataManager.h"

const TableColumns<JingMaiData>& JingMaiData::Columns()
{
    // A text of up to 99 characters fits. The reader assigns the buffer only after a successful
    // read, so on failure the field keeps its "unkown" default and the column reports false.
    static const TableColumns<JingMaiData> columns = {
        SkipInt(),
        Col<&JingMaiData::jingMaiId>(),
        Col<&JingMaiData::jingMaiIdNext>(),
        Col<&JingMaiData::jingMaiType>(),
        BoundedStringCol<&JingMaiData::jingMaiTypeName, 100>(),
        BoundedStringCol<&JingMaiData::jingMaiName, 100>(),
        BoundedStringCol<&JingMaiData::jingMaiComment, 100>(),
        BoundedStringCol<&JingMaiData::jingMaiImage, 100>(),
        BoundedStringCol<&JingMaiData::jingMaiEffectBtnX, 100>(),
        BoundedStringCol<&JingMaiData::jingMaiEffectBtnU, 100>(),
        Col<&JingMaiData::jingMaiCostStar>(),
        Col<&JingMaiData::jingMaiCostYinLiang>(),
        Col<&JingMaiData::needJingMaiChangePlayerImage>(),
        Col<&JingMaiData::playerImageSuffix>(),
        Col<&JingMaiData::forcePlayerRarity>(),
        Col<&JingMaiData::displayAddHp>(),
        Col<&JingMaiData::displayAddAttack>(),
        Col<&JingMaiData::displayAddDefense>(),
        Col<&JingMaiData::displayAddWisdom>(),
        Col<&JingMaiData::displayAddAgile>(),
        Col<&JingMaiData::serverAddHp>(),
        Col<&JingMaiData::serverAddAttack>(),
        Col<&JingMaiData::serverAddDefense>(),
        Col<&JingMaiData::serverAddWisdom>(),
        Col<&JingMaiData::serverAddAgile>(),
    };
    return columns;
}
