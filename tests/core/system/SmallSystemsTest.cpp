/*
 * Tests the small engine systems that run beside the settings store and the logger: their Init and
 * Destroy reports, the time arithmetic, profiling chunks, the debug monitors, the social bridge
 * and local notification scheduling. The fixture writes system.xml and log.xml into temporary
 * resource folders, then builds VariableSystem before LoggerSystem, because the logger takes its
 * level and mode from the store. Tests that need other settings call Start with their own
 * system.xml entries. The test clock stays installed for the fixture's whole life, so every
 * timestamp in captured output and every fire date follows from the seconds set on it.
 */
#include <climits>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BehaviorSystem.h"
#include "DebugerSystem.h"
#include "EventSystem.h"
#include "LocalNotificationCenter.h"
#include "LoggerSystem.h"
#include "NotifySystem.h"
#include "ProfSystem.h"
#include "SNSSystem.h"
#include "SocialBridge.h"
#include "SystemTestSupport.h"
#include "TimeSystem.h"
#include "VariableSystem.h"

namespace {

// Settings from a system.xml of the test's choosing, a console logger that
// prints every level, and a test clock.
class SmallSystemsTest : public ::testing::Test
{
protected:
    // Runs even when a test never called Start; Stop then deletes null pointers, which does
    // nothing.
    void TearDown() override { Stop(); }

    // sysEntries is placed between the <SYS> tags as it is, so callers pass element text such as
    // "<Prof value=\"1\" />". ConsoleLogMode 1 with ConsoleLogLevel 0 sends INFO and PROF lines to
    // stdout, where the tests capture them.
    void Start(const std::string& sysEntries = "")
    {
        folders.resources.Write("resource/config/system.xml", "<SYS>\n" + sysEntries + "</SYS>\n");
        folders.resources.Write("resource/config/log.xml",
                                "<Log><ConsoleLogMode value=\"1\" /><ConsoleLogLevel value=\"0\" /></Log>");
        variables = new VariableSystem;
        variables->Init();
        logger = new LoggerSystem;
        logger->Init();
    }

    // Deletes the logger before the store it read its settings from, the reverse of Start.
    // Resetting both pointers lets Stop run twice in a row, as the network monitor test does
    // before each Start.
    void Stop()
    {
        delete logger;
        logger = nullptr;
        delete variables;
        variables = nullptr;
    }

    ScopedFolders folders;
    ScopedTestClock clock;
    VariableSystem* variables = nullptr;
    LoggerSystem* logger = nullptr;
};

// Each case runs its Init and Destroy inside one capture, so the captured text must hold exactly
// those two lines and nothing else.
TEST_F(SmallSystemsTest, EverySystemReportsItsStartAndStop)
{
    Start();
    struct Case
    {
        const char* name;
        std::function<bool()> init;
        std::function<void()> destroy;
    };
    TimeSystem time;
    ProfSystem prof;
    BehaviorSystem behavior;
    EventSystem events;
    NotifySystem notify;
    DebugerSystem debuger;
    SNSSystem sns;
    const Case cases[] = {
        {"TimeSystem", [&] { return time.Init(); }, [&] { time.Destroy(); }},
        {"ProfSystem", [&] { return prof.Init(); }, [&] { prof.Destroy(); }},
        {"BehaviorSystem", [&] { return behavior.Init(); }, [&] { behavior.Destroy(); }},
        {"EventSystem", [&] { return events.Init(); }, [&] { events.Destroy(); }},
        {"NotifySystem", [&] { return notify.Init(); }, [&] { notify.Destroy(); }},
        {"DebugerSystem", [&] { return debuger.Init(); }, [&] { debuger.Destroy(); }},
        {"SNSSystem", [&] { return sns.Init(); }, [&] { sns.Destroy(); }},
    };
    // Set before any Init and never advanced, so both lines of every case carry 14:03:09.
    clock.SetSecond(kSomeThursday);
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(c.init()) << c.name;
        c.destroy();
        EXPECT_EQ(std::string("[INFO]14:03:09 : Init ") + c.name + " Success\n[INFO]14:03:09 : Destroy " + c.name +
                      " Success\n",
                  ::testing::internal::GetCapturedStdout());
    }
}

