#ifndef __CC_TOUCH_DISPATCHER_H__
#define __CC_TOUCH_DISPATCHER_H__

#include "CCObject.h"
#include "CCArray.h"
#include "CCSet.h"
#include "CCTouchDelegateProtocol.h"

#include <vector>

NS_CC_BEGIN

class CCTouch;
class CCEvent;

enum {
    CCTOUCHBEGAN,
    CCTOUCHMOVED,
    CCTOUCHENDED,
    CCTOUCHCANCELLED,
    ccTouchMax,
};

/** The registration of one delegate. */
class CC_DLL CCTouchHandler : public CCObject
{
public:
    CCTouchHandler() : m_pDelegate(NULL), m_pDelegateObject(NULL), m_nPriority(0), m_nEnabledSelectors(0) {}
    virtual ~CCTouchHandler(void);

    CCTouchDelegate* getDelegate() { return m_pDelegate; }
    void setDelegate(CCTouchDelegate* pDelegate);
    /** The delegate as an object (it is retained), or NULL. */
    CCObject* getDelegateObject() { return m_pDelegateObject; }
    /** Lets go of a delegate that is being destroyed, without releasing it. */
    void forgetDelegate() { m_pDelegate = NULL; m_pDelegateObject = NULL; }
    int getPriority(void) { return m_nPriority; }
    void setPriority(int nPriority) { m_nPriority = nPriority; }
    int getEnabledSelectors(void) { return m_nEnabledSelectors; }
    void setEnalbedSelectors(int nValue) { m_nEnabledSelectors = nValue; }

    virtual bool initWithDelegate(CCTouchDelegate* pDelegate, int nPriority);
    static CCTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority);
protected:
    CCTouchDelegate* m_pDelegate;
    CCObject* m_pDelegateObject;
    int m_nPriority;
    int m_nEnabledSelectors;
};

class CC_DLL CCStandardTouchHandler : public CCTouchHandler
{
public:
    static CCStandardTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority);
};

/** A one-touch-at-a-time registration with the touches it claimed. */
class CC_DLL CCTargetedTouchHandler : public CCTouchHandler
{
public:
    CCTargetedTouchHandler() : m_bSwallowsTouches(false), m_pClaimedTouches(NULL) {}
    ~CCTargetedTouchHandler(void);

    bool isSwallowsTouches(void) { return m_bSwallowsTouches; }
    void setSwallowsTouches(bool bSwallowsTouches) { m_bSwallowsTouches = bSwallowsTouches; }
    CCSet* getClaimedTouches(void) { return m_pClaimedTouches; }

    bool initWithDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow);
    static CCTargetedTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow);
protected:
    bool m_bSwallowsTouches;
    CCSet* m_pClaimedTouches;
};

/** Receiver of the platform view's touch events. */
class CC_DLL EGLTouchDelegate
{
public:
    virtual void touchesBegan(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesMoved(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesEnded(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesCancelled(CCSet* touches, CCEvent* pEvent) = 0;
    virtual ~EGLTouchDelegate() {}
};

/**
 * Hands touches to the registered delegates.
 *
 * Targeted delegates come first, in ascending priority; of equal priorities
 * the one registered last comes first. For each touch, a targeted delegate that claims it
 * in ccTouchBegan receives its moves, end or cancel; a claiming delegate that
 * swallows hides the touch from every later delegate. Standard delegates then
 * get the touches nobody swallowed, also in ascending priority.
 *
 * Registrations and removals made while a dispatch runs are applied, in the
 * order they were made, when the dispatch ends; a delegate removed during a
 * dispatch receives nothing more from it. Registered delegates are retained.
 */
class CC_DLL CCTouchDispatcher : public CCObject, public EGLTouchDelegate
{
public:
    CCTouchDispatcher();
    ~CCTouchDispatcher();
    bool init(void);

    bool isDispatchEvents(void) { return m_bDispatchEvents; }
    void setDispatchEvents(bool bDispatchEvents) { m_bDispatchEvents = bDispatchEvents; }

    void addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority);
    void addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches);
    void removeDelegate(CCTouchDelegate* pDelegate);
    void removeAllDelegates(void);
    /** Moves an existing delegate to a new priority (in front of its new equals). */
    void setPriority(int nPriority, CCTouchDelegate* pDelegate);

    void touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex);
    virtual void touchesBegan(CCSet* touches, CCEvent* pEvent);
    virtual void touchesMoved(CCSet* touches, CCEvent* pEvent);
    virtual void touchesEnded(CCSet* touches, CCEvent* pEvent);
    virtual void touchesCancelled(CCSet* touches, CCEvent* pEvent);

    CCTouchHandler* findHandler(CCTouchDelegate* pDelegate);
    /** Drops the registration of an object that is being destroyed, without releasing it. */
    void forgetObject(CCObject* pObject);
    unsigned int targetedHandlerCount() const { return m_pTargetedHandlers->count(); }
    unsigned int standardHandlerCount() const { return m_pStandardHandlers->count(); }

private:
    struct PendingOp
    {
        CCTouchHandler* handler;     // retained; NULL for a removal
        CCTouchDelegate* delegate;   // for a removal; NULL for removing all
        bool targeted;
        bool removeAll;
    };

    void forceAddHandler(CCTouchHandler* pHandler, CCArray* pArray);
    void forceRemoveDelegate(CCTouchDelegate* pDelegate);
    void forceRemoveAllDelegates(void);
    CCTouchHandler* findHandler(CCArray* pArray, CCTouchDelegate* pDelegate);
    bool isRemovedDuringDispatch(CCTouchDelegate* pDelegate);
    void applyPending();
    void removeForgottenHandlers(CCArray* pArray);

    CCArray* m_pTargetedHandlers;
    CCArray* m_pStandardHandlers;
    int m_nLocked;
    std::vector<PendingOp> m_pending;
    std::vector<CCTouchDelegate*> m_removedDuringDispatch;
    bool m_bDispatchEvents;
    bool m_bHasForgotten;
};

NS_CC_END

#endif // __CC_TOUCH_DISPATCHER_H__
