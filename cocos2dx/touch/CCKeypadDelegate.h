#ifndef __CC_KEYPAD_DELEGATE_H__
#define __CC_KEYPAD_DELEGATE_H__

#include "CCObject.h"

NS_CC_BEGIN

/** Receiver of the device keys; must also be a CCObject (it is retained while registered). */
class CC_DLL CCKeypadDelegate
{
public:
    virtual ~CCKeypadDelegate() {}
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

NS_CC_END

#endif // __CC_KEYPAD_DELEGATE_H__