// The expected counts equal floor(b / 86400) - floor(a / 86400), the difference of UTC day
// numbers. For example, -1 and 0 fall on days -1 and 0, which gives 1 even though only one second
// passes.
TEST_F(SmallSystemsTest, IntervalDayCountsUtcDateChanges)
{
    TimeSystem time;
    const long long day = 86400;
    // 14 * 3600 + 3 * 60 + 9 = 50589 seconds is kSomeThursday's time of day, so this value is
    // midnight of the same date.
    const long long thursday0000 = kSomeThursday - (14 * 3600 + 3 * 60 + 9);
    // For LLONG_MIN the day number is floor(-9223372036854775808 / 86400) = -106751991167301, so
    // the count to day 0 is 106751991167301. LLONG_MAX lies on day 106751991167300, so from
    // LLONG_MIN + 1 the span is 213503982334601 days. The raw difference in seconds would not fit
    // in 64 bits.
    struct Case
    {
        long long a;
        long long b;
        long long days;
    } cases[] = {
        {thursday0000, thursday0000 + day - 1, 0},              // same date, first and last second
        {thursday0000 + 23 * 3600, thursday0000 + day + 3600, 1}, // 23:00 to 01:00 the next day
        {thursday0000 + day + 3600, thursday0000 + 23 * 3600, -1},
        {thursday0000, thursday0000 + 10 * day, 10},
        {thursday0000 + day - 1, thursday0000 + day, 1},         // one second, one date change
        {-1, 0, 1},                                              // 1969-12-31 23:59:59 to 1970-01-01
        {-day, -1, 0},
        {0, 0, 0},
        // The ends of the 64-bit range (a bad time from elsewhere) still count.
        {LLONG_MIN, 0, 106751991167301LL},
        {LLONG_MIN + 1, LLONG_MAX, 213503982334601LL},
        {LLONG_MAX, LLONG_MIN, -213503982334601LL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.days, time.GetIntervalDay(c.a, c.b)) << c.a << " -> " << c.b;
    }
}

TEST_F(SmallSystemsTest, TimeSystemKeepsTheFrameDeltaAndReadsTheClock)
{
    TimeSystem time;
    // Before any Tick, the last frame delta reads as 0; Tick then stores the delta it is given.
    EXPECT_FLOAT_EQ(0.0f, time.GetLastTickTime());
    time.Tick(0.033f);
    EXPECT_FLOAT_EQ(0.033f, time.GetLastTickTime());

    // 654321 microseconds past the second; GetCurrentSecond drops them instead of rounding up.
    clock.SetMicroSecond(kSomeThursday * 1000000LL + 654321);
    EXPECT_EQ(kSomeThursday * 1000000LL + 654321, time.GetCurrentMicroSecond());
    EXPECT_EQ(kSomeThursday, time.GetCurrentSecond());
}

// Chunks nest like a stack, and each EndChunk logs the innermost open chunk with the clock time at
// its end.
TEST_F(SmallSystemsTest, NestedChunksLogTheInnerOneFirst)
{
    Start("<Prof value=\"1\" />");
    ProfSystem prof;
    prof.Init();
    clock.SetSecond(kSomeThursday);

    ::testing::internal::CaptureStdout();
    // A opens at 14:03:09.0 and B at 14:03:10.5. B ends at 14:03:11.0 after 0.5 s. A ends at
    // 14:03:12.25 after 1.5 + 0.5 + 1.25 = 3.25 s. Both the log stamp and the cost come from the
    // test clock.
    prof.BeginChunk("A");
    clock.Advance(1500000);
    prof.BeginChunk("B");
    clock.Advance(500000);
    prof.EndChunk();
    clock.Advance(1250000);
    prof.EndChunk();
    prof.EndChunk(); // nothing open: nothing happens
    EXPECT_EQ("[PROF]14:03:11 : chunk name=[B], cost time=[0.500000]\n"
              "[PROF]14:03:12 : chunk name=[A], cost time=[3.250000]\n",
              ::testing::internal::GetCapturedStdout());
}

TEST_F(SmallSystemsTest, ProfilingOffKeepsNoChunks)
{
    // With Prof at 0, neither BeginChunk nor EndChunk prints, and the unmatched second EndChunk
    // prints nothing either.
    Start("<Prof value=\"0\" />");
    ProfSystem prof;
    prof.Init();
    ::testing::internal::CaptureStdout();
    prof.BeginChunk("A");
    prof.EndChunk();
    prof.EndChunk();
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
}

// A free function cannot carry state, so the count lives here and is reset before each case's
// ticks.
int g_NetEvents = 0;

void CountNetEvent(int, const std::string&, std::list<std::string>& args)
{
    // The monitor's update event is posted with no arguments.
    EXPECT_TRUE(args.empty());
    ++g_NetEvents;
}

