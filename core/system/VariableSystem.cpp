/*
 * Keeps settings from several sources in one multimap keyed by the stored key name, with each
 * entry tagged by its source and section. Init loads each file source through LoadConfig.
 * LoadConfig drops that source's old entries, records the file name in m_Sources and parses the
 * XML: top elements are sections, and their children with a value attribute are settings. Each
 * GetVariable form finds an entry by source, key and section, then converts its text with the
 * shared Parser. Each SetVariable form turns its value into text and goes through Store, which
 * checks names for the account source and rewrites the whole account file after every change.
 */
#include "VariableSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "LoggerSystem.h"
#include "PlatformPaths.h"
#include "common/Parser.h"
#include "xml/TinyXml.h"

namespace {

// File names of the sources. SourcePath looks up the account file in the documents folder and the
// others in the resources folder.
const char* const kAccountFile = "account.xml";
const char* const kLogFile = "resource/config/log.xml";
const char* const kSystemFile = "resource/config/system.xml";
const char* const kBattleFile = "resource/config/battle.xml";

// Settings files are a few kilobytes; anything far beyond is not one.
const long kMaxConfigFileSize = 16L * 1024 * 1024;

// The most bytes a section, key or value keeps: 255, which leaves room for the terminating zero in
// each 256-byte field.
const size_t kMaxText = VariableEntry::TEXT_SIZE - 1;

// The length a text is stored with: at most 255 characters, and never
// ending inside a UTF-8 character, whose part would not read back from the
// account file as it was written.
size_t StoredLength(const char* pText, size_t iLength)
{
    if (iLength <= kMaxText) {
        return iLength;
    }
    // Walk back over at most three continuation bytes (10xxxxxx) before the cut to reach the last
    // lead byte. Example: in a 300-byte text whose bytes 253 to 255 form one three-byte character,
    // byte 254 is a continuation byte, so lead stops at 254 with the lead byte at 253. That
    // sequence needs 253 + 3 = 256 > 255 bytes, so the text is cut to 253.
    size_t n = kMaxText;
    size_t lead = n;
    while (lead > 0 && n - lead < 3 && (static_cast<unsigned char>(pText[lead - 1]) & 0xC0) == 0x80) {
        --lead;
    }
    // If the last lead byte's sequence, with its length from the TinyXML UTF-8 table, would reach
    // past byte 255, the cut moves to just before that lead byte. A complete sequence or a
    // one-byte character leaves n at 255.
    if (lead > 0) {
        const int length = TiXmlBase::utf8ByteTable[static_cast<unsigned char>(pText[lead - 1])];
        if (length > 1 && lead - 1 + static_cast<size_t>(length) > n) {
            n = lead - 1;
        }
    }
    return n;
}

// A name or value as it is stored.
std::string_view StoredName(const char* pText)
{
    // strnlen stops at 256 bytes, which is enough to tell whether the text is longer than 255
    // without reading all of a longer one. The view points into pText and is valid only while
    // pText is.
    return std::string_view(pText, StoredLength(pText, strnlen(pText, kMaxText + 1)));
}

// Copies the cut text and zero-fills the rest of the 256-byte field. The field is therefore always
// terminated and keeps no bytes of an earlier, longer value.
void StoreText(char* pField, std::string_view text)
{
    const size_t n = StoredLength(text.data(), text.size());
    memcpy(pField, text.data(), n);
    memset(pField + n, 0, VariableEntry::TEXT_SIZE - n);
}

// Lowers ASCII letters only, with no locale, so the bytes of UTF-8 characters are compared
// unchanged.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Section names: equal length, equal bytes once A-Z are taken as a-z.
bool SameSection(std::string_view a, const char* b)
{
    // b must be zero-terminated, and a zero in b before a ends means b is shorter. Example: a =
    // "Audio" and b = "audio" give true. With b = "audios", five letters match, then b[5] is 's',
    // so the result is false.
    size_t i = 0;
    for (; i < a.size(); ++i) {
        if (b[i] == 0 || LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return b[i] == 0;
}

// The caller tells apart only READ_TOO_LARGE; every other failure is handled as "no settings".
enum ReadResult
{
    READ_OK,
    READ_MISSING, // cannot be opened, or empty
    READ_TOO_LARGE,
    READ_FAILED,
};

ReadResult ReadWholeFile(const std::string& path, std::vector<char>* pOut)
{
    // The file is opened in binary mode so that the byte count from ftell matches what fread
    // returns.
    FILE* pFile = fopen(path.c_str(), "rb");
    if (pFile == nullptr) {
        return READ_MISSING;
    }
    ReadResult result = READ_FAILED;
    if (fseek(pFile, 0, SEEK_END) == 0) {
        const long size = ftell(pFile);
        // A size of 0 counts as missing. A failing ftell (-1) matches none of the branches and
        // leaves READ_FAILED.
        if (size == 0) {
            result = READ_MISSING;
        } else if (size > kMaxConfigFileSize) {
            LoggerSystem::LogError("VariableSystem: %s is too large (%ld bytes), not read\n", path.c_str(), size);
            result = READ_TOO_LARGE;
        } else if (size > 0 && fseek(pFile, 0, SEEK_SET) == 0) {
            // Allocates one zero byte after the content so the buffer ends as a terminated string;
            // the caller leaves that byte out of the length.
            pOut->assign(static_cast<size_t>(size) + 1, 0);
            if (fread(pOut->data(), 1, static_cast<size_t>(size), pFile) == static_cast<size_t>(size)) {
                result = READ_OK;
            }
        }
    }
    fclose(pFile);
    return result;
}

bool WriteFileAtomically(const std::string& path, const std::string& text)
{
    const std::string temp = path + ".tmp";
    // O_TRUNC drops any temporary left behind by an earlier failed write.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        LoggerSystem::LogError("VariableSystem: cannot write %s: %s\n", temp.c_str(), strerror(errno));
        return false;
    }
    // The mode given to open applies only when the file is created, so fchmod also sets 0600 on a
    // temporary that already existed.
    bool ok = fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        // A write interrupted by a signal is retried. A write of 0 bytes ends the loop as a
        // failure, so the loop cannot spin.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        if (ok) {
            done += static_cast<size_t>(n);
        }
    }
    ok = ok && fsync(fd) == 0;
    // errno is saved before close can change it, so a failed write or fsync is reported with its
    // own error. When every step through close succeeded, the failure being logged is the rename,
    // and its error comes from errno.
    const int saved = errno;
    ok = (close(fd) == 0) && ok;
    if (ok && rename(temp.c_str(), path.c_str()) == 0) {
        return true;
    }
    LoggerSystem::LogError("VariableSystem: cannot write %s: %s\n", path.c_str(), strerror(ok ? errno : saved));
    // On every failure the temporary is removed and the target file is left as it was.
    unlink(temp.c_str());
    return false;
}

