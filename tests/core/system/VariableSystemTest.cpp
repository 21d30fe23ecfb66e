/*
 * Tests VariableSystem, a settings store whose entries are addressed by a numeric source, a
 * section and a key. In these tests source 1 loads from resource/config/log.xml, 3 from system.xml
 * and 6 from battle.xml under the resources folder, 4 from account.xml in the documents folder,
 * and source 5 has no file. Each file holds section elements whose children carry a value
 * attribute. Source 4 is written back through a temporary file, and changes to source 3 stay in
 * memory. Sections match without case and keys match exactly, while values and names are cut to
 * 255 bytes on whole UTF-8 characters.
 */
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SystemTestSupport.h"
#include "VariableSystem.h"

namespace {

// Two top-level elements, so reading must go past the first root. Each SYS child tests one rule
// for what counts as a value.
const char* const kSystemXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
    "<!-- system settings -->\n"
    "<SYS>\n"
    "    <FPS value=\"30\" />\n"
    "    <Empty value=\"\" />\n"
    "    <NoValue other=\"5\" />\n"
    "    <Deep value=\"7\"><Inner value=\"8\" /></Deep>\n"
    "    <Text value=\"hello\">ignored text</Text>\n"
    "</SYS>\n"
    "<Version>\n"
    "    <Version value=\"1.0.0\" />\n"
    "</Version>\n";

// A store over two temporary folders, with system.xml in the resources.
class VariableSystemTest : public ::testing::Test
{
protected:
    // Only system.xml exists at first; account.xml appears once a test writes source 4 or seeds
    // the file itself.
    void SetUp() override { folders.resources.Write("resource/config/system.xml", kSystemXml); }

    std::string AccountPath() const { return folders.documents.Path() + "account.xml"; }