// With no FPS entry, one event is posted every 60 ticks. With an FPS entry, the period is twice
// the FPS clamped to [20, 60]: FPS 5 becomes 20, giving 40 ticks, and FPS 200 becomes 60, giving
// 120 ticks. A disabled or missing DebugerEnabled posts nothing.
TEST_F(SmallSystemsTest, NetworkMonitorReportsEveryTwoSecondsOfFrames)
{
    struct Case
    {
        const char* settings;
        int ticks;
        int events;
    } cases[] = {
        {"<DebugerEnabled value=\"1\" />", 59, 0},
        {"<DebugerEnabled value=\"1\" />", 60, 1},
        {"<DebugerEnabled value=\"1\" />", 180, 3},
        {"<DebugerEnabled value=\"1\" /><FPS value=\"5\" />", 40, 1},   // at least 20 frames per second
        {"<DebugerEnabled value=\"1\" /><FPS value=\"200\" />", 119, 0}, // at most 60
        {"<DebugerEnabled value=\"1\" /><FPS value=\"200\" />", 120, 1},
        {"<DebugerEnabled value=\"0\" />", 600, 0},
        {"", 600, 0},
    };
    for (const Case& c : cases) {
        // Rebuilding the store and the logger makes DebugerSystem::Init read this case's
        // system.xml.
        Stop();
        Start(c.settings);
        EventSystem events;
        // Registered before the debugger starts, so the first report already reaches the counter.
        events.RegisterEvent(NetDebuger::EVENT_UPDATE_NET_DEBUGER, CountNetEvent, "");
        DebugerSystem debuger;
        ASSERT_TRUE(debuger.Init());
        g_NetEvents = 0;
        for (int i = 0; i < c.ticks; ++i) {
            debuger.Tick();
        }
        EXPECT_EQ(c.events, g_NetEvents) << c.settings << " " << c.ticks;
        // Every monitor counts every tick, including the cases where reporting is off.
        EXPECT_EQ(c.ticks, debuger.m_pNetDebuger->GetTickCount());
        EXPECT_EQ(c.ticks, debuger.m_pRenderDebuger->GetTickCount());
        EXPECT_EQ(c.ticks, debuger.m_pLogicDebuger->GetTickCount());
    }
}

TEST_F(SmallSystemsTest, NetworkMonitorCountsTraffic)
{
    // No Start here, so the store and the logger are null, and Init must still succeed.
    DebugerSystem debuger;
    ASSERT_TRUE(debuger.Init());
    NetDebuger* net = debuger.m_pNetDebuger;
    EXPECT_EQ(IDebuger::KIND_NET, net->GetKind());
    EXPECT_EQ(IDebuger::KIND_RENDER, debuger.m_pRenderDebuger->GetKind());
    EXPECT_EQ(IDebuger::KIND_LOGIC, debuger.m_pLogicDebuger->GetKind());
    net->SendPacket(100);
    net->SendPacket(28);
    // Two receipts of 2000000000 bytes add up to 4000000000, which is past the 32-bit int range,
    // so the download total keeps 64-bit values.
    net->RecvPacket(2000000000);
    net->RecvPacket(2000000000);
    net->SetNetDelayTime(35);
    EXPECT_EQ(128, net->m_AllUpLoadBytes);
    EXPECT_EQ(4000000000LL, net->m_AllDownLoadBytes);
    EXPECT_EQ(35, net->m_NetDelayTime);
    debuger.Destroy();
    // Destroy frees the monitors and clears the pointer to them.
    EXPECT_EQ(nullptr, debuger.m_pNetDebuger);
}

