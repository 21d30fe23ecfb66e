/*
 * Tests the named property table every CCNode carries: sixteen CCProperty objects, sorted by key
 * and shared by all nodes, that turn text into node state through setProperty and back into text
 * through getValue. Contract breaches do not end the process here, because the test base installs
 * a recording assert handler and assertCount reports how many fired. The ccbi key hands loading to
 * a replaceable loader and passes it the rootpath set earlier on the same node. The priority tests
 * show a node's priority being derived again from its parent each time its tree starts running.
 */
#include "../EngineTestSupport.h"

#include <climits>
#include <string>

USING_NS_CC;

namespace {

class PropertyTest : public EngineTest
{
protected:
    CCNode* node = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        node = CCNode::create();
    }
};

// Reads back the values a key sets, in the engine's own words.
std::string readBack(CCNode* n, const std::string& key)
{
    // Floats come back with six decimals and bools as true or false, so every expected text in the
    // tests below uses that form.
    if (key == "Anchor") return ccPropertyWritePair(n->getAnchorPoint());
    if (key == "Position") return ccPropertyWritePair(n->getPosition());
    // The pair writer takes a point, so the width and height are packed into a CCPoint to reuse
    // it.
    if (key == "Size") return ccPropertyWritePair(CCPoint(n->getContentSize().width, n->getContentSize().height));
    if (key == "Visible") return ccPropertyWriteBool(n->isVisible());
    if (key == "XScale") return ccPropertyWriteFloat(n->getScaleX());
    if (key == "YScale") return ccPropertyWriteFloat(n->getScaleY());
    if (key == "Scale") return ccPropertyWritePair(CCPoint(n->getScaleX(), n->getScaleY()));
    if (key == "XRotation") return ccPropertyWriteFloat(n->getRotationX());
    if (key == "YRotation") return ccPropertyWriteFloat(n->getRotationY());
    if (key == "Rotation") return ccPropertyWritePair(CCPoint(n->getRotationX(), n->getRotationY()));
    if (key == "Priority") return ccPropertyWriteInt(n->getPriority());
    if (key == "Tag") return ccPropertyWriteInt(n->getTag());
    if (key == "SwallowsTouches") return ccPropertyWriteBool(n->isSwallowsTouches());
    if (key == "PriorityFromParent") return ccPropertyWriteBool(n->isPriorityFromParent());
    if (key == "rootpath") return n->getRootPath();
    // Keys this helper cannot read, such as ccbi, give "?" so a mismatch shows plainly in the
    // failure output.
    return "?";
}

} // namespace

TEST_F(PropertyTest, EveryNodeHasTheSixteenKeysWithTheirTexts)
{
    struct Row
    {
        const char* key;
        const char* description;
        const char* defaultText;
    };
    const Row rows[] = {
        {"Anchor", "ccnode's anchor value", "{0.0,0.0}"},
        {"Position", "ccnode's potion value", "{{0.0,0.0}, {0.0,0.0}}"},
        {"Visible", "ccnode's visible value", "1"},
        {"XScale", "ccnode's x scale value", "1.0f"},
        {"YScale", "ccnode's y scale value", "1.0f"},
        {"XRotation", "ccnode's x rotation value", "0.0f"},
        {"YRotation", "ccnode's y rotation value", "0.0f"},
        {"Priority", "ccnode's priority value", "0"},
        {"Tag", "ccnode's tag value", "0"},
        {"Scale", "ccnode's x&y scale value", "1.0f"},
        {"Rotation", "ccnode's x&y rotation value", "0.0f"},
        {"SwallowsTouches", "ccnode's Swallows Touches", "true"},
        {"PriorityFromParent", "ccnode's priority whether from parent node", "0"},
        {"rootpath", "ccnode's rootpath value", "unkown"},
        {"ccbi", "ccnode's ccbi file name value", "unkown"},
        {"Size", "ccnode debug", "{0.0,0.0}"},
    };
    // Checking the count first means the sixteen rows below cover the whole table rather than part
    // of it.
    ASSERT_EQ(16u, node->getProperties().size());
    for (const Row& row : rows)
    {
        CCProperty* p = node->getPropertyByName(row.key);
        ASSERT_NE(nullptr, p) << row.key;
        EXPECT_EQ(row.key, p->getName());
        EXPECT_EQ(row.description, p->getDescription()) << row.key;
        EXPECT_EQ(row.defaultText, p->getDefaultValue()) << row.key;
    }
    // One shared object per key across nodes.
    EXPECT_EQ(node->getPropertyByName("Tag"), CCNode::create()->getPropertyByName("Tag"));
    // The table is ordered by key text.
    const std::vector<CCProperty*>& table = node->getProperties();
    for (size_t i = 1; i < table.size(); ++i)
    {
        // The strict comparison on each neighbouring pair also proves that no key appears twice,
        // since equal names would fail it.
        EXPECT_LT(table[i - 1]->name(), table[i]->name());
    }
}

