#ifndef DATA_GAME_CARDTEMPLATEDATAMANAGER_H
#define DATA_GAME_CARDTEMPLATEDATAMANAGER_H

#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// A card template: names, pictures, rarity, base attributes and their growth,
// skills, evolution, trade, feeding and decomposition settings, bonds and the
// animations of the player figure on the maps. Columns 54 to 67 are fourteen
// texts read one after the other into mCardFightName: the last one stays.
class CardTemplateData : public TableRow<CardTemplateData>
{
public:
    int mCardId = -1;
    char mCardName[128] = {};
    char mCardDescribe[1024] = {};
    char mLastLiuyan[128] = {};
    char mCardBigImage[128] = {};
    char mCardHeadImage[128] = {};
    int mIsLeader = -1;
    int mXiyoudu = -1;
    char mZhongzuType[128] = {};
    int mJinhuazu = -1;
    int mThisJinhuaTimes = -1;
    int mMaxJinhuaTimes = -1;
    int mMaxLevel = -1;
    int mBaseLife = -1;
    int mBaseAttack = -1;
    int mBaseDefend = -1;
    int mIntelligence = -1;
    int mAgility = -1;
    int mLevelUpType = -1;
    float mLevelPara_life = -1.0f;
    float mLevelPara_Attack = -1.0f;
    float mLevelPara_Defend = -1.0f;
    float mLevelPara_Intelligence = -1.0f;
    float mLevelPara_Agility = -1.0f;
    int mMingzhongUpdate = -1;
    int mShanbiUpdate = -1;
    int mBaojiUpdate = -1;
    int mRenxingUpdate = -1;
    int mBaojiShanghaiUpdate = -1;
    int mWugongUpdate = -1;
    int mFagongUpdate = -1;
    int mZhiliaoUpdate = -1;
    int mSuoshouwushangUpdate = -1;
    int mSuoshoufashangUpdate = -1;
    int mSuoshouzhiliaoUpdate = -1;
    int mSkill1 = -1;
    int mSkill2 = -1;
    int mSkill3 = -1;
    int mIsTradePlayer = -1;
    int mIsBuyNPC = -1;
    int mNPCReturnMoneyType = -1;
    int mBuyNPCPrice = -1;
    int mIsZhuanxiangcailiaoCard = -1;
    int mIsSiliao = -1;
    int mSiliaoGongjiExp = -1;
    int mChengzhangType = -1;
    int mInitSkillId = -1;
    int mXiyouduUp = -1;
    int mAfterJinhuaCardId = -1;
    int mJinhuaSpendGolden = -1;
    int mJinhuaSpendYuanbao = -1;
    int mBossType = -1;
    char mCardFightName[128] = {};
    unsigned char mXunXia = 0;
    int mXunXiaCard = -1;
    int mXunXiaNeedId = -1;
    int mXunXiaNeedCount = -1;
    unsigned char mIsCanBeExpCard = 0;
    int mExtraExp = -1;
    int mBasePrice = -1;
    float mAddPrice = -1.0f;
    int yuanId1 = 0;
    int yuanId2 = 0;
    int yuanId3 = 0;
    int yuanId4 = 0;
    int yuanId5 = 0;
    int yuanId6 = 0;
    int evolveCostStone = 0;
    int evolveCostItemId1 = 0;
    char evolveCostItemName1[128] = {};
    int evolveCostItemCount1 = 0;
    int evolveCostItemId2 = 0;
    char evolveCostItemName2[128] = {};
    int evolveCostItemCount2 = 0;
    int evolveCostItemId3 = 0;
    char evolveCostItemName3[128] = {};
    int evolveCostItemCount3 = 0;
    int tianFuYuanId1 = 0;
    int tianFuYuanId2 = 0;
    int tianFuYuanId3 = 0;
    int tianFuYuanId4 = 0;
    int tianFuYuanId5 = 0;
    int tianFuYuanId6 = 0;
    unsigned char canFenJie = 0;
    int addFenJieItemId = 0;
    int addFenJieItemCount = 0;
    int XiuJieNeedLevel = 0;
    char mWalkUpEffect[128] = {};
    char mIdleUpEffect[128] = {};
    char mWalkDownEffect[128] = {};
    char mIdleDownEffect[128] = {};
    char mCardShortDescribe[128] = {};

    static const TableColumns<CardTemplateData>& Columns();
};

// The card templates ("resource/data/cardtemplate.txt", database table
// "cardtemplate"), keyed by mCardId.
class CardTemplateDataManager : public TableDataManager<CardTemplateDataManager, MapStore<&CardTemplateData::mCardId>>
{
public:
    CardTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "cardtemplate")
    {
    }

    // The template of that id, or null. The template of the player's own
    // figure (the main attendant recorded at login) first takes the player's
    // nickname as its name.
    CardTemplateData* GetCardTemplateDataById(int id);
};

#endif