    ScopedFolders folders;
};

struct AccountSetting
{
    const char* section;
    const char* key;
    const char* value;
};

// The settings of the golden account file, in the order they are set.
const AccountSetting kAccountSettings[] = {
    {"ACCOUNT", "username", "hero&<co>"},
    {"ACCOUNT", "password", "p\"a's\tw\x01rd\r\n"},
    {"SOUND", "BackgroundMusicMute", "0"},
    {"Sound", "EffectSoundMute", "1"},
    {"ServerId", "PassServerId3", "1"},
    {"LocalDatas", "HeroId", "\xe5\x90\x8d\xe5\xad\x97"},
    {"Version", "Version", "1.0.2"},
};

// CLIENT_SOURCE_DIR comes from the build. ReadFile gives an empty string for a missing file, which
// the truncation test rejects.
std::string GoldenAccountFile()
{
    return ReadFile(std::string(CLIENT_SOURCE_DIR) + "/tests/core/system/golden/account.xml");
}

void ExpectAccountSettings(VariableSystem& store)
{
    for (const AccountSetting& setting : kAccountSettings) {
        // Starts as "unset" so that a read which leaves the buffer alone fails the comparison.
        char value[256] = "unset";
        EXPECT_TRUE(store.GetVariable(4, setting.section, setting.key, value, sizeof(value)))
            << setting.section << "/" << setting.key;
        EXPECT_STREQ(setting.value, value) << setting.section << "/" << setting.key;
    }
}

// Setting source 4 saves at once, so the file already matches the golden copy before Destroy.
// Reloading and saving again gives the same bytes, so the escaping of &, <, >, both quote kinds,
// tab, a control byte, CR and LF, and multibyte text reads back exactly.
TEST_F(VariableSystemTest, AccountFileIsWrittenByteForByteAndReadBackEqual)
{
    {
        VariableSystem store;
        ASSERT_TRUE(store.Init());
        for (const AccountSetting& setting : kAccountSettings) {
            ASSERT_TRUE(store.SetVariable(4, setting.section, setting.key, setting.value));
        }
        EXPECT_EQ(GoldenAccountFile(), ReadFile(AccountPath()));
        store.Destroy();
    }
    EXPECT_EQ(GoldenAccountFile(), ReadFile(AccountPath()));

    VariableSystem again;
    ASSERT_TRUE(again.Init());
    ExpectAccountSettings(again);
    again.Save(4);
    EXPECT_EQ(GoldenAccountFile(), ReadFile(AccountPath()));
}

TEST_F(VariableSystemTest, AccountFileWithoutSettingsHoldsTheDeclarationOnly)
{
    VariableSystem store;
    store.Init();
    store.Save(4);
    // With no source-4 entries, the file holds only the XML declaration line and no empty root.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n", ReadFile(AccountPath()));
}

TEST_F(VariableSystemTest, AccountFileIsPrivateAndReplacedWhole)
{
    VariableSystem store;
    store.Init();
    ASSERT_TRUE(store.SetVariable(4, "ACCOUNT", "password", "secret"));

    struct stat first;
    ASSERT_EQ(0, stat(AccountPath().c_str(), &first));
    // Only the owner may read or write the account file.
    EXPECT_EQ(0600u, first.st_mode & 0777u);
    // The temporary file is renamed into place, not left beside the account file.
    EXPECT_FALSE(FileExists(AccountPath() + ".tmp"));

    // Setting the same value again still rewrites the file: a new file
    // takes the old one's place.
    ASSERT_TRUE(store.SetVariable(4, "ACCOUNT", "password", "secret"));
    struct stat second;
    ASSERT_EQ(0, stat(AccountPath().c_str(), &second));
    // A different inode shows that the file was replaced by rename rather than rewritten in place.
    EXPECT_NE(first.st_ino, second.st_ino);
    EXPECT_EQ(0600u, second.st_mode & 0777u);
}

TEST_F(VariableSystemTest, FailedAccountWriteLeavesTheOldFileWhole)
{
    VariableSystem store;
    store.Init();
    ASSERT_TRUE(store.SetVariable(4, "ACCOUNT", "username", "first"));
    const std::string before = ReadFile(AccountPath());

    // The temporary file cannot be created: the write fails before the old
    // file is touched.
    ASSERT_TRUE(std::filesystem::create_directory(AccountPath() + ".tmp"));
    // SetVariable still reports success, because the value is stored in memory; only
    // WriteConfigFile reports the failed write.
    EXPECT_TRUE(store.SetVariable(4, "ACCOUNT", "username", "second"));
    EXPECT_EQ(before, ReadFile(AccountPath()));
    EXPECT_FALSE(store.WriteConfigFile(4, AccountPath().c_str()));

    // The value in memory is the new one.
    char value[32] = "";
    EXPECT_TRUE(store.GetVariable(4, "ACCOUNT", "username", value, sizeof(value)));
    EXPECT_STREQ("second", value);
}

TEST_F(VariableSystemTest, TruncatedAccountFileKeepsTheSettingsBeforeTheDamage)
{
    const std::string golden = GoldenAccountFile();
    ASSERT_FALSE(golden.empty());

    // Where each setting's line ends in the golden file.
    struct Expected
    {
        AccountSetting setting;
        size_t lineEnd;
    };
    std::vector<Expected> expected;
    for (const AccountSetting& setting : kAccountSettings) {
        // Relies on each key appearing once in the golden file, at four spaces of indent followed
        // by a space.
        const size_t start = golden.find(std::string("    <") + setting.key + " ");
        ASSERT_NE(std::string::npos, start) << setting.key;
        // One past the "/>" that closes the setting's element.
        expected.push_back({setting, golden.find("/>", start) + 2});
    }

    // Tries every prefix length, from the empty file up to one byte short of the whole.
    for (size_t cut = 0; cut < golden.size(); ++cut) {
        folders.documents.Write("account.xml", golden.substr(0, cut));
        VariableSystem store;
        store.Init();
        for (const Expected& e : expected) {
            char value[256] = "";
            const bool found = store.GetVariable(4, e.setting.section, e.setting.key, value, sizeof(value));
            // A setting whose element is complete within the prefix must survive, whatever damage
            // follows it.
            if (cut >= e.lineEnd) {
                EXPECT_TRUE(found) << "cut at " << cut << ": " << e.setting.key;
            }
            // Any value read must be the full value, never the start of one.
            if (found) {
                EXPECT_STREQ(e.setting.value, value) << "cut at " << cut;
            }
        }
    }
}

TEST_F(VariableSystemTest, DamagedAccountFileIsKeptAsideBeforeItIsRewritten)
{
    // The file ends inside the password's value attribute.
    const std::string damaged = "<ACCOUNT>\n    <username value=\"hero\" />\n    <password value=\"se";
    folders.documents.Write("account.xml", damaged);

    VariableSystem store;
    store.Init();
    char value[32] = "";
    EXPECT_TRUE(store.GetVariable(4, "ACCOUNT", "username", value, sizeof(value)));
    EXPECT_STREQ("hero", value);
    EXPECT_FALSE(store.GetVariable(4, "ACCOUNT", "password", value, sizeof(value)));
    // The damaged bytes are copied unchanged to account.xml.bad.
    EXPECT_EQ(damaged, ReadFile(AccountPath() + ".bad"));
}

TEST_F(VariableSystemTest, OversizedAccountFileIsMovedAsideUnread)
{
    folders.documents.Write("account.xml", "<ACCOUNT><username value=\"hero\" /></ACCOUNT>");
    // resize_file pads the file with zero bytes up to 64 MiB.
    std::filesystem::resize_file(AccountPath(), 64u * 1024 * 1024);

    VariableSystem store;
    store.Init();
    char value[8] = "";
    // The oversized file is not parsed at all, so even its valid element is absent.
    EXPECT_FALSE(store.GetVariable(4, "ACCOUNT", "username", value, sizeof(value)));
    EXPECT_EQ(64u * 1024 * 1024, std::filesystem::file_size(AccountPath() + ".bad"));
    EXPECT_TRUE(store.SetVariable(4, "ACCOUNT", "password", "new"));
    // A later save does not replace the file already moved aside.
    EXPECT_EQ(64u * 1024 * 1024, std::filesystem::file_size(AccountPath() + ".bad"));
}

TEST_F(VariableSystemTest, LookupMatchesSourceAndKeyExactlyAndSectionWithoutCase)
{
    VariableSystem store;
    store.Init();

    struct Case
    {
        int source;
        const char* section;
        const char* key;
        bool found;
        int value;
    } cases[] = {
        {3, "SYS", "FPS", true, 30},        {3, "sys", "FPS", true, 30},     {3, "SyS", "FPS", true, 30},
        {3, "SYS", "fps", false, -1},       {3, "SYS", "FPS ", false, -1},   {3, "SYSX", "FPS", false, -1},
        {3, "SY", "FPS", false, -1},        {4, "SYS", "FPS", false, -1},    {1, "SYS", "FPS", false, -1},
        {3, "VERSION", "Version", true, 1}, {3, "Version", "version", false, -1},
    };
    for (const Case& c : cases) {
        int value = -1;
        // The int overload leaves value at -1 when nothing is found.
        EXPECT_EQ(c.found, store.GetVariable(c.source, c.section, c.key, &value))
            << c.source << " " << c.section << "/" << c.key;
        EXPECT_EQ(c.value, value) << c.source << " " << c.section << "/" << c.key;
    }
}

// An empty or missing value attribute counts as no entry, and the caller's buffer keeps its text.
TEST_F(VariableSystemTest, EntriesWithoutAUsableValueReadAsAbsent)
{
    VariableSystem store;
    store.Init();

    struct Case
    {
        const char* key;
        bool found;
        const char* value;
    } cases[] = {
        {"Empty", false, "default"},   // empty value attribute
        {"NoValue", false, "default"}, // no value attribute at all
        {"Deep", true, "7"},           // deeper elements are ignored
        {"Inner", false, "default"},
        {"Text", true, "hello"},       // element text is ignored
    };
    for (const Case& c : cases) {
        char value[32] = "default";
        EXPECT_EQ(c.found, store.GetVariable(3, "SYS", c.key, value, sizeof(value))) << c.key;
        EXPECT_STREQ(c.value, value) << c.key;
    }
}

// A failed read keeps the caller's default: "true" leaves b true and i at -7. Integers take
// leading digits after optional space and sign, so "12abc" gives 12. The bool read gives false for
// "256" but true for 2 and -3.
TEST_F(VariableSystemTest, TypedReadsConvertOrKeepTheDefault)
{
    VariableSystem store;
    store.Init();

    struct Case
    {
        const char* text;
        bool boolFound;
        bool boolValue;
        bool intFound;
        int intValue;
    } cases[] = {
        {"1", true, true, true, 1},        {"0", true, false, true, 0},
        {"2", true, true, true, 2},        {"256", true, false, true, 256},
        {"true", false, true, false, -7},  {"12abc", true, true, true, 12},
        {" 5", true, true, true, 5},       {"-3", true, true, true, -3},
    };
    for (const Case& c : cases) {
        store.SetVariable(5, "SYS", "Value", c.text);
        bool b = true;
        int i = -7;
        EXPECT_EQ(c.boolFound, store.GetVariable(5, "SYS", "Value", &b)) << c.text;
        EXPECT_EQ(c.boolValue, b) << c.text;
        EXPECT_EQ(c.intFound, store.GetVariable(5, "SYS", "Value", &i)) << c.text;
        EXPECT_EQ(c.intValue, i) << c.text;
    }

    store.SetVariable(5, "SYS", "Big", "9000000000");
    long long big = 0;
    EXPECT_TRUE(store.GetVariable(5, "SYS", "Big", &big));
    EXPECT_EQ(9000000000LL, big);

    store.SetVariable(5, "SYS", "Ratio", "0.25");
    float ratio = 0.0f;
    EXPECT_TRUE(store.GetVariable(5, "SYS", "Ratio", &ratio));
    EXPECT_FLOAT_EQ(0.25f, ratio);

    char c = '?';
    // The char read takes the first character of the text, '0' from "0.25".
    EXPECT_TRUE(store.GetVariable(5, "SYS", "Ratio", &c));
    EXPECT_EQ('0', c);

    char text[4] = "";
    store.SetVariable(5, "SYS", "Long", "abcdef");
    // A four-byte buffer holds three characters and the terminator.
    EXPECT_TRUE(store.GetVariable(5, "SYS", "Long", text, sizeof(text)));
    EXPECT_STREQ("abc", text);
    // A zero-sized buffer cannot hold even the terminator, so the read fails.
    EXPECT_FALSE(store.GetVariable(5, "SYS", "Long", text, 0));
}

// Typed writes store text: bools as 1 or 0, floats with six decimals, and strings cut to 255
// bytes.
TEST_F(VariableSystemTest, TypedWritesStoreTheirTextForms)
{
    VariableSystem store;
    store.Init();

    store.SetVariable(5, "S", "Bool", true);
    store.SetVariable(5, "S", "False", false);
    store.SetVariable(5, "S", "Int", -42);
    store.SetVariable(5, "S", "Int64", 1234567890123LL);
    store.SetVariable(5, "S", "Float", 0.5f);
    store.SetVariable(5, "S", "Char", 'x');
    store.SetVariable(5, "S", "Text", std::string(300, 'a').c_str());

    struct Case
    {
        const char* key;
        std::string text;
    } cases[] = {
        {"Bool", "1"},        {"False", "0"},   {"Int", "-42"},
        {"Int64", "1234567890123"}, {"Float", "0.500000"}, {"Char", "x"},
        {"Text", std::string(255, 'a')},
    };
    for (const Case& c : cases) {
        char text[512] = "";
        EXPECT_TRUE(store.GetVariable(5, "S", c.key, text, sizeof(text))) << c.key;
        EXPECT_EQ(c.text, text) << c.key;
    }
}

// A three-byte character after 254 or 253 'a' would make 257 or 256 bytes, which is past 255, so
// the whole character is dropped. After 252 'a' it makes exactly 255 and is kept. Plain ASCII is
// cut at 255.
TEST_F(VariableSystemTest, ValuesAreCutWholeCharactersAndNeverDamageTheSettingsAfterThem)
{
    const std::string name = "\xe5\x90\x8d"; // one three-byte character
    struct Case
    {
        std::string value;
        std::string stored;   // in memory
        std::string readBack; // from the account file at the next start
    } cases[] = {
        {std::string(254, 'a') + name, std::string(254, 'a'), std::string(254, 'a')},
        {std::string(253, 'a') + name, std::string(253, 'a'), std::string(253, 'a')},
        {std::string(252, 'a') + name, std::string(252, 'a') + name, std::string(252, 'a') + name},
        {std::string(300, 'a'), std::string(255, 'a'), std::string(255, 'a')},
        // Not UTF-8: the lone lead byte comes back as its Latin-1 character.
        {"x\xe5", "x\xe5", "x\xc3\xa5"},
        {"\xf0y", "\xf0y", "\xc3\xb0y"},
    };
    for (const Case& c : cases) {
        {
            VariableSystem store;
            ASSERT_TRUE(store.Init());
            ASSERT_TRUE(store.SetVariable(4, "ACCOUNT", "username", c.value.c_str()));
            // The settings written after username show that a cut or odd byte never harms the
            // entries that follow it.
            ASSERT_TRUE(store.SetVariable(4, "ACCOUNT", "zzz", "after"));
            ASSERT_TRUE(store.SetVariable(4, "SOUND", "BackgroundMusicMute", true));
            char text[512] = "";
            ASSERT_TRUE(store.GetVariable(4, "ACCOUNT", "username", text, sizeof(text)));
            EXPECT_EQ(c.stored, text);
            store.Destroy();
        }
        VariableSystem again;
        ASSERT_TRUE(again.Init());
        char text[512] = "";
        EXPECT_TRUE(again.GetVariable(4, "ACCOUNT", "username", text, sizeof(text)));
        EXPECT_EQ(c.readBack, text);
        EXPECT_TRUE(again.GetVariable(4, "ACCOUNT", "zzz", text, sizeof(text)));
        EXPECT_STREQ("after", text);
        bool mute = false;
        EXPECT_TRUE(again.GetVariable(4, "SOUND", "BackgroundMusicMute", &mute));
        EXPECT_TRUE(mute);
    }

    // Long names are cut the same way and are found again under their full text.
    std::string longKey;
    // 150 two-byte characters make 300 bytes, which are cut to 254 bytes, or 127 whole characters.
    for (int i = 0; i < 150; ++i) {
        longKey += "\xc3\xa9";
    }
    {
        VariableSystem store;
        ASSERT_TRUE(store.Init());
        EXPECT_TRUE(store.SetVariable(4, longKey.c_str(), longKey.c_str(), 5));
    }
    VariableSystem again;
    ASSERT_TRUE(again.Init());
    int value = 0;
    // Looking up the full 300-byte name finds the entry, so lookups cut names the same way as
    // writes.
    EXPECT_TRUE(again.GetVariable(4, longKey.c_str(), longKey.c_str(), &value));
    EXPECT_EQ(5, value);
}

TEST_F(VariableSystemTest, OverlongNamesAreCutAndStillFoundOnce)
{
    VariableSystem store;
    store.Init();
    const std::string section(300, 'S');
    const std::string key(300, 'k');
    store.SetVariable(4, section.c_str(), key.c_str(), "one");
    // The second write replaces the first under the cut names and does not add a second entry.
    store.SetVariable(4, section.c_str(), key.c_str(), "two");

    char value[8] = "";
    EXPECT_TRUE(store.GetVariable(4, section.substr(0, 255).c_str(), key.substr(0, 255).c_str(), value,
                                  sizeof(value)));
    EXPECT_STREQ("two", value);
    const std::string file = ReadFile(AccountPath());
    // The file holds one section with one key, each cut to 255 bytes.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<" + section.substr(0, 255) + ">\n    <" +
                  key.substr(0, 255) + " value=\"two\" />\n</" + section.substr(0, 255) + ">\n",
              file);
}

