#ifndef CORE_PROCEDURE_LOGOPROCEDURE_H
#define CORE_PROCEDURE_LOGOPROCEDURE_H

#include "SimpleProcedure.h"

// Shows the logo until its idle time is over or a touch ends, then goes on to
// the update, server selection or login state.
class LogoProcedure : public SimpleProcedure
{
public:
    LogoProcedure();

    bool Init() override;
    void Tick() override;
    void Destroy() override;
    void ProcessInput() override;
    void OnRequestFailed() override;

    int GetTickCount() const { return m_TickCount; }

private:
    void Leave();

    int m_TickCount;
};

#endif
