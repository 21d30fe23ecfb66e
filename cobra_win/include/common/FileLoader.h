#ifndef COBRA_WIN_COMMON_FILELOADER_H
#define COBRA_WIN_COMMON_FILELOADER_H

#include <cstdint>
#include <cstdio>

namespace cobra_win {

// Thin wrapper of a stdio file stream.
class FileLoader
{
public:
    // Open modes.
    enum
    {
        MODE_CLOSED = 0,
        MODE_READ = 1,          // "rb"
        MODE_WRITE = 2,         // "wb"
        MODE_APPEND = 3,        // "ab"
        MODE_WRITE_UPDATE = 4,  // "wb+"
        MODE_APPEND_UPDATE = 5, // "ab+"
    };

    FileLoader();
    ~FileLoader();

    FileLoader(const FileLoader&) = delete;
    FileLoader& operator=(const FileLoader&) = delete;

    // Opens pFileName with mode 1 to 5. False (and closed) when the file
    // cannot be opened. A stream that is still open is closed first.
    bool load(const char* pFileName, int iMode);

    // Size of the open file in bytes; the position is kept.
    long length();

    uint32_t read(void* pBuffer, uint32_t iLen);
    uint32_t write(const void* pBuffer, uint32_t iLen);
    // Writes the text without its terminator; an empty text writes nothing.
    uint32_t write(const char* pBuffer);
    void flush();
    void close();

    bool is_open() const { return m_pFile != nullptr; }
    int get_mode() const { return m_iMode; }

private:
    FILE* m_pFile;
    int m_iMode;
};

} // namespace cobra_win

#endif