// Escapes a value for use inside a double-quoted attribute.
void AppendEscaped(std::string* pOut, const char* pValue)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const char* p = pValue; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '&': pOut->append("&amp;"); break;
        case '<': pOut->append("&lt;"); break;
        case '>': pOut->append("&gt;"); break;
        case '"': pOut->append("&quot;"); break;
        case '\'': pOut->append("&apos;"); break;
        default:
            // Control bytes below 32, including tab and newline, become character references such
            // as &#x0A;, because an XML reader turns literal whitespace in an attribute into
            // spaces. Bytes from 128 up are copied as they are, so UTF-8 passes through.
            if (c < 32) {
                pOut->append("&#x");
                pOut->push_back(kHex[c >> 4]);
                pOut->push_back(kHex[c & 15]);
                pOut->push_back(';');
            } else {
                pOut->push_back(static_cast<char>(c));
            }
        }
    }
}

// XML name rules applied to single bytes: a letter, an underscore or any byte from 127 up may
// start a name, so UTF-8 names are accepted byte by byte.
bool IsNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 127;
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

// A lead byte followed by all the continuation bytes its sequence claims.
bool IsCompleteCharacter(std::string_view name, size_t i)
{
    // A byte whose table length is 0 or 1 passes here; IsNameChar checks the byte itself.
    const size_t length = static_cast<size_t>(TiXmlBase::utf8ByteTable[static_cast<unsigned char>(name[i])]);
    if (length <= 1) {
        return true;
    }
    // A sequence cut off by the end of the name is incomplete.
    if (name.size() - i < length) {
        return false;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) {
            return false;
        }
    }
    return true;
}

