#ifndef DATA_GAME_SKILLEFFECTTEMPLATEDATAMANAGER_H
#define DATA_GAME_SKILLEFFECTTEMPLATEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// What the battle replay plays for one skill: animations, flying image and
// sounds. A text whose first character is "0" means none.
class SkillEffectTemplateData : public TableRow<SkillEffectTemplateData>
{
public:
    int mSkillId = -1;
    char mName[128] = {};
    int mParam1 = 0;
    int mAttackType = 0;
    int mParam2 = 0;
    int mParam3 = 0;
    int mParam4 = -1;
    int mParam5 = -1;
    char mText1[128] = {};
    int mParam6 = 0;
    unsigned char mEffect1IsAnimation = 0;
    char mEffect1[128] = {};
    unsigned char mEffect2IsAnimation = 0;
    char mEffect2[128] = {};
    float mEffectTime = -1.0f;
    unsigned char mFlag1 = 0;
    int mParam7 = -1;
    char mFlyImage[128] = {};
    char mText2[128] = {};
    char mSound1[128] = {};
    char mSound2[128] = {};
    char mSound3[128] = {};
    unsigned char mFlag2 = 0;

    static const TableColumns<SkillEffectTemplateData>& Columns();
};

// The skill effects ("resource/data/skilleffecttemplate.txt", database table
// "skilleffecttemplate"), keyed by skill id.
class SkillEffectTemplateDataManager : public TableDataManager<SkillEffectTemplateDataManager, MapStore<&SkillEffectTemplateData::mSkillId>>
{
public:
    SkillEffectTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "skilleffecttemplate")
    {
    }

    SkillEffectTemplateData* GetSkillEffectTemplateDataById(int id) { return m_Store.Find(id); }
};

#endif
