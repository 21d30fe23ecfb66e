#ifndef __CC_DIRECTOR_H__
#define __CC_DIRECTOR_H__

#include "CCObject.h"
#include "CCGeometry.h"
#include "CCArray.h"

#include <string>

NS_CC_BEGIN

class CCScene;
class CCNode;
class CCEGLView;
class CCScheduler;
class CCActionManager;
class CCTouchDispatcher;
class CCKeypadDispatcher;
class CCAccelerometer;

/**
 * The UI hook: menu items ask it (category, action, node name) whether an
 * action may go ahead; an answer above 0 allows it.
 */
typedef int (*CCUIEventHandler)(std::string category, std::string action, std::string nodeName);

/**
 * Runs the one scene and drives the frame: each mainLoop() advances the
 * scheduler (and with it the actions) by the frame delta, switches to a
 * scene requested by runWithScene/replaceScene, visits the scene graph
 * (drawScene is the renderer's seam) and drains the autorelease pool.
 *
 * The director is created by sharedDirector() on first use (the first node
 * does this). end() purges it at the start of the next frame; purgeDirector()
 * does it at once. A later sharedDirector() creates a fresh one.
 */
class CC_DLL CCDirector : public CCObject
{
public:
    CCDirector(void);
    virtual ~CCDirector(void);
    virtual bool init(void);

    static CCDirector* sharedDirector(void);
    /** True while a director exists (sharedDirector would not create one). */
    static bool hasSharedDirector(void);

    CCScene* getRunningScene(void) { return m_pRunningScene; }

    double getAnimationInterval(void) { return m_dAnimationInterval; }
    /** Seconds per frame; values not above zero are ignored. */
    virtual void setAnimationInterval(double dValue);

    bool isDisplayStats(void) { return m_bDisplayStats; }
    void setDisplayStats(bool bDisplayStats) { m_bDisplayStats = bDisplayStats; }
    float getSecondsPerFrame() { return m_fSecondsPerFrame; }

    CCEGLView* getOpenGLView(void) { return m_pobOpenGLView; }
    void setOpenGLView(CCEGLView* pobOpenGLView);

    bool isNextDeltaTimeZero(void) { return m_bNextDeltaTimeZero; }
    void setNextDeltaTimeZero(bool bNextDeltaTimeZero) { m_bNextDeltaTimeZero = bNextDeltaTimeZero; }
    bool isPaused(void) { return m_bPaused; }
    unsigned int getTotalFrames(void) { return m_uTotalFrames; }
    float getDeltaTime() { return m_fDeltaTime; }

    CCNode* getNotificationNode() { return m_pNotificationNode; }
    void setNotificationNode(CCNode* node);

    /** The design size in points (the view's design resolution). */
    CCSize getWinSize(void);
    CCSize getWinSizeInPixels(void);
    CCSize getVisibleSize();
    CCPoint getVisibleOrigin();
    /** From view coordinates (y down) to GL coordinates (y up). */
    CCPoint convertToGL(const CCPoint& obPoint);
    CCPoint convertToUI(const CCPoint& obPoint);

    /** The first scene; it enters at the next frame. */
    void runWithScene(CCScene* pScene);
    void pushScene(CCScene* pScene);
    /** Replaces the running scene at the next frame (the old one is cleaned up). */
    void replaceScene(CCScene* pScene);

    /** Purges the director at the start of the next frame. */
    void end(void);
    /** Stops the timers and actions and lowers the frame rate to 4 per second. */
    void pause(void);
    /** Restores the frame rate from before pause(). */
    void resume(void);
    virtual void stopAnimation(void);
    virtual void startAnimation(void);
    bool isAnimating() { return !m_bInvalid; }

    /** One frame: scheduler, scene switch, visit. A renderer overrides it to draw. */
    virtual void drawScene(void);
    /** One frame measured with the wall clock. */
    virtual void mainLoop(void);
    /** One frame with the given delta in seconds (for drivers with their own clock and for tests). */
    virtual void mainLoop(float dt);

