#ifndef DATA_GAME_FORMATIONDATAMANAGER_H
#define DATA_GAME_FORMATIONDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One formation: name, picture, number of open places and the row of each of
// the five columns.
class FormationData : public TableRow<FormationData>
{
public:
    int format_id = -1;
    char name[128] = {};
    int goodsID = -1;
    int card_num = -1;
    char format_image[128] = {};
    int one_row_num = -1;
    int two_row_num = -1;
    int three_row_num = -1;
    int four_row_num = -1;
    int five_row_num = -1;
    int template_id = -1;
    int isShow = -1;
    char sceneName[128] = {};
    char guanxiaName[128] = {};

    static const TableColumns<FormationData>& Columns();
};

// The formations ("resource/data/formation.txt", database table "formation"),
// keyed by format_id.
class FormationDataManager : public TableDataManager<FormationDataManager, MapStore<&FormationData::format_id>>
{
public:
    FormationDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "formation")
    {
    }

    FormationData* GetFormationDataById(int id) { return m_Store.Find(id); }
    // True when the local player owns formation 509.
    bool IsAllFormationdata();
};

#endif
