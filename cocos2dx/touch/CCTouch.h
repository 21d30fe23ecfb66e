#ifndef __CC_TOUCH_H__
#define __CC_TOUCH_H__

#include "CCObject.h"
#include "CCGeometry.h"

NS_CC_BEGIN

/**
 * One finger. Points "in view" are in design-resolution points with y
 * growing downwards (as the view reports them); the plain locations are in
 * GL coordinates (y growing upwards).
 */
class CC_DLL CCTouch : public CCObject
{
public:
    CCTouch() : m_nId(0), m_startPointCaptured(false) {}

    CCPoint getLocation() const;
    CCPoint getPreviousLocation() const;
    CCPoint getStartLocation() const;
    CCPoint getDelta() const;
    CCPoint getLocationInView() const { return m_point; }
    CCPoint getPreviousLocationInView() const { return m_prevPoint; }
    CCPoint getStartLocationInView() const { return m_startPoint; }

    /** Moves the touch; the first call also sets the start point. */
    void setTouchInfo(int id, float x, float y);
    int getID() const { return m_nId; }

private:
    int m_nId;
    bool m_startPointCaptured;
    CCPoint m_startPoint;
    CCPoint m_point;
    CCPoint m_prevPoint;
};

class CC_DLL CCEvent : public CCObject
{
};

NS_CC_END

#endif // __CC_TOUCH_H__
