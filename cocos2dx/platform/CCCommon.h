#ifndef __CC_COMMON_H__
#define __CC_COMMON_H__

#include "CCPlatformMacros.h"

#include <cstdarg>
#include <string>

NS_CC_BEGIN

/** Receives every engine log line, without a trailing line feed. */
typedef void (*CCLogSink)(const char* pszText);

/**
 * vprintf into a text of whatever length the result needs. A format that
 * fails gives "" and, when pOk is given, false in *pOk.
 */
std::string ccVFormat(const char* pszFormat, va_list args, bool* pOk = NULL);

/** Formats a line and hands it to the current sink (stdout plus a line feed by default). */
void CCLog(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

/** Installs a sink (NULL restores the default) and returns the previous one. */
CCLogSink CCSetLogSink(CCLogSink sink);

/** Logs "title: message"; there is no dialog on this platform. */
void CCMessageBox(const char* pszMsg, const char* pszTitle);

/**
 * Called when a contract check of the engine fails. The default handler logs
 * the expression, message, file and line and aborts. A handler that returns
 * lets the failing operation return without effect.
 */
typedef void (*CCAssertHandler)(const char* expr, const char* msg, const char* file, int line);
CCAssertHandler CCSetAssertHandler(CCAssertHandler handler);
void ccAssertFailed(const char* expr, const char* msg, const char* file, int line);

NS_CC_END

#define CCAssert(cond, msg) \
    do { if (!(cond)) { ::cocos2d::ccAssertFailed(#cond, (msg), __FILE__, __LINE__); } } while (0)

#define CCLOG(...) ::cocos2d::CCLog(__VA_ARGS__)
#define CCLOGINFO(...) do {} while (0)
#define CCLOGERROR(...) ::cocos2d::CCLog(__VA_ARGS__)
#define CCLOGWARN(...) ::cocos2d::CCLog(__VA_ARGS__)

#endif // __CC_COMMON_H__
