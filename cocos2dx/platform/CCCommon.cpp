#include "CCCommon.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

NS_CC_BEGIN

namespace {

void defaultSink(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

CCLogSink s_logSink = defaultSink;
CCAssertHandler s_assertHandler = NULL;

} // namespace

void CCLog(const char* pszFormat, ...)
{
    if (!pszFormat)
    {
        return;
    }
    char small[512];
    va_list args;
    va_start(args, pszFormat);
    int n = std::vsnprintf(small, sizeof(small), pszFormat, args);
    va_end(args);
    if (n < 0)
    {
        return;
    }
    if (static_cast<size_t>(n) < sizeof(small))
    {
        s_logSink(small);
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(args, pszFormat);
    std::vsnprintf(&big[0], big.size(), pszFormat, args);
    va_end(args);
    big.resize(static_cast<size_t>(n));
    s_logSink(big.c_str());
}

CCLogSink CCSetLogSink(CCLogSink sink)
{
    CCLogSink previous = s_logSink;
    s_logSink = sink ? sink : defaultSink;
    return previous == defaultSink ? NULL : previous;
}

void CCMessageBox(const char* pszMsg, const char* pszTitle)
{
    CCLog("%s: %s", pszTitle ? pszTitle : "", pszMsg ? pszMsg : "");
}

CCAssertHandler CCSetAssertHandler(CCAssertHandler handler)
{
    CCAssertHandler previous = s_assertHandler;
    s_assertHandler = handler;
    return previous;
}

void ccAssertFailed(const char* expr, const char* msg, const char* file, int line)
{
    if (s_assertHandler)
    {
        s_assertHandler(expr, msg ? msg : "", file, line);
        return;
    }
    CCLog("Assert failed: %s (%s) at %s:%d", expr, msg ? msg : "", file, line);
    std::abort();
}

NS_CC_END