TEST_F(PropertyTest, ValueTextsSetTheNode)
{
    struct Case
    {
        const char* key;
        const char* text;
        const char* expected;   // readBack after setting
    };
    // Only the exact texts "true" and "1" make a bool true; capitals, other words and a leading
    // space all read as false. Numbers are taken from the leading part of the text, so " 0.5xyz"
    // gives 0.5 and "12abc" gives 12. A float text with no number at all, such as "abc" for
    // XScale, leaves the value as it was, while integer keys read such text, or an empty one, as
    // 0.
    const Case cases[] = {
        {"Visible", "true", "true"},
        {"Visible", "1", "true"},
        {"Visible", "TRUE", "false"},
        {"Visible", "yes", "false"},
        {"Visible", " 1", "false"},
        {"Visible", "", "false"},
        {"XScale", "abc", "1.000000"},
        {"XScale", "2.5", "2.500000"},
        {"YScale", " 0.5xyz", "0.500000"},
        {"Scale", "3", "{3.000000,3.000000}"},
        {"Scale", "", "{1.000000,1.000000}"},
        {"Rotation", "abc", "{0.000000,0.000000}"},
        {"Rotation", "45", "{45.000000,45.000000}"},
        {"XRotation", "30", "30.000000"},
        {"YRotation", "-15.5", "-15.500000"},
        {"Tag", "12abc", "12"},
        {"Tag", "abc", "0"},
        {"Priority", "-7", "-7"},
        {"Priority", "", "0"},
        {"Anchor", "{0.5}", "{0.500000,0.000000}"},
        {"Anchor", "{0.5, 1}", "{0.500000,1.000000}"},
        {"Anchor", "junk", "{0.000000,0.000000}"},
        {"Position", "{{0.5,0}, {0.5,0}}", "{320.000000,480.000000}"},
        {"Position", "{{0.5,0},{0.5,0}}", "{320.000000,480.000000}"},
        {"Position", "{{0,100}, {1,-20}}", "{100.000000,940.000000}"},
        {"Position", "{{0.5,0}}", "{320.000000,0.000000}"},
        {"Position", "", "{0.000000,0.000000}"},
        {"SwallowsTouches", "false", "false"},
        {"SwallowsTouches", "1", "true"},
        {"PriorityFromParent", "0", "false"},
        {"PriorityFromParent", "true", "true"},
        {"Size", "{100,50}", "{100.000000,50.000000}"},
        {"rootpath", "resource/ccbimage/x/", "resource/ccbimage/x/"},
    };
    // Position texts give a window fraction and then an offset for each axis; with the 640 by 960
    // window, {{0,100}, {1,-20}} gives x = 0*640+100 = 100 and y = 1*960-20 = 940.
    for (const Case& c : cases)
    {
        // A new node for each case stops one case's result from becoming the next case's starting
        // value, which the unchanged-value rows rely on.
        CCNode* n = CCNode::create();
        n->setProperty(c.key, c.text, NULL);
        EXPECT_EQ(c.expected, readBack(n, c.key)) << c.key << " = '" << c.text << "'";
    }
    EXPECT_EQ(0u, assertCount());
}

TEST_F(PropertyTest, SizeKeepsTheDimensionTheTextLacks)
{
    node->setContentSize(CCSizeMake(30, 40));
    // Only the width is given, so the height of 40 stays; a text with no numbers changes neither
    // dimension.
    node->setProperty("Size", "{70}");
    EXPECT_EQ(CCSizeMake(70, 40), node->getContentSize());
    node->setProperty("Size", "nothing");
    EXPECT_EQ(CCSizeMake(70, 40), node->getContentSize());
}

