/*
 * Tests file lookup, and the stores built on it, against a throw-away folder that holds a resource
 * root and a documents folder. A lookup walks the search paths in order with the resource root
 * always last, and each resolved path is cached until purgeCachedEntries. Plists round-trip
 * through files and come back partial rather than null from damaged input. User defaults persist
 * across purges and set damaged files aside, and the notification center and log sink are checked
 * alongside.
 */
#include "../EngineTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

USING_NS_CC;

namespace {

// A throw-away resource root and documents folder.
class FileUtilsTest : public EngineTest
{
protected:
    std::string base;
    std::string root;
    std::string docs;
    CCFileUtils* files = nullptr;

    void SetUp() override
    {
        EngineTest::SetUp();
        // mkdtemp replaces the X's in place with a unique name, so each test gets its own folder.
        char tmpl[] = "/tmp/engine-files-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        base = tmpl;
        root = base + "/res/";
        docs = base + "/docs/";
        mkdir(root.c_str(), 0755);
        mkdir(docs.c_str(), 0755);
        files = CCFileUtils::sharedFileUtils();
        files->setResourceRoot(root);
        // This is given without a trailing slash; getWritablePath later returns it with one.
        files->setWritablePath(base + "/docs");
        // An empty list leaves only the resource root to search.
        files->setSearchPaths(std::vector<std::string>());
    }
    void TearDown() override
    {
        // The shared singletons are purged before the folder is deleted, so the next test builds
        // them afresh.
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
        std::string cmd = "rm -rf '" + base + "'";
        EXPECT_EQ(0, std::system(cmd.c_str()));
        EngineTest::TearDown();
    }
    void write(const std::string& path, const std::string& text)
    {
        // Creates the parent folders first, because ofstream only creates the file itself.
        std::string dir = path.substr(0, path.rfind('/'));
        std::string cmd = "mkdir -p '" + dir + "'";
        ASSERT_EQ(0, std::system(cmd.c_str()));
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string read(const char* name)
    {
        unsigned long size = 0;
        unsigned char* data = files->getFileData(name, "rb", &size);
        if (!data)
        {
            return "<none>";
        }
        // Copies exactly size bytes, so the returned text ends where the file does rather than at
        // the terminator.
        std::string text(reinterpret_cast<char*>(data), size);
        EXPECT_EQ(0, data[size]);   // always zero-terminated
        delete[] data;
        return text;
    }
};

} // namespace

TEST_F(FileUtilsTest, PatchedFileInTheDocumentsFolderWins)
{
    write(root + "ui/a.txt", "bundle");
    write(root + "iphone5/ui/a.txt", "bundle-device");
    write(root + "ui/only-root.txt", "root");
    std::vector<std::string> paths;
    paths.push_back(docs + "download/iphone5/");
    paths.push_back(docs + "download/");
    paths.push_back("iphone5/");
    files->setSearchPaths(paths);
    // Relative entries are made absolute under the root, so "iphone5/" becomes root + "iphone5/",
    // and the root itself is appended as the last entry.
    ASSERT_EQ(4u, files->getSearchPaths().size());
    EXPECT_EQ(root, files->getSearchPaths().back());   // the root comes last
    EXPECT_EQ(root + "iphone5/", files->getSearchPaths()[2]);

    // The device folder is searched before the root, so its copy wins, while a file found only
    // under the root is still returned.
    EXPECT_EQ("bundle-device", read("ui/a.txt"));
    EXPECT_EQ("root", read("ui/only-root.txt"));

    write(docs + "download/ui/a.txt", "patched");
    EXPECT_EQ("bundle-device", read("ui/a.txt"));   // the resolved path is cached
    files->purgeCachedEntries();
    EXPECT_EQ("patched", read("ui/a.txt"));
    write(docs + "download/iphone5/ui/a.txt", "patched-device");
    files->purgeCachedEntries();
    EXPECT_EQ("patched-device", read("ui/a.txt"));
    EXPECT_EQ(docs + "download/iphone5/ui/a.txt", files->fullPathForFilename("ui/a.txt"));

    files->addSearchPath("extra");   // goes in front of the root
    EXPECT_EQ(root + "extra/", files->getSearchPaths()[3]);
    EXPECT_EQ(root, files->getSearchPaths().back());
}

TEST_F(FileUtilsTest, MissingAndOddFiles)
{
    EXPECT_EQ("<none>", read("nope.txt"));
    EXPECT_EQ("nope.txt", files->fullPathForFilename("nope.txt"));   // unresolved names come back as given
    EXPECT_EQ("", files->fullPathForFilename(""));
    EXPECT_EQ(nullptr, files->getFileData(NULL, "rb", NULL));
    mkdir((root + "folder").c_str(), 0755);
    EXPECT_FALSE(files->isFileExist("folder"));   // a folder is not a file
    unsigned long size = 1;
    // Reading a folder fails and resets the size to 0, even though it held 1 beforehand.
    EXPECT_EQ(nullptr, files->getFileData((root + "folder").c_str(), "rb", &size));   // nor read as one
    EXPECT_EQ(0u, size);
    write(root + "empty.txt", "");
    // An empty file reads as an empty string, not as the missing marker.
    EXPECT_EQ("", read("empty.txt"));
    EXPECT_TRUE(files->isFileExist("empty.txt"));
    EXPECT_TRUE(files->isFileExist(root + "empty.txt"));
    EXPECT_EQ(docs, files->getWritablePath());
    // The name is resolved relative to the folder of the second argument.
    EXPECT_STREQ("ui/b.png", files->fullPathFromRelativeFile("b.png", "ui/a.plist"));
}

TEST_F(FileUtilsTest, PlistRoundTripAndMalformedInput)
{
    CCDictionary* dict = CCDictionary::create();
    // The markup characters in this string must survive both writing and reading.
    dict->setObject(CCString::create("text & <markup>"), "name");
    dict->setObject(CCInteger::create(42), "count");
    dict->setObject(CCBool::create(true), "flag");
    CCDictionary* inner = CCDictionary::create();
    inner->setObject(CCString::create("v"), "k");
    dict->setObject(inner, "inner");
    dict->setObject(CCArray::create(CCString::create("x"), CCString::create("y"), NULL), "list");
    std::string path = docs + "data.plist";
    ASSERT_TRUE(dict->writeToFile(path.c_str()));

    CCDictionary* back = CCDictionary::createWithContentsOfFile(path.c_str());
    ASSERT_NE(nullptr, back);
    EXPECT_STREQ("text & <markup>", back->valueForKey("name")->getCString());
    EXPECT_EQ(42, back->valueForKey("count")->intValue());
    EXPECT_TRUE(back->valueForKey("flag")->boolValue());
    CCDictionary* innerBack = dynamic_cast<CCDictionary*>(back->objectForKey("inner"));
    ASSERT_NE(nullptr, innerBack);
    EXPECT_STREQ("v", innerBack->valueForKey("k")->getCString());
    CCArray* list = dynamic_cast<CCArray*>(back->objectForKey("list"));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(2u, list->count());

    const char* bad[] = {
        "",                                                      // empty
        "<plist><dict><key>a</key>",                             // cut short
        "<plist><array><string>x</string></array></plist>",      // not a dictionary
        "<plist><dict><key>a</key><key>b</key><string>1</string><key>c</key></dict></plist>",   // keys without values
    };
    // Each damaged text still yields a dictionary, never null, that holds at most one entry.
    for (const char* text : bad)
    {
        write(root + "bad.plist", text);
        files->purgeCachedEntries();
        CCDictionary* d = CCDictionary::createWithContentsOfFile("bad.plist");
        ASSERT_NE(nullptr, d) << text;
        EXPECT_LE(d->count(), 1u) << text;
    }
    // In the last text "a" is followed by another key and is dropped, "b" pairs with "1", and the
    // trailing "c" has no value.
    EXPECT_STREQ("1", CCDictionary::createWithContentsOfFile("bad.plist")->valueForKey("b")->getCString());

    // Deep nesting is cut off instead of exhausting the stack.
    for (int depth : {200, 5000})
    {
        std::string deep = "<plist>";
        for (int i = 0; i < depth; ++i) deep += "<array>";
        for (int i = 0; i < depth; ++i) deep += "</array>";
        deep += "</plist>";
        write(root + "deep.plist", deep);
        files->purgeCachedEntries();
        CCArray* deepArray = CCArray::createWithContentsOfFile("deep.plist");
        ASSERT_NE(nullptr, deepArray);
        int levels = 0;
        // Follows the first element down each level and counts the arrays kept; inputs of both 200
        // and 5000 levels must stop at 70 or fewer.
        for (CCArray* a = deepArray; a && a->count() > 0; a = dynamic_cast<CCArray*>(a->objectAtIndex(0)))
        {
            ++levels;
        }
        EXPECT_LE(levels, 70) << depth;
    }
    // A missing file gives an empty dictionary rather than null, so the chained call is valid.
    EXPECT_EQ(nullptr, CCDictionary::createWithContentsOfFile("missing.plist")->objectForKey("x"));
}

TEST_F(FileUtilsTest, UserDefaultPersistsAndRefusesBadKeys)
{
    CCUserDefault* ud = CCUserDefault::sharedUserDefault();
    // The store lives in the writable path under a fixed file name.
    EXPECT_EQ(docs + "UserDefault.xml", CCUserDefault::getXMLFilePath());
    EXPECT_EQ(7, ud->getIntegerForKey("missing", 7));
    ud->setIntegerForKey("level", 12);
    ud->setBoolForKey("music", true);
    ud->setFloatForKey("volume", 0.25f);
    ud->setStringForKey("name", "a <b> & c");
    ud->setStringForKey("has space", "x");   // not an XML name: refused
    ud->setStringForKey(NULL, "x");
    // Purging drops the in-memory copy, so the next sharedUserDefault reads the saved file.
    CCUserDefault::purgeSharedUserDefault();

    ud = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(12, ud->getIntegerForKey("level"));
    EXPECT_TRUE(ud->getBoolForKey("music"));
    EXPECT_EQ(0.25f, ud->getFloatForKey("volume"));
    EXPECT_EQ("a <b> & c", ud->getStringForKey("name"));
    EXPECT_EQ("dflt", ud->getStringForKey("has space", "dflt"));
    CCUserDefault::purgeSharedUserDefault();

    // A damaged file is kept aside, not silently overwritten.
    write(docs + "UserDefault.xml", "<userDefaultRoot><level>3</lev");
    ud = CCUserDefault::sharedUserDefault();
    // The cut-off file cannot be parsed, so the default is returned and the damaged file is kept
    // as UserDefault.xml.corrupt, which stat finds.
    EXPECT_EQ(1, ud->getIntegerForKey("level", 1));
    struct stat st;
    EXPECT_EQ(0, stat((docs + "UserDefault.xml.corrupt").c_str(), &st));
}

namespace {

struct Listener : public CCObject
{
    int calls = 0;
    CCObject* last = nullptr;
    Listener* other = nullptr;
    // Counts calls and, when other is set, removes it from "evt" during the call, which tests
    // removal while a post is in progress.
    void onEvent(CCObject* obj)
    {
        ++calls;
        last = obj;
        if (other)
        {
            CCNotificationCenter::sharedNotificationCenter()->removeObserver(other, "evt");
        }
    }
};

} // namespace

TEST_F(FileUtilsTest, NotificationCenterIgnoresRepeatedRegistrations)
{
    CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
    Listener a, b;
    center->addObserver(&a, callfuncO_selector(Listener::onEvent), "evt", NULL);
    center->addObserver(&a, callfuncO_selector(Listener::onEvent), "evt", NULL);   // ignored
    center->addObserver(&b, callfuncO_selector(Listener::onEvent), "evt", NULL);
    EXPECT_EQ(2u, center->observerCount());

    CCString* sender = CCString::create("s");
    center->postNotification("evt", sender);
    EXPECT_EQ(1, a.calls);
    EXPECT_EQ(sender, a.last);
    EXPECT_EQ(1, b.calls);

    a.other = &b;   // a removes b while the notification is being posted
    center->postNotification("evt");
    EXPECT_EQ(2, a.calls);
    // b was removed by a's callback before b's turn came, so it is not called a second time.
    EXPECT_EQ(1, b.calls);
    center->postNotification("other");
    EXPECT_EQ(2, a.calls);
    // removeAllObservers returns how many registrations it removed; only a's is left, since b is
    // already gone.
    EXPECT_EQ(1, center->removeAllObservers(&a));
    EXPECT_EQ(0u, center->observerCount());
    CCNotificationCenter::purgeNotificationCenter();
}

namespace {

std::vector<std::string> g_sunk;
void sink(const char* text) { g_sunk.push_back(text); }

} // namespace

TEST_F(FileUtilsTest, LogLinesGoToTheInstalledSink)
{
    // CCSetLogSink returns the sink it replaced, and that sink is restored before the checks so
    // later logs bypass g_sunk.
    CCLogSink previous = CCSetLogSink(&sink);
    std::string longText(2000, 'z');
    CCLog("value %d", 5);
    CCLog("%s", longText.c_str());
    CCSetLogSink(previous);
    ASSERT_EQ(2u, g_sunk.size());
    EXPECT_EQ("value 5", g_sunk[0]);
    // The 2000-character line arrives whole rather than being cut at a fixed length.
    EXPECT_EQ(longText, g_sunk[1]);
}
