/*
 * Lists the bond table's columns and builds a text of card and bond ids for every equipment bond
 * of one equipment. Rows come from a keyed store whose items are pairs, read through item.second.
 */
#include "YuanTemplateDataManager.h"

#include <cstdio>

const TableColumns<YuanTemplateData>& YuanTemplateData::Columns()
{
    // After the equipment columns come ten pairs of evolve group id and hero name. evolveGroupIds
    // returns those ids in the same order, so both lists must change together.
    static const TableColumns<YuanTemplateData> columns = {
        SkipInt(),
        Col<&YuanTemplateData::yuanId>(),
        Col<&YuanTemplateData::yuanName>(),
        Col<&YuanTemplateData::yuanComment>(),
        Col<&YuanTemplateData::yuanCardId>(),
        Col<&YuanTemplateData::yuanExplain>(),
        Col<&YuanTemplateData::yuanType>(),
        Col<&YuanTemplateData::yuanNeedEquipId>(),
        Col<&YuanTemplateData::equipName>(),
        Col<&YuanTemplateData::equipRarity>(),
        Col<&YuanTemplateData::evolveGroupId1>(),
        Col<&YuanTemplateData::heroName1>(),
        Col<&YuanTemplateData::evolveGroupId2>(),
        Col<&YuanTemplateData::heroName2>(),
        Col<&YuanTemplateData::evolveGroupId3>(),
        Col<&YuanTemplateData::heroName3>(),
        Col<&YuanTemplateData::evolveGroupId4>(),
        Col<&YuanTemplateData::heroName4>(),
        Col<&YuanTemplateData::evolveGroupId5>(),
        Col<&YuanTemplateData::heroName5>(),
        Col<&YuanTemplateData::evolveGroupId6>(),
        Col<&YuanTemplateData::heroName6>(),
        Col<&YuanTemplateData::evolveGroupId7>(),
        Col<&YuanTemplateData::heroName7>(),
        Col<&YuanTemplateData::evolveGroupId8>(),
        Col<&YuanTemplateData::heroName8>(),
        Col<&YuanTemplateData::evolveGroupId9>(),
        Col<&YuanTemplateData::heroName9>(),
        Col<&YuanTemplateData::evolveGroupId10>(),
        Col<&YuanTemplateData::heroName10>(),
        Col<&YuanTemplateData::yuanNeedEvolveLevel>(),
        Col<&YuanTemplateData::attributeIndexYuan>(),
        Col<&YuanTemplateData::indexYuanComment>(),
        Col<&YuanTemplateData::attributeValueYuan>(),
    };
    return columns;
}

std::string YuanTemplateDataManager::GetEquipYuanById(int equipId)
{
    std::string text;
    for (const auto& item : m_Store.Items()) {
        const YuanTemplateData* row = item.second;
        // Only type 0 rows whose equipment id matches are kept; type 1 rows are skipped even when
        // yuanNeedEquipId happens to match.
        if (row->yuanType == 0 && row->yuanNeedEquipId == equipId) {
            char part[64];
            // Card 3001 with bond 12 gives ":3001,12:". Two matches join as ":3001,12::3002,15:",
            // so each pair stays bracketed by its own colons. Two ints with three separators fit
            // well within 64 bytes.
            std::snprintf(part, sizeof(part), ":%d,%d:", row->yuanCardId, row->yuanId);
            text += part;
        }
    }
    return text;
}
