#ifndef __CC_USER_DEFAULT_H__
#define __CC_USER_DEFAULT_H__

#include "CCPlatformMacros.h"

#include <map>
#include <string>

NS_CC_BEGIN

/**
 * Small settings kept in "UserDefault.xml" in the documents folder, one
 * element per key under "userDefaultRoot". Every set writes the file (by
 * replacing it whole). Keys must be XML names (a letter or "_" first, then
 * letters, digits, "_", "-" or "."); other keys are refused with a log line,
 * so they can never make the file unreadable. A file that cannot be parsed
 * is kept aside as "UserDefault.xml.corrupt" before a new one is written.
 */
class CC_DLL CCUserDefault
{
public:
    ~CCUserDefault();

    bool getBoolForKey(const char* pKey, bool defaultValue = false);
    int getIntegerForKey(const char* pKey, int defaultValue = 0);
    float getFloatForKey(const char* pKey, float defaultValue = 0.0f);
    double getDoubleForKey(const char* pKey, double defaultValue = 0.0);
    std::string getStringForKey(const char* pKey, const std::string& defaultValue = "");

    void setBoolForKey(const char* pKey, bool value);
    void setIntegerForKey(const char* pKey, int value);
    void setFloatForKey(const char* pKey, float value);
    void setDoubleForKey(const char* pKey, double value);
    void setStringForKey(const char* pKey, const std::string& value);

    /** Writes the file; true when it was written. */
    bool flush();

    static CCUserDefault* sharedUserDefault();
    static void purgeSharedUserDefault();
    static const std::string& getXMLFilePath();
    static bool isXMLFileExist();

private:
    CCUserDefault();
    bool valueForKey(const char* pKey, std::string* value);
    void setValueForKey(const char* pKey, const std::string& value);
    void load();

    std::map<std::string, std::string> m_values;
    std::string m_filePath;
};

NS_CC_END

#endif // __CC_USER_DEFAULT_H__
