/*
 * Writes log text to standard output unchanged, adds no newline, and reports 1.
 */
#include "logger/ConsoleLogger.h"

#include <cstdio>

#include "common/Assert.h"

namespace cobra_win {

int ConsoleLogger::write(const char* pPtr)
{
    COBRA_ASSERT(pPtr != nullptr, "pPtr != NULL", "cobra_win/src/logger/ConsoleLogger", 20);
    std::printf("%s", pPtr);
    return 1;
}

} // namespace cobra_win
