#ifndef CORE_PROCEDURE_SIMPLEPROCEDURE_H
#define CORE_PROCEDURE_SIMPLEPROCEDURE_H

#include <string>

#include "IProcedure.h"

// What the procedures of the core share: input is consumed and dropped each
// tick, the background, foreground, pause, resume and request-failed hooks do
// nothing, and entry and exit are timed and logged under the class name.
class SimpleProcedure : public IProcedure
{
public:
    explicit SimpleProcedure(int type);

    void Tick() override;
    void ProcessInput() override;
    void OnEnterBackground() override {}
    void OnEnterForeground() override {}
    void OnPause() override {}
    void OnResume() override {}
    void OnRequestFailed() override {}

protected:
    static void PushEvent(int id);
    static void PushEvent(int id, const std::string& argument);
    // Pushes event 464 (the bottom bar) with its page number.
    static void ShowBottomBar(int page);
    // Unloads every loaded window but the alert window (when windows exist).
    static void UnloadAllWindows();
    static void ForceFreeMemory();
    static void BeginChunk(const char* name);
    static void EndChunk();
};

#endif
