/*
 * Keeps the latest acceleration sample and forwards each one to a single delegate; the platform
 * pushes samples in through update(). The delegate is also kept as a CCObject so that
 * forgetObject() can drop it when that object goes away.
 */
#include "CCAccelerometer.h"

NS_CC_BEGIN

CCAccelerometer::CCAccelerometer() : m_pDelegate(NULL), m_pDelegateObject(NULL), m_fInterval(1.0f / 60.0f)
{
    m_obAccelerationValue.x = m_obAccelerationValue.y = m_obAccelerationValue.z = 0;
    m_obAccelerationValue.timestamp = 0;
}

CCAccelerometer::~CCAccelerometer() {}

void CCAccelerometer::setDelegate(CCAccelerometerDelegate* pDelegate)
{
    m_pDelegate = pDelegate;
    // NULL when the delegate is not a CCObject, and then forgetObject() never clears it.
    m_pDelegateObject = dynamic_cast<CCObject*>(pDelegate);
}

void CCAccelerometer::forgetObject(CCObject* pObject)
{
    if (pObject && m_pDelegateObject == pObject)
    {
        m_pDelegate = NULL;
        m_pDelegateObject = NULL;
    }
}

void CCAccelerometer::setAccelerometerInterval(float interval)
{
    if (interval >= 0.0f)
    {
        m_fInterval = interval;
    }
}

void CCAccelerometer::update(double x, double y, double z, double timestamp)
{
    m_obAccelerationValue.x = x;
    m_obAccelerationValue.y = y;
    m_obAccelerationValue.z = z;
    m_obAccelerationValue.timestamp = timestamp;
    if (m_pDelegate)
    {
        m_pDelegate->didAccelerate(&m_obAccelerationValue);
    }
}

NS_CC_END
