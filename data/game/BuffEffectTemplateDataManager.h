/*
 * Declares the state template row and a manager that loads those rows and finds one by mBuffId.
 */
#ifndef DATA_GAME_BUFFEFFECTTEMPLATEDATAMANAGER_H
#define DATA_GAME_BUFFEFFECTTEMPLATEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One state (buff) template: name, icon and animations.
class BuffEffectTemplateData : public TableRow<BuffEffectTemplateData>
{
public:
    // Ids and numbers start at -1, flags at 0 and texts empty; these are the values a row holds
    // before any column is read into it.
    int mBuffId = -1;
    char mName[128] = {};
    char mIcon[128] = {};
    int mBuffType = -1;
    // Five flag-and-name pairs: each one-byte flag sits right before its 128-byte name, in both
    // the fields and the columns.
    unsigned char mEffect1IsAnimation = 0;
    char mEffect1[128] = {};
    unsigned char mEffect2IsAnimation = 0;
    char mEffect2[128] = {};
    unsigned char mEffect3IsAnimation = 0;
    char mEffect3[128] = {};
    unsigned char mEffect4IsAnimation = 0;
    char mEffect4[128] = {};
    unsigned char mEffect5IsAnimation = 0;
    char mEffect5[128] = {};
    int mParam1 = -1;
    int mParam2 = -1;
    char mText1[128] = {};
    char mText2[128] = {};
    char mText3[128] = {};

    static const TableColumns<BuffEffectTemplateData>& Columns();
};

// The state templates ("resource/data/buffeffecttemplate.txt", database table
// "buffeffecttemplate"), keyed by mBuffId.
class BuffEffectTemplateDataManager : public TableDataManager<BuffEffectTemplateDataManager, MapStore<&BuffEffectTemplateData::mBuffId>>
{
public:
    BuffEffectTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "buffeffecttemplate")
    {
    }

    // Looks up by mBuffId only; no other field is indexed.
    BuffEffectTemplateData* GetBuffEffectTemplateDataById(int id) { return m_Store.Find(id); }
};

#endif
