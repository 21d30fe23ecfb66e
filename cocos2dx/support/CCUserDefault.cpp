/*
 * Keeps settings as a string map loaded once from an XML file in the writable path and rewritten
 * whole after every set. The shared instance is created on first use, and its constructor records
 * the path and loads the file. Typed getters and setters convert to and from text and all pass
 * through valueForKey or setValueForKey, which reject keys that are not XML names. flush builds a
 * fresh document from the map and hands it to the atomic file writer.
 */
#include "CCUserDefault.h"
#include "CCCommon.h"
#include "CCFileUtils.h"
#include "CCFileWriter.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

NS_CC_BEGIN

static CCUserDefault* s_pUserDefault = NULL;
// Held outside the instance so the static getXMLFilePath and isXMLFileExist work before the shared
// instance exists.
static std::string s_filePath;

// Checks that a key can be an XML element name: "a.b-1" passes, while "1a", "a b" and "xmlKey"
// fail.
static bool isXmlName(const char* key)
{
    if (!key || !key[0])
    {
        return false;
    }
    // The cast keeps bytes above 127 from comparing as negative values; such bytes fail the checks
    // below.
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'))
    {
        return false;
    }
    for (const char* p = key + 1; *p; ++p)
    {
        c = static_cast<unsigned char>(*p);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.'))
        {
            return false;
        }
    }
    // Names starting with "xml" in any case are reserved.
    return !((key[0] == 'x' || key[0] == 'X') && (key[1] == 'm' || key[1] == 'M') && (key[2] == 'l' || key[2] == 'L'));
}

// Sets the shared path as well so getXMLFilePath agrees with this instance; load runs last because
// it reads m_filePath.
CCUserDefault::CCUserDefault()
{
    m_filePath = CCFileUtils::sharedFileUtils()->getWritablePath() + "UserDefault.xml";
    s_filePath = m_filePath;
    load();
}

CCUserDefault::~CCUserDefault() {}

// Built on first use; after purgeSharedUserDefault deletes it, the next call builds a new one that
// reloads the file.
CCUserDefault* CCUserDefault::sharedUserDefault()
{
    if (!s_pUserDefault)
    {
        s_pUserDefault = new CCUserDefault();
    }
    return s_pUserDefault;
}

void CCUserDefault::purgeSharedUserDefault()
{
    CC_SAFE_DELETE(s_pUserDefault);
}

const std::string& CCUserDefault::getXMLFilePath()
{
    if (s_filePath.empty())
    {
        s_filePath = CCFileUtils::sharedFileUtils()->getWritablePath() + "UserDefault.xml";
    }
    return s_filePath;
}

// True only for an existing regular file; a directory with that name counts as absent.
bool CCUserDefault::isXMLFileExist()
{
    struct stat st;
    return ::stat(getXMLFilePath().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void CCUserDefault::load()
{
    struct stat st;
    // A missing file leaves the map empty, and the first set creates it.
    if (::stat(m_filePath.c_str(), &st) != 0)
    {
        return;
    }
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = NULL;
    if (doc.LoadFile(m_filePath.c_str()) == tinyxml2::XML_SUCCESS)
    {
        root = doc.RootElement();
    }
    // A file that fails to parse or has another root is renamed aside rather than overwritten, and
    // the map stays empty, so the next flush writes a new file.
    if (!root || std::string(root->Name()) != "userDefaultRoot")
    {
        std::string aside = m_filePath + ".corrupt";
        CCLog("cocos2d: %s cannot be read; kept as %s", m_filePath.c_str(), aside.c_str());
        std::rename(m_filePath.c_str(), aside.c_str());
        return;
    }
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
    {
        // Elements without text load as empty strings; a repeated element name keeps the last
        // value read.
        m_values[e->Name()] = e->GetText() ? e->GetText() : "";
    }
}

bool CCUserDefault::flush()
{
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement("userDefaultRoot");
    doc.InsertEndChild(root);
    // The map is ordered, so elements are written sorted by key.
    for (std::map<std::string, std::string>::const_iterator it = m_values.begin(); it != m_values.end(); ++it)
    {
        tinyxml2::XMLElement* e = doc.NewElement(it->first.c_str());
        e->SetText(it->second.c_str());
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the terminating null, so one is subtracted to write only the text.
    return ccWriteFileAtomically(m_filePath, printer.CStr(),
                                 static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}

bool CCUserDefault::valueForKey(const char* pKey, std::string* value)
{
    if (!isXmlName(pKey))
    {
        return false;
    }
    std::map<std::string, std::string>::const_iterator it = m_values.find(pKey);
    if (it == m_values.end())
    {
        return false;
    }
    *value = it->second;
    return true;
}

void CCUserDefault::setValueForKey(const char* pKey, const std::string& value)
{
    if (!isXmlName(pKey))
    {
        CCLog("cocos2d: CCUserDefault: key \"%s\" is not a valid name; not stored", pKey ? pKey : "(null)");
        return;
    }
    m_values[pKey] = value;
    // Every set rewrites the whole file; the flush result is not returned, and the value stays in
    // the map either way.
    flush();
}

bool CCUserDefault::getBoolForKey(const char* pKey, bool defaultValue)
{
    std::string value;
    if (!valueForKey(pKey, &value))
    {
        return defaultValue;
    }
    // Only the exact text "true" reads as true; any other stored text gives false, not the
    // default.
    return value == "true";
}

int CCUserDefault::getIntegerForKey(const char* pKey, int defaultValue)
{
    std::string value;
    if (!valueForKey(pKey, &value))
    {
        return defaultValue;
    }
    // atoi stops at the first non-digit and gives 0 for text that is not a number: "12abc" gives
    // 12.
    return std::atoi(value.c_str());
}

float CCUserDefault::getFloatForKey(const char* pKey, float defaultValue)
{
    std::string value;
    if (!valueForKey(pKey, &value))
    {
        return defaultValue;
    }
    return static_cast<float>(std::atof(value.c_str()));
}

double CCUserDefault::getDoubleForKey(const char* pKey, double defaultValue)
{
    std::string value;
    if (!valueForKey(pKey, &value))
    {
        return defaultValue;
    }
    return std::atof(value.c_str());
}

std::string CCUserDefault::getStringForKey(const char* pKey, const std::string& defaultValue)
{
    std::string value;
    if (!valueForKey(pKey, &value))
    {
        return defaultValue;
    }
    return value;
}

void CCUserDefault::setBoolForKey(const char* pKey, bool value)
{
    setValueForKey(pKey, value ? "true" : "false");
}

void CCUserDefault::setIntegerForKey(const char* pKey, int value)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%d", value);
    setValueForKey(pKey, buf);
}

void CCUserDefault::setFloatForKey(const char* pKey, float value)
{
    char buf[64];
    // 9 significant digits are enough for a float to read back unchanged, as 17 are for a double
    // below.
    std::snprintf(buf, sizeof(buf), "%.9g", static_cast<double>(value));
    setValueForKey(pKey, buf);
}

void CCUserDefault::setDoubleForKey(const char* pKey, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.17g", value);
    setValueForKey(pKey, buf);
}

void CCUserDefault::setStringForKey(const char* pKey, const std::string& value)
{
    setValueForKey(pKey, value);
}

NS_CC_END
