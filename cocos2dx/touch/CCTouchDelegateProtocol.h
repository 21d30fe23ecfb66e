#ifndef __CC_TOUCH_DELEGATE_PROTOCOL_H__
#define __CC_TOUCH_DELEGATE_PROTOCOL_H__

#include "CCObject.h"

NS_CC_BEGIN

class CCTouch;
class CCEvent;
class CCSet;

/**
 * Receiver of touches. A targeted delegate gets one touch at a time and
 * claims it by returning true from ccTouchBegan; a standard delegate gets
 * sets of touches. A delegate must also be a CCObject (it is retained while
 * registered).
 */
class CC_DLL CCTouchDelegate
{
public:
    CCTouchDelegate() {}
    virtual ~CCTouchDelegate() {}

    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); return false; }
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouch); CC_UNUSED_PARAM(pEvent); }

    virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
    virtual void ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent) { CC_UNUSED_PARAM(pTouches); CC_UNUSED_PARAM(pEvent); }
};

class CC_DLL CCTargetedTouchDelegate : public CCTouchDelegate
{
};

class CC_DLL CCStandardTouchDelegate : public CCTouchDelegate
{
};

NS_CC_END

#endif // __CC_TOUCH_DELEGATE_PROTOCOL_H__
