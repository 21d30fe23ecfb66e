/*
 * Tests the plain player record types: that copying gives independent objects, that default values
 * mark unset records, that equipment ids turn into exact decimal text and that the shop goods
 * index accessors stay inside their vectors. Each deep-copy case in kDeepCopyCases wraps one call
 * of CheckDeepCopy, which takes three lambdas: one builds a record, one changes every container
 * and text of a copy, and one checks the original's values. A single test runs the whole table and
 * labels each failure with the case name.
 */
#include "PlayerRecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

namespace {

// Gives the attendant one skill, a non-empty extend text and hp 500, so the checks can see a copy
// that shares storage with the original. The checks look for skill level 2, "extend" and hp 500.
Attendant MakeAttendant(int64_t id, int templateId)
{
    Attendant a;
    a.mId = id;
    a.mtemplateId = templateId;
    a.mLevel = 7;
    a.mExtend = "extend";
    Skill s;
    s.mTemplateID = 11;
    s.mSkillLevel = 2;
    a.mSkillList.push_back(s);
    a.mAttributes.hp = 500;
    return a;
}

// One deep-copy case: build an original, copy it both ways (construction and
// assignment onto a populated record), change every container and text of the
// copies, and check that the original still holds its values.
struct DeepCopyCase
{
    const char* name;
    std::function<void()> run;
};

// The copy-constructor half changes the copy and then checks the original. The assignment half
// checks twice: that the assigned object equals the original, and that changing it afterwards
// leaves the original untouched.
template <class T>
void CheckDeepCopy(const std::function<T()>& make, const std::function<void(T&)>& mutate,
                   const std::function<void(const T&)>& expectOriginal)
{
    T original = make();

    T constructed(original);
    mutate(constructed);
    expectOriginal(original);

    // The object is built and changed before the assignment. For an Attendant, an assignment that
    // appended would then leave two skills and fail the size check.
    T assigned = make();
    mutate(assigned); // assignment must replace, not append to, existing content
    assigned = original;
    expectOriginal(assigned);
    // Changing the assigned object again catches an assignment that shares storage with the
    // original instead of copying it.
    mutate(assigned);
    expectOriginal(original);
}

const DeepCopyCase kDeepCopyCases[] = {
    {"Attendant", [] {
         CheckDeepCopy<Attendant>(
             [] { return MakeAttendant(5, 10001); },
             [](Attendant& a) {
                 // Both the list size and an element's contents change, so a shared list and a
                 // shared element would each show up in the checks.
                 a.mSkillList.push_back(Skill());
                 a.mSkillList.front().mSkillLevel = 99;
                 a.mExtend = "changed";
                 a.mAttributes.hp = 1;
                 a.mId = 77;
             },
             [](const Attendant& a) {
                 EXPECT_EQ(a.mId, 5);
                 // ASSERT returns from this lambda when the size is wrong, so front() below never
                 // reads an empty list.
                 ASSERT_EQ(a.mSkillList.size(), 1u);
                 EXPECT_EQ(a.mSkillList.front().mSkillLevel, 2);
                 EXPECT_EQ(a.mExtend, "extend");
                 EXPECT_EQ(a.mAttributes.hp, 500);
             });
     }},
    {"Player", [] {
         CheckDeepCopy<Player>(
             [] {
                 Player p;
                 p.nickName = "hero";
                 p.attendants.attendantsList.push_back(MakeAttendant(1, 10001));
                 p.formations.allFormations.push_back(Formation{501});
                 p.troops.troopPve.formationId = 501;
                 // The troop keeps its own Attendant, separate from the one in attendantsList. The
                 // change below edits only the troop's copy, so the troop container is checked on
                 // its own.
                 p.troops.troopPve.troopBattleAttendants.push_back(MakeAttendant(1, 10001));
                 p.items.push_back(Item{3, 4});
                 Equip e;
                 e.instanceId = 9;
                 e.mExtend = "e";
                 p.equips.push_back(e);
                 return p;
             },
             [](Player& p) {
                 p.nickName = "other";
                 p.attendants.attendantsList.front().mSkillList.clear();
                 p.attendants.attendantsList.push_back(Attendant());
                 p.formations.allFormations.clear();
                 p.troops.troopPve.troopBattleAttendants.front().mExtend = "x";
                 p.items.front().number = 0;
                 p.equips.front().mExtend = "x";
                 p.equips.push_back(Equip());
             },
             [](const Player& p) {
                 EXPECT_EQ(p.nickName, "hero");
                 ASSERT_EQ(p.attendants.attendantsList.size(), 1u);
                 EXPECT_EQ(p.attendants.attendantsList.front().mSkillList.size(), 1u);
                 EXPECT_EQ(p.formations.allFormations.size(), 1u);
                 EXPECT_EQ(p.troops.troopPve.troopBattleAttendants.front().mExtend, "extend");
                 EXPECT_EQ(p.items.front().number, 4);
                 ASSERT_EQ(p.equips.size(), 1u);
                 EXPECT_EQ(p.equips.front().mExtend, "e");
             });
     }},
    {"ShopSaleGoods", [] {
         CheckDeepCopy<ShopSaleGoods>(
             [] {
                 ShopSaleGoods g;
                 g.mSale_id = 3;
                 g.mName = "name";
                 g.mSupply_trade_count = {1, 2};
                 g.mGroup_item_map = {Item{7, 8}};
                 g.mExist_item = Item{5, 6};
                 return g;
             },
             [](ShopSaleGoods& g) {
                 g.mName = "";
                 g.mSupply_trade_count.push_back(3);
                 g.mGroup_item_map.front().number = 0;
                 g.mExist_item.number = 0;
             },
             [](const ShopSaleGoods& g) {
                 EXPECT_EQ(g.mName, "name");
                 EXPECT_EQ(g.mSupply_trade_count, (std::vector<int>{1, 2}));
                 EXPECT_EQ(g.mGroup_item_map.front().number, 8);
                 EXPECT_EQ(g.mExist_item.number, 6);
             });
     }},
    {"Fighter", [] {
         CheckDeepCopy<Fighter>(
             [] {
                 Fighter f;
                 f.name = "f";
                 f.attandents = {10001, 10002};
                 f.faction = "fa";
                 return f;
             },
             [](Fighter& f) {
                 f.name += "!";
                 f.attandents.pop_front();
                 f.faction.clear();
             },
             [](const Fighter& f) {
                 EXPECT_EQ(f.name, "f");
                 EXPECT_EQ(f.attandents, (std::list<int>{10001, 10002}));
                 EXPECT_EQ(f.faction, "fa");
             });
     }},
    {"OtherPlayerInfo", [] {
         CheckDeepCopy<OtherPlayerInfo>(
             [] {
                 OtherPlayerInfo o;
                 o.nickName = "o";
                 o.attendants.push_back(MakeAttendant(2, 10002));
                 o.equips.push_back(Equip());
                 return o;
             },
             [](OtherPlayerInfo& o) {
                 o.nickName = "x";
                 o.attendants.front().mSkillList.clear();
                 o.equips.clear();
             },
             [](const OtherPlayerInfo& o) {
                 EXPECT_EQ(o.nickName, "o");
                 EXPECT_EQ(o.attendants.front().mSkillList.size(), 1u);
                 EXPECT_EQ(o.equips.size(), 1u);
             });
     }},
    {"EnemyGroup and Activity_reward", [] {
         // Two small types share one case. Each type still runs the full construct-and-assign
         // check.
         CheckDeepCopy<EnemyGroup>(
             [] {
                 EnemyGroup g;
                 g.clientShowType = 2;
                 g.enemys.push_back(Enemy{1, 2, 3, 100, true, 4});
                 return g;
             },
             [](EnemyGroup& g) { g.enemys.clear(); },
             [](const EnemyGroup& g) { EXPECT_EQ(g.enemys.size(), 1u); });
         CheckDeepCopy<Activity_reward>(
             [] {
                 Activity_reward r;
                 r.items.push_back(Item{1, 1});
                 return r;
             },
             [](Activity_reward& r) { r.items.front().number = 9; },
             [](const Activity_reward& r) { EXPECT_EQ(r.items.front().number, 1); });
     }},
    {"SellItem", [] {
         CheckDeepCopy<SellItem>(
             [] {
                 SellItem s;
                 s.createTime = "2026";
                 s.codition2.itemId = 4;
                 return s;
             },
             [](SellItem& s) {
                 s.createTime = "";
                 s.codition2.itemId = 0;
             },
             [](const SellItem& s) {
                 EXPECT_EQ(s.createTime, "2026");
                 EXPECT_EQ(s.codition2.itemId, 4);
             });
     }},
};

// SCOPED_TRACE adds the case name to every failure raised inside run(), because all cases run
// inside this one test.
TEST(PlayerRecords, CopiesAreIndependentOfTheOriginal)
{
    for (const DeepCopyCase& c : kDeepCopyCases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

// A default of -1 marks an id as not yet known. This test pins which fields start at -1 and which
// start at 0, so a missing record can be told from a real id 0.
TEST(PlayerRecords, DefaultsTellMissingRecordsApart)
{
    Attendant a;
    EXPECT_EQ(a.mId, -1);
    EXPECT_EQ(a.mtemplateId, -1);
    EXPECT_EQ(a.getSkillNum(), 0);

    // The player's own main attendant id starts unknown (-1) while the id
    // inside the attendant block starts at 0.
    Player p;
    EXPECT_EQ(p.mainAttendantId, -1);
    EXPECT_EQ(p.attendants.mainAttendantId, 0);
    EXPECT_EQ(p.troops.troopPve.formationId, -1);
    EXPECT_EQ(p.jingMaiLevel, -1);

    EXPECT_EQ(ShopSaleGoods().mSale_id, -1);
    EXPECT_EQ(OtherPlayerInfo().mainAttendantId, -1);

    Level l;
    EXPECT_EQ(l.mapId, -1);
    EXPECT_EQ(l.guanKaId, -1);
    EXPECT_EQ(l.attackTimes, -1);
    // difficulty is the one Level field checked here that starts at 0 rather than -1.
    EXPECT_EQ(l.difficulty, 0);
}

// All three getters must print the int64 exactly. 2^53+1 has no exact double, so converting
// through a double would give 9007199254740992. INT64_MIN has no positive int64 counterpart, so a
// formatter that negates first would overflow.
TEST(PlayerRecords, EquipIdsCrossAsExactDecimalText)
{
    struct Case
    {
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-1, "-1"},
        {(int64_t(1) << 53) + 1, "9007199254740993"}, // not representable in a double
        {INT64_MAX, "9223372036854775807"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        Equip e;
        e.instanceId = c.value;
        e.owner = c.value;
        e.createTime = c.value;
        EXPECT_EQ(e.GetInstanceIdString(), c.text);
        EXPECT_EQ(e.GetOwnerString(), c.text);
        EXPECT_EQ(e.GetCreateTimeString(), c.text);
    }
}

// The index getters must never read outside mSupply_trade_count or mGroup_item_map. Out-of-range
// indexes give 0 for the trade count and an Item whose itemId is 0.
TEST(PlayerRecords, ShopGoodsIndexLookupsStayInsideTheVectors)
{
    ShopSaleGoods g;
    g.mSupply_trade_count = {4, 5, 6};
    g.mGroup_item_map = {Item{100, 1}, Item{200, 2}};
    EXPECT_EQ(g.getSupplyTradeCountSize(), 3);
    EXPECT_EQ(g.getGroupItemMapSize(), 2);

    struct Case
    {
        int index;
        int tradeCount;   // expected getSupplyTradeCountAtIndex
        int groupItemId;  // expected itemId of getGroupItemMapAtIndex
    };
    // Index 2 is valid for the three trade counts but past the two group items. So that case
    // expects 6 and 0, while negative and extreme indexes give 0 for both.
    const Case cases[] = {
        {0, 4, 100}, {1, 5, 200}, {2, 6, 0}, {3, 0, 0}, {-1, 0, 0}, {INT_MAX, 0, 0}, {INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(g.getSupplyTradeCountAtIndex(c.index), c.tradeCount);
        // The getter returns a new Item on the heap that the caller owns. unique_ptr frees it, and
        // the test first checks that it is never null, even for a bad index.
        std::unique_ptr<Item> item(g.getGroupItemMapAtIndex(c.index));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->itemId, c.groupItemId);
    }

    // The returned item is the caller's own copy.
    std::unique_ptr<Item> copy(g.getGroupItemMapAtIndex(0));
    copy->number = 50;
    // Changing the returned copy leaves the vector element at number 1.
    EXPECT_EQ(g.mGroup_item_map[0].number, 1);
}

} // namespace
