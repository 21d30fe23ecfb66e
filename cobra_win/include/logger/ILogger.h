#ifndef COBRA_WIN_LOGGER_ILOGGER_H
#define COBRA_WIN_LOGGER_ILOGGER_H

#include "common/NonCopyable.h"

namespace cobra_win {

// Destination of log texts.
class ILogger : public NonCopyable
{
public:
    virtual ~ILogger() {}
    // Writes the text as it is; 1 on success.
    virtual int write(const char* pPtr) = 0;
};

} // namespace cobra_win

#endif
