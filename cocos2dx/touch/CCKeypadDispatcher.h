#ifndef __CC_KEYPAD_DISPATCHER_H__
#define __CC_KEYPAD_DISPATCHER_H__

#include "CCObject.h"
#include "CCKeypadDelegate.h"

#include <vector>

NS_CC_BEGIN

typedef enum {
    kTypeBackClicked = 1,
    kTypeMenuClicked,
} ccKeypadMSGType;

/**
 * Hands the back and menu keys to every registered delegate, in order of
 * registration. Changes made while a key is dispatched apply when it ends;
 * a delegate removed meanwhile gets nothing more from that key.
 */
class CC_DLL CCKeypadDispatcher : public CCObject
{
public:
    CCKeypadDispatcher();
    ~CCKeypadDispatcher();

    void addDelegate(CCKeypadDelegate* pDelegate);
    void removeDelegate(CCKeypadDelegate* pDelegate);
    void forceAddDelegate(CCKeypadDelegate* pDelegate);
    void forceRemoveDelegate(CCKeypadDelegate* pDelegate);
    /** Drops the registration of an object that is being destroyed, without releasing it. */
    void forgetObject(CCObject* pObject);
    /** True when there was a delegate to receive the key. */
    bool dispatchKeypadMSG(ccKeypadMSGType nMsgType);
    unsigned int delegateCount() const { return static_cast<unsigned int>(m_delegates.size()); }

private:
    struct PendingOp
    {
        CCKeypadDelegate* delegate;   // retained while pending addition
        CCObject* object;             // the delegate as an object
        bool add;
    };
    std::vector<CCKeypadDelegate*> m_delegates;   // retained
    std::vector<CCObject*> m_objects;              // the delegates as objects, same order
    std::vector<CCKeypadDelegate*> m_dispatchDelegates;
    std::vector<CCObject*> m_dispatchObjects;      // retained during a dispatch
    std::vector<PendingOp> m_pending;
    std::vector<CCKeypadDelegate*> m_removedDuringDispatch;
    bool m_bLocked;
};

NS_CC_END

#endif // __CC_KEYPAD_DISPATCHER_H__
