/*
 * Holds the one process-wide application: the constructor registers it, run() performs start-up
 * only, and the animation interval is passed on to the director.
 */
#include "CCApplication.h"
#include "CCCommon.h"
#include "CCDirector.h"

NS_CC_BEGIN

CCApplication* CCApplication::sm_pSharedApplication = NULL;

CCApplication::CCApplication()
{
    CCAssert(!sm_pSharedApplication, "there is already an application object");
    sm_pSharedApplication = this;
}

CCApplication::~CCApplication()
{
    // Only the registered instance clears the pointer, so destroying any other object leaves it in
    // place.
    if (sm_pSharedApplication == this)
    {
        sm_pSharedApplication = NULL;
    }
}

int CCApplication::run()
{
    if (!applicationDidFinishLaunching())
    {
        CCLog("cocos2d: the application did not finish launching");
    }
    // 0 even when start-up fails; the failure is only logged.
    return 0;
}

CCApplication* CCApplication::sharedApplication()
{
    return sm_pSharedApplication;
}

void CCApplication::setAnimationInterval(double interval)
{
    CCDirector::sharedDirector()->setAnimationInterval(interval);
}

ccLanguageType CCApplication::getCurrentLanguage()
{
    return kLanguageEnglish;
}

TargetPlatform CCApplication::getTargetPlatform()
{
    return kTargetLinux;
}

NS_CC_END
