/*
 * Declares the layer hierarchy. CCLayer is a node that is also a touch, accelerometer and keypad
 * delegate. CCLayerRGBA adds real and displayed colour and opacity with optional cascading to
 * children. CCLayerColor adds a blend function and four float corner colours rebuilt from the
 * displayed values. A layer is made with create, which calls init. onEnter then registers whatever
 * is enabled and onExit removes it, so enable flags set before entry take effect at entry.
 */
#ifndef __CC_LAYER_H__
#define __CC_LAYER_H__

#include "CCNode.h"
#include "CCProtocols.h"
#include "CCTouchDelegateProtocol.h"
#include "CCAccelerometerDelegate.h"
#include "CCKeypadDelegate.h"

NS_CC_BEGIN

typedef enum {
    // Values 0 and 1; getTouchMode returns them as int.
    kCCTouchesAllAtOnce,
    kCCTouchesOneByOne,
} ccTouchesMode;

/**
 * A window-sized node that can receive touches, accelerometer samples and
 * the device keys.
 *
 * Touch registration (made in onEnter after the node's own entry, so the
 * priority derived from the parent is in place): all-at-once mode registers
 * a standard delegate with getPriority(); one-by-one mode a targeted
 * delegate with the layer's touch priority (setTouchPriority) and
 * isSwallowsTouches().
 */
class CC_DLL CCLayer : public CCNode, public CCTouchDelegate, public CCAccelerometerDelegate, public CCKeypadDelegate
{
public:
    CCLayer();
    virtual ~CCLayer();
    virtual bool init();
    static CCLayer* create(void);

    virtual void onEnter();
    virtual void onExit();
    virtual void onEnterTransitionDidFinish();

    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent);

    virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent);

    virtual void didAccelerate(CCAcceleration* pAccelerationValue);

    // Virtual so a subclass can register differently. Both onEnter and setTouchEnabled call it.
    virtual void registerWithTouchDispatcher(void);

    virtual bool isTouchEnabled();
    virtual void setTouchEnabled(bool value);
    virtual void setTouchMode(ccTouchesMode mode);
    virtual int getTouchMode();
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority();

    virtual bool isAccelerometerEnabled();
    virtual void setAccelerometerEnabled(bool value);
    // Applied only while enabled and running; the value is not kept.
    virtual void setAccelerometerInterval(double interval);

    virtual bool isKeypadEnabled();
    virtual void setKeypadEnabled(bool value);

    virtual void keyBackClicked(void);
    virtual void keyMenuClicked(void);

protected:
    // These flags hold the wanted state. Dispatcher registration follows them only while the node
    // is running.
    bool m_bTouchEnabled;
    bool m_bAccelerometerEnabled;
    bool m_bKeypadEnabled;
    // Set true by registerWithTouchDispatcher and false whenever the layer is removed from the
    // touch dispatcher.
    bool m_bTouchRegistered;

private:
    // Private so a change must go through setTouchPriority, which re-registers an enabled layer.
    int m_nTouchPriority;
    ccTouchesMode m_eTouchMode;
};

/** A layer with colour and opacity. */
class CC_DLL CCLayerRGBA : public CCLayer, public CCRGBAProtocol
{
public:
    CCLayerRGBA();
    virtual ~CCLayerRGBA();
    virtual bool init();
    static CCLayerRGBA* create(void);

    virtual GLubyte getOpacity();
    virtual GLubyte getDisplayedOpacity();
    virtual void setOpacity(GLubyte opacity);
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual bool isCascadeOpacityEnabled();
    virtual void setCascadeOpacityEnabled(bool cascadeOpacityEnabled);

    virtual const ccColor3B& getColor();
    virtual const ccColor3B& getDisplayedColor();
    virtual void setColor(const ccColor3B& color);
    virtual void updateDisplayedColor(const ccColor3B& parentColor);
    virtual bool isCascadeColorEnabled();
    virtual void setCascadeColorEnabled(bool cascadeColorEnabled);

    // Opacity never premultiplies the colour here; the setter ignores its argument.
    virtual void setOpacityModifyRGB(bool bValue) { CC_UNUSED_PARAM(bValue); }
    virtual bool isOpacityModifyRGB() { return false; }
protected:
    // Real values are what the setters received; displayed values are what the cascade helper
    // produced from them and the parent.
    GLubyte _displayedOpacity;
    GLubyte _realOpacity;
    ccColor3B _displayedColor;
    ccColor3B _realColor;
    bool _cascadeOpacityEnabled;
    bool _cascadeColorEnabled;
};

/** A layer filled with one colour. */
class CC_DLL CCLayerColor : public CCLayerRGBA, public CCBlendProtocol
{
public:
    CCLayerColor();
    virtual ~CCLayerColor();

    virtual void draw();
    virtual void setContentSize(const CCSize& size);

    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color, GLfloat width, GLfloat height);
    static CCLayerColor* create(const ccColor4B& color);

    virtual bool init();
    virtual bool initWithColor(const ccColor4B& color, GLfloat width, GLfloat height);
    virtual bool initWithColor(const ccColor4B& color);

    void changeWidth(GLfloat w);
    void changeHeight(GLfloat h);
    void changeWidthAndHeight(GLfloat w, GLfloat h);

    // The pair is only stored and returned here, and the constructor and initWithColor set the
    // defaults.
    virtual void setBlendFunc(ccBlendFunc blendFunc) { m_tBlendFunc = blendFunc; }
    virtual ccBlendFunc getBlendFunc(void) { return m_tBlendFunc; }

    virtual void setColor(const ccColor3B& color);
    virtual void setOpacity(GLubyte opacity);

    /** The four corner colours the renderer fills with (bottom-left, bottom-right, top-left, top-right). */
    const ccColor4F* getSquareColors() const { return m_pSquareColors; }
protected:
    // Called after every colour or opacity change and at the end of initWithColor, so the corners
    // track the displayed values.
    virtual void updateColor();

    ccBlendFunc m_tBlendFunc;
    ccColor4F m_pSquareColors[4];
};

NS_CC_END

#endif // __CC_LAYER_H__
