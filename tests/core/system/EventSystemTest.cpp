/*
 * Checks the EventSystem's delivery rules: listener order by rank and then registration, immediate
 * delivery with PushEvent and delivery at Tick with PushEvent2, per-listener copies of arguments,
 * and behaviour when listeners push or register during delivery. Every listener is a free function
 * that appends one line to g_Heard, so each test compares the whole ordered transcript. A fresh
 * EventSystem is the fixture member of each test, and g_pEvents lets listeners reach it, since a
 * listener receives only the id, name and arguments.
 */
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EventSystem.h"

namespace {

// What the listeners heard, as "listener:id:name:arg,arg,...".
std::vector<std::string> g_Heard;

// Each argument is followed by a comma, so Describe("plain", 2, "two", {"a"}) gives
// "plain:2:two:a," and no arguments end the text at the colon after the name.
std::string Describe(const char* listener, int id, const std::string& name, const std::list<std::string>& args)
{
    std::string text = std::string(listener) + ":" + std::to_string(id) + ":" + name + ":";
    for (const std::string& arg : args) {
        text += arg + ",";
    }
    return text;
}

// The listeners below differ only in their prefix, which names the one that ran in the transcript.
void TableReload(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("tables", id, name, args));
}

void WindowEvent(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("window", id, name, args));
}

void LoadedWindowEvent(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("loaded", id, name, args));
}

void WindowManagerEvent(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("manager", id, name, args));
}

void Plain(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("plain", id, name, args));
}

void Other(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("other", id, name, args));
}

// Changes the list it was handed.
void Spoiler(int id, const std::string& name, std::list<std::string>& args)
{
    // Recorded before the list is changed, so the line shows what this listener received.
    g_Heard.push_back(Describe("spoiler", id, name, args));
    args.clear();
    args.push_back("spoiled");
}

class EventSystemTest : public ::testing::Test
{
protected:
    // Only the transcript needs resetting; the EventSystem member is built fresh for each test.
    void SetUp() override { g_Heard.clear(); }

    EventSystem events;
};

TEST_F(EventSystemTest, ListenersAreHeardByRankThenRegistration)
{
    // Registered in an order unlike the one they must be heard in.
    events.RegisterEvent(8, WindowManagerEvent, "", EventSystem::RANK_WINDOW_MANAGER);
    events.RegisterEvent(8, LoadedWindowEvent, "A", EventSystem::RANK_LOADED_WINDOW);
    events.RegisterEvent(8, WindowEvent, "B", EventSystem::RANK_WINDOW);
    events.RegisterEvent(8, LoadedWindowEvent, "C", EventSystem::RANK_LOADED_WINDOW);
    events.RegisterEvent(8, TableReload, "", EventSystem::RANK_TABLE_RELOAD);
    events.RegisterEvent(8, WindowEvent, "D", EventSystem::RANK_WINDOW);
    events.RegisterEvent(8, Other, "");
    events.RegisterEvent(8, Plain, "");

    // Delivered at once, without a Tick; within a rank, B comes before D and A before C as
    // registered, and the unranked Other and Plain come after every ranked listener.
    events.PushEvent(8, "1");
    const std::vector<std::string> expected = {
        "tables:8::1,", "window:8:B:1,", "window:8:D:1,", "loaded:8:A:1,",
        "loaded:8:C:1,", "manager:8::1,", "other:8::1,",  "plain:8::1,",
    };
    EXPECT_EQ(expected, g_Heard);
}

TEST_F(EventSystemTest, ListenerRegisteredTwiceIsHeardTwiceBackToBack)
{
    events.RegisterEvent(3, Plain, "x");
    events.RegisterEvent(3, Other, "y");
    // The transcript shows the second Plain next to the first, ahead of Other, though Other was
    // registered in between.
    events.RegisterEvent(3, Plain, "x");

    events.PushEvent(3);
    const std::vector<std::string> expected = {"plain:3:x:", "plain:3:x:", "other:3:y:"};
    EXPECT_EQ(expected, g_Heard);
}

TEST_F(EventSystemTest, OnlyTheListenersOfTheIdAreHeard)
{
    events.RegisterEvent(1, Plain, "one");
    events.RegisterEvent(2, Other, "two");

    events.PushEvent(2, "a");
    // Ids without listeners are dropped quietly, both at once and from the queue at the Tick.
    events.PushEvent(99, "nobody");
    events.PushEvent2(99);
    events.Tick();
    EXPECT_EQ(std::vector<std::string>{"other:2:two:a,"}, g_Heard);
}

