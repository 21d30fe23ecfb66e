/*
 * Maps each card template row onto its fields and looks up templates by id, renaming the player's
 * own figure on the way out. The lookup reads the login record and the attendant list from the
 * local player manager, so it depends on state that another table manager holds. If that manager
 * is absent, if the main attendant has changed since login, or if the id belongs to another card,
 * the template comes back as stored.
 */
#include "CardTemplateDataManager.h"

#include "LocalPlayerDataManager.h"
#include "TextFormat.h"

const TableColumns<CardTemplateData>& CardTemplateData::Columns()
{
    // One leading integer column is read and dropped, then the fields follow. The fourteen
    // mCardFightName entries each consume one column, so removing any of them shifts every later
    // column, from mXunXia on, into the wrong field.
    static const TableColumns<CardTemplateData> columns = {
        SkipInt(),
        Col<&CardTemplateData::mCardId>(),
        Col<&CardTemplateData::mCardName>(),
        Col<&CardTemplateData::mCardDescribe>(),
        Col<&CardTemplateData::mLastLiuyan>(),
        Col<&CardTemplateData::mCardBigImage>(),
        Col<&CardTemplateData::mCardHeadImage>(),
        Col<&CardTemplateData::mIsLeader>(),
        Col<&CardTemplateData::mXiyoudu>(),
        Col<&CardTemplateData::mZhongzuType>(),
        Col<&CardTemplateData::mJinhuazu>(),
        Col<&CardTemplateData::mThisJinhuaTimes>(),
        Col<&CardTemplateData::mMaxJinhuaTimes>(),
        Col<&CardTemplateData::mMaxLevel>(),
        Col<&CardTemplateData::mBaseLife>(),
        Col<&CardTemplateData::mBaseAttack>(),
        Col<&CardTemplateData::mBaseDefend>(),
        Col<&CardTemplateData::mIntelligence>(),
        Col<&CardTemplateData::mAgility>(),
        Col<&CardTemplateData::mLevelUpType>(),
        Col<&CardTemplateData::mLevelPara_life>(),
        Col<&CardTemplateData::mLevelPara_Attack>(),
        Col<&CardTemplateData::mLevelPara_Defend>(),
        Col<&CardTemplateData::mLevelPara_Intelligence>(),
        Col<&CardTemplateData::mLevelPara_Agility>(),
        Col<&CardTemplateData::mMingzhongUpdate>(),
        Col<&CardTemplateData::mShanbiUpdate>(),
        Col<&CardTemplateData::mBaojiUpdate>(),
        Col<&CardTemplateData::mRenxingUpdate>(),
        Col<&CardTemplateData::mBaojiShanghaiUpdate>(),
        Col<&CardTemplateData::mWugongUpdate>(),
        Col<&CardTemplateData::mFagongUpdate>(),
        Col<&CardTemplateData::mZhiliaoUpdate>(),
        Col<&CardTemplateData::mSuoshouwushangUpdate>(),
        Col<&CardTemplateData::mSuoshoufashangUpdate>(),
        Col<&CardTemplateData::mSuoshouzhiliaoUpdate>(),
        Col<&CardTemplateData::mSkill1>(),
        Col<&CardTemplateData::mSkill2>(),
        Col<&CardTemplateData::mSkill3>(),
        Col<&CardTemplateData::mIsTradePlayer>(),
        Col<&CardTemplateData::mIsBuyNPC>(),
        Col<&CardTemplateData::mNPCReturnMoneyType>(),
        Col<&CardTemplateData::mBuyNPCPrice>(),
        Col<&CardTemplateData::mIsZhuanxiangcailiaoCard>(),
        Col<&CardTemplateData::mIsSiliao>(),
        Col<&CardTemplateData::mSiliaoGongjiExp>(),
        Col<&CardTemplateData::mChengzhangType>(),
        Col<&CardTemplateData::mInitSkillId>(),
        Col<&CardTemplateData::mXiyouduUp>(),
        Col<&CardTemplateData::mAfterJinhuaCardId>(),
        Col<&CardTemplateData::mJinhuaSpendGolden>(),
        Col<&CardTemplateData::mJinhuaSpendYuanbao>(),
        Col<&CardTemplateData::mBossType>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mCardFightName>(),
        Col<&CardTemplateData::mXunXia>(),
        Col<&CardTemplateData::mXunXiaCard>(),
        Col<&CardTemplateData::mXunXiaNeedId>(),
        Col<&CardTemplateData::mXunXiaNeedCount>(),
        Col<&CardTemplateData::mIsCanBeExpCard>(),
        Col<&CardTemplateData::mExtraExp>(),
        Col<&CardTemplateData::mBasePrice>(),
        Col<&CardTemplateData::mAddPrice>(),
        Col<&CardTemplateData::yuanId1>(),
        Col<&CardTemplateData::yuanId2>(),
        Col<&CardTemplateData::yuanId3>(),
        Col<&CardTemplateData::yuanId4>(),
        Col<&CardTemplateData::yuanId5>(),
        Col<&CardTemplateData::yuanId6>(),
        Col<&CardTemplateData::evolveCostStone>(),
        Col<&CardTemplateData::evolveCostItemId1>(),
        Col<&CardTemplateData::evolveCostItemName1>(),
        Col<&CardTemplateData::evolveCostItemCount1>(),
        Col<&CardTemplateData::evolveCostItemId2>(),
        Col<&CardTemplateData::evolveCostItemName2>(),
        Col<&CardTemplateData::evolveCostItemCount2>(),
        Col<&CardTemplateData::evolveCostItemId3>(),
        Col<&CardTemplateData::evolveCostItemName3>(),
        Col<&CardTemplateData::evolveCostItemCount3>(),
        Col<&CardTemplateData::tianFuYuanId1>(),
        Col<&CardTemplateData::tianFuYuanId2>(),
        Col<&CardTemplateData::tianFuYuanId3>(),
        Col<&CardTemplateData::tianFuYuanId4>(),
        Col<&CardTemplateData::tianFuYuanId5>(),
        Col<&CardTemplateData::tianFuYuanId6>(),
        Col<&CardTemplateData::canFenJie>(),
        Col<&CardTemplateData::addFenJieItemId>(),
        Col<&CardTemplateData::addFenJieItemCount>(),
        Col<&CardTemplateData::XiuJieNeedLevel>(),
        Col<&CardTemplateData::mWalkUpEffect>(),
        Col<&CardTemplateData::mIdleUpEffect>(),
        Col<&CardTemplateData::mWalkDownEffect>(),
        Col<&CardTemplateData::mIdleDownEffect>(),
        Col<&CardTemplateData::mCardShortDescribe>(),
    };
    return columns;
}

