/*
 * Drives the engine's input dispatchers through the shared view and checks which callbacks they
 * produce, and in what order. Probe and TouchLayer append each callback to the shared g_log, which
 * SetUp clears, so every test compares one vector of names against an expected sequence. Touches
 * enter through CCEGLView's handleTouches calls. The view turns frame pixels into design points
 * and passes them to the director's touch dispatcher. TearDown removes all delegates, so no probe
 * reaches the next test. The last test uses the same log for the keypad dispatcher and the
 * accelerometer.
 */
#include "../EngineTestSupport.h"

#include <functional>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

// Shared by every probe, layer and key probe in this file; cleared in SetUp and, inside case
// loops, before each case.
std::vector<std::string> g_log;

// A delegate that logs every call and can claim, or act during a dispatch.
struct Probe : public CCObject, public CCTouchDelegate
{
    std::string name;
    // What ccTouchBegan returns: true claims the touch, so this probe is then told of its moves,
    // end or cancel.
    bool claims = false;
    // Runs inside a began callback while the dispatcher is still delivering, so tests can change
    // registrations mid-dispatch.
    std::function<void()> onBegan;

    // Autoreleased, so after a pool drain only a registration or an explicit retain keeps the
    // probe alive.
    static Probe* make(const std::string& name, bool claims)
    {
        Probe* p = new Probe();
        p->name = name;
        p->claims = claims;
        p->autorelease();
        return p;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        g_log.push_back(name + ".began");
        if (onBegan) onBegan();
        return claims;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { g_log.push_back(name + ".moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { g_log.push_back(name + ".ended"); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { g_log.push_back(name + ".cancelled"); }
    void ccTouchesBegan(CCSet* touches, CCEvent*) override
    {
        // Standard delegates receive a set; the appended count shows how many touches it held,
        // e.g. "s.set.began1" for one touch.
        g_log.push_back(name + ".set.began" + std::to_string(touches->count()));
        if (onBegan) onBegan();
    }
    void ccTouchesEnded(CCSet* touches, CCEvent*) override
    {
        g_log.push_back(name + ".set.ended" + std::to_string(touches->count()));
    }
};

class TouchTest : public EngineTest
{
protected:
    CCTouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    void SetUp() override
    {
        EngineTest::SetUp();
        g_log.clear();
    }
    void TearDown() override
    {
        // Clears this test's registrations so its probes never see the next test's touches.
        dispatcher()->removeAllDelegates();
        EngineTest::TearDown();
    }
    // A touch at a view position (frame pixels, y down), through the view.
    void tap(int id, float x, float y)
    {
        // One-element arrays, because the view's handlers take a count plus parallel id and
        // coordinate arrays.
        float xs[] = {x}, ys[] = {y};
        int ids[] = {id};
        // Begin and end at the same spot with no move, which is all a tap needs here.
        CCEGLView::sharedOpenGLView()->handleTouchesBegin(1, ids, xs, ys);
        CCEGLView::sharedOpenGLView()->handleTouchesEnd(1, ids, xs, ys);
    }
};

} // namespace

TEST_F(TouchTest, DelegatesByPriorityThenLatestRegistrationFirst)
{
    // Registration order is mixed on purpose: priority 5 first, then two at 0, then -10.
    dispatcher()->addTargetedDelegate(Probe::make("late5", false), 5, true);
    dispatcher()->addTargetedDelegate(Probe::make("first0", false), 0, true);
    dispatcher()->addTargetedDelegate(Probe::make("second0", false), 0, true);
    dispatcher()->addTargetedDelegate(Probe::make("neg", false), -10, true);
    dispatcher()->addStandardDelegate(Probe::make("std", false), -100);   // standard ones come after
    dispatcher()->addStandardDelegate(Probe::make("std2", false), -100);
    tap(1, 10, 10);
    // A window opened later over another with the same priority is served first.
    std::vector<std::string> expected = {"neg.began",        "second0.began",    "first0.began",   "late5.began",
                                         "std2.set.began1", "std.set.began1", "std2.set.ended1", "std.set.ended1"};
    // Lower priority runs first (neg at -10, the two 0s, then 5). Within priority 0 the later
    // second0 precedes first0. Every targeted probe runs before any standard one, although the
    // standard priority is -100. Standard ones also go latest-first. Only they get an ended call,
    // since no targeted probe claimed the touch.
    EXPECT_EQ(expected, g_log);
}

TEST_F(TouchTest, ClaimingAndSwallowing)
{
    struct Case
    {
        bool claims;
        bool swallows;
        std::vector<std::string> expected;
    };
    // Row 1: a declines, so swallowing has no effect and b and s see the touch. Row 2: a claims
    // without swallowing, so b and s still see it and only a gets the end. Row 3: a claims and
    // swallows, so b and s get nothing, not even an ended set.
    const Case cases[] = {
        {false, true, {"a.began", "b.began", "s.set.began1", "s.set.ended1"}},
        {true, false, {"a.began", "b.began", "s.set.began1", "a.ended", "s.set.ended1"}},
        {true, true, {"a.began", "a.ended"}},
    };
    for (const Case& c : cases)
    {
        g_log.clear();
        // Each case starts from an empty dispatcher so probes from the previous case add no
        // entries.
        dispatcher()->removeAllDelegates();
        dispatcher()->addTargetedDelegate(Probe::make("a", c.claims), 1, c.swallows);
        dispatcher()->addTargetedDelegate(Probe::make("b", false), 2, true);
        dispatcher()->addStandardDelegate(Probe::make("s", false), 3);
        tap(1, 10, 10);
        EXPECT_EQ(c.expected, g_log) << c.claims << c.swallows;
    }
}

TEST_F(TouchTest, OnlyTheClaimerGetsMovesOfItsTouch)
{
    dispatcher()->addTargetedDelegate(Probe::make("a", false), 1, true);
    // Only b claims touch 3, so it alone is told of the move and the cancel, while a sees just the
    // began.
    dispatcher()->addTargetedDelegate(Probe::make("b", true), 2, true);
    int ids[] = {3};
    float xs[] = {5}, ys[] = {5};
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->handleTouchesBegin(1, ids, xs, ys);
    view->handleTouchesMove(1, ids, xs, ys);
    int unknown[] = {99};
    view->handleTouchesMove(1, unknown, xs, ys);   // never began: ignored
    view->handleTouchesCancel(1, ids, xs, ys);
    view->handleTouchesEnd(1, ids, xs, ys);        // already over: ignored
    std::vector<std::string> expected = {"a.began", "b.began", "b.moved", "b.cancelled"};
    EXPECT_EQ(expected, g_log);
}

TEST_F(TouchTest, ChangesDuringADispatchWaitForItsEnd)
{
    Probe* a = Probe::make("a", false);
    Probe* b = Probe::make("b", false);
    Probe* c = Probe::make("c", false);
    Probe* added = Probe::make("added", false);
    // Retained here because the drain below would otherwise free it before the callback registers
    // it.
    added->retain();   // registered only during the dispatch
    dispatcher()->addTargetedDelegate(a, 1, true);
    dispatcher()->addTargetedDelegate(b, 2, true);
    dispatcher()->addTargetedDelegate(c, 3, true);
    // Balanced by the release inside a's callback, so b is removed while the dispatch loop may
    // still reach it.
    b->retain();
    a->onBegan = [this, b, added] {
        dispatcher()->removeDelegate(b);                 // removed before its turn
        dispatcher()->addTargetedDelegate(added, 0, true);
        b->release();                                    // the dispatcher still holds it
    };
    // Empties the autorelease pool, so a, b and c are now held by the dispatcher (b also by this
    // test).
    drain();
    tap(1, 10, 10);
    // b is skipped at its turn, and added does not join the dispatch already running; afterwards
    // a, c and added remain registered.
    std::vector<std::string> firstTap = {"a.began", "c.began"};
    EXPECT_EQ(firstTap, g_log);
    EXPECT_EQ(3u, dispatcher()->targetedHandlerCount());

    a->onBegan = nullptr;
    g_log.clear();
    // added, at priority 0, now runs before a (1) and c (3).
    tap(2, 10, 10);
    std::vector<std::string> secondTap = {"added.began", "a.began", "c.began"};
    EXPECT_EQ(secondTap, g_log);
    added->release();
}

TEST_F(TouchTest, ARemovedAndReaddedDelegateTakesItsNewPriority)
{
    Probe* a = Probe::make("a", false);
    Probe* b = Probe::make("b", false);
    dispatcher()->addTargetedDelegate(a, 1, true);
    dispatcher()->addTargetedDelegate(b, 2, true);
    // Removing a and adding it back during b's dispatch takes effect once the dispatch ends, with
    // priority 9 instead of 1.
    b->onBegan = [this, a] {
        dispatcher()->removeDelegate(a);
        dispatcher()->addTargetedDelegate(a, 9, true);
    };
    tap(1, 0, 0);
    b->onBegan = nullptr;
    g_log.clear();
    tap(2, 0, 0);
    // a, now at 9, sorts after b at 2.
    std::vector<std::string> expected = {"b.began", "a.began"};
    EXPECT_EQ(expected, g_log);
    dispatcher()->addTargetedDelegate(a, 0, true);   // already registered: ignored
    EXPECT_EQ(2u, dispatcher()->targetedHandlerCount());
}

TEST_F(TouchTest, ViewTurnsFramePixelsIntoDesignPoints)
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(320, 480);
    // A 320x480 frame against a 640x960 design with show-all scales by 2 on both axes.
    view->setDesignResolutionSize(640, 960, kResolutionShowAll);
    struct Catcher : public CCObject, public CCTouchDelegate
    {
        CCPoint location;
        CCPoint start;
        bool ccTouchBegan(CCTouch* t, CCEvent*) override
        {
            start = t->getStartLocation();
            return true;
        }
        void ccTouchMoved(CCTouch* t, CCEvent*) override { location = t->getLocation(); }
    };
    Catcher* catcher = new Catcher();
    dispatcher()->addTargetedDelegate(catcher, 0, true);
    int ids[] = {1};
    float x0[] = {10}, y0[] = {0};
    float x1[] = {100}, y1[] = {240};
    // Worked: begin at (10,0) gives x 10*2 = 20 and y 960 - 0*2 = 960; the move to (100,240) gives
    // 200 and 960 - 480 = 480.
    view->handleTouchesBegin(1, ids, x0, y0);
    view->handleTouchesMove(1, ids, x1, y1);
    view->handleTouchesEnd(1, ids, x1, y1);
    EXPECT_TRUE(catcher->start == ccp(20, 960));      // top-left area, y flipped
    EXPECT_TRUE(catcher->location == ccp(200, 480));
    dispatcher()->removeDelegate(catcher);
    // Catcher was made with new and never autoreleased, so this release balances it after
    // unregistering.
    catcher->release();
    // Frame and design now match, so later touches map one pixel to one point.
    view->setFrameSize(640, 960);
    view->setDesignResolutionSize(640, 960, kResolutionShowAll);

    // More fingers than the view tracks are ignored.
    dispatcher()->addStandardDelegate(Probe::make("s", false), 0);
    int many[] = {1, 2, 3, 4, 5, 6, 7};
    float xs[7] = {0}, ys[7] = {0};
    g_log.clear();
    view->handleTouchesBegin(7, many, xs, ys);
    view->handleTouchesEnd(7, many, xs, ys);
    // Seven touches go in and each set holds five, so five is the most the view passes on here.
    std::vector<std::string> expected = {"s.set.began5", "s.set.ended5"};
    EXPECT_EQ(expected, g_log);
}

namespace {

// Layer that logs its targeted began under its name and its standard began as name.set, and claims
// every single touch.
struct TouchLayer : public CCLayer
{
    std::string name;
    static TouchLayer* make(const std::string& name)
    {
        TouchLayer* l = new TouchLayer();
        l->init();
        l->name = name;
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        g_log.push_back(name);
        return true;
    }
    void ccTouchesBegan(CCSet*, CCEvent*) override { g_log.push_back(name + ".set"); }
};

} // namespace

TEST_F(TouchTest, LayersRegisterWithTheirDerivedPriority)
{
    CCScene* scene = CCScene::create();
    // With inheritance off, the scene keeps the explicit 100 from which its descendants'
    // priorities are derived.
    scene->setPriorityFromParent(false);
    scene->setPriority(100);
    TouchLayer* parent = TouchLayer::make("parent");
    TouchLayer* child = TouchLayer::make("child");
    TouchLayer* oneByOne = TouchLayer::make("oneByOne");
    parent->setTouchEnabled(true);
    child->setTouchEnabled(true);
    // Mode, priority and swallowing are set before touch is enabled; the handler checks below show
    // it carries 500 and no swallowing.
    oneByOne->setTouchMode(kCCTouchesOneByOne);
    oneByOne->setTouchPriority(500);
    oneByOne->setSwallowsTouches(false);
    oneByOne->setTouchEnabled(true);
    scene->addChild(parent);
    parent->addChild(child);
    scene->addChild(oneByOne);
    EXPECT_EQ(0u, dispatcher()->standardHandlerCount());   // nothing before entering

    director()->runWithScene(scene);
    // Running the scene for a frame makes it enter, and enabled layers register then.
    frame(0.0f);
    // child's priority is derived from the scene's 100 two levels up; the test expects 98.
    EXPECT_EQ(98, child->getPriority());
    CCTouchHandler* handler = dispatcher()->findHandler(child);
    ASSERT_NE(nullptr, handler);
    EXPECT_EQ(98, handler->getPriority());
    // A one-by-one layer gets a targeted handler, which is what makes this cast and the swallow
    // query valid.
    CCTargetedTouchHandler* targeted = static_cast<CCTargetedTouchHandler*>(dispatcher()->findHandler(oneByOne));
    ASSERT_NE(nullptr, targeted);
    EXPECT_EQ(500, targeted->getPriority());
    EXPECT_FALSE(targeted->isSwallowsTouches());

    tap(1, 10, 10);
    // The targeted oneByOne runs first despite its 500, and because it claims without swallowing
    // the standard layers still see the touch. Among those, child (98) runs before parent.
    std::vector<std::string> expected = {"oneByOne", "child.set", "parent.set"};
    EXPECT_EQ(expected, g_log);

    parent->removeFromParent();   // leaving unregisters the layer and its child
    EXPECT_EQ(nullptr, dispatcher()->findHandler(child));
    EXPECT_EQ(nullptr, dispatcher()->findHandler(parent));
}

namespace {

// Logs back and menu keys under its name and keeps the last accelerometer x.
struct KeyProbe : public CCObject, public CCKeypadDelegate, public CCAccelerometerDelegate
{
    std::string name;
    std::function<void()> onBack;
    double lastX = 0;
    void keyBackClicked() override
    {
        g_log.push_back(name + ".back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { g_log.push_back(name + ".menu"); }
    void didAccelerate(CCAcceleration* a) override { lastX = a->x; }
};

} // namespace

TEST_F(TouchTest, KeypadAndAccelerometer)
{
    CCKeypadDispatcher* keys = director()->getKeypadDispatcher();
    KeyProbe* first = new KeyProbe();
    first->name = "first";
    KeyProbe* second = new KeyProbe();
    second->name = "second";
    keys->addDelegate(first);
    keys->addDelegate(second);
    keys->addDelegate(first);   // once only
    // Removing second inside first's back callback means second logs nothing, in that dispatch or
    // the menu one.
    first->onBack = [keys, second] { keys->removeDelegate(second); };
    // The dispatch reports true while a delegate is registered.
    EXPECT_TRUE(keys->dispatchKeypadMSG(kTypeBackClicked));
    EXPECT_TRUE(keys->dispatchKeypadMSG(kTypeMenuClicked));
    std::vector<std::string> expected = {"first.back", "first.menu"};
    EXPECT_EQ(expected, g_log);
    keys->removeDelegate(first);
    // With no delegates left, the dispatch reports false.
    EXPECT_FALSE(keys->dispatchKeypadMSG(kTypeBackClicked));

    CCAccelerometer* accelerometer = director()->getAccelerometer();
    accelerometer->setDelegate(first);
    // The delegate records only the first value, x.
    accelerometer->update(0.5, 0, -1, 12.0);
    EXPECT_EQ(0.5, first->lastX);
    accelerometer->setDelegate(NULL);
    accelerometer->update(0.7, 0, -1, 13.0);   // nobody listening: nothing happens
    EXPECT_EQ(0.5, first->lastX);
    // Both were made with new, so each is released once here.
    first->release();
    second->release();
}
