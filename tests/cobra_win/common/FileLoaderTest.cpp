/*
 * Tests FileLoader against real files in a fresh temporary directory: writing, appending and
 * reading back, a missing file, reopening without close, and the checks that abort on bad calls.
 * Open streams are counted through the process's descriptor list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <dirent.h>
#include <unistd.h>

#include "common/FileLoader.h"

using cobra_win::FileLoader;

namespace {

class FileLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/cobra_fileloader_XXXXXX";
        // mkdtemp replaces the X characters in place, so tmpl then holds the created directory's
        // name.
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        m_dir = tmpl;
        m_path = m_dir + "/data.bin";
    }
    void TearDown() override
    {
        // The file goes first, because rmdir only removes an empty directory.
        std::remove(m_path.c_str());
        rmdir(m_dir.c_str());
    }

    // The count also includes ".", ".." and the descriptor opendir itself holds. Tests only
    // compare two counts, so that constant offset cancels out.
    static int open_descriptors()
    {
        int count = 0;
        DIR* dir = opendir("/proc/self/fd");
        while (readdir(dir) != nullptr) {
            ++count;
        }
        closedir(dir);
        return count;
    }

    std::string m_dir;
    std::string m_path;
};

} // namespace

TEST_F(FileLoaderTest, WriteAppendAndReadBack)
{
    FileLoader file;
    ASSERT_TRUE(file.load(m_path.c_str(), FileLoader::MODE_WRITE));
    EXPECT_EQ(FileLoader::MODE_WRITE, file.get_mode());
    EXPECT_EQ(5u, file.write("hello"));
    EXPECT_EQ(0u, file.write("")); // nothing to write is not an error
    file.close();
    EXPECT_EQ(FileLoader::MODE_CLOSED, file.get_mode());

    ASSERT_TRUE(file.load(m_path.c_str(), FileLoader::MODE_APPEND));
    EXPECT_EQ(3u, file.write("!!!", 3));
    file.flush();
    file.close();

    ASSERT_TRUE(file.load(m_path.c_str(), FileLoader::MODE_READ));
    char buf[32] = {0};
    EXPECT_EQ(2u, file.read(buf, 2));
    EXPECT_EQ(8, file.length());
    // The file holds 8 bytes and 2 have been read, so asking for 29 bytes returns the remaining 6.
    EXPECT_EQ(6u, file.read(buf + 2, sizeof(buf) - 3)) << "length() keeps the position";
    EXPECT_STREQ("hello!!!", buf);
}

TEST_F(FileLoaderTest, MissingFileIsFalseAndClosed)
{
    FileLoader file;
    EXPECT_FALSE(file.load((m_dir + "/missing").c_str(), FileLoader::MODE_READ));
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(FileLoader::MODE_CLOSED, file.get_mode());
}

TEST_F(FileLoaderTest, ReloadWithoutCloseReleasesTheEarlierStream)
{
    const int before = open_descriptors();
    {
        FileLoader file;
        ASSERT_TRUE(file.load(m_path.c_str(), FileLoader::MODE_WRITE));
        ASSERT_TRUE(file.load(m_path.c_str(), FileLoader::MODE_APPEND));
        EXPECT_EQ(FileLoader::MODE_APPEND, file.get_mode());
        // Exactly one more descriptor than before means the second load closed the stream of the
        // first.
        EXPECT_EQ(before + 1, open_descriptors());
    }
    EXPECT_EQ(before, open_descriptors());
}

TEST_F(FileLoaderTest, PreconditionsStop)
{
    FileLoader file;
    char buf[4];
    // Each abort message must match the failed check's text and the place in the source where it
    // is made.
    EXPECT_DEATH(file.load(nullptr, 1), "pFileName != NULL.*FileLoader, line 37");
    EXPECT_DEATH(file.load(m_path.c_str(), 6), "\\(0\\).*FileLoader, line 57");
    EXPECT_DEATH(file.load(m_path.c_str(), 0), "line 57");
    EXPECT_DEATH(file.length(), "line 24");
    EXPECT_DEATH(file.read(buf, 4), "line 102");
    EXPECT_DEATH(file.write(buf, 4), "line 109");
    EXPECT_DEATH(file.write("x"), "line 116");
    EXPECT_DEATH(file.flush(), "line 123");
}
