/*
 * Implements three layer classes. CCLayer keeps enable flags for touches, the accelerometer and
 * the keypad, and registers with the director's dispatchers from a setter only while m_bRunning is
 * set. Otherwise onEnter registers and onExit removes. A change of touch mode or priority
 * re-registers by turning touches off and on. CCLayerRGBA keeps real and displayed colour and
 * opacity and hands cascading to the ccCascade helpers. CCLayerColor turns the displayed colour
 * and opacity into four float corner colours each time either changes.
 */
#include "CCLayer.h"
#include "CCDirector.h"
#include "CCTouchDispatcher.h"
#include "CCKeypadDispatcher.h"
#include "CCAccelerometer.h"
#include "CCPointExtension.h"
#include "ccRGBACascade.h"

NS_CC_BEGIN

CCLayer::CCLayer()
    : m_bTouchEnabled(false)
    , m_bAccelerometerEnabled(false)
    , m_bKeypadEnabled(false)
    , m_bTouchRegistered(false)
    , m_nTouchPriority(0)
    , m_eTouchMode(kCCTouchesAllAtOnce)
{
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(ccp(0.5f, 0.5f));
}

CCLayer::~CCLayer() {}

bool CCLayer::init()
{
    // The window size is read once here; this code does not follow later changes. init clears the
    // touch and accelerometer flags but leaves the keypad flag as the constructor set it.
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    m_bTouchEnabled = false;
    m_bAccelerometerEnabled = false;
    return true;
}

CCLayer* CCLayer::create()
{
    CCLayer* pRet = new CCLayer();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    // On failure the object has one reference and is in no pool, so a direct delete is the right
    // cleanup.
    delete pRet;
    return NULL;
}

void CCLayer::registerWithTouchDispatcher()
{
    CCTouchDispatcher* pDispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    // All-at-once mode registers with getPriority() and ignores m_nTouchPriority. One-by-one mode
    // uses m_nTouchPriority and the swallow flag.
    if (m_eTouchMode == kCCTouchesAllAtOnce)
    {
        pDispatcher->addStandardDelegate(this, getPriority());
    }
    else
    {
        pDispatcher->addTargetedDelegate(this, m_nTouchPriority, isSwallowsTouches());
    }
    m_bTouchRegistered = true;
}

static void unregisterTouches(CCLayer* pLayer)
{
    // One removal call serves a layer registered in either mode.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(pLayer);
}

bool CCLayer::isTouchEnabled() { return m_bTouchEnabled; }

void CCLayer::setTouchEnabled(bool enabled)
{
    // A repeated call with the same value returns here, so the layer is never registered twice.
    if (m_bTouchEnabled == enabled)
    {
        return;
    }
    m_bTouchEnabled = enabled;
    // When not running only the flag changes, and onEnter registers later.
    if (m_bRunning)
    {
        if (enabled)
        {
            registerWithTouchDispatcher();
        }
        else
        {
            unregisterTouches(this);
            m_bTouchRegistered = false;
        }
    }
}

void CCLayer::setTouchMode(ccTouchesMode mode)
{
    if (m_eTouchMode != mode)
    {
        m_eTouchMode = mode;
        if (m_bTouchEnabled)
        {
            // Off then on re-registers with the new mode. When the layer is not running, the pair
            // only flips the flag back.
            setTouchEnabled(false);
            setTouchEnabled(true);
        }
    }
}

int CCLayer::getTouchMode() { return m_eTouchMode; }

void CCLayer::setTouchPriority(int priority)
{
    if (m_nTouchPriority != priority)
    {
        m_nTouchPriority = priority;
        if (m_bTouchEnabled)
        {
            // In all-at-once mode the priority is not used for registration, so this
            // re-registration changes nothing there. It matters only in one-by-one mode.
            setTouchEnabled(false);
            setTouchEnabled(true);
        }
    }
}

int CCLayer::getTouchPriority() { return m_nTouchPriority; }

bool CCLayer::isAccelerometerEnabled() { return m_bAccelerometerEnabled; }

void CCLayer::setAccelerometerEnabled(bool enabled)
{
    if (enabled == m_bAccelerometerEnabled)
    {
        return;
    }
    m_bAccelerometerEnabled = enabled;
    if (m_bRunning)
    {
        CCAccelerometer* pAccelerometer = CCDirector::sharedDirector()->getAccelerometer();
        if (enabled)
        {
            pAccelerometer->setDelegate(this);
        }
        else if (pAccelerometer->getDelegate() == this)
        {
            pAccelerometer->setDelegate(NULL);
        }
    }
}

void CCLayer::setAccelerometerInterval(double interval)
{
    // Outside this condition the interval is ignored and not stored. The double is narrowed to
    // float.
    if (m_bAccelerometerEnabled && m_bRunning)
    {
        CCDirector::sharedDirector()->getAccelerometer()->setAccelerometerInterval(static_cast<float>(interval));
    }
}

