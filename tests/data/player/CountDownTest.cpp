/*
 * Tests the player's countdown map. Each TickCountDown takes 1000 from every entry and clamps it
 * at zero. It fires kCountDownEnd with the entry's key on the one step that brings a nonzero value
 * to zero. The fixture listens for that event: heard and HeardArgsOf record what fired, and
 * onHeard lets a listener change the map while the tick is still walking it. Further tests cover
 * values parsed from text, the hours:minutes:seconds text of an entry, deletion, and the secret
 * shop countdown, which steps by one per call.
 */
#include "PlayerTestSupport.h"

#include <climits>

namespace {

// The event id that TickCountDown fires with the key of an entry that has just ended.
const int kCountDownEnd = 637;

class CountDownTest : public PlayerStateTest
{
protected:
    void SetUp() override
    {
        PlayerStateTest::SetUp();
        // Only kCountDownEnd events are recorded, so heard.size() counts end announcements.
        Listen(kCountDownEnd);
    }
};

// Each case: a start value, then after each step the value left and whether
// that step announced the end.
struct StepCase
{
    long long start;
    std::vector<long long> values;
    std::vector<bool> fired;
};

TEST_F(CountDownTest, StepsLoseOneSecondAndAnnounceTheEndOnce)
{
    // For example, 1001 becomes 1 with nothing fired, then 0 with one event, then stays 0. A
    // negative start is clamped to 0 and fires. A start of 0 never fires. The value near 2^53
    // shows that the arithmetic is done on 64-bit integers.
    const StepCase cases[] = {
        {2500, {1500, 500, 0, 0}, {false, false, true, false}},
        {1000, {0, 0}, {true, false}},
        {1001, {1, 0, 0}, {false, true, false}},
        {-5, {0, 0}, {true, false}},
        {0, {0, 0}, {false, false}},
        // Far beyond 32 bits and beyond a float's exact range: still exact.
        {(1LL << 53) + 1001, {(1LL << 53) + 1, (1LL << 53) - 999}, {false, false}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.start);
        // Heard events and map entries are cleared between cases so one case's entry and events do
        // not leak into the next.
        heard.clear();
        player->m_CountDownMap.clear();
        player->SetCountDownValue("key", c.start);
        for (size_t step = 0; step < c.values.size(); ++step) {
            // Counting events before the tick lets each step check only what that step fired.
            const size_t before = heard.size();
            player->TickCountDown();
            EXPECT_EQ(player->GetCountDownValueForKey("key"), c.values[step]) << "step " << step;
            EXPECT_EQ(heard.size() - before, c.fired[step] ? 1u : 0u) << "step " << step;
        }
        // Every end event in a case must carry "key".
        for (const std::string& args : HeardArgsOf(kCountDownEnd)) {
            EXPECT_EQ(args, "key");
        }
    }
}

TEST_F(CountDownTest, EndEventCarriesTheKeyAndEveryEntryStepsIndependently)
{
    // 800 ends on the first tick, 2000 needs two, and "rushcoldtime" already at 0 never fires.
    player->SetCountDownValue("NeedRecoverEnergyNumTime", 800);
    player->SetCountDownValue("ShopDataId7", 2000);
    player->SetCountDownValue("rushcoldtime", 0);
    player->TickCountDown();
    EXPECT_EQ(HeardArgsOf(kCountDownEnd), (std::vector<std::string>{"NeedRecoverEnergyNumTime"}));
    EXPECT_EQ(player->GetCountDownValueForKey("ShopDataId7"), 1000);
    player->TickCountDown();
    EXPECT_EQ(HeardArgsOf(kCountDownEnd), (std::vector<std::string>{"NeedRecoverEnergyNumTime", "ShopDataId7"}));
}

// Listeners may change the map while the step walks it. Keys in order:
// "a" (ends now), "b" (ends now), "c", "d".
TEST_F(CountDownTest, ListenersMayAddDeleteAndRestartCountDownsMidWalk)
{
    player->SetCountDownValue("a", 500);
    player->SetCountDownValue("b", 1000);
    player->SetCountDownValue("c", 3000);
    player->SetCountDownValue("d", 4000);
    // The listener runs inside TickCountDown, once for each end event, while the walk is still in
    // progress.
    onHeard = [](PlayerStateTest& t, int, const std::list<std::string>& args) {
        LocalPlayerDataManager& p = *t.player;
        if (args.front() == "a") {
            p.DelCountDownItemForKey("c");     // a later entry disappears
            p.SetCountDownValue("aa", 500);    // a new entry right behind
            p.SetCountDownValue("a", 60000);   // restart the one that ended
        } else if (args.front() == "b") {
            p.DelCountDownItemForKey("b");     // delete the one that ended
            p.DelCountDownItemForKey("d");
            p.SetCountDownValue("e", 9000);
        }
    };

    player->TickCountDown();

    // Only a and b fire: c is deleted before the walk reaches it, and d is deleted by b's
    // listener.
    EXPECT_EQ(HeardArgsOf(kCountDownEnd), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(player->GetCountDownValueForKey("a"), 60000); // the restart is not lost
    // An entry added during the walk is not stepped until the next tick.
    EXPECT_EQ(player->GetCountDownValueForKey("aa"), 500);  // added during the step: stepped next time
    EXPECT_EQ(player->GetCountDownValueForKey("b"), -1);
    EXPECT_EQ(player->GetCountDownValueForKey("c"), -1);
    EXPECT_EQ(player->GetCountDownValueForKey("d"), -1);
    EXPECT_EQ(player->GetCountDownValueForKey("e"), 9000);

    onHeard = nullptr;
    player->TickCountDown();
    // On the second tick, aa goes from 500 to 0 and fires, while a and e each lose 1000.
    EXPECT_EQ(HeardArgsOf(kCountDownEnd), (std::vector<std::string>{"a", "b", "aa"}));
    EXPECT_EQ(player->GetCountDownValueForKey("a"), 59000);
    EXPECT_EQ(player->GetCountDownValueForKey("aa"), 0);
    EXPECT_EQ(player->GetCountDownValueForKey("e"), 8000);
}

TEST_F(CountDownTest, ListenerClearingTheWholeMapEndsTheWalkSafely)
{
    player->SetCountDownValue("a", 100);
    player->SetCountDownValue("b", 100);
    // After a's event the listener empties the map, so the walk stops and b is never announced.
    onHeard = [](PlayerStateTest& t, int, const std::list<std::string>&) { t.player->m_CountDownMap.clear(); };
    player->TickCountDown();
    EXPECT_EQ(HeardArgsOf(kCountDownEnd), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(player->m_CountDownMap.empty());
}

TEST_F(CountDownTest, TextFormsOfTheValue)
{
    struct Case
    {
        const char* text;
        long long value;
    };
    // The text is read as a 64-bit integer: leading spaces are skipped, anything after the digits
    // is ignored, and text with no digits gives 0. So 2^53 + 1 and LLONG_MAX come back exact.
    const Case cases[] = {
        {"12345", 12345},
        {"  42", 42},
        {"-7", -7},
        {"9007199254740993", 9007199254740993LL}, // 2^53 + 1, no detour through a double
        {"9223372036854775807", 9223372036854775807LL},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        player->SetCountDownValue("k", std::string(c.text));
        EXPECT_EQ(player->GetCountDownValueForKey("k"), c.value) << c.text;
    }

    // A text without digits stores 0: already ended, nothing fires.
    player->SetCountDownValue("k", std::string("none"));
    player->TickCountDown();
    EXPECT_TRUE(heard.empty());
}

TEST_F(CountDownTest, ClockTextOfACountDown)
{
    struct Case
    {
        long long value;
        const char* text;
    };
    // The value is in milliseconds and is cut to whole seconds, so 999 shows zero. Hours do not
    // wrap at 24, and negative values show zero. Worked example: 2^40 ms is 1099511627 s, which is
    // 305419 h with 3227 s left over, or 53 min 47 s.
    const Case cases[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {(1 * 3600 + 2 * 60 + 3) * 1000LL, "01:02:03"},
        {100 * 3600 * 1000LL, "100:00:00"},
        {-5000, "00:00:00"},
        {(1LL << 40), "305419:53:47"},
    };
    for (const Case& c : cases) {
        player->SetCountDownValue("k", c.value);
        EXPECT_EQ(player->GetCountDownStringForKey("k"), c.text) << c.value;
    }
    // A key that is not in the map gives empty text and the value -1, and deleting it changes
    // nothing.
    EXPECT_EQ(player->GetCountDownStringForKey("absent"), "");
    EXPECT_EQ(player->GetCountDownValueForKey("absent"), -1);
    player->DelCountDownItemForKey("absent"); // nothing to delete, nothing happens
    player->DelCountDownItemForKey("k");
    EXPECT_EQ(player->GetCountDownValueForKey("k"), -1);
}

TEST_F(CountDownTest, SecretShopStepAndItsText)
{
    struct Case
    {
        long long start;
        long long after;
        const char* text;
    };
    // The secret shop value is in seconds and goes down by one per step. 0 stays 0 and LLONG_MIN
    // stays as it is. The text comes from the value after the step: 3724 s is 1 h 2 min 4 s, and
    // negatives show zero.
    const Case cases[] = {
        {3725, 3724, "01:02:04"},
        {1, 0, "00:00:00"},
        {0, 0, "00:00:00"},
        {360000001LL, 360000000LL, "100000:00:00"},
        {-5, -6, "00:00:00"},
        {LLONG_MIN, LLONG_MIN, "00:00:00"},
    };
    for (const Case& c : cases) {
        player->m_sceretshop_update_countdown = c.start;
        player->StepSceretShopCountDown();
        EXPECT_EQ(player->m_sceretshop_update_countdown, c.after) << c.start;
        EXPECT_EQ(player->m_str_sceretshop_update_countdown, c.text) << c.start;
    }
}

} // namespace