TEST_F(PropertyTest, WrittenValueTexts)
{
    node->setPosition(ccp(0, 0));
    node->setAnchorPoint(ccp(0.5f, 1));
    node->setVisible(true);
    node->setTag(0);
    node->setScale(1.0f);

    struct Case
    {
        const char* key;
        const char* written;
        bool isDefault;
    };
    // isDefault compares the written text with the stored default text, so Tag's "0" matches, but
    // XScale's "1.000000" differs from "1.0f" even though the values are equal. This node never
    // entered a running tree, so its priority is still INT_MAX. rootpath, ccbi and Size have no
    // written form and give empty text.
    const Case cases[] = {
        {"Position", "{{0.000000,0.000000}, {0.000000,0.000000}}", false},   // not the default text
        {"Anchor", "{0.500000,1.000000}", false},
        {"Visible", "true", false},
        {"Tag", "0", true},
        {"XScale", "1.000000", false},                                      // "1.0f" is the stored default
        {"Priority", "2147483647", false},
        {"SwallowsTouches", "true", true},
        {"PriorityFromParent", "true", false},
        {"rootpath", "", false},
        {"ccbi", "", false},
        {"Size", "", false},
    };
    for (const Case& c : cases)
    {
        CCProperty* p = node->getPropertyByName(c.key);
        ASSERT_NE(nullptr, p) << c.key;
        EXPECT_EQ(c.written, p->getValue(node)) << c.key;
        EXPECT_EQ(c.isDefault, p->isDefault(node)) << c.key;
    }

    // Huge values are written in full rather than cut at a fixed buffer.
    node->setPosition(ccp(3e38f, -3e38f));
    // Floats near 3e38 print with about 39 digits each, which takes the text well past 64
    // characters; the closing brace shows the end was kept.
    std::string text = node->getPropertyByName("Position")->getValue(node);
    EXPECT_GT(text.size(), 64u);
    EXPECT_EQ('}', text[text.size() - 1]);
}

TEST_F(PropertyTest, ContractViolationsAreReportedAndChangeNothing)
{
    node->setTag(3);
    node->setProperty("NoSuchKey", "1");              // a key the node does not have
    node->setProperty("FontSize", "12");              // a key only a label registers
    node->addProperty(node->getPropertyByName("Tag"));  // a repeated key
    node->setNodeType(NULL);
    node->setNodeType("");
    node->setNodeName(NULL);
    node->setNodeName("");
    // Seven breaches in all: two unknown keys, one repeated registration and four null or empty
    // node texts.
    EXPECT_EQ(7u, assertCount());
    EXPECT_EQ(3, node->getTag());
    EXPECT_EQ(16u, node->getProperties().size());
    EXPECT_STREQ("", node->getNodeType());
    EXPECT_STREQ("", node->getNodeName());
}

TEST_F(PropertyTest, DefaultContractHandlerAborts)
{
    // With no handler installed, a breach ends the process, and EXPECT_DEATH checks this in a
    // child process.
    CCSetAssertHandler(NULL);
    EXPECT_DEATH(node->setProperty("NoSuchKey", "1"), "");
    CCSetAssertHandler(&AssertRecorder::record);
}

TEST_F(PropertyTest, NodeTextsAreCutAt127Characters)
{
    std::string longText(300, 'n');
    node->setNodeType("CCMenuItemImage");
    // Texts longer than 127 characters are kept only up to that length, whether set directly or
    // through the rootpath property.
    node->setNodeName(longText.c_str());
    node->setRootPath(longText.c_str());
    EXPECT_STREQ("CCMenuItemImage", node->getNodeType());
    EXPECT_EQ(std::string(127, 'n'), node->getNodeName());
    EXPECT_EQ(std::string(127, 'n'), node->getRootPath());
    node->setProperty("rootpath", std::string(200, 'p'));
    EXPECT_EQ(127u, std::string(node->getRootPath()).size());
}

namespace {

std::string g_lastRootPath;
CCObject* g_lastOwner = nullptr;

// Records the root path and owner each call receives, returns NULL for "missing.ccbi" to drive the
// failure path, and otherwise returns a new node tagged 99 that the test can find among the
// children.
CCNode* fakeCcbReader(const char* file, const char* rootPath, CCObject* owner)
{
    g_lastRootPath = rootPath;
    g_lastOwner = owner;
    if (std::string(file) == "missing.ccbi")
    {
        return NULL;
    }
    CCNode* graph = CCNode::create();
    graph->setTag(99);
    return graph;
}

} // namespace

