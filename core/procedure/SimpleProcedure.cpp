/*
 * Gives the core procedures their shared helpers. Each helper forwards to an application singleton
 * (events, input, profiler, application or windows) and does nothing when that singleton is
 * absent. The window helper is compiled only when WindowManager.h can be included.
 */
#include "SimpleProcedure.h"

#include "EventSystem.h"
#include "InputSystem.h"
#include "ProfSystem.h"
#include "TarnhollowApp.h"

#if __has_include("WindowManager.h")
#include "WindowManager.h"
#define PROCEDURE_HAS_WINDOWS 1
#endif

SimpleProcedure::SimpleProcedure(int type)
{
    m_Type = type;
}

// The default tick only consumes input.
void SimpleProcedure::Tick()
{
    ProcessInput();
}

void SimpleProcedure::ProcessInput()
{
    if (InputSystem* input = InputSystem::GetSingletonPtr()) {
        // Dropping the commands keeps a frame's input from reaching whatever procedure runs next.
        input->GetInputCommandList().clear();
    }
}

void SimpleProcedure::PushEvent(int id)
{
    if (EventSystem* events = EventSystem::GetSingletonPtr()) {
        events->PushEvent(id);
    }
}

void SimpleProcedure::PushEvent(int id, const std::string& argument)
{
    if (EventSystem* events = EventSystem::GetSingletonPtr()) {
        events->PushEvent(id, argument);
    }
}

void SimpleProcedure::ShowBottomBar(int page)
{
    PushEvent(464, std::to_string(page));
}

#ifdef PROCEDURE_HAS_WINDOWS
// Chosen by overload: the argument 0 prefers this int version, which exists only when the manager
// has UnloadAllWindows(). Otherwise the long version is picked and does nothing, so the code
// builds against either kind of manager.
template <class T>
static auto UnloadWindowsOf(T* windows, int) -> decltype(windows->UnloadAllWindows(), void())
{
    windows->UnloadAllWindows();
}

template <class T>
static void UnloadWindowsOf(T*, long)
{
}
#endif

void SimpleProcedure::UnloadAllWindows()
{
#ifdef PROCEDURE_HAS_WINDOWS
    if (WindowManager* windows = WindowManager::GetSingletonPtr()) {
        UnloadWindowsOf(windows, 0);
    }
#endif
}

void SimpleProcedure::ForceFreeMemory()
{
    if (TarnhollowApp* app = TarnhollowApp::GetSingletonPtr()) {
        app->ForceFreeMemory();
    }
}

void SimpleProcedure::BeginChunk(const char* name)
{
    if (ProfSystem* prof = ProfSystem::GetSingletonPtr()) {
        prof->BeginChunk(name);
    }
}

void SimpleProcedure::EndChunk()
{
    if (ProfSystem* prof = ProfSystem::GetSingletonPtr()) {
        prof->EndChunk();
    }
}
