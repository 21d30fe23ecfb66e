/*
 * Checks InputSystem's command queue. Commands are appended in push order with their fields as
 * given, Tick leaves the queue alone, the consumer empties it through the returned list, and
 * Destroy clears whatever remains. The last touch-began point is updated only by touch-began
 * commands.
 */
#include <vector>

#include <gtest/gtest.h>

#include "InputSystem.h"

namespace {

// Lists each queued command's kind in order, so the whole queue can be checked with one
// comparison.
std::vector<int> Kinds(const InputSystem::CommandList& commands)
{
    std::vector<int> kinds;
    for (const InputCommand& command : commands) {
        kinds.push_back(command.kind);
    }
    return kinds;
}

TEST(InputSystemTest, QueuesCommandsInOrderUntilTheConsumerEmptiesThem)
{
    InputSystem input;
    ASSERT_TRUE(input.Init());

    // a touch that begins, moves twice and ends, then a cancelled one
    input.PushInputCommand(InputCommand::KIND_TOUCH_BEGAN, 0, 0, 10, 20, 0, 0, 0);
    input.PushInputCommand(InputCommand::KIND_TOUCH_MOVED, 10, 20, 11, 21, 0, 0, 0);
    input.PushInputCommand(InputCommand::KIND_TOUCH_MOVED, 11, 21, 12, 22, 0, 0, 0);
    input.PushInputCommand(InputCommand::KIND_TOUCH_ENDED, 0, 0, 12, 22, 0, 0, 0);
    input.PushInputCommand(InputCommand::KIND_TOUCH_BEGAN, 0, 0, 50, 60, 0, 0, 0);
    input.PushInputCommand(InputCommand::KIND_TOUCH_ENDED, 0, 0, 50, 61, 0, 0, 0);
    input.PushInputCommand(InputCommand::KIND_ACCELERATION, 0, 0, 0.1f, 0.2f, 0.9f, 12.5, 0);

    // the tick never drains the queue
    input.Tick();
    // The kinds show touch-began as 2, moved as 1, ended as 3 and acceleration as 5, and all seven
    // commands are still queued after the tick.
    EXPECT_EQ((std::vector<int>{2, 1, 1, 3, 2, 3, 5}), Kinds(input.GetInputCommandList()));

    // The second command is the first move. Its previousX comes from the third argument and its y
    // from the sixth.
    const InputCommand& move = *std::next(input.GetInputCommandList().begin());
    EXPECT_FLOAT_EQ(10.0f, move.previousX);
    EXPECT_FLOAT_EQ(21.0f, move.y);
    const InputCommand& sample = input.GetInputCommandList().back();
    EXPECT_FLOAT_EQ(0.9f, sample.z);
    EXPECT_DOUBLE_EQ(12.5, sample.timeStamp);

    // only a touch-began moves the last touch-began point
    EXPECT_FLOAT_EQ(50.0f, input.GetLastTouchBeganPoint().x);
    EXPECT_FLOAT_EQ(60.0f, input.GetLastTouchBeganPoint().y);

    // The list is returned by mutable reference; clearing it is how the consumer empties the
    // queue.
    input.GetInputCommandList().clear();
    EXPECT_TRUE(input.GetInputCommandList().empty());

    input.PushInputCommand(InputCommand::KIND_BACK_KEY, 0, 0, 0, 0, 0, 0, 0);
    // Destroy clears commands that were pushed but never consumed.
    input.Destroy();
    EXPECT_TRUE(input.GetInputCommandList().empty());
}

} // namespace
