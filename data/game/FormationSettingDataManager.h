#ifndef DATA_GAME_FORMATIONSETTINGDATAMANAGER_H
#define DATA_GAME_FORMATIONSETTINGDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// Where a fighter of one formation place stands on the battle screen, for the
// player's side (Mine) and the enemy's side (Enemy).
class FormationSettingData : public TableRow<FormationSettingData>
{
public:
    int format_id = -1;
    int row = -1;
    int cloumn = -1;
    char name[128] = {};
    float xPosMine = 0.0f;
    float yPosMine = 0.0f;
    float xScaleMine = 0.0f;
    float yScaleMine = 0.0f;
    int zOrderMine = -1;
    float xPosEnemy = 0.0f;
    float yPosEnemy = 0.0f;
    float xScaleEnemy = 0.0f;
    float yScaleEnemy = 0.0f;
    int zOrderEnemy = -1;

    static const TableColumns<FormationSettingData>& Columns();
};

// The formation places ("resource/data/formationsetting.txt", database table
// "formationsetting"), rows in file order; several rows share a format_id.
class FormationSettingDataManager : public TableDataManager<FormationSettingDataManager, ListStore<FormationSettingData>>
{
public:
    FormationSettingDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "formationsetting")
    {
    }

    // The first row, in file order, of that formation and place, or null.
    FormationSettingData* GetFormationSettingDataByKeys(int formatId, int row, int cloumn);
    // The first row, in file order, of that formation, or null.
    FormationSettingData* GetFormationSettingDataById(int formatId);
};

#endif
