/*
 * Runs the logo state. Init pushes the show-logo event, and each Tick drops input and counts
 * frames. Leave picks the next state once the idle time has passed, a touch has ended or a request
 * has failed. Destroy pushes the hide event and asks the application to free memory, each step
 * timed in a profiler chunk. The idle time and the flags that choose the next state are read from
 * system variables on every call.
 */
#include "LogoProcedure.h"

#include "InputSystem.h"
#include "LoggerSystem.h"
#include "TarnhollowApp.h"
#include "VariableSystem.h"

namespace {

enum
{
    EVENT_UPDATE_FINISHED = 8,
    EVENT_SHOW_LOGOWINDOW = 25,
    EVENT_HIDE_LOGOWINDOW = 26,
};

// Starts from false and returns it unchanged when there is no variable system; otherwise the
// result is whatever GetVariable writes for the SYS key.
bool ReadBool(const char* key)
{
    bool value = false;
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", key, &value);
    }
    return value;
}

} // namespace

LogoProcedure::LogoProcedure() : SimpleProcedure(PROCEDURE_LOGO), m_TickCount(0) {}

bool LogoProcedure::Init()
{
    BeginChunk("LogoProcedure::Init()");
    PushEvent(EVENT_SHOW_LOGOWINDOW);
    LoggerSystem::LogInfo("LogoProcedure: Enter\n");
    EndChunk();
    return true;
}

void LogoProcedure::Destroy()
{
    BeginChunk("LogoProcedure::Destroy()");
    PushEvent(EVENT_HIDE_LOGOWINDOW);
    BeginChunk("LogoProcedure::ForceFreeMemory");
    ForceFreeMemory();
    EndChunk();
    LoggerSystem::LogInfo("LogoProcedure: Leave\n");
    EndChunk();
}

void LogoProcedure::ProcessInput()
{
    InputSystem* input = InputSystem::GetSingletonPtr();
    if (input == nullptr) {
        return;
    }
    InputSystem::CommandList& commands = input->GetInputCommandList();
    bool touchEnded = false;
    // Every command is scanned and then every one is cleared, so no input carries over into the
    // next state; several touch-ends in one frame still lead to a single Leave.
    for (const InputCommand& command : commands) {
        if (command.kind == InputCommand::KIND_TOUCH_ENDED) {
            touchEnded = true;
        }
    }
    commands.clear();
    if (touchEnded) {
        Leave();
    }
}

void LogoProcedure::Tick()
{
    ProcessInput();
    ++m_TickCount;
    TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
    if (app == nullptr) {
        return;
    }
    // Half a second unless SYS/LogoProcedureIdleTime is set. At 30 fps, 0.5 s gives 15 ticks, so
    // Leave runs on the 15th Tick; the product is truncated toward zero.
    float idleSeconds = 0.5f;
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "LogoProcedureIdleTime", &idleSeconds);
    }
    const int idleTicks = static_cast<int>(idleSeconds * app->GetFPS());
    // The active-procedure check keeps this Tick from calling Leave a second time when
    // ProcessInput already left earlier in the same frame.
    if (m_TickCount >= idleTicks && app->GetActiveProcedure() == this) {
        Leave();
    }
}

void LogoProcedure::OnRequestFailed()
{
    Leave();
}

void LogoProcedure::Leave()
{
    TarnhollowApp* app = TarnhollowApp::GetSingletonPtr();
    if (app == nullptr) {
        return;
    }
    // ForceUpdate goes straight to the update state without the update-finished event. Otherwise
    // event 8 with "0" is pushed first, then SelectServer chooses between server selection and
    // login.
    if (ReadBool("ForceUpdate")) {
        app->SetActiveProcedure(app->m_pUpdateProcedure);
        return;
    }
    PushEvent(EVENT_UPDATE_FINISHED, "0");
    app->SetActiveProcedure(ReadBool("SelectServer") ? app->m_pSelServerProcedure : app->m_pLoginProcedure);
}
