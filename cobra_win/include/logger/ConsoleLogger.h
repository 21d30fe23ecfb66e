#ifndef COBRA_WIN_LOGGER_CONSOLELOGGER_H
#define COBRA_WIN_LOGGER_CONSOLELOGGER_H

#include "logger/ILogger.h"

namespace cobra_win {

// Prints log texts unchanged to standard output (no newline added).
class ConsoleLogger : public ILogger
{
public:
    int write(const char* pPtr) override;
};

} // namespace cobra_win

#endif
