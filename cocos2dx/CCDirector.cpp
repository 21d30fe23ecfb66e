/*
 * Drives the game loop through one shared director. Each frame checks for a pending purge or
 * stopped animation, and measures or takes the frame delta. It then runs the scheduler, switches
 * to any scene queued by pushScene or replaceScene, draws the running scene and the notification
 * node, and drains the autorelease pool. The director owns the scheduler, action manager,
 * dispatchers and accelerometer made in init, plus the scene stack whose top is the next or
 * running scene.
 */
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCActionManager.h"
#include "CCTouchDispatcher.h"
#include "CCKeypadDispatcher.h"
#include "CCAccelerometer.h"
#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCScene.h"
#include "CCPointExtension.h"

#include <chrono>
#include <cmath>

NS_CC_BEGIN

static CCDirector* s_SharedDirector = NULL;

// Uses the steady clock, so frame deltas do not jump when the wall-clock time is changed.
static double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Creates the director and runs init on first use, then returns the same instance until
// purgeDirector or the destructor clears it.
CCDirector* CCDirector::sharedDirector(void)
{
    if (!s_SharedDirector)
    {
        s_SharedDirector = new CCDirector();
        s_SharedDirector->init();
    }
    return s_SharedDirector;
}

bool CCDirector::hasSharedDirector(void)
{
    return s_SharedDirector != NULL;
}

// An m_dLastUpdate of -1 means no frame has been timed yet, so the first measured delta is 0; the
// default interval is one sixtieth of a second.
CCDirector::CCDirector(void)
    : m_pScheduler(NULL)
    , m_pActionManager(NULL)
    , m_pTouchDispatcher(NULL)
    , m_pKeypadDispatcher(NULL)
    , m_pAccelerometer(NULL)
    , m_pobOpenGLView(NULL)
    , m_dAnimationInterval(1.0 / 60)
    , m_dOldAnimationInterval(1.0 / 60)
    , m_bDisplayStats(false)
    , m_fSecondsPerFrame(0.0f)
    , m_bPaused(false)
    , m_bInvalid(false)
    , m_bPurgeDirecotorInNextLoop(false)
    , m_uTotalFrames(0)
    , m_fDeltaTime(0.0f)
    , m_bNextDeltaTimeZero(false)
    , m_dLastUpdate(-1.0)
    , m_pRunningScene(NULL)
    , m_pNextScene(NULL)
    , m_bSendCleanupToScene(false)
    , m_pobScenesStack(NULL)
    , m_pNotificationNode(NULL)
    , m_fContentScaleFactor(1.0f)
    , m_strDefaultFontName("Marker Felt")
    , m_nDefaultFontSize(24)
    , m_fAnimationSpritePlayInterval(0.3f)
    , m_cResourceEncrypted(0)
    , m_nResourceEncryptLength(200)
    , m_pUIEventHandler(NULL)
{
}

int CCDirector::dispatchUIEvent(const std::string& category, const std::string& action, const std::string& nodeName)
{
    if (!m_pUIEventHandler)
    {
        // With no handler installed, every event reports 0.
        return 0;
    }
    return m_pUIEventHandler(category, action, nodeName);
}

bool CCDirector::init(void)
{
    m_pobScenesStack = new CCArray();
    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    // The action manager is updated by the scheduler at system priority, so actions advance inside
    // the scheduler's update.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = new CCTouchDispatcher();
    m_pTouchDispatcher->init();
    m_pKeypadDispatcher = new CCKeypadDispatcher();
    m_pAccelerometer = new CCAccelerometer();
    return true;
}

CCDirector::~CCDirector(void)
{
    CC_SAFE_RELEASE(m_pRunningScene);
    CC_SAFE_RELEASE(m_pNotificationNode);
    CC_SAFE_RELEASE(m_pobScenesStack);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pTouchDispatcher);
    CC_SAFE_RELEASE(m_pKeypadDispatcher);
    // The accelerometer is deleted rather than released, as in setAccelerometer.
    CC_SAFE_DELETE(m_pAccelerometer);
    if (s_SharedDirector == this)
    {
        s_SharedDirector = NULL;
    }
}

void CCDirector::setAnimationInterval(double dValue)
{
    // The negated test also rejects NaN, since every comparison with NaN is false; zero, negative
    // and infinite intervals are logged and ignored.
    if (!(dValue > 0.0) || !std::isfinite(dValue))
    {
        CCLog("cocos2d: CCDirector: animation interval %f ignored", dValue);
        return;
    }
    m_dAnimationInterval = dValue;
}

void CCDirector::setOpenGLView(CCEGLView* pobOpenGLView)
{
    // Setting the same view again only refreshes the size and does not register the touch
    // dispatcher again.
    if (m_pobOpenGLView == pobOpenGLView)
    {
        updateWinSizeFromView();
        return;
    }
    m_pobOpenGLView = pobOpenGLView;
    updateWinSizeFromView();
    if (m_pobOpenGLView)
    {
        m_pobOpenGLView->setTouchDelegate(m_pTouchDispatcher);
    }
}

