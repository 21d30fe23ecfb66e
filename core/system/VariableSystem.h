#ifndef CORE_SYSTEM_VARIABLESYSTEM_H
#define CORE_SYSTEM_VARIABLESYSTEM_H

#include <functional>
#include <map>
#include <string>

#include "common/Singleton2.h"

// One setting: a text value addressed by (source, section, key).
struct VariableEntry
{
    static constexpr int TEXT_SIZE = 256; // 255 characters and the terminating zero

    int source;
    char section[TEXT_SIZE];
    char key[TEXT_SIZE];
    char value[TEXT_SIZE];
};

// The settings store.
//
// Sources:
//   1  "resource/config/log.xml"     read from the application's resources
//   3  "resource/config/system.xml"  read from the application's resources
//   4  "account.xml"                 read from and written to the documents
//                                    folder; rewritten on every change
//   5  (no file)                     values that live while the program runs
//   6  "resource/config/battle.xml"  read from the application's resources
//
// Keys match exactly; section names match without regard to the case of the
// ASCII letters. Every GetVariable returns false and leaves the destination
// alone when the setting is missing, empty or does not convert, so callers
// preset their default and ignore the result.
class VariableSystem : public cobra_win::Singleton2<VariableSystem>
{
public:
    enum
    {
        SOURCE_LOG = 1,
        SOURCE_SYSTEM = 3,
        SOURCE_ACCOUNT = 4,
        SOURCE_MEMORY = 5,
        SOURCE_BATTLE = 6,
    };

    VariableSystem();
    virtual ~VariableSystem();

    bool Init();
    void Tick();
    void Destroy();

    bool LoadConfig(int source, const char* pFileName);
    bool ParseConfigFile(int source, const char* pFileName);

    bool GetVariable(int source, const char* pSection, const char* pKey, bool* pValue);
    bool GetVariable(int source, const char* pSection, const char* pKey, int* pValue);
    bool GetVariable(int source, const char* pSection, const char* pKey, long long* pValue);
    bool GetVariable(int source, const char* pSection, const char* pKey, float* pValue);
    bool GetVariable(int source, const char* pSection, const char* pKey, char* pValue);
    bool GetVariable(int source, const char* pSection, const char* pKey, char* pBuffer, int iSize);

    // Every form returns true, except that a setting of the account file
    // whose section or key is not a valid XML name is refused (false): it
    // could not be read back from the file.
    bool SetVariable(int source, const char* pSection, const char* pKey, bool bValue);
    bool SetVariable(int source, const char* pSection, const char* pKey, int iValue);
    bool SetVariable(int source, const char* pSection, const char* pKey, long long iValue);
    bool SetVariable(int source, const char* pSection, const char* pKey, float fValue);
    bool SetVariable(int source, const char* pSection, const char* pKey, char cValue);
    bool SetVariable(int source, const char* pSection, const char* pKey, const char* pValue);

    // Writes the account file when source is 4 and the account file has
    // been loaded; any other source has no file.
    void Save(int source);

    // Writes every entry of the source as a configuration file at pPath.
    // The file is written beside its final place, flushed and renamed over
    // it, so a failed or interrupted write leaves the old file whole. It is
    // readable by its owner only.
    bool WriteConfigFile(int source, const char* pPath);

    // True when the text can be written as a section or key element name
    // and read back as the same name.
    static bool IsValidName(const char* pName);

private:
    typedef std::multimap<std::string, VariableEntry, std::less<>> EntryMap;

    VariableEntry* Find(int source, const char* pSection, const char* pKey);
    bool Store(int source, const char* pSection, const char* pKey, const char* pValue);
    void RemoveSource(int source);
    std::string SourcePath(int source, const char* pFileName) const;

    std::map<int, std::string> m_Sources;
    EntryMap m_Entries;
};

#endif
