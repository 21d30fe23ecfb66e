/*
 * Tests LocalPlayerDataManager queries that read both the player's own state and content tables:
 * battle line-up order, the brief attendant list, bond (yuan) completion, the bag-full check and
 * its event, attribute growth with level, and secret-shop lookups by id. The PlayerTablesTest
 * fixture first builds the base player state and then creates seven table managers. It fills them
 * through ParseLine with tab-separated rows built by AddRow. Each test fills tables, sets fields
 * of m_PlayerLoginInfo or the bag limits, and compares the query results against case tables.
 */
#include "PlayerTestSupport.h"

#include <climits>
#include <set>

#include "CardTemplateDataManager.h"
#include "EquipTemplateDataManager.h"
#include "FormationDataManager.h"
#include "ItemDataManager.h"
#include "PieceTemplateDataManager.h"
#include "UpGradeCoefficientDataManager.h"
#include "YuanTemplateDataManager.h"

namespace {

// The content tables the queries read, each filled with a few rows given by
// column number (1-based, as in the table files); unnamed columns hold "1".
class PlayerTablesTest : public PlayerStateTest
{
protected:
    // The tables are created after the base SetUp, so the player manager and its bridges already
    // exist when rows arrive. Each test gets empty tables.
    void SetUp() override
    {
        PlayerStateTest::SetUp();
        cards.reset(new CardTemplateDataManager(false, false));
        equipTemplates.reset(new EquipTemplateDataManager(false, false));
        formations.reset(new FormationDataManager(false, false));
        items.reset(new ItemDataManager(false, false));
        pieces.reset(new PieceTemplateDataManager(false, false));
        coefficients.reset(new UpGradeCoefficientDataManager(false, false));
        yuans.reset(new YuanTemplateDataManager(false, false));
    }

    // Tables are destroyed in the reverse order of creation, and all of them before the base
    // fixture drops the player and the event and settings systems.
    void TearDown() override
    {
        yuans.reset();
        coefficients.reset();
        pieces.reset();
        items.reset();
        formations.reset();
        equipTemplates.reset();
        cards.reset();
        PlayerStateTest::TearDown();
    }

    // Builds a row of `columns` fields, taking values by 1-based column number and "1" for every
    // other field. For example, 3 columns with {2:"x"} give "1\tx\t1". ParseLine gets a writable
    // buffer and its length. A failed ASSERT returns only from this helper and prints the line;
    // the calling test keeps running.
    static void AddRow(IDataManager& table, int columns, const std::map<int, std::string>& values)
    {
        std::string line;
        for (int column = 1; column <= columns; ++column) {
            auto it = values.find(column);
            line += (column > 1 ? "\t" : "") + (it != values.end() ? it->second : std::string("1"));
        }
        ASSERT_TRUE(table.ParseLine(&line[0], static_cast<int>(line.size()))) << line;
    }

    // The add helpers below each place their values at the table's own column numbers, here id 2,
    // name 3, head 7, rarity 9, evolve group 11 of 106. They fill the rest with "1", which sets,
    // for example, a card's grow type to 1.
    void AddCard(int id, int rarity, int evolveGroup, const char* name = "card", const char* head = "head.png")
    {
        AddRow(*cards, 106, {{2, std::to_string(id)}, {3, name}, {7, head}, {9, std::to_string(rarity)},
                             {11, std::to_string(evolveGroup)}});
    }
    void AddEquipTemplate(int id, int equipType, int rarity = 1)
    {
        AddRow(*equipTemplates, 108, {{2, std::to_string(id)}, {3, "sword"}, {5, std::to_string(rarity)},
                                      {6, std::to_string(equipType)}, {9, "sword_s.png"}});
    }
    void AddFormation(int id, int openSlots)
    {
        AddRow(*formations, 16, {{2, std::to_string(id)}, {5, std::to_string(openSlots)}});
    }
    void AddItem(int id, int sortShow, int rarity = 1)
    {
        AddRow(*items, 28, {{2, std::to_string(id)}, {3, "potion"}, {4, "potion.png"},
                            {13, std::to_string(sortShow)}, {15, std::to_string(rarity)}});
    }
    void AddPiece(int id, int pieceType, int rarity = 1)
    {
        AddRow(*pieces, 21, {{2, std::to_string(id)}, {3, "shard"}, {5, std::to_string(rarity)},
                             {6, std::to_string(pieceType)}, {13, "shard_s.png"}});
    }

    // Owner 0 is the default. The bag test also counts owner -1 as unworn, while any other owner
    // marks the equipment as worn by that attendant.
    Equip UnwornEquip(int64_t instanceId, int templateId, int64_t owner = 0)
    {
        Equip e;
        e.instanceId = instanceId;
        e.templateId = templateId;
        e.owner = owner;
        return e;
    }

