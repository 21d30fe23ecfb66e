/*
 * Provides scoped test fixtures that each install a global override on construction and remove it
 * on destruction. ScopedResourceFolder creates a fresh temporary directory, points PlatformPaths
 * at it and deletes the directory afterwards. ScopedClock makes SystemClock report a hand-set
 * time. XorWithKey applies a repeating key over a byte string.
 */
#ifndef TESTS_SCRIPT_SYSTEM_SCRIPTTESTSUPPORT_H
#define TESTS_SCRIPT_SYSTEM_SCRIPTTESTSUPPORT_H

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlatformPaths.h"
#include "SystemClock.h"

// A temporary resource folder for the life of the object.
class ScopedResourceFolder
{
public:
    ScopedResourceFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "script-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place; if it fails, m_Path stays empty and the
        // empty path is installed.
        if (mkdtemp(pattern.data()) != nullptr) {
            // The trailing slash is needed because Write and callers build file paths by plain
            // concatenation with m_Path.
            m_Path = pattern + "/";
        }
        PlatformPaths::SetResourceDir(m_Path);
    }
    ~ScopedResourceFolder()
    {
        PlatformPaths::SetResourceDir("");
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScopedResourceFolder(const ScopedResourceFolder&) = delete;
    ScopedResourceFolder& operator=(const ScopedResourceFolder&) = delete;

    const std::string& Path() const { return m_Path; }

    void Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path path = m_Path + relative;
        // Missing intermediate directories in relative are created, so "a/b/c.txt" works on an
        // empty folder.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::string m_Path;
};

// A wall clock set by hand, installed for the life of the object.
class ScopedClock : public ISystemClock
{
public:
    ScopedClock() { SystemClock::Install(this); }
    ~ScopedClock() override { SystemClock::Install(nullptr); }
    long long GetMicroSecond() const override { return m_Micro; }
    // Stored in microseconds to match GetMicroSecond; SetSecond(3) makes the clock read 3000000.
    void SetSecond(long long seconds) { m_Micro = seconds * 1000000LL; }

private:
    long long m_Micro = 0;
};

// Byte i is XORed with key[i % key.size()], so with a 3-byte key, byte 4 uses key[1]; applying it
// twice with the same key restores the input.
inline std::string XorWithKey(std::string bytes, const std::string& key)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    }
    return bytes;
}

#endif
