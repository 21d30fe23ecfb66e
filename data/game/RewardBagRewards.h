#ifndef DATA_GAME_REWARDBAGREWARDS_H
#define DATA_GAME_REWARDBAGREWARDS_H

#include <string>

#include "TableColumns.h"

// The six rewards that a reward bag row (level, login and sign-in bags) holds
// after its bag id and its condition: item id, name and count each. The
// names are read through a 50-byte buffer, so they keep at most 49
// characters.
class RewardBagRewards
{
public:
    int rewardId1 = 0;
    std::string rewardName1;
    int rewardCount1 = 0;
    int rewardId2 = 0;
    std::string rewardName2;
    int rewardCount2 = 0;
    int rewardId3 = 0;
    std::string rewardName3;
    int rewardCount3 = 0;
    int rewardId4 = 0;
    std::string rewardName4;
    int rewardCount4 = 0;
    int rewardId5 = 0;
    std::string rewardName5;
    int rewardCount5 = 0;
    int rewardId6 = 0;
    std::string rewardName6;
    int rewardCount6 = 0;
};

namespace reward_bag_columns {

enum : unsigned { kNameBuffer = 50 };

template <class Row, int RewardBagRewards::*M>
bool ReadInt(Row& row, cobra_win::Parser& parser, const Column<Row>&)
{
    return parser.parser_int_value(&(row.*M));
}

template <class Row, std::string RewardBagRewards::*M>
bool ReadName(Row& row, cobra_win::Parser& parser, const Column<Row>&)
{
    char buffer[kNameBuffer];
    if (!parser.parser_string_value(buffer, kNameBuffer)) {
        return false;
    }
    row.*M = buffer;
    return true;
}

template <class Row, int RewardBagRewards::*Id, std::string RewardBagRewards::*Name, int RewardBagRewards::*Count>
void AppendReward(std::vector<Column<Row>>& columns)
{
    columns.push_back({&ReadInt<Row, Id>, kRequired, 0});
    columns.push_back({&ReadName<Row, Name>, kRequired, kNameBuffer});
    columns.push_back({&ReadInt<Row, Count>, kRequired, 0});
}

} // namespace reward_bag_columns

// The 21 columns of a reward bag row: column 1 read and dropped, the bag id,
// the condition, then the six rewards. Row derives from RewardBagRewards.
template <class Row, auto IdMember, auto ConditionMember>
const TableColumns<Row>& RewardBagColumns()
{
    static const TableColumns<Row> columns = [] {
        using namespace reward_bag_columns;
        using R = RewardBagRewards;
        std::vector<Column<Row>> list = {SkipInt(), Col<IdMember>(), Col<ConditionMember>()};
        AppendReward<Row, &R::rewardId1, &R::rewardName1, &R::rewardCount1>(list);
        AppendReward<Row, &R::rewardId2, &R::rewardName2, &R::rewardCount2>(list);
        AppendReward<Row, &R::rewardId3, &R::rewardName3, &R::rewardCount3>(list);
        AppendReward<Row, &R::rewardId4, &R::rewardName4, &R::rewardCount4>(list);
        AppendReward<Row, &R::rewardId5, &R::rewardName5, &R::rewardCount5>(list);
        AppendReward<Row, &R::rewardId6, &R::rewardName6, &R::rewardCount6>(list);
        return TableColumns<Row>(std::move(list));
    }();
    return columns;
}

#endif
