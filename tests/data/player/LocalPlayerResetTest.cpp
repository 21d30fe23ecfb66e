/*
 * Lists members of LocalPlayerDataManager, each with a way to change it and a check for its value
 * at construction, and uses that one list to test both construction and ReloadData. ReloadData
 * must return every RESET member to its initial value, leave every KEPT member and
 * m_pTempXunXiaAtt as the session left them, and do its side effects in a fixed order. That order
 * is: the account speed variable is set to zero, the application bridge gets ResetGuide and then
 * SetTimeScale, and the script is called once. Further tests check that ReloadData still resets
 * members with no bridges set, and that Init and Reload leave members untouched.
 */
#include "PlayerTestSupport.h"

#include <functional>

namespace {

// A short alias for the type, used by the macros and lambdas below.
typedef LocalPlayerDataManager M;

enum AfterReload { RESET, KEPT };

// One member: how a session changes it, and whether it holds its value from
// construction. ReloadData must bring the RESET members back to it and leave
// the KEPT members as the session left them.
struct MemberCase
{
    const char* name;
    AfterReload after;
    std::function<void(M&)> change;
    std::function<bool(const M&)> atInitial;
};

// SCALAR turns the member expression into the case name, so a failure names the member. Its member
// may be a path such as m_AttendantShow.mId or an array element. Its changed value must differ
// from initial, or the reload test stops at its ASSERT.
#define SCALAR(after, member, changed, initial) \
    MemberCase{#member, after, [](M& m) { m.member = changed; }, [](const M& m) { return m.member == initial; }}
// CONTAINER pushes one element and treats an empty container as the initial state, so each
// container listed with it must start empty.
#define CONTAINER(after, member, element) \
    MemberCase{#member, after, [](M& m) { m.member.push_back(element); }, [](const M& m) { return m.member.empty(); }}

const std::vector<MemberCase>& MemberCases()
{
    // Built once and shared by every test; none of the lambdas capture anything, so the list holds
    // no state between tests.
    static const std::vector<MemberCase> cases = {
        SCALAR(RESET, m_PlayerId, "p1", ""),
        SCALAR(RESET, m_PlayerStepNumber, 12.5f, -1.0f),
        SCALAR(RESET, m_PlayerEnergyNumber, 8, -1),
        SCALAR(KEPT, m_MaxPhysicalNum, 90, 0),
        SCALAR(KEPT, m_MaxEnergyNum, 40, 20),
        MemberCase{"m_CountDownMap", RESET, [](M& m) { m.m_CountDownMap["rushcoldtime"] = 5000; },
                   [](const M& m) { return m.m_CountDownMap.empty(); }},
        SCALAR(RESET, m_CurrentRow, 3, -1),
        SCALAR(RESET, m_CurrentColumn, 4, -1),
        CONTAINER(KEPT, m_ScenePointList, ScenePoint()),
        MemberCase{"m_MessageInfoMap", KEPT, [](M& m) { m.m_MessageInfoMap[1].push_back(MessageInfo()); },
                   [](const M& m) { return m.m_MessageInfoMap.empty(); }},
        CONTAINER(KEPT, m_RemoveMessageTypes, 4),
        MemberCase{"m_EnemyGroup", KEPT, [](M& m) { m.m_EnemyGroup.enemys.push_back(Enemy()); },
                   [](const M& m) { return m.m_EnemyGroup.enemys.empty() && m.m_EnemyGroup.clientShowType == 0; }},
        CONTAINER(KEPT, m_SceneRecordList, SceneRecord()),
        SCALAR(KEPT, m_AttendantShow.mId, 5, -1),
        SCALAR(KEPT, m_MainAttendant.mId, 6, -1),
        SCALAR(KEPT, m_noonState, 1, -1),
        SCALAR(KEPT, m_afterNoonState, 1, -1),
        SCALAR(RESET, serverURL, "http://127.0.0.1/gw", ""),
        SCALAR(KEPT, serverIp, "127.0.0.1", ""),
        SCALAR(KEPT, serverPort, 9000, 0),
        CONTAINER(KEPT, servers, server_url()),
        SCALAR(KEPT, serverId, "3", ""),
        SCALAR(RESET, serverFlag, "new", ""),
        SCALAR(RESET, uuid, "u", ""),
        SCALAR(RESET, sessionId, "s", ""),
        SCALAR(RESET, jyappId, "123456", ""),
        SCALAR(RESET, jyappKey, "ab", ""),
        SCALAR(KEPT, channelId, "c", ""),
        SCALAR(KEPT, channelData, "d", ""),
        SCALAR(RESET, m_IsNewRole, true, false),
        CONTAINER(RESET, m_FuncButtonStates, std::make_pair(std::string("shop"), 0)),
        SCALAR(RESET, m_GuideStepType, 7, 0),
        SCALAR(RESET, m_StoryStepType, 2, 0),
        SCALAR(RESET, m_ActivityStoryStepType, 3, 0),
        CONTAINER(RESET, m_UnCheckedMarks, std::make_pair(5, 2)),
        SCALAR(RESET, noticeURL, "n", ""),
        CONTAINER(KEPT, m_MarketSaleList, SellAttendant()),
        SCALAR(KEPT, sellCodition1.itemId, 1, 0),
        SCALAR(KEPT, sellCodition2.number, 2, 0),
        SCALAR(KEPT, sellCodition3.isRed, true, false),
        SCALAR(KEPT, sellAttendantInfo.attendantId, 9, 0),
        SCALAR(RESET, sellCoditionId, 2, 0),
        CONTAINER(KEPT, m_MarketFindResult, SellItem()),
        SCALAR(KEPT, sellItemInfo.createTime, "t", ""),
        SCALAR(RESET, tradeTimes, 3, 0),
        SCALAR(RESET, tradeTimesCount, 4, 0),
        SCALAR(RESET, lastUnlockedGuanKaId, 5, 0),
        SCALAR(RESET, lastUnlockedHuoDongId, 6, 0),
        SCALAR(KEPT, lastUnlockeMapId, 7, -1),
        SCALAR(RESET, lastUnlockeActivityMapId, 8, 0),
        SCALAR(RESET, gameMapId, 9, 1),
        SCALAR(RESET, gameMapIdTmp, 10, 1),
        SCALAR(RESET, gameMissionId, 11, 1),
        SCALAR(KEPT, gameEnterDiffculty, 3, 1),
        CONTAINER(RESET, m_MapInfoList, MapInfo()),
        CONTAINER(RESET, m_LevelInfoList, Level()),
        CONTAINER(RESET, m_SceneStarList, SceneStar()),
        SCALAR(RESET, m_addPhysicalTimes, 2, -1),
        SCALAR(KEPT, m_IsShowBeyondLimitTip, true, false),
        SCALAR(RESET, isCanUseEnergy, true, false),
        CONTAINER(RESET, m_QuestList, QuestInfo()),
        SCALAR(RESET, m_HasQuestReward, true, false),
        SCALAR(KEPT, m_QuestRewardNum, 2, 0),
        SCALAR(RESET, isRewardCenter, true, false),
        CONTAINER(KEPT, m_SaleGoodsList, ShopSaleGoods()),
        SCALAR(KEPT, m_GoodsToBuy.mSale_id, 12, 0),
        CONTAINER(KEPT, m_PvpGoodsList, ShopSaleGoods()),
        SCALAR(KEPT, m_AddTianYunNum, 2, -1),
        SCALAR(KEPT, m_HeroBeFindId, 44, -1),
        SCALAR(KEPT, lifeAdd, 1, 0),
        SCALAR(KEPT, attackAdd, 1, 0),
        SCALAR(KEPT, defendAdd, 1, 0),
        SCALAR(KEPT, intelligenceAdd, 1, 0),
        SCALAR(KEPT, agilityAdd, 1, 0),
        SCALAR(KEPT, skillProAdd1, 1, 0),
        SCALAR(KEPT, skillProAdd2, 1, 0),
        SCALAR(KEPT, skillProAdd3, 1, 0),
        SCALAR(RESET, m_ActivityStateType, 4, 1),
        SCALAR(RESET, m_SceneRowText, "row", ""),
        SCALAR(KEPT, m_MaxAttendantNum, 100, 0),
        SCALAR(RESET, m_PlayerVipLevel, 3, -1),
        SCALAR(KEPT, m_rmbCount, 5, 0),
        SCALAR(KEPT, m_vipGiftFlag, 5, 0),
        SCALAR(KEPT, m_nextLevelRequire, 5, 0),
        CONTAINER(KEPT, m_ActivityInfoList, ActivityInfoRecord()),
        SCALAR(RESET, m_ActivityFlags[0], true, false),
        SCALAR(RESET, m_ActivityFlags[4], true, false),
        CONTAINER(RESET, m_NickNameList, "name"),
        MemberCase{"m_PlayerLoginInfo", RESET,
                   [](M& m) {
                       // One case changes several login fields at once, and its check requires all
                       // of them back at their initial values.
                       m.m_PlayerLoginInfo.nickName = "hero";
                       m.m_PlayerLoginInfo.yuanbao = 50;
                       m.m_PlayerLoginInfo.attendants.attendantsList.push_back(Attendant());
                       m.m_PlayerLoginInfo.equips.push_back(Equip());
                   },
                   [](const M& m) {
                       // mainAttendantId is not changed, but it must still read -1 after
                       // construction and after ReloadData.
                       return m.m_PlayerLoginInfo.nickName.empty() && m.m_PlayerLoginInfo.yuanbao == 0 &&
                              m.m_PlayerLoginInfo.mainAttendantId == -1 &&
                              m.m_PlayerLoginInfo.attendants.attendantsList.empty() &&
                              m.m_PlayerLoginInfo.equips.empty();
                   }},
        SCALAR(RESET, m_LoginMainAttendantId, 77, 0),
        SCALAR(KEPT, m_CritNumber, 2, 0),
        CONTAINER(RESET, m_SceretShopItems, SceretShopItem()),
        SCALAR(RESET, m_sceretshop_update_countdown, 3600, 0),
        SCALAR(RESET, m_str_sceretshop_update_countdown, "01:00:00", "00:00:00"),
        SCALAR(RESET, m_CopperBoxNumber, 1, 0),
        SCALAR(RESET, m_SilverBoxNumber, 2, 0),
        SCALAR(RESET, m_GoldBoxNumber, 3, 0),
        CONTAINER(RESET, m_NoticeList, NoticeRecord()),
        CONTAINER(RESET, m_StoreItemList, StoreItemRecord()),
        SCALAR(RESET, unCheckedNoticeNum, 1, 0),
        SCALAR(RESET, unCheckedStoreNormalNum, 1, 0),
        SCALAR(RESET, unCheckedStoreTempNum, 1, 0),
        SCALAR(RESET, unCheckedStoreSocialNum, 1, 0),
        SCALAR(RESET, m_MaxEquipNum, 100, -1),
        SCALAR(RESET, m_MaxAttendantBagNum, 100, -1),
        SCALAR(RESET, m_MaxEquipPieceNum, 100, -1),
        SCALAR(RESET, m_MaxBookNum, 100, -1),
        SCALAR(RESET, m_MaxPetNum, 100, -1),
        SCALAR(RESET, m_MaxItemNum, 100, -1),
        SCALAR(RESET, m_ActivityName, "a", ""),
        SCALAR(RESET, m_ActivityScore, 1, -1),
        SCALAR(RESET, m_ActivityRanking, 1, -1),
        SCALAR(RESET, m_ActivityNeedScore, 1, -1),
        SCALAR(RESET, m_yibian, true, false),
        SCALAR(RESET, m_expDouble, true, false),
        SCALAR(RESET, m_scoreDouble, true, false),
        SCALAR(RESET, m_yibianTime, 1, 0),
        SCALAR(RESET, m_expDoubleTime, 1, 0),
        SCALAR(RESET, m_scoreDoubleTime, 1, 0),
        CONTAINER(RESET, m_LevelRankList, Ranking_Info()),
        CONTAINER(RESET, m_ActivityRankList, Ranking_Info()),
        CONTAINER(RESET, m_activityRewardList, Activity_reward()),
        SCALAR(RESET, harmScore, 1, 0),
        SCALAR(RESET, catchScore, 1, 0),
        SCALAR(RESET, killScore, 1, 0),
        SCALAR(RESET, scoreAdd, 1, 0),
        SCALAR(KEPT, m_PlayerPosMapId, 1, 0),
        SCALAR(KEPT, m_PlayerPosGuanKaId, 1, 0),
        SCALAR(KEPT, m_PlayerPosPointId, 1, 0),
        SCALAR(RESET, m_currentFightTimes, 1, -1),
        SCALAR(RESET, m_fightCost, 1, -1),
        SCALAR(RESET, m_buffEndTimes, 1, -1),
        SCALAR(RESET, m_replayId, "123", ""),
        SCALAR(RESET, m_PvpTroopVer, 1, -1),
        CONTAINER(RESET, m_PVPRankList, Fighter()),
        CONTAINER(RESET, m_FightBoardList, Fighter()),
        SCALAR(RESET, m_PvpBuffEndTime, 1, -1),
        SCALAR(RESET, m_totalPrestige, 1, -1),
        SCALAR(RESET, m_addPrestige, 1, -1),
        SCALAR(RESET, m_PvpEnemyId, 1, -1),
        SCALAR(RESET, m_isPVPBattleWin, true, false),
        SCALAR(RESET, m_rankPosBefore, 1, -1),
        SCALAR(RESET, m_rankPosNow, 1, -1),
        SCALAR(RESET, m_newEmailNum, 1, 0),
        SCALAR(RESET, m_newWuLinPuHeroNum, 1, 0),
        SCALAR(RESET, m_IsFriendListChanged, true, false),
        CONTAINER(RESET, m_FriendList, RelationRecord()),
        SCALAR(KEPT, m_PlayBackMonsterTroop.formationId, 3, 0),
        SCALAR(KEPT, m_PlayBackSoldierTroop.formationId, 3, 0),
        SCALAR(KEPT, m_OtherPlayerInfo.mainAttendantId, 3, -1),
    };
    return cases;
}

#undef SCALAR
#undef CONTAINER

TEST_F(PlayerStateTest, ConstructionGivesEveryMemberItsInitialValue)
{
    // Each member must already hold its initial value straight after construction.
    for (const MemberCase& c : MemberCases()) {
        EXPECT_TRUE(c.atInitial(*player)) << c.name;
    }
    EXPECT_EQ(player->m_pTempXunXiaAtt, nullptr);
}

TEST_F(PlayerStateTest, ReloadDataResetsSessionStateAndKeepsTheRest)
{
    for (const MemberCase& c : MemberCases()) {
        // Every change is applied before the single ReloadData, so each member is checked after
        // the same reload.
        c.change(*player);
        // ASSERT ends the test if a change leaves a member at its initial value, since the RESET
        // check after the reload would then prove nothing.
        ASSERT_FALSE(c.atInitial(*player)) << c.name << ": the change must be visible";
    }
    Attendant elsewhere;
    // Points at a local Attendant; ReloadData must leave the pointer as it is.
    player->m_pTempXunXiaAtt = &elsewhere;

    player->ReloadData();

    for (const MemberCase& c : MemberCases()) {
        if (c.after == RESET) {
            EXPECT_TRUE(c.atInitial(*player)) << c.name << " should be reset";
        } else {
            EXPECT_FALSE(c.atInitial(*player)) << c.name << " should be kept";
        }
    }
    EXPECT_EQ(player->m_pTempXunXiaAtt, &elsewhere);
}

// The account speed is written before the guide is reset; the guide, the time
// scale and the scripts' reset follow in this order, each once.
TEST_F(PlayerStateTest, ReloadDataResetsSpeedGuideTimeScaleThenCallsTheScriptOnce)
{
    // The speed is set to 3 first, so the reset to zero can be seen afterwards.
    ASSERT_TRUE(variables->SetVariable(VariableSystem::SOURCE_ACCOUNT, "ACCOUNT", "speed", 3));
    // Static, so the lambda can write it without capturing anything.
    static int s_speedSeenByScript;
    s_speedSeenByScript = -1;
    // The script hook reads the speed at the moment it is called, which shows whether speed was
    // zeroed before the script ran.
    script.onCall = [](const char*) {
        VariableSystem::GetSingletonPtr()->GetVariable(VariableSystem::SOURCE_ACCOUNT, "ACCOUNT", "speed",
                                                       &s_speedSeenByScript);
    };

    player->ReloadData();

    int speed = -1;
    ASSERT_TRUE(variables->GetVariable(VariableSystem::SOURCE_ACCOUNT, "ACCOUNT", "speed", &speed));
    EXPECT_EQ(speed, 0);
    EXPECT_EQ(s_speedSeenByScript, 0);
    // The application calls must be exactly these two, in this order. The time scale text is built
    // with std::to_string(1.0f), the same way the expected string is built.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"ResetGuide", "SetTimeScale " + std::to_string(1.0f)}));
    EXPECT_EQ(script.calls, (std::vector<std::string>{"Lua_Reload_LocalPlayerData"}));
}

TEST_F(PlayerStateTest, ReloadDataWithoutScriptOrApplicationStillResets)
{
    // With both bridges removed, ReloadData still resets members, with gameMapId going back to 1,
    // and neither recorder gets a call.
    player->SetScriptBridge(nullptr);
    player->SetAppBridge(nullptr);
    player->gameMapId = 5;
    player->ReloadData();
    EXPECT_EQ(player->gameMapId, 1);
    EXPECT_TRUE(script.calls.empty());
    EXPECT_TRUE(app.calls.empty());
}

TEST_F(PlayerStateTest, LoadsNothingFromTheDevice)
{
    player->gameMapId = 5;
    // Init and Reload both succeed without touching gameMapId.
    EXPECT_TRUE(player->Init());
    EXPECT_TRUE(player->Reload());
    EXPECT_EQ(player->gameMapId, 5);
    EXPECT_EQ(player->GetName(), "localplayerdata");
    // The reported size is the size of the manager object itself.
    EXPECT_EQ(player->GetSize(), sizeof(LocalPlayerDataManager));
    // The singleton is the fixture's player.
    EXPECT_EQ(LocalPlayerDataManager::GetSingletonPtr(), player.get());
}

} // namespace
