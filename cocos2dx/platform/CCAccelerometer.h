#ifndef __CC_ACCELEROMETER_H__
#define __CC_ACCELEROMETER_H__

#include "CCAccelerometerDelegate.h"

NS_CC_BEGIN

/** The device's accelerometer: one delegate at a time; the platform feeds samples through update(). */
class CC_DLL CCAccelerometer
{
public:
    CCAccelerometer();
    ~CCAccelerometer();

    void setDelegate(CCAccelerometerDelegate* pDelegate);
    CCAccelerometerDelegate* getDelegate() const { return m_pDelegate; }
    /** Seconds between samples (kept for the platform; a value below zero is ignored). */
    void setAccelerometerInterval(float interval);
    float getAccelerometerInterval() const { return m_fInterval; }
    /** Clears the delegate when it belongs to an object that is being destroyed. */
    void forgetObject(CCObject* pObject);
    /** Hands one sample to the delegate. */
    void update(double x, double y, double z, double timestamp);

private:
    CCAccelerometerDelegate* m_pDelegate;
    CCObject* m_pDelegateObject;   // the delegate as an object (not retained)
    float m_fInterval;
    CCAcceleration m_obAccelerationValue;
};

NS_CC_END

#endif // __CC_ACCELEROMETER_H__
