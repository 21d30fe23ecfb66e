/*
 * Tests the engine's scene-graph node through the EngineTest fixture. It covers child order during
 * visit, refusal of bad children, enter and exit propagation, cleanup on removal, and conversions
 * between node and world space. It also covers colour and opacity cascades, ownership of the user
 * object, and detaching a deleted node from the director's dispatchers. TracingNode appends a line
 * to a shared log for each onEnter, onExit and draw, so a test can compare the whole call
 * sequence.
 */
#include "../EngineTestSupport.h"

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// Records the life-cycle calls and draws of nodes into one shared log.
struct TracingNode : public CCNode
{
    std::vector<std::string>* log = nullptr;
    std::string name;

    // The node is autoreleased, so the caller need not release it; the fixture's drain ends it
    // unless something else still holds it.
    static TracingNode* make(std::vector<std::string>* log, const std::string& name)
    {
        TracingNode* node = new TracingNode();
        node->log = log;
        node->name = name;
        node->autorelease();
        return node;
    }
    // The log line comes before the base call, which passes the call on to the children, so a
    // parent's line precedes its children's.
    void onEnter() override
    {
        log->push_back("enter " + name);
        CCNode::onEnter();
    }
    void onExit() override
    {
        log->push_back("exit " + name);
        CCNode::onExit();
    }
    // Overrides draw only to log, so visit can be traced without any rendering.
    void draw() override { log->push_back("draw " + name); }
};

class NodeTest : public EngineTest
{
};

} // namespace

TEST_F(NodeTest, VisitOrdersChildrenByZThenArrival)
{
    std::vector<std::string> log;
    TracingNode* root = TracingNode::make(&log, "root");
    root->addChild(TracingNode::make(&log, "a"), 1);
    root->addChild(TracingNode::make(&log, "b"), -1);
    root->addChild(TracingNode::make(&log, "c"), 1);
    root->addChild(TracingNode::make(&log, "d"), 0);
    TracingNode* e = TracingNode::make(&log, "e");
    root->addChild(e, 5);
    root->reorderChild(e, 1);   // a reorder counts as a new arrival among equals

    // Children with negative z are drawn before their parent and the rest after it, and equal z
    // keeps arrival order. The result is b (-1), root, d (0), then a, c and the reordered e, all
    // at 1.
    root->visit();
    std::vector<std::string> expected = {"draw b", "draw root", "draw d", "draw a", "draw c", "draw e"};
    EXPECT_EQ(expected, log);

    log.clear();
    root->setVisible(false);
    root->visit();
    EXPECT_TRUE(log.empty());
}

TEST_F(NodeTest, AddingAChildTwiceIsRefused)
{
    CCNode* parent = CCNode::create();
    CCNode* other = CCNode::create();
    CCNode* child = CCNode::create();
    parent->addChild(child);
    // Three violations are reported and ignored: a child that already has a parent, a node added
    // to itself, and a null child.
    other->addChild(child);
    parent->addChild(parent);
    parent->addChild(NULL);
    EXPECT_EQ(parent, child->getParent());
    EXPECT_EQ(0u, other->getChildrenCount());
    EXPECT_EQ(1u, parent->getChildrenCount());
    EXPECT_EQ(3u, assertCount());
}

TEST_F(NodeTest, EnterAndExitReachTheWholeTreeOnce)
{
    std::vector<std::string> log;
    TracingNode* root = TracingNode::make(&log, "root");
    TracingNode* child = TracingNode::make(&log, "child");
    root->addChild(child);
    root->setRunning(true);
    root->setRunning(true);   // already running: nothing more
    EXPECT_TRUE(child->isRunning());

    // A child added to a running parent enters at once.
    root->addChild(TracingNode::make(&log, "late"));
    root->removeChild(child, true);
    EXPECT_FALSE(child->isRunning());
    root->setRunning(false);

    // "exit root" precedes "exit late" because TracingNode logs before passing onExit down. child
    // already exited on removal, so it appears only once.
    std::vector<std::string> expected = {"enter root", "enter child", "enter late", "exit child", "exit root", "exit late"};
    EXPECT_EQ(expected, log);
}

TEST_F(NodeTest, RemovalWithCleanupStopsTimersAndActions)
{
    CCNode* parent = CCNode::create();
    CCNode* child = CCNode::create();
    parent->addChild(child);
    parent->setRunning(true);
    child->runAction(CCMoveBy::create(1.0f, ccp(10, 0)));
    child->scheduleUpdate();
    EXPECT_EQ(1u, child->numberOfRunningActions());

    child->retain();
    child->removeFromParentAndCleanup(false);
    EXPECT_EQ(1u, child->numberOfRunningActions());   // kept without cleanup
    parent->addChild(child);
    child->removeFromParent();                         // with cleanup
    EXPECT_EQ(0u, child->numberOfRunningActions());
    EXPECT_EQ(2u, child->retainCount());               // ours and the pool's: the action manager let go
    child->release();
    parent->setRunning(false);
}

