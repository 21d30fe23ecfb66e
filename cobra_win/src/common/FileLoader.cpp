/*
 * Implements FileLoader on one stdio stream. load closes any open stream, maps the mode number to
 * an fopen mode and opens the file, then stops the program if the file is kMaxFileLength bytes or
 * more. The other calls assert that a stream is open and pass through to fread, fwrite, fflush or
 * fclose. close resets the mode to MODE_CLOSED, and both the destructor and every load call it.
 */
#include "common/FileLoader.h"

#include <cstdio>
#include <cstring>

#include "common/Assert.h"

namespace cobra_win {

namespace {
const char* const kFile = "cobra_win/src/common/FileLoader";
const long kMaxFileLength = 0xF0000000L;
} // namespace

FileLoader::FileLoader()
    : m_pFile(nullptr), m_iMode(MODE_CLOSED)
{
}

FileLoader::~FileLoader()
{
    close();
}

long FileLoader::length()
{
    COBRA_ASSERT(m_pFile != nullptr, "m_pFile != NULL", kFile, 24);
    // The size is the offset at the end of the file, and the old position is restored afterwards.
    // Example: at offset 100 in a 5,000-byte file this returns 5,000 and leaves the position at
    // 100. If ftell fails (-1), the position is restored to 0 instead.
    const long cur = std::ftell(m_pFile);
    std::fseek(m_pFile, 0, SEEK_END);
    const long len = std::ftell(m_pFile);
    std::fseek(m_pFile, cur < 0 ? 0 : cur, SEEK_SET);
    return len;
}

bool FileLoader::load(const char* pFileName, int iMode)
{
    COBRA_ASSERT(pFileName != nullptr, "pFileName != NULL", kFile, 37);
    const char* modeText = nullptr;
    switch (iMode) {
    case MODE_READ: modeText = "rb"; break;
    case MODE_WRITE: modeText = "wb"; break;
    case MODE_APPEND: modeText = "ab"; break;
    case MODE_WRITE_UPDATE: modeText = "wb+"; break;
    case MODE_APPEND_UPDATE: modeText = "ab+"; break;
    default: break;
    }
    // Mode 0 (MODE_CLOSED) or any number above 5 leaves modeText null and stops the program.
    COBRA_ASSERT(modeText != nullptr, "0", kFile, 57);

    // An earlier stream would otherwise be lost with its descriptor.
    close();

    m_pFile = std::fopen(pFileName, modeText);
    if (m_pFile == nullptr) {
        return false;
    }
    // The size is taken right after fopen. In the append modes an existing file's full size
    // counts, while "wb" and "wb+" have just truncated it to 0.
    if (length() >= kMaxFileLength) {
        // The stream is closed before the never-returning assert, and m_iMode stays MODE_CLOSED.
        close();
        COBRA_ASSERT(false, "0", kFile, 66);
    }
    m_iMode = iMode;
    return true;
}

uint32_t FileLoader::read(void* pBuffer, uint32_t iLen)
{
    COBRA_ASSERT(pBuffer != nullptr && iLen != 0 && m_pFile != nullptr,
                 "(pBuffer!=NULL) && (iLen!=0) && (m_pFile!=NULL)", kFile, 102);
    // A short count can mean end of file or an error, and the two are not told apart here.
    return static_cast<uint32_t>(std::fread(pBuffer, 1, iLen, m_pFile));
}

uint32_t FileLoader::write(const void* pBuffer, uint32_t iLen)
{
    COBRA_ASSERT(pBuffer != nullptr && iLen != 0 && m_pFile != nullptr,
                 "(pBuffer!=NULL) && (iLen!=0) && (m_pFile!=NULL)", kFile, 109);
    return static_cast<uint32_t>(std::fwrite(pBuffer, 1, iLen, m_pFile));
}

uint32_t FileLoader::write(const char* pBuffer)
{
    COBRA_ASSERT(pBuffer != nullptr && m_pFile != nullptr, "(pBuffer!=NULL) && (m_pFile!=NULL)",
                 kFile, 116);
    const size_t len = std::strlen(pBuffer);
    // Returning here keeps an empty text away from write(pBuffer, iLen), whose check rejects a
    // zero length.
    if (len == 0) {
        return 0;
    }
    return write(pBuffer, static_cast<uint32_t>(len));
}

void FileLoader::flush()
{
    COBRA_ASSERT(m_pFile != nullptr, "m_pFile != NULL", kFile, 123);
    std::fflush(m_pFile);
}

void FileLoader::close()
{
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_iMode = MODE_CLOSED;
}

} // namespace cobra_win
