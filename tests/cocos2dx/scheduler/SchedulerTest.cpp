/*
 * Exercises the director's scheduler through Ticker nodes whose selectors count calls, remember
 * the last delta, and can unschedule or reschedule from inside a call. The fixture's keep array
 * retains every node so it outlives pool drains, and run repeats frame(dt). A node's timers fire
 * only while it is marked running, and most tests call cleanup at the end to unschedule. A
 * recurring rule is that a timer's first frame only starts its clock, so n frames give n - 1 calls
 * of an interval-zero selector.
 */
#include "../EngineTestSupport.h"

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// A node whose selectors record when they run, in a shared log.
struct Ticker : public CCNode
{
    // Null by default, in which case the selectors only count.
    std::vector<std::string>* log = nullptr;
    // Call counters for onA, onB, onC and update.
    int a = 0, b = 0, c = 0, updates = 0;
    // Written by both onA and update, so it holds whichever of them ran last.
    float lastDelta = 0;
    bool unscheduleSelfInA = false;
    bool rescheduleInB = false;
    bool unscheduleAllInA = false;

    static Ticker* create(std::vector<std::string>* log = nullptr)
    {
        Ticker* t = new Ticker();
        t->log = log;
        t->autorelease();
        return t;
    }
    void onA(float dt)
    {
        ++a;
        lastDelta = dt;
        if (log) log->push_back("A");
        if (unscheduleSelfInA) unschedule(schedule_selector(Ticker::onA));
        if (unscheduleAllInA) unscheduleAllSelectors();
    }
    void onB(float)
    {
        ++b;
        if (log) log->push_back("B");
        if (rescheduleInB) schedule(schedule_selector(Ticker::onB), 1.0f);
    }
    void onC(float)
    {
        ++c;
        if (log) log->push_back("C");
    }
    void update(float dt) override
    {
        ++updates;
        lastDelta = dt;
    }
};

class SchedulerTest : public EngineTest
{
protected:
    CCArray* keep = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        // Made with new, so the release in TearDown frees it along with its hold on every node.
        keep = new CCArray();   // the nodes outlive the per-frame pool drains
    }
    void TearDown() override
    {
        keep->release();
        EngineTest::TearDown();
    }
    Ticker* make(std::vector<std::string>* log = nullptr)
    {
        Ticker* t = Ticker::create(log);
        keep->addObject(t);
        return t;
    }
    CCScheduler* scheduler() { return director()->getScheduler(); }
    void run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
        {
            frame(dt);
        }
    }
};

} // namespace

TEST_F(SchedulerTest, TimeScaleMultipliesEveryDelta)
{
    // With the clock running at twice the speed, a timer whose interval
    // equals the scale fires once per real second, a plain 1 s timer twice.
    Ticker* t = make();
    t->setRunning(true);
    scheduler()->setTimeScale(2.0f);
    t->schedule(schedule_selector(Ticker::onA), 2.0f);
    t->schedule(schedule_selector(Ticker::onB), 1.0f);
    t->scheduleUpdate();

    frame(0.25f);   // the first tick only starts the clocks
    EXPECT_EQ(0, t->a);
    EXPECT_FLOAT_EQ(0.5f, t->lastDelta);   // update sees the scaled delta
    // Worked: 40 x 0.25 real seconds, scaled by 2, is 20 s of timer time, so onA every 2 s fires
    // 10 times and onB every 1 s fires 20 times.
    run(4 * 10, 0.25f);                   // ten real seconds
    EXPECT_EQ(10, t->a);
    EXPECT_EQ(20, t->b);
    // In the last frame onA wrote lastDelta after update did, so the value is onA's 2 s.
    EXPECT_FLOAT_EQ(2.0f, t->lastDelta);  // the timer got its scaled elapsed time
    t->setRunning(false);
    t->unscheduleAllSelectors();
}

TEST_F(SchedulerTest, IntervalZeroRunsEveryFrameAfterTheFirst)
{
    Ticker* t = make();
    t->setRunning(true);
    t->schedule(schedule_selector(Ticker::onA));
    // Of five frames, the first starts the clock and each of the other four calls onA.
    run(5, 1.0f / 60);
    EXPECT_EQ(4, t->a);
    t->cleanup();
}

