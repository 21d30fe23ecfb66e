#ifndef CORE_TABLE_TABLESOURCE_H
#define CORE_TABLE_TABLESOURCE_H

#include <string>
#include <vector>

// Where table texts come from, the settings the table loaders read, and the
// log lines they write.
namespace table_source {

// --- resource files -------------------------------------------------------
// Reads a whole resource file ("resource/data/sound.txt") into out; false when
// the file is missing or empty.
using ReadFileFn = bool (*)(const std::string& path, std::vector<char>& out);
// The full path of a resource file through the resource search paths.
using FullPathFn = std::string (*)(const std::string& path);

// The engine installs its own access (search paths, patched copies first);
// null restores the default, which looks below the resource folder of
// PlatformPaths.
void SetFileAccess(ReadFileFn read, FullPathFn fullPath);

bool ReadResourceFile(const std::string& path, std::vector<char>& out);
std::string FullResourcePath(const std::string& path);

// --- settings (section "SYS") --------------------------------------------
bool GetSysBool(const char* key, bool defaultValue);
int GetSysInt(int source, const char* key, int defaultValue);
// Text setting read into a 1024-byte buffer preset with the default.
std::string GetSysText(const char* key, const char* defaultValue);

std::string DataEncryptionKey();
std::string LocalDataEncryptionKey();
bool IsDataNeedVerify();

// --- log lines ------------------------------------------------------------
void LogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogFatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Every line also goes to this observer (level 2 info, 5 error, 6 fatal);
// used to watch the loaders' reports. Null switches it off.
using LogObserverFn = void (*)(int level, const std::string& line);
void SetLogObserver(LogObserverFn observer);

} // namespace table_source

#endif