bool IsValidStoredName(std::string_view name)
{
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) {
        return false;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        // Each position is checked both as a name byte and, when it is a lead byte, for its full
        // sequence. This refuses malformed UTF-8, such as a lead byte without its continuation
        // bytes.
        if ((i > 0 && !IsNameChar(static_cast<unsigned char>(name[i]))) || !IsCompleteCharacter(name, i)) {
            return false;
        }
    }
    return true;
}

} // namespace

VariableSystem::VariableSystem()
{
}

VariableSystem::~VariableSystem()
{
}

bool VariableSystem::Init()
{
    // Load order is account, log, battle, system. LoadConfig returns true whatever the parse
    // gives, so Init never fails on a missing or damaged file. The memory source is recorded with
    // an empty name, so it has no file.
    LoadConfig(SOURCE_ACCOUNT, kAccountFile);
    LoadConfig(SOURCE_LOG, kLogFile);
    LoadConfig(SOURCE_BATTLE, kBattleFile);
    LoadConfig(SOURCE_SYSTEM, kSystemFile);
    m_Sources[SOURCE_MEMORY] = "";
    return true;
}

void VariableSystem::Tick()
{
}

void VariableSystem::Destroy()
{
    // Saving before clearing writes the account settings one last time. Once m_Sources is empty,
    // Save finds no account name, so later changes are not written.
    Save(SOURCE_ACCOUNT);
    m_Entries.clear();
    m_Sources.clear();
}

bool VariableSystem::LoadConfig(int source, const char* pFileName)
{
    if (pFileName == nullptr) {
        pFileName = "";
    }
    // Dropping the source's entries first makes a second load replace its settings rather than
    // merge them. The name is recorded even when the file cannot be read, so Save can still create
    // the account file later.
    RemoveSource(source);
    m_Sources[source] = pFileName;
    ParseConfigFile(source, pFileName);
    return true;
}

std::string VariableSystem::SourcePath(int source, const char* pFileName) const
{
    // The file name is appended to the folder with no separator added.
    const std::string& dir = source == SOURCE_ACCOUNT ? PlatformPaths::GetDocumentDir() : PlatformPaths::GetResourceDir();
    return dir + pFileName;
}

bool VariableSystem::ParseConfigFile(int source, const char* pFileName)
{
    // An empty name is the memory source, which has no file to parse.
    if (pFileName == nullptr || pFileName[0] == 0) {
        return false;
    }
    const std::string path = SourcePath(source, pFileName);
    std::vector<char> bytes;
    const ReadResult read = ReadWholeFile(path, &bytes);
    if (read != READ_OK) {
        if (read == READ_TOO_LARGE && source == SOURCE_ACCOUNT) {
            // Not an account file; move it aside rather than overwrite it at
            // the next change.
            rename(path.c_str(), (path + ".bad").c_str());
        }
        return false;
    }

    vexotinyxml::TiXmlDocument document;
    // The size includes the zero added by ReadWholeFile, which is left out of the XML text. On a
    // parse error, the elements read before the error stay in the document and the loop below
    // still takes them.
    if (!document.LoadBuffer(bytes.data(), bytes.size() - 1)) {
        LoggerSystem::LogError("VariableSystem: %s is damaged at line %d (%s); the settings before it are kept\n",
                               path.c_str(), document.ErrorRow(), document.ErrorDesc());
        if (source == SOURCE_ACCOUNT) {
            // The account file is rewritten at the next change; keep the
            // damaged one aside so the settings after the damage are not lost.
            WriteFileAtomically(path + ".bad", std::string(bytes.data(), bytes.size() - 1));
        }
    }

    // Only two levels are read: sections, then their items; an item without a value attribute is
    // skipped. Repeated key and section pairs are all stored, and Find returns the first one
    // loaded, because a multimap keeps equal keys in insertion order.
    for (const TiXmlElement* pSection = document.FirstChildElement(); pSection != nullptr;
         pSection = pSection->NextSiblingElement()) {
        for (const TiXmlElement* pItem = pSection->FirstChildElement(); pItem != nullptr;
             pItem = pItem->NextSiblingElement()) {
            const char* pValue = pItem->Attribute("value");
            if (pValue == nullptr) {
                continue;
            }
            VariableEntry entry;
            entry.source = source;
            StoreText(entry.section, pSection->ValueStr());
            StoreText(entry.key, pItem->ValueStr());
            StoreText(entry.value, pValue);
            // The map key is the key as stored, cut like the field, so a look-up with a longer key
            // that cuts the same way still matches.
            m_Entries.emplace(std::string(StoredName(entry.key)), entry);
        }
    }
    return true;
}