TEST_F(SchedulerTest, TimerDueTwiceInOneFrameFiresOnce)
{
    Ticker* t = make();
    t->setRunning(true);
    t->schedule(schedule_selector(Ticker::onA), 0.1f);
    frame(0.0f);
    frame(0.35f);   // three intervals in one frame
    EXPECT_EQ(1, t->a);
    EXPECT_FLOAT_EQ(0.35f, t->lastDelta);
    frame(0.05f);   // the clock restarted at zero
    EXPECT_EQ(1, t->a);
    // 0.05 + 0.05 reaches the 0.1 interval.
    frame(0.05f);
    EXPECT_EQ(2, t->a);
    t->cleanup();
}

TEST_F(SchedulerTest, RepeatAndDelayCountCalls)
{
    struct Case
    {
        unsigned int repeat;
        float delay;
        int framesToFirst;   // frames of 0.25 s after the starting tick
        int totalCalls;
    };
    // Worked for row 4: the 1 s delay is four 0.25 s frames after the starting tick, then one
    // repeat 0.5 s later, two calls in all. The 40 further frames leave every row's timer finished
    // and unscheduled.
    const Case cases[] = {
        {0, 0.0f, 2, 1},    // once after one interval (0.5 s)
        {2, 0.0f, 2, 3},    // repeat 2 = three calls
        {0, 1.0f, 4, 1},    // scheduleOnce-like: after the delay
        {1, 1.0f, 4, 2},    // after the delay, then one interval later
    };
    for (const Case& c : cases)
    {
        Ticker* t = make();
        t->setRunning(true);
        t->schedule(schedule_selector(Ticker::onA), 0.5f, c.repeat, c.delay);
        frame(0.25f);
        run(c.framesToFirst - 1, 0.25f);
        EXPECT_EQ(0, t->a) << c.repeat << "/" << c.delay;
        frame(0.25f);
        EXPECT_EQ(1, t->a) << c.repeat << "/" << c.delay;
        run(40, 0.25f);
        EXPECT_EQ(c.totalCalls, t->a) << c.repeat << "/" << c.delay;
        EXPECT_FALSE(t->isScheduled(schedule_selector(Ticker::onA)));
        t->setRunning(false);
    }
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterTheDelay)
{
    Ticker* t = make();
    t->setRunning(true);
    t->scheduleOnce(schedule_selector(Ticker::onA), 0.5f);
    run(3, 0.25f);
    EXPECT_EQ(1, t->a);
    run(10, 0.25f);
    EXPECT_EQ(1, t->a);
    EXPECT_FALSE(t->isScheduled(schedule_selector(Ticker::onA)));
}

TEST_F(SchedulerTest, TimersOfANodeThatIsNotRunningWaitForItsEntry)
{
    Ticker* t = make();
    t->schedule(schedule_selector(Ticker::onA));
    t->scheduleUpdate();
    t->runAction(CCMoveBy::create(1.0f, ccp(100, 0)));
    run(10, 0.1f);
    EXPECT_EQ(0, t->a);
    EXPECT_EQ(0, t->updates);
    EXPECT_EQ(0.0f, t->getPositionX());
    // Until the node runs, the scheduler keeps its timers paused and the action leaves the node in
    // place.
    EXPECT_TRUE(scheduler()->isTargetPaused(t));

    t->setRunning(true);   // as a procedure or a window does
    run(3, 0.1f);
    // onA's first frame after entry only starts its clock, so three frames give two calls, while
    // update runs in all three.
    EXPECT_EQ(2, t->a);
    EXPECT_EQ(3, t->updates);
    EXPECT_GT(t->getPositionX(), 0.0f);

    t->setRunning(false);  // leaving pauses them again
    run(3, 0.1f);
    EXPECT_EQ(2, t->a);
    t->cleanup();
}

TEST_F(SchedulerTest, TimersDueInOneFrameRunInSchedulingOrder)
{
    std::vector<std::string> log;
    Ticker* first = make(&log);
    Ticker* second = make(&log);
    first->setRunning(true);
    second->setRunning(true);
    second->schedule(schedule_selector(Ticker::onC), 0.5f);
    first->schedule(schedule_selector(Ticker::onB), 0.5f);
    first->schedule(schedule_selector(Ticker::onA), 0.5f);
    frame(0.0f);
    frame(0.5f);
    // Timers due in the same frame fire in the order they were scheduled, across nodes as well as
    // within one.
    std::vector<std::string> expected = {"C", "B", "A"};
    EXPECT_EQ(expected, log);
    first->cleanup();
    second->cleanup();
}