TEST_F(PropertyTest, CcbiUsesTheRootPathSetBeforeIt)
{
    node->setProperty("ccbi", "effect.ccbi");   // no reader yet: logged, nothing added
    EXPECT_EQ(0u, node->getChildrenCount());

    // setLoader returns the loader it replaced, and that loader is put back at the end so other
    // tests keep it.
    CCCCBIProperty::Loader previous = CCCCBIProperty::setLoader(&fakeCcbReader);
    CCNode* owner = CCNode::create();
    node->setProperty("ccbi", "effect.ccbi", owner);
    EXPECT_EQ("resource/ccbimage/", g_lastRootPath);
    EXPECT_EQ(owner, g_lastOwner);
    EXPECT_NE(nullptr, node->getChildByTag(99));

    node->setProperty("rootpath", "resource/ccbimage/battle/");
    // A NULL result adds nothing, so the graph from the first load stays the only child.
    node->setProperty("ccbi", "missing.ccbi");
    EXPECT_EQ("resource/ccbimage/battle/", g_lastRootPath);
    EXPECT_EQ(1u, node->getChildrenCount());
    CCCCBIProperty::setLoader(previous);
}

TEST_F(PropertyTest, PriorityComesFromTheParentOnEveryEntry)
{
    CCNode* root = CCNode::create();
    root->setPriorityFromParent(false);
    root->setPriority(5);
    CCNode* child = CCNode::create();
    CCNode* grandChild = CCNode::create();
    CCNode* fixed = CCNode::create();
    fixed->setProperty("PriorityFromParent", "0");
    fixed->setPriority(42);
    root->addChild(child);
    child->addChild(grandChild);
    child->addChild(fixed);

    EXPECT_EQ(INT_MAX, child->getPriority());   // nothing derived before entering
    // Entering gives each node whose priority comes from its parent one less than the parent's: 5,
    // then 4, then 3. The fixed node opted out through its property, so it keeps 42.
    root->setRunning(true);
    EXPECT_EQ(5, root->getPriority());
    EXPECT_EQ(4, child->getPriority());
    EXPECT_EQ(3, grandChild->getPriority());
    EXPECT_EQ(42, fixed->getPriority());

    // An explicit priority lasts until the next entry.
    child->setProperty("Priority", "10");
    EXPECT_EQ(10, child->getPriority());
    // Leaving and entering again derives every priority anew, so the explicit 10 is replaced by 20
    // - 1 = 19, and the grandchild gets 18.
    root->setRunning(false);
    root->setPriority(20);
    root->setRunning(true);
    EXPECT_EQ(19, child->getPriority());
    EXPECT_EQ(18, grandChild->getPriority());

    // A parent that kept the initial priority gives INT_MAX - 1.
    CCNode* plain = CCNode::create();
    CCNode* plainChild = CCNode::create();
    plain->addChild(plainChild);
    plain->setRunning(true);
    EXPECT_EQ(INT_MAX, plain->getPriority());   // no parent: unchanged
    EXPECT_EQ(INT_MAX - 1, plainChild->getPriority());

    // The lowest priority has no smaller neighbour.
    CCNode* lowest = CCNode::create();
    lowest->setPriorityFromParent(false);
    lowest->setPriority(INT_MIN);
    CCNode* lowestChild = CCNode::create();
    lowest->addChild(lowestChild);
    lowest->setRunning(true);
    // One less than INT_MIN would overflow, so the child stays at INT_MIN.
    EXPECT_EQ(INT_MIN, lowestChild->getPriority());

    // The derivation asks the node through its accessor, so a class that
    // keeps its own priority is left alone.
    struct OwnPriorityNode : public CCNode
    {
        bool isPriorityFromParent() override { return false; }
    };
    // Adding to root while it runs enters the node straight away, so this checks the derivation on
    // addChild as well.
    CCNode* own = new OwnPriorityNode();
    own->autorelease();
    own->setPriority(7);
    root->addChild(own);
    EXPECT_EQ(7, own->getPriority());

    // Stops the three trees that were set running, so their nodes leave the running state before
    // the test ends.
    root->setRunning(false);
    plain->setRunning(false);
    lowest->setRunning(false);
}
