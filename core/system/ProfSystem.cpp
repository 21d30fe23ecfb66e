/*
 * Times nested named steps with a stack of start times and logs each one's seconds at PROF level
 * when it ends. Whether timing happens is read once in Init from SYS/Prof and defaults to off.
 */
#include "ProfSystem.h"

#include "LoggerSystem.h"
#include "SystemClock.h"
#include "VariableSystem.h"

ProfSystem::ProfSystem() : m_bEnabled(false)
{
}

ProfSystem::~ProfSystem()
{
}

bool ProfSystem::Init()
{
    bool enabled = false;
    if (VariableSystem* pVariables = VariableSystem::GetSingletonPtr()) {
        pVariables->GetVariable(VariableSystem::SOURCE_SYSTEM, "SYS", "Prof", &enabled);
    }
    m_bEnabled = enabled;
    LoggerSystem::LogInfo("Init ProfSystem Success\n");
    return true;
}

void ProfSystem::Tick()
{
}

void ProfSystem::Destroy()
{
    // Chunks still open are dropped without being logged.
    m_Chunks.clear();
    LoggerSystem::LogInfo("Destroy ProfSystem Success\n");
}

void ProfSystem::BeginChunk(const char* pName)
{
    if (m_bEnabled) {
        // Nothing is pushed while timing is off, and a null name is stored as "".
        m_Chunks.push_back({pName ? pName : "", SystemClock::NowMicroSecond()});
    }
}

void ProfSystem::EndChunk()
{
    // An EndChunk with no open chunk, or while timing is off, is ignored.
    if (!m_bEnabled || m_Chunks.empty()) {
        return;
    }
    const Chunk chunk = m_Chunks.back();
    m_Chunks.pop_back();
    const long long elapsed = SystemClock::NowMicroSecond() - chunk.start;
    // Microseconds are divided into seconds in float. For example, an elapsed time of 1500000 logs
    // 1.500000.
    LoggerSystem::LogProf("chunk name=[%s], cost time=[%f]\n", chunk.name,
                          static_cast<double>(static_cast<float>(elapsed) / 1000000.0f));
}
