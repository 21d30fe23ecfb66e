#ifndef TESTS_DATA_PLAYER_PLAYERTESTSUPPORT_H
#define TESTS_DATA_PLAYER_PLAYERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EventSystem.h"
#include "LocalPlayerDataManager.h"
#include "PlayerBridges.h"
#include "VariableSystem.h"

// Stands in for the script engine: records the functions called and answers
// globals from a map (missing ones give 0, as the real engine does).
class RecordingScriptBridge : public IPlayerScriptBridge
{
public:
    void CallGlobalFunction(const char* pName) override
    {
        calls.push_back(pName);
        if (onCall) {
            onCall(pName);
        }
    }
    int GetGlobalInt(const char* pName) override
    {
        auto it = globals.find(pName);
        return it == globals.end() ? 0 : it->second;
    }

    std::vector<std::string> calls;
    std::map<std::string, int> globals;
    void (*onCall)(const char*) = nullptr;
};

// Stands in for the application: records every call in order.
class RecordingAppBridge : public IPlayerAppBridge
{
public:
    void ResetGuide() override { calls.push_back("ResetGuide"); }
    void SetTimeScale(float scale) override { calls.push_back("SetTimeScale " + std::to_string(scale)); }
    void OpenUrl(const char* pUrl) override { calls.push_back(std::string("OpenUrl ") + pUrl); }
    void PlayVideo(const char* pPath) override { calls.push_back(std::string("PlayVideo ") + pPath); }

    std::vector<std::string> calls;
};

// One delivered event: its id and its arguments.
struct HeardEvent
{
    int id;
    std::list<std::string> args;
};

// The systems the player state talks to, fresh for every test: event and
// settings systems (the account file is never loaded, so nothing is written
// to disk), the manager and recording bridges. Listeners registered through
// Listen() append what they hear to heard; `onHeard` runs after recording.
class PlayerStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ms_pCurrent = this;
        events.reset(new EventSystem());
        variables.reset(new VariableSystem());
        player.reset(new LocalPlayerDataManager(false, false));
        player->SetScriptBridge(&script);
        player->SetAppBridge(&app);
    }

    void TearDown() override
    {
        player.reset();
        variables.reset();
        events.reset();
        ms_pCurrent = nullptr;
    }

    void Listen(int eventId) { events->RegisterEvent(eventId, &PlayerStateTest::OnEvent, ""); }

    std::vector<std::string> HeardArgsOf(int eventId) const
    {
        std::vector<std::string> out;
        for (const HeardEvent& e : heard) {
            if (e.id == eventId) {
                std::string joined;
                for (const std::string& a : e.args) {
                    joined += (joined.empty() ? "" : ",") + a;
                }
                out.push_back(joined);
            }
        }
        return out;
    }

    static void OnEvent(int eventId, const std::string&, std::list<std::string>& args)
    {
        if (!ms_pCurrent) {
            return;
        }
        ms_pCurrent->heard.push_back(HeardEvent{eventId, args});
        if (ms_pCurrent->onHeard) {
            ms_pCurrent->onHeard(*ms_pCurrent, eventId, args);
        }
    }

public:
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<VariableSystem> variables;
    std::unique_ptr<LocalPlayerDataManager> player;
    RecordingScriptBridge script;
    RecordingAppBridge app;
    std::vector<HeardEvent> heard;
    void (*onHeard)(PlayerStateTest&, int, const std::list<std::string>&) = nullptr;

    static inline PlayerStateTest* ms_pCurrent = nullptr;
};

inline Attendant TestAttendant(int64_t id, int templateId, int cloumn = 0, int position = 0)
{
    Attendant a;
    a.mId = id;
    a.mtemplateId = templateId;
    a.mLevel = 1;
    a.cloumn = cloumn;
    a.position = position;
    return a;
}

#endif