TEST_F(NodeTest, SpaceConversionsRoundTrip)
{
    CCNode* parent = CCNode::create();
    parent->setPosition(ccp(100, 200));
    parent->setScale(2.0f);
    CCNode* child = CCNode::create();
    child->setContentSize(CCSizeMake(50, 20));
    child->setAnchorPoint(ccp(0.5f, 0.5f));
    child->setPosition(ccp(10, 10));
    child->setRotation(90);
    parent->addChild(child);

    // The anchor (25, 10) maps to the child's position (10, 10) in the parent. Scaling by 2 and
    // adding the parent's position (100, 200) gives (120, 220).
    CCPoint world = child->convertToWorldSpace(ccp(25, 10));   // the anchor point
    EXPECT_NEAR(120.0f, world.x, 1e-3);
    EXPECT_NEAR(220.0f, world.y, 1e-3);
    CCPoint back = child->convertToNodeSpace(world);
    EXPECT_NEAR(25.0f, back.x, 1e-3);
    EXPECT_NEAR(10.0f, back.y, 1e-3);
    // Anchor-relative space puts the anchor point at the origin.
    CCPoint ar = child->convertToNodeSpaceAR(world);
    EXPECT_NEAR(0.0f, ar.x, 1e-3);
    EXPECT_NEAR(0.0f, ar.y, 1e-3);

    CCRect box = child->boundingBox();   // rotated a quarter turn: 20 wide, 50 high
    EXPECT_NEAR(0.0f, box.origin.x, 1e-3);
    // Centred on (10, 10), the turned box spans x from 0 to 20 and y from -15 to 35.
    EXPECT_NEAR(-15.0f, box.origin.y, 1e-3);
    EXPECT_NEAR(20.0f, box.size.width, 1e-3);
    EXPECT_NEAR(50.0f, box.size.height, 1e-3);

    child->setScale(0.0f);   // a collapsed node must not yield NaN
    CCPoint collapsed = child->convertToNodeSpace(world);
    EXPECT_FALSE(std::isnan(collapsed.x));
}

TEST_F(NodeTest, ColourCascadesOnlyWhenEnabled)
{
    CCNodeRGBA* parent = CCNodeRGBA::create();
    CCNodeRGBA* child = CCNodeRGBA::create();
    parent->addChild(child);
    child->setOpacity(200);
    // Cascading is still off, so the parent's opacity does not reach the child's displayed value.
    parent->setOpacity(128);
    EXPECT_EQ(200, child->getDisplayedOpacity());

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor(ccc3(255, 0, 128));
    EXPECT_EQ(200, child->getOpacity());
    EXPECT_EQ(100, child->getDisplayedOpacity());   // 200 * 128 / 255
    // Colour multiplies channel by channel: the parent's green of 0 makes the child's displayed
    // green 0, while its own colour stays 255.
    EXPECT_EQ(0, child->getDisplayedColor().g);
    EXPECT_EQ(255, child->getColor().g);

    // Layers with colour take part in the same cascade, as parent and as child.
    CCLayerRGBA* layer = CCLayerRGBA::create();
    CCNodeRGBA* inLayer = CCNodeRGBA::create();
    layer->addChild(inLayer);
    layer->setCascadeOpacityEnabled(true);
    inLayer->setOpacity(200);
    layer->setOpacity(128);
    EXPECT_EQ(100, inLayer->getDisplayedOpacity());

    CCLayerRGBA* layerChild = CCLayerRGBA::create();
    child->addChild(layerChild);
    child->setCascadeColorEnabled(true);
    layerChild->setCascadeColorEnabled(true);
    layerChild->setColor(ccc3(200, 200, 200));   // under the child's displayed (255, 0, 128)
    // Each channel is 200 times the child's displayed channel over 255: 200, 0, and 200 * 128 /
    // 255 rounded down to 100.
    EXPECT_EQ(200, layerChild->getDisplayedColor().r);
    EXPECT_EQ(0, layerChild->getDisplayedColor().g);
    EXPECT_EQ(100, layerChild->getDisplayedColor().b);
}

TEST_F(NodeTest, UserObjectIsRetained)
{
    CCNode* node = new CCNode();
    CCString* value = new CCString("payload");
    node->setUserObject(value);
    // new gives one reference and setUserObject takes a second; releasing the node gives its
    // reference back.
    EXPECT_EQ(2u, value->retainCount());
    node->release();
    EXPECT_EQ(1u, value->retainCount());
    value->release();
}

namespace {

// A node that is also a touch delegate, as game screens are.
struct Screen : public CCNode, public CCTouchDelegate, public CCKeypadDelegate, public CCAccelerometerDelegate
{
    // A target for schedule_selector; its body does nothing.
    void tick(float) {}
};

} // namespace

TEST_F(NodeTest, DeletingANodeDirectlyLeavesNoDanglingReferences)
{
    Screen* screen = new Screen();
    screen->setRunning(true);
    screen->schedule(schedule_selector(Screen::tick));
    screen->scheduleUpdate();
    screen->runAction(CCRepeatForever::create(CCRotateBy::create(1.0f, 90)));
    director()->getTouchDispatcher()->addTargetedDelegate(screen, 0, true);
    director()->getKeypadDispatcher()->addDelegate(screen);
    director()->getAccelerometer()->setDelegate(screen);
    delete screen;   // owned and deleted like a window, not released

    // After the delete, no dispatcher still lists the screen, and the key, accelerometer, frame
    // and touch calls below run without reaching it.
    EXPECT_EQ(0u, director()->getTouchDispatcher()->targetedHandlerCount());
    EXPECT_EQ(0u, director()->getKeypadDispatcher()->delegateCount());
    EXPECT_EQ(nullptr, director()->getAccelerometer()->getDelegate());
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    director()->getAccelerometer()->update(0, 0, 0, 0);
    frame(0.1f);
    frame(0.1f);
    int ids[] = {1};
    float xs[] = {1}, ys[] = {1};
    CCEGLView::sharedOpenGLView()->handleTouchesBegin(1, ids, xs, ys);
    CCEGLView::sharedOpenGLView()->handleTouchesEnd(1, ids, xs, ys);
}