    void purgeCachedData(void);
    /** Exits the scene, releases everything and deletes the director now. */
    void purgeDirector();

    void setContentScaleFactor(float scaleFactor);
    float getContentScaleFactor(void) { return m_fContentScaleFactor; }

    CCScheduler* getScheduler() { return m_pScheduler; }
    void setScheduler(CCScheduler* pScheduler);
    CCActionManager* getActionManager() { return m_pActionManager; }
    void setActionManager(CCActionManager* pActionManager);
    CCTouchDispatcher* getTouchDispatcher() { return m_pTouchDispatcher; }
    void setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher);
    CCKeypadDispatcher* getKeypadDispatcher() { return m_pKeypadDispatcher; }
    void setKeypadDispatcher(CCKeypadDispatcher* pKeypadDispatcher);
    CCAccelerometer* getAccelerometer() { return m_pAccelerometer; }
    void setAccelerometer(CCAccelerometer* pAccelerometer);

    /** Updates the window size after the view's design resolution changed. */
    void updateWinSizeFromView();

    // Settings the game hands to labels, loaders and animation sprites.
    void setDefaultFontName(const std::string& name) { m_strDefaultFontName = name; }
    std::string getDefaultFontName() { return m_strDefaultFontName; }
    void setDefaultFontSize(int size) { m_nDefaultFontSize = size; }
    int getDefaultFontSize() { return m_nDefaultFontSize; }
    /** Seconds per frame of animation sprites. */
    void setAnimationSpritePlayInterval(float interval) { m_fAnimationSpritePlayInterval = interval; }
    float getAnimationSpritePlayInterval() { return m_fAnimationSpritePlayInterval; }
    /** Resource loaders decipher only while this is exactly 1. */
    void setResourceEncrypted(bool encrypted) { m_cResourceEncrypted = encrypted ? 1 : 0; }
    unsigned char isResourceEncrypted() { return m_cResourceEncrypted; }
    void setResourceKey(const std::string& key) { m_strResourceKey = key; }
    std::string getResourceKey() { return m_strResourceKey; }
    /** Number of leading bytes of a resource that are enciphered. */
    void setResourceEncryptLength(int length) { m_nResourceEncryptLength = length; }
    int getResourceEncryptLength() { return m_nResourceEncryptLength; }
    /** Installs the UI hook; NULL removes it. */
    void setUIEventHandler(CCUIEventHandler handler) { m_pUIEventHandler = handler; }
    /** 0 without a hook, else the hook's answer. */
    int dispatchUIEvent(const std::string& category, const std::string& action, const std::string& nodeName);

protected:
    void setNextScene(void);
    void calculateDeltaTime();
    void frame(bool useClock, float dt);

    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
    CCTouchDispatcher* m_pTouchDispatcher;
    CCKeypadDispatcher* m_pKeypadDispatcher;
    CCAccelerometer* m_pAccelerometer;

    CCEGLView* m_pobOpenGLView;
    double m_dAnimationInterval;
    double m_dOldAnimationInterval;
    bool m_bDisplayStats;
    float m_fSecondsPerFrame;
    bool m_bPaused;
    bool m_bInvalid;
    bool m_bPurgeDirecotorInNextLoop;
    unsigned int m_uTotalFrames;
    float m_fDeltaTime;
    bool m_bNextDeltaTimeZero;
    double m_dLastUpdate;   // seconds on a monotonic clock; < 0 before the first frame

    CCScene* m_pRunningScene;
    CCScene* m_pNextScene;
    bool m_bSendCleanupToScene;
    CCArray* m_pobScenesStack;
    CCNode* m_pNotificationNode;

    CCSize m_obWinSizeInPoints;
    float m_fContentScaleFactor;

    std::string m_strDefaultFontName;
    int m_nDefaultFontSize;
    float m_fAnimationSpritePlayInterval;
    unsigned char m_cResourceEncrypted;
    std::string m_strResourceKey;
    int m_nResourceEncryptLength;
    CCUIEventHandler m_pUIEventHandler;
};

NS_CC_END

#endif // __CC_DIRECTOR_H__