void VariableSystem::RemoveSource(int source)
{
    for (EntryMap::iterator it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.source == source) {
            // erase returns the next iterator, so the loop advances only when nothing was removed.
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
}

VariableEntry* VariableSystem::Find(int source, const char* pSection, const char* pKey)
{
    if (pSection == nullptr || pKey == nullptr) {
        return nullptr;
    }
    const std::string_view section = StoredName(pSection);
    // std::less<> lets the multimap search with the string_view directly. The key must match
    // exactly; the section only needs to match up to ASCII case.
    std::pair<EntryMap::iterator, EntryMap::iterator> range = m_Entries.equal_range(StoredName(pKey));
    for (EntryMap::iterator it = range.first; it != range.second; ++it) {
        if (it->second.source == source && SameSection(section, it->second.section)) {
            return &it->second;
        }
    }
    return nullptr;
}

bool VariableSystem::GetVariable(int source, const char* pSection, const char* pKey, bool* pValue)
{
    const VariableEntry* pEntry = Find(source, pSection, pKey);
    // The parser writes into a byte first, and any nonzero result becomes true.
    unsigned char value = 0;
    if (pEntry == nullptr || pValue == nullptr ||
        !cobra_win::Parser(pEntry->value, strlen(pEntry->value), 0).parser_bool_value(&value)) {
        return false;
    }
    *pValue = value != 0;
    return true;
}

bool VariableSystem::GetVariable(int source, const char* pSection, const char* pKey, int* pValue)
{
    const VariableEntry* pEntry = Find(source, pSection, pKey);
    return pEntry != nullptr && pValue != nullptr &&
           cobra_win::Parser(pEntry->value, strlen(pEntry->value), 0).parser_int_value(pValue);
}

bool VariableSystem::GetVariable(int source, const char* pSection, const char* pKey, long long* pValue)
{
    const VariableEntry* pEntry = Find(source, pSection, pKey);
    return pEntry != nullptr && pValue != nullptr &&
           cobra_win::Parser(pEntry->value, strlen(pEntry->value), 0).parser_int64_value(pValue);
}

bool VariableSystem::GetVariable(int source, const char* pSection, const char* pKey, float* pValue)
{
    const VariableEntry* pEntry = Find(source, pSection, pKey);
    return pEntry != nullptr && pValue != nullptr &&
           cobra_win::Parser(pEntry->value, strlen(pEntry->value), 0).parser_float_value(pValue);
}

bool VariableSystem::GetVariable(int source, const char* pSection, const char* pKey, char* pValue)
{
    const VariableEntry* pEntry = Find(source, pSection, pKey);
    return pEntry != nullptr && pValue != nullptr &&
           cobra_win::Parser(pEntry->value, strlen(pEntry->value), 0).parser_char_value(pValue);
}

bool VariableSystem::GetVariable(int source, const char* pSection, const char* pKey, char* pBuffer, int iSize)
{
    // A size below 1 leaves no room even for the terminating zero.
    if (pBuffer == nullptr || iSize < 1) {
        return false;
    }
    const VariableEntry* pEntry = Find(source, pSection, pKey);
    // The size is capped at 256, the most a stored value (255 characters and a zero) can need.
    const uint32_t size = iSize < VariableEntry::TEXT_SIZE ? static_cast<uint32_t>(iSize) : static_cast<uint32_t>(VariableEntry::TEXT_SIZE);
    return pEntry != nullptr &&
           cobra_win::Parser(pEntry->value, strlen(pEntry->value), 0).parser_string_value(pBuffer, size);
}

bool VariableSystem::SetVariable(int source, const char* pSection, const char* pKey, bool bValue)
{
    return Store(source, pSection, pKey, bValue ? "1" : "0");
}

bool VariableSystem::SetVariable(int source, const char* pSection, const char* pKey, int iValue)
{
    char text[32];
    snprintf(text, sizeof(text), "%d", iValue);
    return Store(source, pSection, pKey, text);
}

bool VariableSystem::SetVariable(int source, const char* pSection, const char* pKey, long long iValue)
{
    char text[32];
    snprintf(text, sizeof(text), "%lld", iValue);
    return Store(source, pSection, pKey, text);
}

bool VariableSystem::SetVariable(int source, const char* pSection, const char* pKey, float fValue)
{
    char text[64];
    // %f gives six decimals: 0.5 is stored as "0.500000", and 1e-7 becomes "0.000000".
    snprintf(text, sizeof(text), "%f", static_cast<double>(fValue));
    return Store(source, pSection, pKey, text);
}

bool VariableSystem::SetVariable(int source, const char* pSection, const char* pKey, char cValue)
{
    // A zero cValue stores an empty value.
    const char text[2] = {cValue, 0};
    return Store(source, pSection, pKey, text);
}

bool VariableSystem::SetVariable(int source, const char* pSection, const char* pKey, const char* pValue)
{
    return Store(source, pSection, pKey, pValue ? pValue : "");
}

bool VariableSystem::Store(int source, const char* pSection, const char* pKey, const char* pValue)
{
    if (pSection == nullptr || pKey == nullptr) {
        return false;
    }
    // Names are cut to 255 bytes before the check, so the check applies to each name as it will be
    // written.
    const std::string_view section = StoredName(pSection);
    const std::string_view key = StoredName(pKey);
    if (source == SOURCE_ACCOUNT && (!IsValidStoredName(section) || !IsValidStoredName(key))) {
        LoggerSystem::LogError("VariableSystem: setting [%.*s] %.*s refused: not a valid name for the account file\n",
                               static_cast<int>(section.size()), section.data(), static_cast<int>(key.size()),
                               key.data());
        return false;
    }

    // Find cuts pSection and pKey the same way, so an existing entry is found under its stored
    // name. Updating it in place keeps its position among entries with the same key.
    VariableEntry* pEntry = Find(source, pSection, pKey);
    if (pEntry != nullptr) {
        StoreText(pEntry->value, StoredName(pValue));
    } else {
        VariableEntry entry;
        entry.source = source;
        StoreText(entry.section, section);
        StoreText(entry.key, key);
        StoreText(entry.value, pValue);
        m_Entries.emplace(std::string(key), entry);
    }
    // Every change to the account source rewrites the file; for other sources Save returns at
    // once.
    Save(source);
    return true;
}

void VariableSystem::Save(int source)
{
    if (source != SOURCE_ACCOUNT) {
        return;
    }
    // Only an account file that was loaded is written back: before Init and
    // after Destroy the store does not hold the account's settings.
    std::map<int, std::string>::const_iterator it = m_Sources.find(SOURCE_ACCOUNT);
    if (it == m_Sources.end() || it->second.empty()) {
        return;
    }
    WriteConfigFile(SOURCE_ACCOUNT, SourcePath(SOURCE_ACCOUNT, it->second.c_str()).c_str());
}

bool VariableSystem::IsValidName(const char* pName)
{
    // Store checks a name after cutting it, but here a name longer than 255 bytes is refused
    // outright.
    return pName != nullptr && strlen(pName) <= kMaxText && IsValidStoredName(pName);
}

bool VariableSystem::WriteConfigFile(int source, const char* pPath)
{
    if (pPath == nullptr || pPath[0] == 0) {
        return false;
    }
    // Sections in byte order of their names; inside a section the entries
    // keep the store's order (key names in byte order, then insertion).
    std::map<std::string, std::vector<const VariableEntry*>> sections;
    for (EntryMap::const_iterator it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        const VariableEntry& entry = it->second;
        if (entry.source != source) {
            continue;
        }
        // Store checks names only for the account source, so they are checked again here. An entry
        // whose name could not be read back is logged and left out.
        if (!IsValidStoredName(entry.section) || !IsValidStoredName(entry.key)) {
            LoggerSystem::LogError("VariableSystem: setting [%s] %s not written to %s: not a valid name\n",
                                   entry.section, entry.key, pPath);
            continue;
        }
        // Sections are grouped by their stored text, so names that differ only in ASCII case
        // become separate elements in the file.
        sections[entry.section].push_back(&entry);
    }

    // Example of the output for one setting: <audio>, then <volume value="1" />, then </audio>,
    // each on its own line.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
    for (const auto& section : sections) {
        text += "<" + section.first + ">\n";
        for (const VariableEntry* pEntry : section.second) {
            text += "    <";
            // Names are written unescaped because they passed the name check above; only values
            // need escaping.
            text += pEntry->key;
            text += " value=\"";
            AppendEscaped(&text, pEntry->value);
            text += "\" />\n";
        }
        text += "</" + section.first + ">\n";
    }
    return WriteFileAtomically(pPath, text);
}