    std::unique_ptr<CardTemplateDataManager> cards;
    std::unique_ptr<EquipTemplateDataManager> equipTemplates;
    std::unique_ptr<FormationDataManager> formations;
    std::unique_ptr<ItemDataManager> items;
    std::unique_ptr<PieceTemplateDataManager> pieces;
    std::unique_ptr<UpGradeCoefficientDataManager> coefficients;
    std::unique_ptr<YuanTemplateDataManager> yuans;
};

// One entry of a line-up: attendant id, template id, slot.
struct Slot
{
    int64_t id;
    int templateId;
    int cloumn;
    // Equality and the stream operator below let EXPECT_EQ compare whole line-ups and print both
    // sides on failure.
    bool operator==(const Slot& o) const { return id == o.id && templateId == o.templateId && cloumn == o.cloumn; }
};

std::ostream& operator<<(std::ostream& out, const Slot& s)
{
    return out << "{" << s.id << "," << s.templateId << "," << s.cloumn << "}";
}

// From the cases: the main attendant always comes first, in its own slot. The slots after it up to
// 5 follow, then slots 1 up to the one before it. A slot beyond the formation's open count is a
// placeholder with template -1, even when an attendant stands there. An open empty slot has
// template 0.
TEST_F(PlayerTablesTest, BattleLineUpStartsWithTheMainAttendant)
{
    AddFormation(501, 2);
    AddFormation(502, 5);

    struct Case
    {
        const char* name;
        int formationId;
        int mainSlot;
        std::vector<int> otherSlots; // troop attendants, id 100 + slot, template 10000 + slot
        std::vector<Slot> expected;
    };
    // In the first case, formation 501 opens two slots, so attendant 104 in slot 4 is replaced by
    // a locked placeholder. An unknown formation locks every slot except the main one. A main slot
    // of 7 is followed by all of slots 1 to 5.
    const Case cases[] = {
        {"main in slot 3, two open slots", 501, 3, {1, 2, 4},
         {{1, 10001, 3}, {0, -1, 4}, {0, -1, 5}, {101, 10101, 1}, {102, 10102, 2}}},
        {"main in slot 1, all open, gaps", 502, 1, {2, 4},
         {{1, 10001, 1}, {102, 10102, 2}, {0, 0, 3}, {104, 10104, 4}, {0, 0, 5}}},
        {"main in slot 5", 502, 5, {1, 3},
         {{1, 10001, 5}, {101, 10101, 1}, {0, 0, 2}, {103, 10103, 3}, {0, 0, 4}}},
        {"formation not in the table: no slot open", 999, 1, {2},
         {{1, 10001, 1}, {0, -1, 2}, {0, -1, 3}, {0, -1, 4}, {0, -1, 5}}},
        {"main beyond slot 5: only slots 1 to 5 follow", 502, 7, {},
         {{1, 10001, 7}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the troop from scratch, with the main attendant id 1 matching the
        // first troop entry.
        Player& p = player->m_PlayerLoginInfo;
        p.mainAttendantId = 1;
        p.troops.troopPve.formationId = c.formationId;
        p.troops.troopPve.troopBattleAttendants = {TestAttendant(1, 10001, c.mainSlot)};
        for (int slot : c.otherSlots) {
            p.troops.troopPve.troopBattleAttendants.push_back(TestAttendant(100 + slot, 10100 + slot, slot));
        }
        std::vector<Slot> got;
        for (const Attendant& a : player->GetBattleAttendantList()) {
            got.push_back(Slot{a.mId, a.mtemplateId, a.cloumn});
            if (a.mId == 0) {
                EXPECT_EQ(a.position, a.cloumn); // placeholders stand in their slot
            }
        }
        EXPECT_EQ(got, c.expected);
    }

    // Without the main attendant in the troop there is no line-up.
    player->m_PlayerLoginInfo.mainAttendantId = 55;
    // The line-up is keyed on mainAttendantId. With id 55 absent from the troop, nothing is
    // returned, even though troop entries remain.
    EXPECT_TRUE(player->GetBattleAttendantList().empty());
}

// The main attendant comes first. Then comes the first attendant of each other template, in list
// order. Attendant 4 is skipped because it shares the main attendant's template 10, and attendant
// 3 because it repeats template 20.
TEST_F(PlayerTablesTest, AllAttendantListTakesOnePerTemplate)
{
    Player& p = player->m_PlayerLoginInfo;
    EXPECT_TRUE(player->GetAllAttendantList().empty()) << "no main attendant, nothing to list";

    p.mainAttendantId = 1;
    p.attendants.attendantsList = {TestAttendant(2, 20), TestAttendant(1, 10), TestAttendant(3, 20),
                                   TestAttendant(4, 10), TestAttendant(5, 30)};
    std::vector<std::pair<int, int64_t>> got;
    for (const Attendant_brief& b : player->GetAllAttendantList()) {
        got.emplace_back(b.templateId, b.id);
    }
    EXPECT_EQ(got, (std::vector<std::pair<int, int64_t>>{{10, 1}, {20, 2}, {30, 5}}));

    // Twelve other templates: ten distinct entries, the main one first.
    p.attendants.attendantsList.clear();
    // One main attendant plus twelve more templates, each appearing twice: the result is cut to
    // ten. The later copies (ids 200 and up) must never be chosen over the first.
    p.attendants.attendantsList.push_back(TestAttendant(1, 10));
    for (int i = 0; i < 12; ++i) {
        p.attendants.attendantsList.push_back(TestAttendant(100 + i, 1000 + i));
        p.attendants.attendantsList.push_back(TestAttendant(200 + i, 1000 + i)); // later copy: never picked
    }
    // Seeding std::rand makes any use of it repeat from run to run. The checks only need size,
    // main first and distinct templates, not which ten.
    std::srand(7);
    const std::vector<Attendant_brief> ten = player->GetAllAttendantList();
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[0].id, 1);
    std::set<int> templates;
    for (const Attendant_brief& b : ten) {
        EXPECT_TRUE(templates.insert(b.templateId).second) << "template " << b.templateId << " twice";
        EXPECT_LT(b.id, 200);
    }
}

// Bond 1 needs one card from each of evolve groups 7 and 8 standing in the troop, meaning a
// nonzero slot. Bond 2 needs equipment of template 500001 worn by the given attendant. A card
// missing from the table counts as a missing group.
TEST_F(PlayerTablesTest, YuanCompletion)
{
    AddCard(10001, 3, 7);
    AddCard(10002, 3, 8);
    AddCard(10003, 3, 9);
    // Bond 1: heroes of groups 7 and 8. Bond 2: equipment template 500001.
    // Bond 3: an unknown kind.
    AddRow(*yuans, 34, {{2, "1"}, {7, "1"}, {11, "7"}, {13, "8"}, {15, "0"}, {17, "-1"}, {19, "0"}, {21, "0"},
                        {23, "0"}, {25, "0"}, {27, "0"}, {29, "0"}});
    // Kind 0 takes its equipment template from column 8. Kind 2 in the next row is one the query
    // does not handle, so it reports false.
    AddRow(*yuans, 34, {{2, "2"}, {7, "0"}, {8, "500001"}});
    AddRow(*yuans, 34, {{2, "3"}, {7, "2"}});

    struct Case
    {
        const char* name;
        std::list<Attendant> attendants;
        std::vector<Equip> equips;
        int yuanId;
        bool done;
    };
    const Case cases[] = {
        {"both groups stand in the troop", {TestAttendant(1, 10001, 1, 1), TestAttendant(2, 10002, 2, 2)}, {}, 1, true},
        {"one group only on the bench", {TestAttendant(1, 10001, 1, 1), TestAttendant(2, 10002, 0, 0)}, {}, 1, false},
        {"one group missing", {TestAttendant(1, 10001, 1, 1), TestAttendant(3, 10003, 2, 2)}, {}, 1, false},
        {"template not in the table", {TestAttendant(1, 10001, 1, 1), TestAttendant(4, 19999, 2, 2)}, {}, 1, false},
        {"equipment worn by the attendant", {}, {UnwornEquip(50, 500001, 9007199254740993LL)}, 2, true},
        {"equipment worn by another", {}, {UnwornEquip(50, 500001, 8)}, 2, false},
        {"other equipment worn", {}, {UnwornEquip(50, 500002, 9007199254740993LL)}, 2, false},
        {"unknown bond kind", {TestAttendant(1, 10001, 1, 1)}, {}, 3, false},
        {"bond not in the table", {TestAttendant(1, 10001, 1, 1)}, {}, 4, false},
    };
    for (const Case& c : cases) {
        player->m_PlayerLoginInfo.attendants.attendantsList = c.attendants;
        player->m_PlayerLoginInfo.equips = c.equips;
        // The attendant id arrives as text for 2^53+1. Equipment owned by exactly that id must
        // match, so the text has to be read as an exact 64-bit integer.
        EXPECT_EQ(player->IsAttendantYuanDone("9007199254740993", c.yuanId), c.done) << c.name;
    }
}

// Limits are checked in order: attendants, equipment, pieces, items, books, pets. The first count
// that has reached its limit sends event 321 with arguments "4" and that bag's code 1 to 6. A
// limit of -1 is skipped, and a limit of 0 is already full.
TEST_F(PlayerTablesTest, BagFullReportsTheFirstFullBagInOrder)
{
    AddEquipTemplate(500001, 1); // weapon-like: equipment bag
    AddEquipTemplate(500005, 5); // book
    AddEquipTemplate(500006, 6); // pet
    AddPiece(700001, 2);         // equipment piece
    AddPiece(700002, 1);         // other piece: not in the piece bag
    AddItem(5, 1);
    AddItem(6, 0);               // not shown in the item bag
    script.globals["_TYPED_EVENT_SHOW_SHOWMESSAGEWINDOW_"] = 321;
    Listen(321);

    // The contents: 2 attendants; unworn: 2 equipment, 1 book, 1 pet (and one
    // worn piece and one of an unknown template that count nowhere); 1 piece
    // stack of the bag's kind; item stacks worth 1 in the item bag.
    Player& p = player->m_PlayerLoginInfo;
    p.attendants.attendantsList = {TestAttendant(1, 10001), TestAttendant(2, 10002)};
    p.equips = {UnwornEquip(1, 500001), UnwornEquip(2, 500001, -1), UnwornEquip(3, 500001, 1),
                UnwornEquip(4, 500005), UnwornEquip(5, 500006), UnwornEquip(6, 599999)};
    // Stacks are counted, not quantities, and stacks of 0 are skipped. So piece 700001 gives 1,
    // item 5 gives 1, item 6 with sort 0 gives none, and 700002 belongs to neither bag.
    p.items = {Item{700001, 3}, Item{700001, 0}, Item{700002, 4}, Item{5, 2}, Item{5, 0}, Item{6, 9}};

    struct Case
    {
        const char* name;
        int attendants, equips, pieces, items, books, pets; // the six limits
        const char* code;                                  // null: nothing full
    };
    const Case cases[] = {
        {"no limit known yet", -1, -1, -1, -1, -1, -1, nullptr},
        {"room everywhere", 3, 3, 2, 2, 2, 2, nullptr},
        {"attendants first, though all are full", 2, 2, 1, 1, 1, 1, "1"},
        {"equipment", 3, 2, 1, 1, 1, 1, "2"},
        {"pieces", 3, 3, 1, 1, 1, 1, "3"},
        {"items", 3, 3, 2, 1, 1, 1, "4"},
        {"books", 3, 3, 2, 2, 1, 1, "5"},
        {"pets", 3, 3, 2, 2, 2, 1, "6"},
        {"pets, other limits unknown", -1, -1, -1, -1, -1, 1, "6"},
        {"a bag of size 0 is full", 3, 3, 2, 2, 2, 0, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        player->m_MaxAttendantBagNum = c.attendants;
        player->m_MaxEquipNum = c.equips;
        player->m_MaxEquipPieceNum = c.pieces;
        player->m_MaxItemNum = c.items;
        player->m_MaxBookNum = c.books;
        player->m_MaxPetNum = c.pets;
        // The check is full when a count equals its limit. For example, 2 attendants against a
        // limit of 2 reports code 1, even though every other bag is full too.
        EXPECT_EQ(player->IsHaveBagFull(), c.code != nullptr);
        if (c.code) {
            EXPECT_EQ(HeardArgsOf(321), (std::vector<std::string>{std::string("4,") + c.code}));
        } else {
            EXPECT_TRUE(heard.empty());
        }
    }

    // Without a script engine the event id reads as 0.
    Listen(0);
    heard.clear();
    // The limits from the last case stay set, with pets at 0, so the pet bag is still full. The
    // event id read without a script engine is 0.
    player->SetScriptBridge(nullptr);
    EXPECT_TRUE(player->IsHaveBagFull());
    EXPECT_EQ(HeardArgsOf(0), (std::vector<std::string>{"4,6"}));
}

// Each value here is the base plus growth times 3 for this card and level. Life is 100 + 2.5×3 =
// 107.5, cut to 107. Defence is 30 − 5×3 = 15. Agility, at 10 + 3e30, is clamped to INT_MAX.
TEST_F(PlayerTablesTest, BaseAttributesGrowWithTheLevel)
{
    // Card 10001: base life 100, attack 50, defence 30, intelligence 20,
    // agility 10; growth 2.5, 1.0, -5.0, 0.5, 1e30; grow type 3.
    AddRow(*cards, 106, {{2, "10001"}, {15, "100"}, {16, "50"}, {17, "30"}, {18, "20"}, {19, "10"}, {20, "3"},
                         {21, "2.5"}, {22, "1.0"}, {23, "-5.0"}, {24, "0.5"}, {25, "1e30"}});
    AddCard(10002, 1, 1); // grow type 1, no coefficient row for its level
    AddRow(*coefficients, 7, {{1, "1"}, {2, "3"}, {3, "4"}, {6, "0.5"}, {7, "3.0"}});

    Attendant a = TestAttendant(1, 10001);
    a.mLevel = 4;
    EXPECT_EQ(player->GetAttendantLife(a), 107);        // 100 + 7.5, cut toward zero
    EXPECT_EQ(player->GetAttendantAttack(a), 53);
    EXPECT_EQ(player->GetAttendantDefend(a), 15);       // 30 - 15
    EXPECT_EQ(player->GetAttendantIntelligence(a), 21); // 20 + 1.5
    EXPECT_EQ(player->GetAttendantAgility(a), INT_MAX); // beyond the int range: the largest int

    // With no coefficient row for level 5, and none for grow type 1, the value is 0. A card
    // missing from the table also gives 0.
    a.mLevel = 5; // no coefficient for that level
    EXPECT_EQ(player->GetAttendantLife(a), 0);
    EXPECT_EQ(player->GetAttendantLife(TestAttendant(2, 10002)), 0);
    EXPECT_EQ(player->GetAttendantLife(TestAttendant(3, 19999)), 0); // no template
}

// The id range picks the table: items, cards, equipment, then pieces. Rarity chooses the frame and
// head image numbers and the colour text. Rarities 1 and 2 share a colour, and rarity 6 gets empty
// frame, head and colour.
TEST_F(PlayerTablesTest, SecretShopGoodsByIdRange)
{
    AddItem(5, 1, 1);
    AddItem(6, 1, 2);
    AddCard(10001, 3, 1, "Swordsman", "sword_head.png");
    AddEquipTemplate(500001, 1, 4);
    AddPiece(600001, 1, 5);
    AddPiece(700001, 2, 6);

    struct Case
    {
        int id;
        int rarity;
        const char* icon;
        const char* name;
        const char* frame;
        const char* head;
        const char* colour;
    };
    // 10002, 500002 and 799999 fall in a range whose table lacks the row, while -3 and 800000 fall
    // outside every range. All of them give rarity 0, "unkown" text and empty strings.
    const Case cases[] = {
        {5, 1, "potion.png", "potion", "common_head_back1.png", "common_headframe1.png", "{255,216,111}"},
        {6, 2, "potion.png", "potion", "common_head_back2.png", "common_headframe2.png", "{255,216,111}"},
        {10001, 3, "sword_head.png", "Swordsman", "common_head_back3.png", "common_headframe3.png", "{151,255,91}"},
        {500001, 4, "sword_s.png", "sword", "common_head_back4.png", "common_headframe4.png", "{102,216,254}"},
        {600001, 5, "shard_s.png", "shard", "common_head_back5.png", "common_headframe5.png", "{252,0,254}"},
        {700001, 6, "shard_s.png", "shard", "", "", ""},
        // Rows the tables lack, and ids beyond every range.
        {-3, 0, "unkown", "unkown", "", "", ""},
        {10002, 0, "unkown", "unkown", "", "", ""},
        {500002, 0, "unkown", "unkown", "", "", ""},
        {799999, 0, "unkown", "unkown", "", "", ""},
        {800000, 0, "unkown", "unkown", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(player->getSceretShopItemXiyou(c.id), c.rarity);
        EXPECT_EQ(player->get_SceretItemIcon(c.id), c.icon);
        EXPECT_EQ(player->getScretItemName(c.id), c.name);
        EXPECT_EQ(player->get_SceretItemFrame(c.id), c.frame);
        EXPECT_EQ(player->get_SceretItemFrameHead(c.id), c.head);
        EXPECT_EQ(player->getSceretItemColor(c.id), c.colour);
    }

    // The colour struct uses the same rarity colours as the text, and an unknown id gives 255,
    // 255, 255.
    const PlayerColor3B purple = player->getSceretItemCCC3(600001);
    EXPECT_EQ(purple.r, 252);
    EXPECT_EQ(purple.g, 0);
    EXPECT_EQ(purple.b, 254);
    const PlayerColor3B unknown = player->getSceretItemCCC3(800000);
    EXPECT_EQ(unknown.r, 255);
    EXPECT_EQ(unknown.g, 255);
    EXPECT_EQ(unknown.b, 255);
}

} // namespace