// Source-4 names must be XML element names: not empty, not starting with a digit, '-' or ':', and
// free of spaces, '<', '"' and '/'. Complete multibyte UTF-8 characters are allowed, but an
// incomplete one is not.
TEST_F(VariableSystemTest, AccountSettingsNeedNamesTheFileCanHold)
{
    VariableSystem store;
    store.Init();
    ASSERT_TRUE(store.SetVariable(4, "ACCOUNT", "username", "hero"));
    const std::string before = ReadFile(AccountPath());

    struct Case
    {
        const char* section;
        const char* key;
        bool accepted;
    } cases[] = {
        {"", "k", false},        {"S", "", false},        {"1abc", "k", false},
        {"S", "a b", false},     {"S", "a<b", false},     {"S\"", "k", false},
        {":x", "k", false},      {"S", "-k", false},      {"S", "k/", false},
        {"_x", "k", true},       {"S", "a-b.c:d9", true}, {"\xe5\x90\x8d", "\xe5\xad\x97", true},
        {"S", "a\xe5", false},   {"S\xe5x", "k", false},  {"\xe5\x90", "k", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.accepted, store.SetVariable(4, c.section, c.key, "v")) << c.section << "/" << c.key;
        char value[8] = "";
        // A rejected name is not kept even in memory.
        EXPECT_EQ(c.accepted, store.GetVariable(4, c.section, c.key, value, sizeof(value)));
        // Other sources hold any name in memory.
        EXPECT_TRUE(store.SetVariable(5, c.section, c.key, "v"));
    }

    // Every accepted name reads back from the file.
    VariableSystem again;
    again.Init();
    char value[8] = "";
    EXPECT_TRUE(again.GetVariable(4, "ACCOUNT", "username", value, sizeof(value)));
    for (const Case& c : cases) {
        EXPECT_EQ(c.accepted, again.GetVariable(4, c.section, c.key, value, sizeof(value)))
            << c.section << "/" << c.key;
    }
    // The accepted names were written, so the file differs from the one holding only username.
    EXPECT_NE(before, ReadFile(AccountPath()));
}