TEST_F(SchedulerTest, UnschedulingItselfInsideTheCallback)
{
    std::vector<std::string> log;
    Ticker* t = make(&log);
    t->setRunning(true);
    t->unscheduleSelfInA = true;
    t->schedule(schedule_selector(Ticker::onA));
    t->schedule(schedule_selector(Ticker::onB));
    run(4, 0.1f);
    // A ran once; B, scheduled after it, kept running in the same frames.
    std::vector<std::string> expected = {"A", "B", "B", "B"};
    EXPECT_EQ(expected, log);
    t->cleanup();
}

TEST_F(SchedulerTest, UnschedulingEverythingInsideTheCallback)
{
    std::vector<std::string> log;
    Ticker* t = make(&log);
    t->setRunning(true);
    t->unscheduleAllInA = true;
    t->schedule(schedule_selector(Ticker::onA));
    t->schedule(schedule_selector(Ticker::onB));
    // Extra reference so the count can be checked after the scheduler lets go of the node.
    t->retain();
    drain();   // only the scheduler and this test hold the node now
    run(3, 0.1f);
    std::vector<std::string> expected = {"A"};
    EXPECT_EQ(expected, log);
    EXPECT_EQ(2u, t->retainCount());   // this test and the fixture: the scheduler let go
    t->release();
}

TEST_F(SchedulerTest, ReschedulingInsideTheCallbackOnlyChangesTheInterval)
{
    Ticker* t = make();
    t->setRunning(true);
    t->rescheduleInB = true;
    t->schedule(schedule_selector(Ticker::onB), 0.25f);
    frame(0.25f);
    run(1, 0.25f);
    EXPECT_EQ(1, t->b);   // the call that changes the interval to 1 s
    run(3, 0.25f);
    // Rescheduling kept onB's timer and only set its interval to 1 s. Three more 0.25 s frames
    // fall short, and the fourth, 1 s after the call, fires it.
    EXPECT_EQ(1, t->b);
    frame(0.25f);
    EXPECT_EQ(2, t->b);
    t->cleanup();
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration)
{
    struct Updater : public CCNode
    {
        std::vector<std::string>* log;
        std::string name;
        void update(float) override { log->push_back(name); }
    };
    std::vector<std::string> log;
    std::vector<Updater*> nodes;
    const std::pair<const char*, int> updaters[] = {{"p5", 5}, {"n1", -1}, {"z1", 0}, {"z2", 0}, {"n2", -1}};
    for (const auto& setup : updaters)
    {
        Updater* u = new Updater();
        u->log = &log;
        u->name = setup.first;
        u->autorelease();
        keep->addObject(u);
        u->setRunning(true);
        u->scheduleUpdateWithPriority(setup.second);
        nodes.push_back(u);
    }
    frame(0.1f);
    // Lowest priority first; equal priorities keep their registration order (n1 before n2, z1
    // before z2).
    std::vector<std::string> expected = {"n1", "n2", "z1", "z2", "p5"};
    EXPECT_EQ(expected, log);
    for (Updater* u : nodes)
    {
        u->cleanup();
    }
}

TEST_F(SchedulerTest, PauseDropsTheFrameRateAndStopsTheClock)
{
    Ticker* t = make();
    t->setRunning(true);
    t->schedule(schedule_selector(Ticker::onA));
    director()->setAnimationInterval(1.0 / 30);
    director()->pause();
    // Pausing sets the animation interval to 0.25 s, and resume restores the one it replaced.
    EXPECT_DOUBLE_EQ(0.25, director()->getAnimationInterval());
    run(5, 0.25f);
    EXPECT_EQ(0, t->a);
    director()->resume();
    EXPECT_DOUBLE_EQ(1.0 / 30, director()->getAnimationInterval());
    run(3, 0.25f);
    // No tick reached the timer while paused, so the first frame after resume only starts its
    // clock: three frames, two calls.
    EXPECT_EQ(2, t->a);
    t->cleanup();
}