void CCLayer::didAccelerate(CCAcceleration* pAccelerationValue)
{
    // The default ignores samples; a subclass overrides this to react.
    CC_UNUSED_PARAM(pAccelerationValue);
}

bool CCLayer::isKeypadEnabled() { return m_bKeypadEnabled; }

void CCLayer::setKeypadEnabled(bool enabled)
{
    if (enabled == m_bKeypadEnabled)
    {
        return;
    }
    m_bKeypadEnabled = enabled;
    if (m_bRunning)
    {
        CCKeypadDispatcher* pDispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
        if (enabled)
        {
            // Keypad delegates are added and removed only while running; onEnter and onExit handle
            // the other case.
            pDispatcher->addDelegate(this);
        }
        else
        {
            pDispatcher->removeDelegate(this);
        }
    }
}

// Default key handlers do nothing.
void CCLayer::keyBackClicked(void) {}
void CCLayer::keyMenuClicked(void) {}

void CCLayer::onEnter()
{
    // The node's entry first, so that the priority from the parent is in place.
    CCNode::onEnter();
    // Registration order is touch, then accelerometer, then keypad; onExit removes them before the
    // node's own exit.
    CCDirector* pDirector = CCDirector::sharedDirector();
    if (m_bTouchEnabled)
    {
        registerWithTouchDispatcher();
    }
    if (m_bAccelerometerEnabled)
    {
        // setDelegate replaces any earlier delegate, so the last accelerometer-enabled layer to
        // enter receives samples.
        pDirector->getAccelerometer()->setDelegate(this);
    }
    if (m_bKeypadEnabled)
    {
        pDirector->getKeypadDispatcher()->addDelegate(this);
    }
}

void CCLayer::onExit()
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    if (m_bTouchEnabled)
    {
        // m_bTouchRegistered is cleared with the removal so it matches the dispatcher again.
        pDirector->getTouchDispatcher()->removeDelegate(this);
        m_bTouchRegistered = false;
    }
    if (m_bAccelerometerEnabled && pDirector->getAccelerometer()->getDelegate() == this)
    {
        pDirector->getAccelerometer()->setDelegate(NULL);
    }
    if (m_bKeypadEnabled)
    {
        pDirector->getKeypadDispatcher()->removeDelegate(this);
    }
    // The node's exit runs last, the reverse of onEnter.
    CCNode::onExit();
}

void CCLayer::onEnterTransitionDidFinish()
{
    if (m_bAccelerometerEnabled)
    {
        // Sets the delegate again after a transition, so this layer holds it even if another layer
        // set itself in between.
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
    }
    CCNode::onEnterTransitionDidFinish();
}

bool CCLayer::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pTouch);
    CC_UNUSED_PARAM(pEvent);
    // A layer that registers one-by-one is expected to override this.
    return true;
}

void CCLayer::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
void CCLayer::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
void CCLayer::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
// The all-at-once handlers are empty defaults for subclasses to override.
void CCLayer::ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
void CCLayer::ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
void CCLayer::ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
void CCLayer::ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }

// CCLayerRGBA

CCLayerRGBA::CCLayerRGBA()
    : _displayedOpacity(255)
    , _realOpacity(255)
    , _displayedColor(ccWHITE)
    , _realColor(ccWHITE)
    , _cascadeOpacityEnabled(false)
    , _cascadeColorEnabled(false)
{
}

CCLayerRGBA::~CCLayerRGBA() {}

bool CCLayerRGBA::init()
{
    if (CCLayer::init())
    {
        // Resets to opaque white with cascading off, whatever was set before init.
        _displayedOpacity = _realOpacity = 255;
        _displayedColor = _realColor = ccWHITE;
        setCascadeOpacityEnabled(false);
        setCascadeColorEnabled(false);
        return true;
    }
    return false;
}

