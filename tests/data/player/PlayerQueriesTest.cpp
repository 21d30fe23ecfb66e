/*
 * Tests the lookups and small setters of LocalPlayerDataManager under PlayerStateTest. These cover
 * item and currency counts, unchecked marks, VIP gift bits, id ranges, attendant and equip lookups
 * by decimal text id, stamina events, box counters, progress and shop lookups, an account setting
 * and a day count against an installed clock. Lookups that find nothing give a record with -1 or 0
 * fields, and several return references into the player's lists, so writes through them change the
 * stored data. The clock test installs a FixedClock through SystemClock::Install and removes it
 * again with nullptr before the test ends.
 */
#include "PlayerTestSupport.h"

#include <climits>
#include <limits>

#include "SystemClock.h"
#include "TimeSystem.h"

namespace {

// The event id that SetPlayerStepNumber fires when the stamina value changes.
const int kUpdateWorldWindow = 92;

TEST_F(PlayerStateTest, ItemCountsTreatYuanbaoSpecially)
{
    player->m_PlayerLoginInfo.yuanbao = 300;
    player->m_PlayerLoginInfo.items = {Item{1001, 5}, Item{20, 7}, Item{20, 9}};
    // GetItemNumById answers id 1001 from yuanbao, while get_PlayerItemNum reads the item stack
    // with that id.
    EXPECT_EQ(player->GetItemNumById(1001), 300);
    EXPECT_EQ(player->get_PlayerItemNum(1001), 5);
    EXPECT_EQ(player->GetItemNumById(20), 7); // the first stack of the id
    EXPECT_EQ(player->GetItemNumById(21), 0);
    EXPECT_EQ(player->GetPlayerGoldIngotNumber(), 300);
}

TEST_F(PlayerStateTest, UncheckedMarksAreSetForEveryPairOfTheType)
{
    // Type 5 appears twice. GetUnCheckedMarkNumByType returns the first pair's number, and
    // SetUnCheckedMarkNumByType overwrites every pair of that type.
    player->m_UnCheckedMarks = {{5, 1}, {6, 2}, {5, 3}};
    EXPECT_EQ(player->GetUnCheckedMarkNumByType(5), 1);
    player->SetUnCheckedMarkNumByType(5, 9);
    EXPECT_EQ(player->m_UnCheckedMarks, (std::vector<std::pair<int, int>>{{5, 9}, {6, 2}, {5, 9}}));
    player->SetUnCheckedMarkNumByType(8, 4);
    // A type with no pair is appended as a new pair at the end.
    EXPECT_EQ(player->m_UnCheckedMarks.back(), std::make_pair(8, 4));
    EXPECT_EQ(player->GetUnCheckedMarkNumByType(7), 0);
}

TEST_F(PlayerStateTest, VipPackageBits)
{
    struct StateCase
    {
        int flag;
        int n;
        bool taken;
    };
    // GetVIPPackageState(n) tests bit n of m_vipGiftFlag. INT_MIN has only bit 31 set, and any n
    // outside 0 to 31 answers false.
    const StateCase states[] = {
        {1, 0, true},          {1, 1, false},      {INT_MIN, 31, true}, // bit 31 alone
        {-1, 31, true},        {-1, 32, false},    {-1, -1, false},
        {-1, INT_MAX, false},  {-1, INT_MIN, false}, {0, 0, false},
    };
    for (const StateCase& c : states) {
        player->m_vipGiftFlag = c.flag;
        EXPECT_EQ(player->GetVIPPackageState(c.n), c.taken) << c.flag << " bit " << c.n;
    }

    struct UncheckCase
    {
        int flag;
        int count;
        int clear;
    };
    // GetVIPPackageUnCheckNum(count) counts clear bits among bits 1 to count, and bits above 31
    // count as clear. Worked example: -1 has bits 1 to 31 set, so count INT_MAX gives INT_MAX -
    // 31. A count of zero or less gives 0.
    const UncheckCase unchecked[] = {
        {5, 3, 2},        // bits 1 and 3 clear, bit 2 set, bit 0 not looked at
        {5, 0, 0},        {5, -4, 0},        {0, 31, 31},
        {-1, 31, 0},      {-1, 32, 1},       // bit 32 does not exist: clear
        {0, 32, 32},      {-1, INT_MAX, INT_MAX - 31},
    };
    for (const UncheckCase& c : unchecked) {
        player->m_vipGiftFlag = c.flag;
        EXPECT_EQ(player->GetVIPPackageUnCheckNum(c.count), c.clear) << c.flag << " count " << c.count;
    }
}

TEST_F(PlayerStateTest, IdClassesAndTheirBoundaries)
{
    struct Case
    {
        int id;
        int idType;
        int sceretType;
    };
    // The ranges checked are: negative ids give 0, 0 to 9999 give 1, 10000 to 499999 give 2,
    // 500000 to 599999 give 3, 600000 to 699999 give 4, 700000 to 799999 give 5, and 800000 and up
    // give 0. Only type 4 and type 5 ids have a secret shop type, which is 1 and 2.
    const Case cases[] = {
        {INT_MIN, 0, 0}, {-5, 0, 0},     {-1, 0, 0},     {0, 1, 0},      {9999, 1, 0},
        {10000, 2, 0},   {499999, 2, 0}, {500000, 3, 0}, {599999, 3, 0}, {600000, 4, 1},
        {699999, 4, 1},  {700000, 5, 2}, {799999, 5, 2}, {800000, 0, 0}, {INT_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(player->GetIDType(c.id), c.idType) << c.id;
        EXPECT_EQ(player->get_typeSceretShopItem(c.id), c.sceretType) << c.id;
    }
}

TEST_F(PlayerStateTest, AttendantLookupsByTextId)
{
    // The instance id 2^53 + 1 can only match if the text id is parsed as an integer.
    Attendant main = TestAttendant(9007199254740993LL, 10001, 3, 1); // 2^53 + 1
    Skill first;
    first.mTemplateID = 1;
    Skill second;
    second.mTemplateID = 2;
    main.mSkillList = {first, second};
    player->m_PlayerLoginInfo.attendants.attendantsList = {TestAttendant(0, 10005), main};

    EXPECT_EQ(player->GetAttendantInfoById("9007199254740993").mtemplateId, 10001);
    // The neighbouring value 2^53 must not match, and a miss gives mId -1.
    EXPECT_EQ(player->GetAttendantInfoById("9007199254740992").mId, -1);
    EXPECT_EQ(player->GetAttendantInfoById("not a number").mtemplateId, 10005); // counts as id 0
    EXPECT_EQ(player->GetAttendantBattlePos("9007199254740993"), 3);
    // A text id that matches no attendant gives battle position 0.
    EXPECT_EQ(player->GetAttendantBattlePos("42"), 0);

    // A reference into the list, so writes reach the attendant.
    player->GetAttendantById("9007199254740993").mLevel = 30;
    EXPECT_EQ(player->GetAttendantInfoByInstanceId(9007199254740993LL).mLevel, 30);

    // The stand-in for a missing attendant stays a default one, whatever a
    // caller wrote into it.
    Attendant& missing = player->GetAttendantById("42");
    EXPECT_EQ(missing.mId, -1);
    missing.mId = 42;
    missing.mSkillList.push_back(Skill());
    Attendant& again = player->GetAttendantById("42");
    EXPECT_EQ(again.mId, -1);
    EXPECT_TRUE(again.mSkillList.empty());

    // The shown attendant and its skills.
    player->SetShowAttendantInfo("42"); // unknown: no change
    EXPECT_EQ(player->m_AttendantShow.mId, -1);
    player->SetShowAttendantInfo("9007199254740993");
    EXPECT_EQ(player->m_AttendantShow.mSkillList.size(), 2u);
    const struct
    {
        int n;
        int templateId;
    } skills[] = {{1, 1}, {2, 2}, {3, -1}, {0, -1}, {-1, -1}, {INT_MIN, -1}, {INT_MAX, -1}};
    // GetCardSkillData(n) counts from 1 over m_AttendantShow's skills. Zero, negative values and
    // values past the end give a Skill whose fields are all -1.
    for (const auto& c : skills) {
        EXPECT_EQ(player->GetCardSkillData(c.n).mTemplateID, c.templateId) << c.n;
    }
    Skill none = player->GetCardSkillData(3);
    EXPECT_EQ(none.mSkillLevel, -1);
    EXPECT_EQ(none.mSkillExp, -1);
    EXPECT_EQ(none.mSkillMaxExp, -1);
    EXPECT_EQ(none.mSkillProbability, -1);

    EXPECT_EQ(player->GetAttendantNumByTemplateId(10001), 1);
    EXPECT_EQ(player->getBuddhismGetNeedNum(10001), 0); // it stands in the troop
    EXPECT_EQ(player->getBuddhismGetNeedNum(10005), 1);
}

TEST_F(PlayerStateTest, EquipLookupByTextId)
{
    Equip e;
    e.instanceId = 9007199254740993LL;
    e.templateId = 500001;
    player->m_PlayerLoginInfo.equips = {e};
    EXPECT_EQ(player->GetEquipInfoById("9007199254740993").templateId, 500001);
    // A miss gives an Equip with templateId and instanceId both 0, and empty text is a miss too.
    EXPECT_EQ(player->GetEquipInfoById("1").templateId, 0);
    EXPECT_EQ(player->GetEquipInfoById("").instanceId, 0);
}

TEST_F(PlayerStateTest, StaminaChangeAnnouncesTheWorldWindowUpdate)
{
    Listen(kUpdateWorldWindow);
    const struct
    {
        float value;
        float stored;
        size_t events;
    } steps[] = {{5.0f, 5.0f, 1}, {5.0f, 5.0f, 1}, {-1.0f, 5.0f, 1}, {0.0f, 0.0f, 2}, {2.5f, 2.5f, 3},
                 {std::numeric_limits<float>::quiet_NaN(), 2.5f, 3}, {2.5f, 2.5f, 3}};
    for (const auto& s : steps) {
        player->SetPlayerStepNumber(s.value);
        EXPECT_EQ(player->GetPlayerStepNumber(), s.stored);
        EXPECT_EQ(heard.size(), s.events);
    }
}

TEST_F(PlayerStateTest, BoxCountsRefuseNegativesAndOverflow)
{
    player->SetPickupGoldBoxNumber(3);
    // Negative counts are ignored, so the count stays at 3.
    player->SetPickupGoldBoxNumber(-1);
    EXPECT_EQ(player->GetPickupGoldBoxNumber(), 3);
    player->PickupGoldBox();
    EXPECT_EQ(player->GetPickupGoldBoxNumber(), 4);

    player->SetPickupGoldBoxNumber(INT_MAX);
    // Picking up a box at INT_MAX leaves the count there instead of overflowing.
    player->PickupGoldBox();
    EXPECT_EQ(player->GetPickupGoldBoxNumber(), INT_MAX);

    player->m_SilverBoxNumber = -3; // only a script could write this
    // A negative count is not increased by a pickup.
    player->PickupSilverBox();
    EXPECT_EQ(player->GetPickupSilverBoxNumber(), -3);
    player->SetPickupSilverBoxNumber(0);
    player->PickupSilverBox();
    EXPECT_EQ(player->GetPickupSilverBoxNumber(), 1);

    player->SetPickupCopperBoxNumber(2);
    player->SetPickupCopperBoxNumber(-2);
    EXPECT_EQ(player->GetPickupCopperBoxNumber(), 2);
}

TEST_F(PlayerStateTest, ProgressLookupsGiveMarkedDefaults)
{
    // The aggregate fills MapInfo in declaration order, which puts 3 in currentMapId. A type with
    // no match gives -1 in both checked fields.
    player->m_MapInfoList = {MapInfo{2, 3, 4, 5, 6}};
    EXPECT_EQ(player->GetMapInfoByType(2).currentMapId, 3);
    MapInfo none = player->GetMapInfoByType(9);
    EXPECT_EQ(none.type, -1);
    EXPECT_EQ(none.unlockedGuanKaId, -1);

    player->m_LevelInfoList = {Level{1, 101, 2, 1, 0}};
    // The returned reference points into m_LevelInfoList, so the write reaches the stored level.
    player->GetLevelInfoById(1, 101).attackTimes = 5;
    EXPECT_EQ(player->m_LevelInfoList[0].attackTimes, 5);

    Level& missing = player->GetLevelInfoById(1, 102);
    EXPECT_EQ(missing.mapId, -1);
    missing.attackTimes = 99;
    Level& again = player->GetLevelInfoById(7, 7);
    // Every miss returns the same object, and it is reset on each miss, so the 99 written through
    // missing reads -1 again.
    EXPECT_EQ(&again, &missing); // one shared record for the whole run
    EXPECT_EQ(again.attackTimes, -1);
}

TEST_F(PlayerStateTest, ShopAndRankLookups)
{
    ShopSaleGoods normal;
    normal.mSale_id = 4;
    normal.mName = "normal";
    ShopSaleGoods pvp;
    pvp.mSale_id = 4;
    pvp.mName = "pvp";
    ShopSaleGoods pvpOnly;
    pvpOnly.mSale_id = 8;
    player->m_SaleGoodsList = {normal};
    player->m_PvpGoodsList = {pvp, pvpOnly};
    // The normal list is searched before the PVP list, so sale id 4 is found as "normal". An id in
    // neither list gives mSale_id -1.
    EXPECT_EQ(player->GetShopSaleGoodsById(4).mName, "normal");
    EXPECT_EQ(player->GetShopSaleGoodsById(8).mSale_id, 8);
    EXPECT_EQ(player->GetShopSaleGoodsById(9).mSale_id, -1);

    Ranking_Info r;
    r.name = "first";
    player->m_LevelRankList = {r};
    Fighter f;
    f.name = "top";
    player->m_FightBoardList = {f};
    SceretShopItem s;
    s.itemId = 600001;
    player->m_SceretShopItems = {s};

    EXPECT_EQ(player->GetSaleGoodsListSize(player->m_PvpGoodsList), 2);
    EXPECT_EQ(player->RankBoardDataSize(), 1);
    EXPECT_EQ(player->FightBoardDataSize(), 1);

    // Index look-ups reachable from the scripts: inside, at the end, before
    // the start and far outside.
    const int indices[] = {0, 1, 2, -1, INT_MAX, INT_MIN};
    for (int index : indices) {
        SCOPED_TRACE(index);
        const bool first = index == 0;
        EXPECT_EQ(player->GetSaleGoodsVectorValue(player->m_PvpGoodsList, index).mSale_id,
                  index == 0 ? 4 : index == 1 ? 8 : -1);
        EXPECT_EQ(player->RankBoardDataItem(index).name, first ? "first" : "");
        EXPECT_EQ(player->RankBoardFighterDataItem(index).name, first ? "top" : "");
        EXPECT_EQ(player->get_SceretShopItemByIndex(index).itemId, first ? 600001 : 0);
    }
}

TEST_F(PlayerStateTest, WuLinPuHeroIdLivesInTheAccountSettings)
{
    // Starts at 0. The value is stored in the account settings under "LocalDatas" and "HeroId".
    EXPECT_EQ(player->GetWuLinPuHeroId(), 0);
    player->SetWuLinPuHeroId(31);
    EXPECT_EQ(player->GetWuLinPuHeroId(), 31);
    int stored = 0;
    EXPECT_TRUE(variables->GetVariable(VariableSystem::SOURCE_ACCOUNT, "LocalDatas", "HeroId", &stored));
    EXPECT_EQ(stored, 31);
}

class FixedClock : public ISystemClock
{
public:
    // Always returns the time set in now, in microseconds.
    long long GetMicroSecond() const override { return now; }
    long long now = 0;
};

TEST_F(PlayerStateTest, TimeStampCountsWholeDaysUntilNow)
{
    FixedClock clock;
    // Midnight of day 20000 is 1728000000000 ms. Cases are given in milliseconds and counted in
    // calendar days, so the second before that midnight already counts as one day ago, though only
    // 1 h 1 s has passed. Future times give negative counts, and junk text is read as 0 ms.
    clock.now = (20000LL * 86400 + 3600) * 1000000; // day 20000, 01:00 UTC
    SystemClock::Install(&clock);
    TimeSystem time;

    const struct
    {
        const char* milliseconds;
        int days;
    } cases[] = {
        {"1728000000000", 0},                 // day 20000, midnight
        {"1727999999000", 1},                 // the second before
        {"1468800000000", 3000},              // day 17000
        {"1728172800000", -2},                // two days ahead
        {"junk", 20000},                      // counts as 1970-01-01
    };
    for (const auto& c : cases) {
        EXPECT_EQ(player->GetTimeStamp(c.milliseconds), c.days) << c.milliseconds;
    }
    // The clock is a local object, so it is removed before it goes out of scope.
    SystemClock::Install(nullptr);
}

TEST_F(PlayerStateTest, PlatformRequestsGoToTheApplication)
{
    player->OpenUrl("http://127.0.0.1/notice");
    player->PlayVideo("movie/open.mp4");
    // Each request reaches the application as one text line: the request name, then its argument.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"OpenUrl http://127.0.0.1/notice", "PlayVideo movie/open.mp4"}));
    player->SetAppBridge(nullptr);
    player->OpenUrl("http://127.0.0.1/notice"); // nobody to ask: nothing happens
}

} // namespace