TEST_F(SmallSystemsTest, SocialRequestsBecomeBridgeNotifications)
{
    SocialBridge bridge;
    // The bridge must be installed before Init, which registers the SNS system as its delegate.
    SocialBridge::Install(&bridge);
    {
        SNSSystem sns;
        ASSERT_TRUE(sns.Init());
        EXPECT_EQ(&sns, bridge.GetDelegate());

        sns.Login();
        sns.ShareText("level 10!");
        sns.SharePicture("a.png", "hello");
        // Each request becomes one notification, posted in call order. Requests with parameters
        // carry them as a name-to-value map.
        const std::vector<SocialBridge::Notification>& posted = bridge.GetPosted();
        ASSERT_EQ(3u, posted.size());
        EXPECT_EQ("_TYPED_COCOS2D_LOGIN_RENN_EVENT_NAME_", posted[0].name);
        EXPECT_TRUE(posted[0].data.empty());
        EXPECT_EQ("_TYPED_COCOS2D_SHARE_REEN_TEXT_EVENT_NAME_", posted[1].name);
        EXPECT_EQ((std::map<std::string, std::string>{{"shareText", "level 10!"}}), posted[1].data);
        EXPECT_EQ("_TYPED_COCOS2D_SHARE_RENN_PICTURE_EVENT_NAME_", posted[2].name);
        EXPECT_EQ((std::map<std::string, std::string>{{"shareText", "hello"}, {"shareFileName", "a.png"}}),
                  posted[2].data);

        sns.Destroy();
        EXPECT_EQ(nullptr, bridge.GetDelegate());
        // Initialising again leaves the destructor, not Destroy, to clear the delegate when the
        // scope ends.
        sns.Init();
    }
    // A system deleted without Destroy leaves no dangling delegate behind.
    EXPECT_EQ(nullptr, bridge.GetDelegate());
    // Uninstalled so that later tests never reach this stack object.
    SocialBridge::Install(nullptr);
}

// A local-notification table held in memory.
class RowsTable : public ILocalNotificationTable
{
public:
    int GetItemCount() const override { return static_cast<int>(rows.size()); }
    // Returns false and leaves *pRow untouched for an index outside [0, size).
    bool GetItemByIndex(int index, LocalNotificationRow* pRow) const override
    {
        if (index < 0 || index >= GetItemCount()) {
            return false;
        }
        *pRow = rows[index];
        return true;
    }

    std::vector<LocalNotificationRow> rows;
};

// Arguments in table order: type, days, hour, minute, text.
LocalNotificationRow Row(int type, int days, int hour, int minute, const char* text)
{
    LocalNotificationRow row;
    row.type = type;
    row.days = days;
    row.hour = hour;
    row.minute = minute;
    row.text = text;
    return row;
}

class NotifySystemTest : public SmallSystemsTest
{
protected:
    // Leaves one pending notification and a badge of 3 behind, so tests can tell whether Init
    // clears them. The center is installed before anything can schedule.
    void SetUp() override
    {
        LocalNotificationCenter::Install(&center);
        clock.SetSecond(kSomeThursday);
        center.Schedule(LocalNotification()); // left over from an earlier run
        center.SetBadgeNumber(3);
    }
    void TearDown() override
    {
        // Uninstalled before the members are destroyed, so no system can reach the center
        // afterwards.
        LocalNotificationCenter::Install(nullptr);
        SmallSystemsTest::TearDown();
    }

    LocalNotificationCenter center;
    RowsTable table;
};

// Type 2 fires once at now + days * 86400 + hour * 3600 + minute * 60, type 1 fires daily at
// hour:minute, and types 0 and 3 are skipped. Row order is kept. The first row gives 86400 + 1800
// = 88200, and the last gives 2 * 3600 = 7200.
TEST_F(NotifySystemTest, BackgroundSchedulesTheTableRows)
{
    table.rows = {
        Row(2, 1, 0, 30, "come back"),
        Row(3, 0, 1, 0, "unknown kind"),
        Row(1, 0, 20, 15, "daily gift"),
        Row(0, 0, 0, 0, "none"),
        Row(2, 0, 2, 0, "energy full"),
    };
    NotifySystem notify;
    notify.SetNotificationTable(&table);
    notify.Init();
    // Init removes the notification left over from SetUp and resets the badge.
    EXPECT_TRUE(center.GetPending().empty());
    EXPECT_EQ(0, center.GetBadgeNumber());

    notify.OnEnterBackground();
    const std::vector<LocalNotification>& pending = center.GetPending();
    ASSERT_EQ(3u, pending.size());

    EXPECT_EQ(LocalNotification::ONCE_AT_DATE, pending[0].kind);
    EXPECT_EQ(kSomeThursday + 88200, pending[0].fireDate);
    EXPECT_EQ("come back", pending[0].alertBody);
    EXPECT_EQ("", pending[0].alertAction);
    // Every scheduled notification sets the badge to 1.
    EXPECT_EQ(1, pending[0].badgeNumber);

    EXPECT_EQ(LocalNotification::DAILY_AT_TIME, pending[1].kind);
    EXPECT_EQ(20, pending[1].hour);
    EXPECT_EQ(15, pending[1].minute);
    EXPECT_EQ(0, pending[1].second);
    EXPECT_EQ("daily gift", pending[1].alertBody);
    // Daily rows get a fixed, non-empty action text, while one-shot rows get an empty one.
    EXPECT_EQ("\xe6\x89\x93\xe5\xbc\x80", pending[1].alertAction);
    EXPECT_EQ(1, pending[1].badgeNumber);

    EXPECT_EQ(LocalNotification::ONCE_AT_DATE, pending[2].kind);
    EXPECT_EQ(kSomeThursday + 7200, pending[2].fireDate);
    EXPECT_EQ("energy full", pending[2].alertBody);
}