CCLayerRGBA* CCLayerRGBA::create()
{
    CCLayerRGBA* pRet = new CCLayerRGBA();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

GLubyte CCLayerRGBA::getOpacity() { return _realOpacity; }
GLubyte CCLayerRGBA::getDisplayedOpacity() { return _displayedOpacity; }

void CCLayerRGBA::setOpacity(GLubyte opacity)
{
    // Without cascading, displayed and real stay equal. With it, the helper gets the displayed and
    // real values, the parent's opacity, the flag and the children.
    _displayedOpacity = _realOpacity = opacity;
    if (_cascadeOpacityEnabled)
    {
        updateDisplayedOpacity(ccCascadeParentOpacity(m_pParent));
    }
}

void CCLayerRGBA::updateDisplayedOpacity(GLubyte parentOpacity)
{
    ccCascadeDisplayedOpacity(_displayedOpacity, _realOpacity, parentOpacity, _cascadeOpacityEnabled, m_pChildren);
}

bool CCLayerRGBA::isCascadeOpacityEnabled() { return _cascadeOpacityEnabled; }
// Changing the flag alone recomputes nothing; it takes effect at the next set or update call.
void CCLayerRGBA::setCascadeOpacityEnabled(bool cascadeOpacityEnabled) { _cascadeOpacityEnabled = cascadeOpacityEnabled; }

const ccColor3B& CCLayerRGBA::getColor() { return _realColor; }
const ccColor3B& CCLayerRGBA::getDisplayedColor() { return _displayedColor; }

void CCLayerRGBA::setColor(const ccColor3B& color)
{
    _displayedColor = _realColor = color;
    if (_cascadeColorEnabled)
    {
        updateDisplayedColor(ccCascadeParentColor(m_pParent));
    }
}

void CCLayerRGBA::updateDisplayedColor(const ccColor3B& parentColor)
{
    ccCascadeDisplayedColor(_displayedColor, _realColor, parentColor, _cascadeColorEnabled, m_pChildren);
}

bool CCLayerRGBA::isCascadeColorEnabled() { return _cascadeColorEnabled; }
void CCLayerRGBA::setCascadeColorEnabled(bool cascadeColorEnabled) { _cascadeColorEnabled = cascadeColorEnabled; }

// CCLayerColor

CCLayerColor::CCLayerColor()
{
    // Defaults before init: the standard blend pair and white, opaque corners.
    m_tBlendFunc.src = CC_BLEND_SRC;
    m_tBlendFunc.dst = CC_BLEND_DST;
    for (int i = 0; i < 4; ++i)
    {
        m_pSquareColors[i] = ccc4f(1, 1, 1, 1);
    }
}

CCLayerColor::~CCLayerColor() {}

CCLayerColor* CCLayerColor::create()
{
    CCLayerColor* pRet = new CCLayerColor();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, GLfloat width, GLfloat height)
{
    CCLayerColor* pRet = new CCLayerColor();
    if (pRet->initWithColor(color, width, height))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color)
{
    CCLayerColor* pRet = new CCLayerColor();
    if (pRet->initWithColor(color))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

bool CCLayerColor::init()
{
    CCSize s = CCDirector::sharedDirector()->getWinSize();
    // The default layer is transparent black, the size of the window.
    return initWithColor(ccc4(0, 0, 0, 0), s.width, s.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, GLfloat w, GLfloat h)
{
    if (!CCLayer::init())
    {
        return false;
    }
    m_tBlendFunc.src = CC_BLEND_SRC;
    m_tBlendFunc.dst = CC_BLEND_DST;
    // The fields are written directly rather than through setColor and setOpacity, so no cascade
    // runs during init. CCLayer::init is called, not CCLayerRGBA::init, so the cascade flags keep
    // their constructor values.
    _displayedColor.r = _realColor.r = color.r;
    _displayedColor.g = _realColor.g = color.g;
    _displayedColor.b = _realColor.b = color.b;
    _displayedOpacity = _realOpacity = color.a;
    // Replaces the window size that CCLayer::init set.
    setContentSize(CCSize(w, h));
    updateColor();
    return true;
}

bool CCLayerColor::initWithColor(const ccColor4B& color)
{
    CCSize s = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

void CCLayerColor::setContentSize(const CCSize& size)
{
    // Only forwards to the base; no colour data depends on the size here.
    CCLayer::setContentSize(size);
}

void CCLayerColor::changeWidthAndHeight(GLfloat w, GLfloat h)
{
    setContentSize(CCSize(w, h));
}

void CCLayerColor::changeWidth(GLfloat w)
{
    // Keeps the current height; changeHeight likewise keeps the width.
    setContentSize(CCSize(w, m_obContentSize.height));
}

void CCLayerColor::changeHeight(GLfloat h)
{
    setContentSize(CCSize(m_obContentSize.width, h));
}

void CCLayerColor::updateColor()
{
    // All four corners get the same colour. Example: displayed colour (255,128,0) with opacity 128
    // gives (1.0, about 0.502, 0, about 0.502).
    for (int i = 0; i < 4; ++i)
    {
        m_pSquareColors[i].r = _displayedColor.r / 255.0f;
        m_pSquareColors[i].g = _displayedColor.g / 255.0f;
        m_pSquareColors[i].b = _displayedColor.b / 255.0f;
        m_pSquareColors[i].a = _displayedOpacity / 255.0f;
    }
}

// Empty here; the corner colours reach callers through getSquareColors.
void CCLayerColor::draw() {}

void CCLayerColor::setColor(const ccColor3B& color)
{
    // The base runs first so the displayed values, cascade included, are current before they are
    // converted. The reverse order would convert stale values. setOpacity follows the same order.
    CCLayerRGBA::setColor(color);
    updateColor();
}

void CCLayerColor::setOpacity(GLubyte opacity)
{
    CCLayerRGBA::setOpacity(opacity);
    updateColor();
}

NS_CC_END
