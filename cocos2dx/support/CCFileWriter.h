#ifndef __CC_FILE_WRITER_H__
#define __CC_FILE_WRITER_H__

#include "CCPlatformMacros.h"
#include <string>

NS_CC_BEGIN

/**
 * Writes the bytes to a temporary file beside the target and renames it over
 * the target, so a failed write never leaves a half-written file behind.
 */
bool ccWriteFileAtomically(const std::string& path, const char* data, size_t length);

NS_CC_END

#endif // __CC_FILE_WRITER_H__
