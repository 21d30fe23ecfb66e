#ifndef __CC_EGLVIEW_H__
#define __CC_EGLVIEW_H__

#include "CCGeometry.h"

#include <map>
#include <string>

NS_CC_BEGIN

class EGLTouchDelegate;
class CCTouch;
class CCSet;

enum ResolutionPolicy
{
    /** The whole design area fills the frame; the aspect ratio may change. */
    kResolutionExactFit,
    /** The design area fills the frame without distortion; parts may be cut off. */
    kResolutionNoBorder,
    /** The whole design area is visible without distortion; borders may appear. */
    kResolutionShowAll,
    kResolutionFixedHeight,
    kResolutionFixedWidth,
    kResolutionUnKnown,
};

/**
 * The window the game draws into. There is no GL surface here: the view
 * keeps the frame size (pixels), the design resolution and its policy, and
 * turns the platform's touches (frame pixels, y down) into design points
 * for the touch dispatcher.
 */
class CC_DLL CCEGLView
{
public:
    static const int kMaxTouches = 5;

    CCEGLView();
    virtual ~CCEGLView();

    static CCEGLView* sharedOpenGLView();

    virtual void end() {}
    virtual bool isOpenGLReady() { return true; }
    virtual void swapBuffers() {}
    virtual void setIMEKeyboardState(bool bOpen) { (void)bOpen; }

    const CCSize& getFrameSize() const { return m_obScreenSize; }
    /** Frame size in pixels; sizes not above zero are ignored. */
    virtual void setFrameSize(float width, float height);
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;
    /** Sizes not above zero are ignored. */
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
    const CCSize& getDesignResolutionSize() const { return m_obDesignResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }

    virtual void setTouchDelegate(EGLTouchDelegate* pDelegate) { m_pDelegate = pDelegate; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    const CCRect& getViewPortRect() const { return m_obViewPortRect; }

    void setViewName(const char* pszViewName) { m_strViewName = pszViewName ? pszViewName : ""; }
    const char* getViewName() { return m_strViewName.c_str(); }

    /** Touches in frame pixels; unknown ids in move/end/cancel and more than kMaxTouches fingers are ignored. */
    virtual void handleTouchesBegin(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);

private:
    void updateDesignResolution();
    void endTouches(int num, int ids[], float xs[], float ys[], bool cancelled);
    /** Sets a touch to a view position in frame pixels, turned into design points. */
    void placeTouch(CCTouch* pTouch, int id, float x, float y);
    /**
     * A new set of the known touches among the ids, each moved to its
     * position; with bForget they are also dropped from the known touches
     * (the set keeps them alive).
     */
    CCSet* knownTouches(int num, int ids[], float xs[], float ys[], bool bForget);

    EGLTouchDelegate* m_pDelegate;
    CCSize m_obScreenSize;
    CCSize m_obDesignResolutionSize;
    CCRect m_obViewPortRect;
    std::string m_strViewName;
    float m_fScaleX;
    float m_fScaleY;
    ResolutionPolicy m_eResolutionPolicy;
    std::map<int, CCTouch*> m_touches;   // retained, by platform id
};

NS_CC_END

#endif // __CC_EGLVIEW_H__