CardTemplateData* CardTemplateDataManager::GetCardTemplateDataById(int id)
{
    // Returns null for an unknown id before any player state is touched.
    CardTemplateData* row = m_Store.Find(id);
    if (row == nullptr) {
        return nullptr;
    }
    // With no local player manager there is no nickname to apply, so the template is returned
    // unchanged.
    LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr();
    if (player == nullptr) {
        return row;
    }
    const Player& info = player->m_PlayerLoginInfo;
    // The rename happens only while the current main attendant is still the one recorded at login.
    // After a switch, the row is returned as it is, with whatever name it last received.
    if (info.mainAttendantId != player->m_LoginMainAttendantId) {
        return row;
    }
    // If the main attendant is missing from the list, the code falls back to the template id of a
    // default Attendant, so the match below compares against that default value.
    const Attendant* main = player->FindAttendant(info.mainAttendantId);
    const int mainTemplateId = main != nullptr ? main->mtemplateId : Attendant().mtemplateId;
    // Example: a main attendant with template 1001 renames the lookup of 1001 and leaves 1002
    // alone. The write goes into the row the store holds, so the nickname stays for later lookups
    // of that id and for pointers already handed out.
    if (row->mCardId == mainTemplateId) {
        // The name field holds 127 bytes; a longer nickname is cut before a
        // whole UTF-8 character.
        text_format::CopyUtf8Bounded(row->mCardName, sizeof(row->mCardName), info.nickName);
    }
    // Every path that found the row returns that same pointer, whether renamed or not.
    return row;
}