TEST_F(VariableSystemTest, OnlyAccountSettingsReachAFile)
{
    const std::string systemBefore = ReadFile(folders.resources.Path() + "resource/config/system.xml");
    {
        VariableSystem store;
        store.Init();
        EXPECT_TRUE(store.SetVariable(3, "SYS", "FPS", 60));
        int fps = 0;
        EXPECT_TRUE(store.GetVariable(3, "SYS", "FPS", &fps));
        EXPECT_EQ(60, fps);
        // Changing source 3 creates no account file.
        EXPECT_FALSE(FileExists(AccountPath()));
        store.Destroy();
    }
    // system.xml keeps its exact bytes.
    EXPECT_EQ(systemBefore, ReadFile(folders.resources.Path() + "resource/config/system.xml"));

    VariableSystem next;
    next.Init();
    int fps = 0;
    EXPECT_TRUE(next.GetVariable(3, "SYS", "FPS", &fps));
    // A fresh store reads the file's 30 again, because the 60 lived only in memory.
    EXPECT_EQ(30, fps);
}

TEST_F(VariableSystemTest, TheAccountFileIsNotWrittenBeforeInitOrAfterDestroy)
{
    const std::string saved = "<ACCOUNT>\n    <username value=\"hero\" />\n</ACCOUNT>\n";
    folders.documents.Write("account.xml", saved);

    VariableSystem store;
    // Before Init, Set and Save leave the file on disk as it was.
    store.SetVariable(4, "ACCOUNT", "password", "early");
    store.Save(4);
    EXPECT_EQ(saved, ReadFile(AccountPath()));

    store.Init();
    // Init loads the saved username, and Destroy writes the file with it still present.
    store.Destroy();
    const std::string afterDestroy = ReadFile(AccountPath());
    EXPECT_NE(std::string::npos, afterDestroy.find("hero"));
    // A second Destroy, and a Save after Destroy, leave the file unchanged.
    store.Destroy();
    store.Save(4);
    EXPECT_EQ(afterDestroy, ReadFile(AccountPath()));
}