void CCDirector::updateWinSizeFromView()
{
    if (m_pobOpenGLView)
    {
        // The window size in points follows the view's design resolution; with no view, the
        // previous size stays.
        m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();
    }
}

void CCDirector::setNotificationNode(CCNode* node)
{
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(m_pNotificationNode);
    m_pNotificationNode = node;
}

CCSize CCDirector::getWinSize(void)
{
    return m_obWinSizeInPoints;
}

CCSize CCDirector::getWinSizeInPixels()
{
    // For example, 480 by 320 points at scale 2 give 960 by 640 pixels.
    return CCSize(m_obWinSizeInPoints.width * m_fContentScaleFactor, m_obWinSizeInPoints.height * m_fContentScaleFactor);
}

CCSize CCDirector::getVisibleSize()
{
    return m_pobOpenGLView ? m_pobOpenGLView->getVisibleSize() : m_obWinSizeInPoints;
}

CCPoint CCDirector::getVisibleOrigin()
{
    return m_pobOpenGLView ? m_pobOpenGLView->getVisibleOrigin() : CCPointZero;
}

CCPoint CCDirector::convertToGL(const CCPoint& uiPoint)
{
    // Flips the y axis against the window height: with a height of 320, y 20 becomes 300;
    // convertToUI applies the same flip back.
    return ccp(uiPoint.x, m_obWinSizeInPoints.height - uiPoint.y);
}

CCPoint CCDirector::convertToUI(const CCPoint& glPoint)
{
    return ccp(glPoint.x, m_obWinSizeInPoints.height - glPoint.y);
}

void CCDirector::runWithScene(CCScene* pScene)
{
    CCAssert(pScene != NULL, "This command can only be used to start the CCDirector. There is already a scene present.");
    CCAssert(m_pRunningScene == NULL && m_pobScenesStack->count() == 0, "m_pRunningScene should be null");
    if (!pScene)
    {
        return;
    }
    // Reached only if the assertions above let execution continue; a stacked scene is then
    // replaced instead of pushed.
    if (m_pobScenesStack->count() > 0)
    {
        replaceScene(pScene);
        return;
    }
    pushScene(pScene);
    startAnimation();
}

void CCDirector::pushScene(CCScene* pScene)
{
    CCAssert(pScene, "the scene should not null");
    if (!pScene)
    {
        return;
    }
    // The covered scene stays on the stack, so it is exited at the switch but not cleaned up.
    m_bSendCleanupToScene = false;
    m_pobScenesStack->addObject(pScene);
    m_pNextScene = pScene;
}

void CCDirector::replaceScene(CCScene* pScene)
{
    CCAssert(pScene != NULL, "the scene should not be null");
    if (!pScene)
    {
        return;
    }
    unsigned int index = m_pobScenesStack->count();
    if (index == 0)
    {
        runWithScene(pScene);
        return;
    }
    // The replaced scene leaves the stack for good, so it is cleaned up when the switch happens.
    m_bSendCleanupToScene = true;
    m_pobScenesStack->replaceObjectAtIndex(index - 1, pScene);
    m_pNextScene = pScene;
}

void CCDirector::setNextScene(void)
{
    // The outgoing scene gets its exit callbacks, is cleaned up only after replaceScene, and loses
    // the director's reference; the incoming scene is retained before its enter callbacks.
    if (m_pRunningScene)
    {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        if (m_bSendCleanupToScene)
        {
            m_pRunningScene->cleanup();
        }
        m_pRunningScene->release();
    }
    m_pRunningScene = m_pNextScene;
    m_pNextScene = NULL;
    if (m_pRunningScene)
    {
        m_pRunningScene->retain();
        m_pRunningScene->onEnter();
        m_pRunningScene->onEnterTransitionDidFinish();
    }
}

void CCDirector::end()
{
    m_bPurgeDirecotorInNextLoop = true;
}

void CCDirector::pause(void)
{
    if (m_bPaused)
    {
        return;
    }
    // The old interval is saved only on the first pause, so repeated calls do not overwrite it
    // with the paused rate.
    m_dOldAnimationInterval = m_dAnimationInterval;
    // While paused the frame rate drops to 4 frames per second.
    setAnimationInterval(1 / 4.0);
    m_bPaused = true;
}

void CCDirector::resume(void)
{
    if (!m_bPaused)
    {
        return;
    }
    setAnimationInterval(m_dOldAnimationInterval);
    m_bPaused = false;
    // Time spent paused must not reach the next update, so the next delta is forced to 0.
    m_fDeltaTime = 0;
    m_bNextDeltaTimeZero = true;
}

void CCDirector::stopAnimation(void)
{
    m_bInvalid = true;
}

void CCDirector::startAnimation(void)
{
    m_bInvalid = false;
    m_bNextDeltaTimeZero = true;
}

void CCDirector::calculateDeltaTime()
{
    double now = monotonicSeconds();
    // Frames at 10.000 s and 10.016 s give a delta of 0.016; a negative difference is clamped to
    // 0.
    if (m_bNextDeltaTimeZero || m_dLastUpdate < 0)
    {
        m_fDeltaTime = 0;
        m_bNextDeltaTimeZero = false;
    }
    else
    {
        m_fDeltaTime = static_cast<float>(now - m_dLastUpdate);
        if (m_fDeltaTime < 0)
        {
            m_fDeltaTime = 0;
        }
    }
    m_dLastUpdate = now;
}

