/*
 * Tests the director's life cycle and settings by stepping frames through the test base. A scene
 * change takes effect only on the next frame: the old scene exits and is cleaned up before the new
 * one enters, and an ended director is purged at the start of the following frame. Other tests
 * cover the director being created by the first node, the three design-resolution policies,
 * refusal of invalid settings, stopped animation, the application entry point with the wall-clock
 * frame driver, and the UI event hook.
 */
#include "../EngineTestSupport.h"

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// Appends its enter, exit and cleanup calls to a log the test owns, and counts its visits. That
// log must outlive the scene, because purging the director still calls these methods.
struct TracingScene : public CCScene
{
    std::vector<std::string>* log = nullptr;
    std::string name;
    int visits = 0;

    static TracingScene* make(std::vector<std::string>* log, const std::string& name)
    {
        TracingScene* s = new TracingScene();
        s->init();
        s->log = log;
        s->name = name;
        s->autorelease();
        return s;
    }
    void onEnter() override
    {
        log->push_back("enter " + name);
        CCScene::onEnter();
    }
    void onExit() override
    {
        log->push_back("exit " + name);
        CCScene::onExit();
    }
    void cleanup() override
    {
        log->push_back("cleanup " + name);
        CCScene::cleanup();
    }
    void visit() override
    {
        ++visits;
        CCScene::visit();
    }
};

class DirectorTest : public EngineTest
{
};