TEST_F(VariableSystemTest, SourcesLoadFromTheirFolders)
{
    folders.resources.Write("resource/config/log.xml", "<Log><ConsoleLogMode value=\"1\" /></Log>");
    folders.resources.Write("resource/config/battle.xml",
                            "<BATTLE><IsBattle value=\"1\" /><SHAKECOUNT value=\"3\" /></BATTLE>"
                            "<Other><MOVETIME value=\"0.4\" /></Other>");
    folders.documents.Write("account.xml", "<SOUND><EffectSoundMute value=\"1\" /></SOUND>");
    // A file of the same name in the wrong folder is not read.
    folders.documents.Write("resource/config/system.xml", "<SYS><Wrong value=\"1\" /></SYS>");

    VariableSystem store;
    ASSERT_TRUE(store.Init());
    bool flag = false;
    EXPECT_TRUE(store.GetVariable(1, "Log", "ConsoleLogMode", &flag));
    EXPECT_TRUE(store.GetVariable(6, "BATTLE", "IsBattle", &flag));
    int count = 0;
    EXPECT_TRUE(store.GetVariable(6, "BATTLE", "SHAKECOUNT", &count));
    EXPECT_EQ(3, count);
    float move = 0;
    EXPECT_TRUE(store.GetVariable(6, "Other", "MOVETIME", &move));
    EXPECT_TRUE(store.GetVariable(4, "SOUND", "EffectSoundMute", &flag));
    EXPECT_FALSE(store.GetVariable(3, "SYS", "Wrong", &flag));
    // Source 4 holds only account.xml entries, not system.xml ones.
    EXPECT_FALSE(store.GetVariable(4, "SYS", "FPS", &count));

    // Loading a source again replaces its entries.
    folders.resources.Write("resource/config/log.xml", "<Log><FileLogMode value=\"1\" /></Log>");
    // Reloading source 1 drops its old entries, and source 6 keeps its own.
    EXPECT_TRUE(store.LoadConfig(1, "resource/config/log.xml"));
    EXPECT_FALSE(store.GetVariable(1, "Log", "ConsoleLogMode", &flag));
    EXPECT_TRUE(store.GetVariable(1, "Log", "FileLogMode", &flag));
    EXPECT_TRUE(store.GetVariable(6, "BATTLE", "IsBattle", &flag));
}

