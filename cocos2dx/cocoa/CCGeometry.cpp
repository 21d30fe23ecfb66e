/*
 * Defines the zero constants and the out-of-line geometry of CCPoint, CCSize and CCRect: guarded
 * division, signed angles, projection, rotation about a pivot, and rectangle tests built on the
 * edge getters.
 */
#include "CCGeometry.h"

#include <algorithm>
#include <cfloat>

NS_CC_BEGIN

const CCPoint CCPointZero = CCPoint(0, 0);
const CCSize CCSizeZero = CCSize(0, 0);
const CCRect CCRectZero = CCRect(0, 0, 0, 0);

CCPoint::CCPoint(const CCSize& size) : x(size.width), y(size.height) {}

bool CCPoint::fuzzyEquals(const CCPoint& b, float var) const
{
    // This is an inclusive box test on each axis. With var 0.5, (1,1) matches (1.5,0.5) but not
    // (1.6,1).
    return x - var <= b.x && b.x <= x + var && y - var <= b.y && b.y <= y + var;
}

CCPoint CCPoint::operator/(float a) const
{
    CCAssert(a != 0, "CCPoint division by 0");
    if (a == 0)
    {
        return *this;
    }
    return CCPoint(x / a, y / a);
}

float CCPoint::getAngle(const CCPoint& other) const
{
    CCPoint a2 = normalize();
    CCPoint b2 = other.normalize();
    // atan2(cross, dot) of the unit vectors gives the signed angle from this point to other. For
    // example, (1,0) to (0,1) gives +π/2. Results whose size is below FLT_EPSILON become exactly
    // 0.
    float angle = std::atan2(a2.cross(b2), a2.dot(b2));
    if (std::fabs(angle) < FLT_EPSILON)
    {
        return 0.f;
    }
    return angle;
}

CCPoint CCPoint::project(const CCPoint& other) const
{
    float len = other.dot(other);
    if (len == 0)
    {
        return CCPoint();
    }
    // Scales other by dot/|other|²: projecting (2,3) onto (1,0) gives (2,0).
    return other * (dot(other) / len);
}

CCPoint CCPoint::normalize() const
{
    float length = getLength();
    if (length == 0.f)
    {
        return CCPoint();
    }
    return *this / length;
}

CCPoint CCPoint::rotateByAngle(const CCPoint& pivot, float angle) const
{
    // Shifts the pivot to the origin, multiplies by the unit vector (cos, sin) and shifts back.
    // (1,0) turned about (0,0) by π/2 gives about (0,1).
    return pivot + (*this - pivot).rotate(CCPoint::forAngle(angle));
}

CCSize CCSize::operator/(float a) const
{
    CCAssert(a != 0, "CCSize division by 0");
    if (a == 0)
    {
        return *this;
    }
    return CCSize(width / a, height / a);
}

bool CCRect::containsPoint(const CCPoint& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& rect) const
{
    // Edges are inclusive, so rectangles that only touch count as intersecting.
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() ||
             getMaxY() < rect.getMinY() || rect.getMaxY() < getMinY());
}

CCRect CCRect::unionWithRect(const CCRect& rect) const
{
    float minX = std::min(getMinX(), rect.getMinX());
    float minY = std::min(getMinY(), rect.getMinY());
    float maxX = std::max(getMaxX(), rect.getMaxX());
    float maxY = std::max(getMaxY(), rect.getMaxY());
    // Returns the bounding box of both rectangles: (0,0,1,1) and (2,2,1,1) give (0,0,3,3).
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

NS_CC_END
