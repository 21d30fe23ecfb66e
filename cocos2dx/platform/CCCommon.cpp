/*
 * Routes engine log lines and failed contract checks. CCLog formats with ccVFormat and hands the
 * text to a replaceable sink, and ccAssertFailed calls an installed handler or else logs and
 * aborts.
 */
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

std::string ccVFormat(const char* pszFormat, va_list args, bool* pOk)
{
    bool ok = false;
    if (!pOk)
    {
        pOk = &ok;
    }
    *pOk = false;
    if (!pszFormat)
    {
        return std::string();
    }
    // Most lines fit here, and a longer one costs a second pass: for a 700-character result
    // vsnprintf returns 700, which is not below 512, so a 701-byte text is filled and then cut to
    // 700.
    char small[512];
    va_list copy;
    // Each vsnprintf pass needs its own copy, since a va_list can be walked only once.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof(small), pszFormat, copy);
    va_end(copy);
    if (n < 0)
    {
        return std::string();
    }
    *pOk = true;
    if (static_cast<size_t>(n) < sizeof(small))
    {
        return std::string(small, static_cast<size_t>(n));
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(&big[0], big.size(), pszFormat, copy);
    va_end(copy);
    big.resize(static_cast<size_t>(n));
    return big;
}

void CCLog(const char* pszFormat, ...)
{
    if (!pszFormat)
    {
        return;
    }
    va_list args;
    va_start(args, pszFormat);
    bool ok = false;
    std::string line = ccVFormat(pszFormat, args, &ok);
    va_end(args);
    // A line whose formatting failed is dropped rather than sent to the sink.
    if (ok)
    {
        s_logSink(line.c_str());
    }
}

CCLogSink CCSetLogSink(CCLogSink sink)
{
    CCLogSink previous = s_logSink;
    s_logSink = sink ? sink : defaultSink;
    // Reporting the default as NULL lets a caller pass the returned value back to restore whatever
    // was installed before.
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
    // With no handler installed, the failure is logged and the process aborts.
    if (s_assertHandler)
    {
        s_assertHandler(expr, msg ? msg : "", file, line);
        return;
    }
    CCLog("Assert failed: %s (%s) at %s:%d", expr, msg ? msg : "", file, line);
    std::abort();
}

NS_CC_END
