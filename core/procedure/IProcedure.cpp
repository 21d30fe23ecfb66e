#include "IProcedure.h"

IProcedure::IProcedure() : m_Type(PROCEDURE_UNKOWN)
{
    // never part of a scene, yet the timers it schedules on itself must run
    setRunning(true);
}

IProcedure::~IProcedure() {}