class TestApp : public CCApplication
{
public:
    bool launched = false;
    bool applicationDidFinishLaunching() override
    {
        launched = true;
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

} // namespace

TEST_F(DirectorTest, ScenesSwitchAtTheNextFrame)
{
    std::vector<std::string> log;
    TracingScene* first = TracingScene::make(&log, "first");
    director()->runWithScene(first);
    // runWithScene only queues the scene; nothing enters until a frame runs.
    EXPECT_TRUE(log.empty());
    frame(0.1f);
    EXPECT_EQ(first, director()->getRunningScene());
    EXPECT_EQ(1, first->visits);

    TracingScene* second = TracingScene::make(&log, "second");
    director()->replaceScene(second);
    frame(0.1f);
    EXPECT_EQ(second, director()->getRunningScene());
    director()->end();
    frame(0.1f);   // the director is purged at the start of this frame
    EXPECT_FALSE(CCDirector::hasSharedDirector());

    // The outgoing scene exits and is cleaned up before the incoming one enters, and ending the
    // director does the same for the last scene.
    std::vector<std::string> expected = {"enter first", "exit first", "cleanup first", "enter second",
                                         "exit second", "cleanup second"};
    EXPECT_EQ(expected, log);
}

TEST_F(DirectorTest, FirstNodeCreatesTheDirectorAndPurgingIsClean)
{
    director()->purgeDirector();
    EXPECT_FALSE(CCDirector::hasSharedDirector());
    // No director exists after the purge, so constructing a node creates one, and the node takes
    // its scheduler from it.
    CCNode* node = new CCNode();   // brings a new director
    EXPECT_TRUE(CCDirector::hasSharedDirector());
    EXPECT_EQ(director()->getScheduler(), node->getScheduler());
    node->release();
}

TEST_F(DirectorTest, DesignResolutionPolicies)
{
    struct Case
    {
        ResolutionPolicy policy;
        float frameW, frameH;
        CCSize visible;
        CCPoint origin;
        CCRect viewport;
    };
    // For a 640 by 1136 frame and a 640 by 960 design: ShowAll scales by min(1, 1.183) = 1 and
    // centres the 960 rows, leaving (1136-960)/2 = 88 below. NoBorder scales by 1.183, so the
    // viewport is 757.33 wide and starts at (640-757.33)/2 = -58.67, and only 640/1.183 = 540.85
    // design units show, from x = 49.58. ExactFit stretches the design to fill the whole 320 by
    // 480 frame.
    const Case cases[] = {
        {kResolutionShowAll, 640, 1136, CCSizeMake(640, 960), ccp(0, 0), CCRectMake(0, 88, 640, 960)},
        {kResolutionExactFit, 320, 480, CCSizeMake(640, 960), ccp(0, 0), CCRectMake(0, 0, 320, 480)},
        {kResolutionNoBorder, 640, 1136, CCSizeMake(540.85f, 960), ccp(49.58f, 0), CCRectMake(-58.67f, 0, 757.33f, 1136)},
    };
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    for (const Case& c : cases)
    {
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(640, 960, c.policy);
        EXPECT_EQ(CCSizeMake(640, 960), director()->getWinSize()) << c.policy;
        CCSize visible = director()->getVisibleSize();
        CCPoint origin = director()->getVisibleOrigin();
        EXPECT_NEAR(c.visible.width, visible.width, 0.5f) << c.policy;
        EXPECT_NEAR(c.visible.height, visible.height, 0.5f) << c.policy;
        EXPECT_NEAR(c.origin.x, origin.x, 0.5f) << c.policy;
        EXPECT_NEAR(c.origin.y, origin.y, 0.5f) << c.policy;
        EXPECT_NEAR(c.viewport.origin.x, view->getViewPortRect().origin.x, 0.5f) << c.policy;
        EXPECT_NEAR(c.viewport.origin.y, view->getViewPortRect().origin.y, 0.5f) << c.policy;
        EXPECT_NEAR(c.viewport.size.width, view->getViewPortRect().size.width, 0.5f) << c.policy;
    }
    // Nonsense sizes are refused and change nothing.
    view->setDesignResolutionSize(0, 960, kResolutionShowAll);
    view->setFrameSize(-1, 100);
    EXPECT_EQ(CCSizeMake(640, 960), director()->getWinSize());
    EXPECT_EQ(CCSizeMake(640, 1136), view->getFrameSize());
    view->setFrameSize(640, 960);
    view->setDesignResolutionSize(640, 960, kResolutionShowAll);
}

TEST_F(DirectorTest, SettingsAndConversions)
{
    director()->setAnimationInterval(1.0 / 30);
    // Zero and negative intervals, like the zero scale factor below, are ignored and the earlier
    // valid value stays.
    director()->setAnimationInterval(0);
    director()->setAnimationInterval(-1);
    EXPECT_DOUBLE_EQ(1.0 / 30, director()->getAnimationInterval());
    director()->setContentScaleFactor(2.0f);
    director()->setContentScaleFactor(0.0f);
    EXPECT_EQ(2.0f, director()->getContentScaleFactor());
    // Pixel size is the window size times the scale factor, 640*2 by 960*2; convertToGL flips y
    // against the 960 height.
    EXPECT_EQ(CCSizeMake(1280, 1920), director()->getWinSizeInPixels());
    EXPECT_TRUE(director()->convertToGL(ccp(10, 0)) == ccp(10, 960));
    EXPECT_TRUE(director()->convertToUI(ccp(10, 960)) == ccp(10, 0));
    EXPECT_NE(nullptr, director()->getTouchDispatcher());
    EXPECT_NE(nullptr, director()->getKeypadDispatcher());
    EXPECT_NE(nullptr, director()->getAccelerometer());
    EXPECT_NE(nullptr, director()->getActionManager());
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames)
{
    std::vector<std::string> log;
    TracingScene* scene = TracingScene::make(&log, "s");
    director()->runWithScene(scene);
    frame(0.1f);
    director()->stopAnimation();
    frame(0.1f);
    EXPECT_EQ(1, scene->visits);
    director()->startAnimation();
    // The frame run while stopped neither visited nor counted, so after three more frames both
    // visits and total frames are 1 + 3 = 4.
    EXPECT_EQ(3u, CCFrameDriver::runFrames(3, 0.1f));
    EXPECT_EQ(4, scene->visits);
    EXPECT_EQ(4u, director()->getTotalFrames());
    director()->purgeDirector();   // while the log still exists
}

TEST_F(DirectorTest, ApplicationRunReturnsAfterStartUpAndTheDriverStopsAtTheEnd)
{
    TestApp app;
    EXPECT_EQ(&app, CCApplication::sharedApplication());
    // run calls applicationDidFinishLaunching and then returns 0 rather than entering a frame
    // loop.
    EXPECT_EQ(0, app.run());
    EXPECT_TRUE(app.launched);
    app.setAnimationInterval(1.0 / 240);
    EXPECT_DOUBLE_EQ(1.0 / 240, director()->getAnimationInterval());

    // The wall-clock driver runs until the director ends.
    struct Ender : public CCNode
    {
        int frames = 0;
        // Ends the director on the third update, and that is what makes CCFrameDriver::run return.
        void update(float) override
        {
            if (++frames == 3)
            {
                CCDirector::sharedDirector()->end();
            }
        }
    };
    Ender* ender = new Ender();
    ender->setRunning(true);
    ender->scheduleUpdate();
    CCFrameDriver::run();
    EXPECT_FALSE(CCDirector::hasSharedDirector());
    EXPECT_EQ(3, ender->frames);
    EXPECT_EQ(0u, CCFrameDriver::runFrames(5, 0.1f));   // nothing left to drive
    ender->release();
}

namespace {

std::string g_hookCall;
// Records the call and refuses only nodes named "locked", so the test can tell that the hook's
// answer is passed back.
int uiHook(std::string category, std::string action, std::string nodeName)
{
    g_hookCall = category + "/" + action + "/" + nodeName;
    return nodeName == "locked" ? 0 : 1;
}

} // namespace

TEST_F(DirectorTest, GameSettingsAndTheUiHook)
{
    EXPECT_EQ("Marker Felt", director()->getDefaultFontName());
    EXPECT_EQ(24, director()->getDefaultFontSize());
    EXPECT_FLOAT_EQ(0.3f, director()->getAnimationSpritePlayInterval());
    EXPECT_EQ(0, director()->isResourceEncrypted());
    EXPECT_EQ("", director()->getResourceKey());
    EXPECT_EQ(200, director()->getResourceEncryptLength());

    EXPECT_EQ(0, director()->dispatchUIEvent("guide", "activate", "button"));   // no hook: refused
    director()->setUIEventHandler(&uiHook);
    EXPECT_EQ(1, director()->dispatchUIEvent("sound", "select", "button"));
    EXPECT_EQ("sound/select/button", g_hookCall);
    EXPECT_EQ(0, director()->dispatchUIEvent("guide", "activate", "locked"));
    // Removing the hook brings back the refusal.
    director()->setUIEventHandler(NULL);
    EXPECT_EQ(0, director()->dispatchUIEvent("guide", "activate", "button"));
}