TEST_F(VariableSystemTest, MissingOrForeignFilesLeaveTheSourceEmpty)
{
    struct Case
    {
        const char* contents; // null: no file
    } cases[] = {{nullptr}, {""}, {"not xml at all"}, {"\x01\x02\x03<<<>>>"}, {"<A><B value=\"1\""}};
    for (const Case& c : cases) {
        // Removed first so each case starts from no file before it writes its own content.
        std::filesystem::remove(folders.resources.Path() + "resource/config/battle.xml");
        if (c.contents != nullptr) {
            folders.resources.Write("resource/config/battle.xml", c.contents);
        }
        VariableSystem store;
        // A missing or unreadable battle.xml does not make Init fail.
        EXPECT_TRUE(store.Init());
        int value = 11;
        // Even the unclosed element of the last case yields no entry, and the default 11 survives.
        EXPECT_FALSE(store.GetVariable(6, "A", "B", &value));
        EXPECT_EQ(11, value);
        // The other sources still load.
        EXPECT_TRUE(store.GetVariable(3, "SYS", "FPS", &value));
    }
}

} // namespace

namespace {

TEST(ShippedConfigurationTest, ReadsAsSettings)
{
    TempDir documents;
    // Reads the configuration in the source tree. Documents go to a temporary folder, so any
    // account file written lands outside the tree.
    PlatformPaths::SetResourceDir(std::string(CLIENT_SOURCE_DIR) + "/resources");
    PlatformPaths::SetDocumentDir(documents.Path());

    VariableSystem store;
    store.Init();
    int fps = 0;
    EXPECT_TRUE(store.GetVariable(3, "SYS", "FPS", &fps));
    EXPECT_EQ(30, fps);
    char key[256] = "";
    EXPECT_TRUE(store.GetVariable(3, "SYS", "DataEncryptionKey", key, sizeof(key)));
    int level = -1;
    EXPECT_TRUE(store.GetVariable(1, "Log", "ConsoleLogLevel", &level));
    EXPECT_TRUE(store.GetVariable(1, "Log", "FileLogLevel", &level));
    int shakes = 0;
    EXPECT_TRUE(store.GetVariable(6, "BATTLE", "SHAKECOUNT", &shakes));
    EXPECT_EQ(3, shakes);

    // Resets the global paths so later tests do not read the real resources.
    PlatformPaths::SetResourceDir("");
    PlatformPaths::SetDocumentDir("");
}

} // namespace
