#ifndef __CC_APPLICATION_H__
#define __CC_APPLICATION_H__

#include "CCPlatformMacros.h"

NS_CC_BEGIN

enum TargetPlatform
{
    kTargetWindows,
    kTargetLinux,
    kTargetMacOS,
    kTargetAndroid,
    kTargetIphone,
    kTargetIpad,
    kTargetBlackBerry,
    kTargetNaCl,
    kTargetEmscripten,
    kTargetTizen,
    kTargetWinRT,
    kTargetWP8
};

typedef enum LanguageType
{
    kLanguageEnglish = 0,
    kLanguageChinese,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageGerman,
    kLanguageSpanish,
    kLanguageRussian,
    kLanguageKorean,
    kLanguageJapanese,
    kLanguageHungarian,
    kLanguagePortuguese,
    kLanguageArabic
} ccLanguageType;

class CC_DLL CCApplicationProtocol
{
public:
    virtual ~CCApplicationProtocol() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(double interval) = 0;
    virtual ccLanguageType getCurrentLanguage() = 0;
    virtual TargetPlatform getTargetPlatform() = 0;
};

/**
 * The application object; there is one per process and it registers itself
 * on construction. run() performs the start-up (applicationDidFinishLaunching)
 * and returns; the frames are then pumped by CCFrameDriver.
 */
class CC_DLL CCApplication : public CCApplicationProtocol
{
public:
    CCApplication();
    virtual ~CCApplication();

    /** Start-up only; returns 0 (start-up failures are the delegate's to report). */
    int run();

    static CCApplication* sharedApplication();

    virtual void setAnimationInterval(double interval);
    virtual ccLanguageType getCurrentLanguage();
    virtual TargetPlatform getTargetPlatform();

protected:
    static CCApplication* sm_pSharedApplication;
};

NS_CC_END

#endif // __CC_APPLICATION_H__
