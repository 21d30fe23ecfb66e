// Player-state queries over a large account: 1,000 attendants, 500 pieces of
// equipment and 300 item stacks, with the content tables they read.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "CardTemplateDataManager.h"
#include "EquipTemplateDataManager.h"
#include "ItemDataManager.h"
#include "LocalPlayerDataManager.h"
#include "PieceTemplateDataManager.h"

namespace {

// Builds one row of `columns` TAB-separated fields, numbered from 1; any column not in values gets
// "1", so columns 3 with {{2, "x"}} give "1\tx\t1".
void AddRow(IDataManager& table, int columns, const std::map<int, std::string>& values)
{
    std::string line;
    for (int column = 1; column <= columns; ++column) {
        auto it = values.find(column);
        line += (column > 1 ? "\t" : "") + (it != values.end() ? it->second : std::string("1"));
    }
    if (!table.ParseLine(&line[0], static_cast<int>(line.size()))) {
        // Aborts when a row is rejected, so no benchmark runs on a partial table.
        std::abort();
    }
}

struct BigAccount
{
    BigAccount()
        : player(new LocalPlayerDataManager(false, false)),
          cards(new CardTemplateDataManager(false, false)),
          equips(new EquipTemplateDataManager(false, false)),
          items(new ItemDataManager(false, false)),
          pieces(new PieceTemplateDataManager(false, false))
    {
        // 200 card templates with ids 10000..10199.
        for (int i = 0; i < 200; ++i) {
            AddRow(*cards, 106, {{2, std::to_string(10000 + i)}, {3, "card"}});
        }
        for (int i = 0; i < 7; ++i) {
            // 7 equipment templates with ids 500000..500006.
            AddRow(*equips, 108, {{2, std::to_string(500000 + i)}, {6, std::to_string(i)}});
        }
        for (int i = 0; i < 150; ++i) {
            // 150 items with ids 0..149 and 150 pieces with ids 700000..700149, column 13 and
            // column 6 alternating between two values.
            AddRow(*items, 28, {{2, std::to_string(i)}, {13, std::to_string(i % 2)}});
            AddRow(*pieces, 21, {{2, std::to_string(700000 + i)}, {6, std::to_string(1 + i % 2)}});
        }

        Player& p = player->m_PlayerLoginInfo;
        p.nickName = "hero";
        for (int i = 0; i < 1000; ++i) {
            Attendant a;
            a.mId = 1000000 + i;
            // Each card template is shared by 5 attendants.
            a.mtemplateId = 10000 + i % 200;
            a.mLevel = 10;
            a.mSkillList.resize(3);
            p.attendants.attendantsList.push_back(a);
        }
        // The main attendant is the last one: every look-up walks the list.
        p.mainAttendantId = 1000000 + 999;
        // The login copy is kept equal to the player's main attendant id.
        player->m_LoginMainAttendantId = p.mainAttendantId;
        for (int i = 0; i < 500; ++i) {
            Equip e;
            e.instanceId = 2000000 + i;
            e.templateId = 500000 + i % 7;
            // Every third piece of equipment is owned; i stays within 0..498, so each owner id is
            // an attendant that exists.
            e.owner = i % 3 == 0 ? 1000000 + i : 0;
            p.equips.push_back(e);
        }
        for (int i = 0; i < 300; ++i) {
            // Even i gives i / 2, within the item ids 0..149; odd i gives 700000 + i / 2, within
            // the piece ids; the second value cycles through 1..5.
            p.items.push_back(Item{i % 2 == 0 ? i / 2 : 700000 + i / 2, 1 + i % 5});
        }
        // Room in every bag: all six counts are made on every call.
        player->m_MaxAttendantBagNum = 5000;
        player->m_MaxEquipNum = 5000;
        player->m_MaxEquipPieceNum = 5000;
        player->m_MaxItemNum = 5000;
        player->m_MaxBookNum = 5000;
        player->m_MaxPetNum = 5000;
    }

    std::unique_ptr<LocalPlayerDataManager> player;
    std::unique_ptr<CardTemplateDataManager> cards;
    std::unique_ptr<EquipTemplateDataManager> equips;
    std::unique_ptr<ItemDataManager> items;
    std::unique_ptr<PieceTemplateDataManager> pieces;
};

void BM_GetCardTemplateDataById(benchmark::State& state)
{
    // The account is built before the timing loop, so only the lookup is measured.
    BigAccount account;
    const int id = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(account.cards->GetCardTemplateDataById(id));
    }
}
// 10000 + 999 % 200 = 10199 is the main attendant's template (renamed);
// 10007 is any other template.
BENCHMARK(BM_GetCardTemplateDataById)->Arg(10007)->Arg(10199);

void BM_IsHaveBagFull(benchmark::State& state)
{
    BigAccount account;
    for (auto _ : state) {
        // Runs on the large account built above with every bag limit at 5000.
        benchmark::DoNotOptimize(account.player->IsHaveBagFull());
    }
}
BENCHMARK(BM_IsHaveBagFull);

} // namespace