TEST_F(NotifySystemTest, ForegroundRemovesEverythingAndClearsTheBadge)
{
    table.rows = {Row(2, 0, 0, 1, "soon")};
    NotifySystem notify;
    notify.SetNotificationTable(&table);
    // No Init here, so the left-over notification stays pending beside the new one.
    notify.OnEnterBackground();
    center.SetBadgeNumber(1);
    ASSERT_FALSE(center.GetPending().empty());

    notify.OnEnterForeground();
    EXPECT_TRUE(center.GetPending().empty());
    EXPECT_EQ(0, center.GetBadgeNumber());
}

TEST_F(NotifySystemTest, DestroyLeavesTheTableScheduledOnce)
{
    table.rows = {Row(1, 0, 9, 0, "morning"), Row(2, 3, 0, 0, "three days")};
    NotifySystem notify;
    notify.SetNotificationTable(&table);
    notify.Init();
    notify.OnEnterBackground();
    // Destroy removes nothing, so the two rows scheduled on entering the background stay pending.
    // The three-day row fires at 3 * 86400 seconds from now.
    notify.Destroy();
    ASSERT_EQ(2u, center.GetPending().size());
    EXPECT_EQ("morning", center.GetPending()[0].alertBody);
    EXPECT_EQ(kSomeThursday + 3 * 86400, center.GetPending()[1].fireDate);
}

// A table manager singleton shaped like the game's.
struct FakeNotifyItem
{
    int mType;
    int mDay;
    int mHour;
    int mMinute;
    // A fixed eight-byte field that may be filled without a terminator.
    char mText[8];
};

class FakeNotifyManager : public cobra_win::Singleton2<FakeNotifyManager>
{
public:
    int GetItemCount() const { return static_cast<int>(items.size()); }
    // Returns null for an index outside [0, count).
    FakeNotifyItem* GetItemByIndex(int index) const
    {
        return index >= 0 && index < GetItemCount() ? const_cast<FakeNotifyItem*>(&items[index]) : nullptr;
    }

    std::vector<FakeNotifyItem> items;
};

TEST_F(NotifySystemTest, TableManagerRowsAreScheduledWhileTheManagerLives)
{
    // The adapter reads rows through the manager singleton, so it yields no rows while no manager
    // exists.
    LocalNotificationTableOf<FakeNotifyManager> rows;
    NotifySystem notify;
    notify.SetNotificationTable(&rows);
    notify.Init();
    notify.OnEnterBackground();
    EXPECT_TRUE(center.GetPending().empty());

    {
        FakeNotifyManager manager;
        manager.items.push_back({2, 0, 0, 5, "short"});
        manager.items.push_back({1, 0, 7, 45, {'f', 'u', 'l', 'l', 'f', 'u', 'l', 'l'}}); // no terminator
        notify.OnEnterBackground();
        ASSERT_EQ(2u, center.GetPending().size());
        // Type 2 with zero days, zero hours and five minutes fires 5 * 60 = 300 seconds from now.
        EXPECT_EQ(kSomeThursday + 300, center.GetPending()[0].fireDate);
        EXPECT_EQ("short", center.GetPending()[0].alertBody);
        EXPECT_EQ(7, center.GetPending()[1].hour);
        EXPECT_EQ(45, center.GetPending()[1].minute);
        // All eight bytes are read, and nothing beyond the array.
        EXPECT_EQ("fullfull", center.GetPending()[1].alertBody);
    }
    // Once the manager is gone, the foreground clears everything and the background then has no
    // rows to schedule.
    notify.OnEnterForeground();
    notify.OnEnterBackground();
    EXPECT_TRUE(center.GetPending().empty());
}

TEST_F(NotifySystemTest, NoTableOrAnEmptyOneSchedulesNothing)
{
    NotifySystem notify;
    notify.OnEnterBackground();
    EXPECT_EQ(1u, center.GetPending().size()); // only the left-over one
    notify.SetNotificationTable(&table);
    // An empty table adds nothing, just like a missing one.
    notify.OnEnterBackground();
    EXPECT_EQ(1u, center.GetPending().size());
}

} // namespace