// Pushes an event with the first n of nine arguments, at once or queued.
void PushWith(EventSystem& events, bool queued, int n, const std::vector<std::string>& a)
{
    // One case per count because the pushes take separate arguments; a count above nine pushes
    // nothing, and a must hold at least n strings.
    switch (n) {
    case 0: queued ? events.PushEvent2(5) : events.PushEvent(5); break;
    case 1: queued ? events.PushEvent2(5, a[0]) : events.PushEvent(5, a[0]); break;
    case 2: queued ? events.PushEvent2(5, a[0], a[1]) : events.PushEvent(5, a[0], a[1]); break;
    case 3: queued ? events.PushEvent2(5, a[0], a[1], a[2]) : events.PushEvent(5, a[0], a[1], a[2]); break;
    case 4:
        queued ? events.PushEvent2(5, a[0], a[1], a[2], a[3]) : events.PushEvent(5, a[0], a[1], a[2], a[3]);
        break;
    case 5:
        queued ? events.PushEvent2(5, a[0], a[1], a[2], a[3], a[4])
               : events.PushEvent(5, a[0], a[1], a[2], a[3], a[4]);
        break;
    case 6:
        queued ? events.PushEvent2(5, a[0], a[1], a[2], a[3], a[4], a[5])
               : events.PushEvent(5, a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
    case 7:
        queued ? events.PushEvent2(5, a[0], a[1], a[2], a[3], a[4], a[5], a[6])
               : events.PushEvent(5, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        break;
    case 8:
        queued ? events.PushEvent2(5, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7])
               : events.PushEvent(5, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
    case 9:
        queued ? events.PushEvent2(5, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8])
               : events.PushEvent(5, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        break;
    }
}

TEST_F(EventSystemTest, EveryArgumentCountArrivesInOrderAtOnceOrAtTheTick)
{
    events.RegisterEvent(5, Plain, "p");
    const std::vector<std::string> args = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
    for (bool queued : {false, true}) {
        // Relies on MAX_ARGUMENTS being at most nine, the most that args and PushWith supply.
        for (int n = 0; n <= EventSystem::MAX_ARGUMENTS; ++n) {
            g_Heard.clear();
            PushWith(events, queued, n, args);
            if (queued) {
                // A queued push must not be heard before the Tick.
                EXPECT_TRUE(g_Heard.empty()) << n << " arguments";
                events.Tick();
            }
            std::string expected = "plain:5:p:";
            for (int i = 0; i < n; ++i) {
                expected += args[i] + ",";
            }
            EXPECT_EQ(std::vector<std::string>{expected}, g_Heard) << (queued ? "queued, " : "") << n;
        }
    }
}

TEST_F(EventSystemTest, EachListenerGetsItsOwnArguments)
{
    events.RegisterEvent(4, Spoiler, "s");
    events.RegisterEvent(4, Plain, "p");
    // Plain still hears "x,y," after Spoiler emptied its list, and the same holds for the queued
    // "z".
    events.PushEvent(4, "x", "y");
    events.PushEvent2(4, "z");
    events.Tick();
    const std::vector<std::string> expected = {"spoiler:4:s:x,y,", "plain:4:p:x,y,", "spoiler:4:s:z,",
                                               "plain:4:p:z,"};
    EXPECT_EQ(expected, g_Heard);
}

EventSystem* g_pEvents = nullptr;
// How many follow-up events Requeuer may still push.
int g_Requeues = 0;

// Queues a follow-up event while the queue is being delivered.
void Requeuer(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("requeuer", id, name, args));
    // Post-decrement: starting at 1, the first call sees 1, pushes and leaves 0; the second sees 0
    // and stops, leaving -1.
    if (g_Requeues-- > 0) {
        g_pEvents->PushEvent2(7, "again");
    }
}

TEST_F(EventSystemTest, EventsQueuedDuringTheTickAreDeliveredInTheSameTick)
{
    g_pEvents = &events;
    g_Requeues = 1;
    events.RegisterEvent(7, Requeuer, "r");
    events.RegisterEvent(6, Plain, "p");

    events.PushEvent2(7, "first");
    events.PushEvent2(6, "waiting");
    // The follow-up queued during this Tick is heard in it, after "waiting" that was already
    // queued, so the next Tick has nothing left.
    events.Tick();
    const std::vector<std::string> expected = {"requeuer:7:r:first,", "plain:6:p:waiting,",
                                               "requeuer:7:r:again,"};
    EXPECT_EQ(expected, g_Heard);

    g_Heard.clear();
    events.Tick();
    EXPECT_TRUE(g_Heard.empty());
}

// Registers one more listener for its own id while it is heard.
void Recruiter(int id, const std::string& name, std::list<std::string>& args)
{
    g_Heard.push_back(Describe("recruiter", id, name, args));
    // Each delivery adds one more listener; the test pushes only once, so one late listener is
    // heard.
    g_pEvents->RegisterEvent(id, Plain, "late");
}

TEST_F(EventSystemTest, ListenerAddedBehindTheCurrentOneIsHeardInTheSameWalk)
{
    g_pEvents = &events;
    events.RegisterEvent(9, Recruiter, "r");
    events.PushEvent(9);
    const std::vector<std::string> expected = {"recruiter:9:r:", "plain:9:late:"};
    EXPECT_EQ(expected, g_Heard);
}

TEST_F(EventSystemTest, DestroyForgetsListenersAndQueuedEvents)
{
    events.RegisterEvent(2, Plain, "p");
    events.PushEvent2(2, "queued");
    events.Destroy();
    // After Destroy neither the old listener nor the event queued before it is heard.
    events.PushEvent(2);
    events.Tick();
    EXPECT_TRUE(g_Heard.empty());

    // The system can be used again.
    events.RegisterEvent(2, Other, "o");
    events.PushEvent(2);
    EXPECT_EQ(std::vector<std::string>{"other:2:o:"}, g_Heard);
}

} // namespace