void CCDirector::drawScene(void)
{
    // While paused the scheduler does not run, but scenes are still switched and drawn.
    if (!m_bPaused)
    {
        m_pScheduler->update(m_fDeltaTime);
    }
    // The scene switch waits for the end of the scheduler's frame.
    if (m_pNextScene)
    {
        setNextScene();
    }
    if (m_pRunningScene)
    {
        m_pRunningScene->visit();
    }
    if (m_pNotificationNode)
    {
        m_pNotificationNode->visit();
    }
    m_uTotalFrames++;
    if (m_bDisplayStats)
    {
        m_fSecondsPerFrame = m_fDeltaTime;
    }
}

void CCDirector::frame(bool useClock, float dt)
{
    // end only sets the flag, so the purge happens at the start of the next frame, outside any
    // scene callback.
    if (m_bPurgeDirecotorInNextLoop)
    {
        m_bPurgeDirecotorInNextLoop = false;
        purgeDirector();
        return;
    }
    if (m_bInvalid)
    {
        return;
    }
    if (useClock)
    {
        calculateDeltaTime();
    }
    else
    {
        // A caller-supplied delta replaces the clock; a non-positive, NaN or infinite value counts
        // as 0.
        m_bNextDeltaTimeZero = false;
        m_fDeltaTime = (dt > 0 && std::isfinite(dt)) ? dt : 0.0f;
    }
    // The extra reference keeps the director alive if something drawn releases it; popping the
    // pool frees objects autoreleased during the frame.
    retain();
    drawScene();
    CCPoolManager::sharedPoolManager()->pop();
    release();
}

void CCDirector::mainLoop(void)
{
    frame(true, 0.0f);
}

void CCDirector::mainLoop(float dt)
{
    frame(false, dt);
}

void CCDirector::purgeCachedData(void)
{
}

void CCDirector::purgeDirector()
{
    // Keeps the director alive to the end; the last release balances this retain and may destroy
    // the object, so no member may be touched after it.
    retain();
    m_pScheduler->unscheduleAll();
    m_pTouchDispatcher->removeAllDelegates();

    if (m_pRunningScene)
    {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
        m_pRunningScene->release();
    }
    m_pRunningScene = NULL;
    m_pNextScene = NULL;
    m_pobScenesStack->removeAllObjects();
    CC_SAFE_RELEASE_NULL(m_pNotificationNode);

    stopAnimation();
    if (m_pobOpenGLView)
    {
        // The view must not keep handing touches to a dispatcher about to go.
        m_pobOpenGLView->setTouchDelegate(NULL);
        m_pobOpenGLView = NULL;
    }
    if (s_SharedDirector == this)
    {
        s_SharedDirector = NULL;
        release();   // the reference of the shared instance
    }
    release();
}

void CCDirector::setContentScaleFactor(float scaleFactor)
{
    // Zero, negative, NaN and infinite factors are ignored.
    if (scaleFactor > 0 && std::isfinite(scaleFactor))
    {
        m_fContentScaleFactor = scaleFactor;
    }
}

void CCDirector::setScheduler(CCScheduler* pScheduler)
{
    if (m_pScheduler != pScheduler && pScheduler)
    {
        // The new object is retained before the old one is released, and only when it differs and
        // is not null; the other setters follow the same pattern except setAccelerometer, which
        // deletes the old accelerometer and takes over the new pointer.
        pScheduler->retain();
        CC_SAFE_RELEASE(m_pScheduler);
        m_pScheduler = pScheduler;
    }
}

void CCDirector::setActionManager(CCActionManager* pActionManager)
{
    if (m_pActionManager != pActionManager && pActionManager)
    {
        pActionManager->retain();
        CC_SAFE_RELEASE(m_pActionManager);
        m_pActionManager = pActionManager;
    }
}

void CCDirector::setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher)
{
    if (m_pTouchDispatcher != pTouchDispatcher && pTouchDispatcher)
    {
        pTouchDispatcher->retain();
        CC_SAFE_RELEASE(m_pTouchDispatcher);
        m_pTouchDispatcher = pTouchDispatcher;
    }
}

void CCDirector::setKeypadDispatcher(CCKeypadDispatcher* pKeypadDispatcher)
{
    if (m_pKeypadDispatcher != pKeypadDispatcher && pKeypadDispatcher)
    {
        pKeypadDispatcher->retain();
        CC_SAFE_RELEASE(m_pKeypadDispatcher);
        m_pKeypadDispatcher = pKeypadDispatcher;
    }
}

void CCDirector::setAccelerometer(CCAccelerometer* pAccelerometer)
{
    if (m_pAccelerometer != pAccelerometer && pAccelerometer)
    {
        delete m_pAccelerometer;
        m_pAccelerometer = pAccelerometer;
    }
}

NS_CC_END
