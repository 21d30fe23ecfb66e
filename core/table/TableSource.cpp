/*
 * Supplies the table loaders with resource bytes, SYS settings and formatted log lines. File
 * access goes through function pointers set by SetFileAccess, falling back to reading below the
 * PlatformPaths resource directory when they are null. Settings come from the VariableSystem
 * singleton when it exists, otherwise the given defaults are returned. Every log line goes to
 * LoggerSystem and, when one is set, to an observer.
 */
#include "TableSource.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "LoggerSystem.h"
#include "PlatformPaths.h"
#include "VariableSystem.h"

namespace table_source {

namespace {

// While null, the Default functions below are used instead.
ReadFileFn g_Read = nullptr;
FullPathFn g_FullPath = nullptr;
LogObserverFn g_Observer = nullptr;

bool DefaultRead(const std::string& path, std::vector<char>& out)
{
    out.clear();
    std::string full = PlatformPaths::GetResourceDir() + path;
    FILE* file = std::fopen(full.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    // One allocation with room for the terminator the loaders add.
    long size = -1;
    // If seeking or telling fails, size stays -1 and only the reservation is skipped; the read
    // loop still takes the whole file.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        size = std::ftell(file);
        std::fseek(file, 0, SEEK_SET);
    }
    if (size > 0) {
        out.reserve(static_cast<size_t>(size) + 1);
    }
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
        out.insert(out.end(), chunk, chunk + n);
    }
    // A read error discards the partial data, so the caller gets false rather than a truncated
    // text.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        out.clear();
    }
    return !out.empty();
}

std::string DefaultFullPath(const std::string& path)
{
    return PlatformPaths::GetResourceDir() + path;
}

// Built-in keys used when the configuration gives none.
const char kDefaultDataKey[] = "qmzhrtkw";
const char kDefaultLocalDataKey[] = "Vd7#pQ2x!Lm9@Rt4$Yc8%Hn3^Kb6&Wz1";

void Emit(int level, const char* format, va_list args)
{
    // vsnprintf cuts longer messages to 10239 characters plus the terminator.
    char line[10240];
    std::vsnprintf(line, sizeof(line), format, args);
    LoggerSystem::LogText(level, line);
    if (g_Observer != nullptr) {
        g_Observer(level, line);
    }
}

} // namespace

void SetFileAccess(ReadFileFn read, FullPathFn fullPath)
{
    g_Read = read;
    g_FullPath = fullPath;
}

bool ReadResourceFile(const std::string& path, std::vector<char>& out)
{
    bool ok = g_Read != nullptr ? g_Read(path, out) : DefaultRead(path, out);
    // A custom reader that returns true with no bytes still counts as a failure.
    return ok && !out.empty();
}

std::string FullResourcePath(const std::string& path)
{
    return g_FullPath != nullptr ? g_FullPath(path) : DefaultFullPath(path);
}

bool GetSysBool(const char* key, bool defaultValue)
{
    bool value = defaultValue;
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        // GetSysBool and GetSysText always ask source 3, while GetSysInt lets the caller choose
        // the source.
        variables->GetVariable(3, "SYS", key, &value);
    }
    return value;
}

int GetSysInt(int source, const char* key, int defaultValue)
{
    int value = defaultValue;
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(source, "SYS", key, &value);
    }
    return value;
}

std::string GetSysText(const char* key, const char* defaultValue)
{
    char buffer[1024];
    // The buffer is zeroed and the copy is capped at 1023 bytes, so a default longer than the
    // buffer stays terminated.
    std::memset(buffer, 0, sizeof(buffer));
    std::strncpy(buffer, defaultValue, sizeof(buffer) - 1);
    if (VariableSystem* variables = VariableSystem::GetSingletonPtr()) {
        variables->GetVariable(3, "SYS", key, buffer, static_cast<int>(sizeof(buffer)));
    }
    // Forces termination in case the lookup fills all 1024 bytes.
    buffer[sizeof(buffer) - 1] = 0;
    return buffer;
}

// Falls back to the built-in key when the setting is absent.
std::string DataEncryptionKey()
{
    return GetSysText("DataEncryptionKey", kDefaultDataKey);
}

std::string LocalDataEncryptionKey()
{
    return GetSysText("LocalDataEncryptionKey", kDefaultLocalDataKey);
}

bool IsDataNeedVerify()
{
    // Verification stays on unless the setting turns it off.
    return GetSysBool("IsDataNeedVerify", true);
}

void LogInfo(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Emit(2, format, args);
    va_end(args);
}

void LogError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Emit(5, format, args);
    va_end(args);
}

void LogFatal(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Emit(6, format, args);
    va_end(args);
}

void SetLogObserver(LogObserverFn observer)
{
    g_Observer = observer;
}

} // namespace table_source
