/*
 * Builds the debug monitors and ticks them each frame. DebugerSystem creates the net, render and
 * logic monitors in that order, stops at the first whose Init fails, and ticks whichever exist.
 * The net monitor counts ticks and, after every two seconds' worth of frames, pushes its event
 * while SYS/DebugerEnabled is set. FreeMonitors destroys and deletes each monitor and nulls its
 * pointer, so Init, Destroy and the destructor can all call it.
 */
#include "DebugerSystem.h"

#include "EventSystem.h"
#include "LoggerSystem.h"
#include "VariableSystem.h"

namespace {

// The frame rate frame counts are based on: SYS/FPS, default 30, kept
// within 20 to 60.
int GetConfiguredFPS()
{
    int fps = 30;
    if (VariableSystem* pVariables = VariableSystem::GetSingletonPtr()) {
        pVariables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "FPS", &fps);
    }
    // Clamped: a configured 15 gives 20, and 90 gives 60.
    return fps < 20 ? 20 : (fps > 60 ? 60 : fps);
}

} // namespace

NetDebuger::NetDebuger()
    : IDebuger(KIND_NET), m_AllDownLoadBytes(0), m_AllUpLoadBytes(0), m_NetDelayTime(0), m_iMark(0)
{
}

bool NetDebuger::Init()
{
    return true;
}

void NetDebuger::Tick()
{
    ++m_iTickCount;
    // At 30 fps the window is 60 ticks. The first report comes on tick 60, since 60 - 0 is not
    // below 60, and the next on tick 120. FPS is read again every tick, so a change takes effect
    // at once.
    if (m_iTickCount - m_iMark < 2LL * GetConfiguredFPS()) {
        return;
    }
    m_iMark = m_iTickCount;

    // The enabled flag is read only when a window has elapsed; ticks keep being counted while it
    // is off.
    bool enabled = false;
    if (VariableSystem* pVariables = VariableSystem::GetSingletonPtr()) {
        pVariables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "DebugerEnabled", &enabled);
    }
    if (enabled) {
        if (EventSystem* pEvents = EventSystem::GetSingletonPtr()) {
            pEvents->PushEvent(EVENT_UPDATE_NET_DEBUGER);
        }
    }
}

void NetDebuger::Destroy()
{
}

DebugerSystem::DebugerSystem() : m_pNetDebuger(nullptr), m_pLogicDebuger(nullptr), m_pRenderDebuger(nullptr)
{
}

DebugerSystem::~DebugerSystem()
{
    FreeMonitors();
}

bool DebugerSystem::Init()
{
    // Init may run more than once, so earlier monitors are freed first. After a failure, the
    // monitors built so far, including the one whose Init failed, stay allocated and are ticked
    // and freed as usual.
    FreeMonitors();
    m_pNetDebuger = new NetDebuger;
    bool ok = m_pNetDebuger->Init();
    if (ok) {
        m_pRenderDebuger = new RenderDebuger;
        ok = m_pRenderDebuger->Init();
    }
    if (ok) {
        m_pLogicDebuger = new LogicDebuger;
        ok = m_pLogicDebuger->Init();
    }
    if (ok) {
        LoggerSystem::LogInfo("Init DebugerSystem Success\n");
    } else {
        LoggerSystem::LogFatal("Init DebugerSystem Failed\n");
    }
    return ok;
}

void DebugerSystem::Tick()
{
    if (m_pNetDebuger != nullptr) {
        m_pNetDebuger->Tick();
    }
    if (m_pRenderDebuger != nullptr) {
        m_pRenderDebuger->Tick();
    }
    if (m_pLogicDebuger != nullptr) {
        m_pLogicDebuger->Tick();
    }
}

void DebugerSystem::Destroy()
{
    FreeMonitors();
    LoggerSystem::LogInfo("Destroy DebugerSystem Success\n");
}

void DebugerSystem::FreeMonitors()
{
    if (m_pNetDebuger != nullptr) {
        m_pNetDebuger->Destroy();
        delete m_pNetDebuger;
        m_pNetDebuger = nullptr;
    }
    if (m_pRenderDebuger != nullptr) {
        m_pRenderDebuger->Destroy();
        delete m_pRenderDebuger;
        m_pRenderDebuger = nullptr;
    }
    if (m_pLogicDebuger != nullptr) {
        m_pLogicDebuger->Destroy();
        delete m_pLogicDebuger;
        m_pLogicDebuger = nullptr;
    }
}
