/*
 * Declares an acceleration sample and a delegate whose didAccelerate hook does nothing unless a
 * subclass overrides it.
 */
#ifndef __CC_ACCELEROMETER_DELEGATE_H__
#define __CC_ACCELEROMETER_DELEGATE_H__

#include "CCObject.h"

NS_CC_BEGIN

struct CCAcceleration
{
    double x;
    double y;
    double z;
    double timestamp;
};

class CC_DLL CCAccelerometerDelegate
{
public:
    virtual ~CCAccelerometerDelegate() {}
    virtual void didAccelerate(CCAcceleration* pAccelerationValue) { CC_UNUSED_PARAM(pAccelerationValue); }
};

NS_CC_END

#endif // __CC_ACCELEROMETER_DELEGATE_H__
