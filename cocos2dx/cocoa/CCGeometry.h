/*
 * Declares value types for 2D geometry. CCPoint doubles as a vector with arithmetic, dot and cross
 * products, and rotation done as complex multiplication. CCSize holds a width and a height. CCRect
 * pairs an origin with a size and works out its edges from them on each call. The make macros cast
 * their arguments to float, and the zero constants are defined in the source file.
 */
#ifndef __CC_GEOMETRY_H__
#define __CC_GEOMETRY_H__

#include "CCObject.h"
#include <cmath>

NS_CC_BEGIN

class CCSize;

class CC_DLL CCPoint
{
public:
    float x;
    float y;

    CCPoint() : x(0), y(0) {}
    CCPoint(float fx, float fy) : x(fx), y(fy) {}
    explicit CCPoint(const CCSize& size);

    void setPoint(float fx, float fy) { x = fx; y = fy; }
    // Compares exactly, with no tolerance; fuzzyEquals allows a margin.
    bool equals(const CCPoint& target) const { return x == target.x && y == target.y; }
    bool fuzzyEquals(const CCPoint& target, float variance) const;

    CCPoint operator+(const CCPoint& r) const { return CCPoint(x + r.x, y + r.y); }
    CCPoint operator-(const CCPoint& r) const { return CCPoint(x - r.x, y - r.y); }
    CCPoint operator-() const { return CCPoint(-x, -y); }
    CCPoint operator*(float a) const { return CCPoint(x * a, y * a); }
    CCPoint operator/(float a) const;
    bool operator==(const CCPoint& r) const { return equals(r); }
    bool operator!=(const CCPoint& r) const { return !equals(r); }

    float getLength() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing distances.
    float getLengthSq() const { return x * x + y * y; }
    float getDistance(const CCPoint& other) const { return (*this - other).getLength(); }
    float getDistanceSq(const CCPoint& other) const { return (*this - other).getLengthSq(); }
    // Gives radians from the positive x axis, in the range -π to π.
    float getAngle() const { return std::atan2(y, x); }
    float getAngle(const CCPoint& other) const;
    float dot(const CCPoint& other) const { return x * other.x + y * other.y; }
    // This is the z part of the 3D cross product. It is positive when other lies counterclockwise
    // from this point: (1,0)×(0,1) = 1.
    float cross(const CCPoint& other) const { return x * other.y - y * other.x; }
    // getPerp turns 90° counterclockwise, so (1,0) becomes (0,1); getRPerp turns clockwise, so
    // (1,0) becomes (0,-1).
    CCPoint getPerp() const { return CCPoint(-y, x); }
    CCPoint getRPerp() const { return CCPoint(y, -x); }
    CCPoint project(const CCPoint& other) const;
    // Works as complex multiplication: (1,0) rotated by (0,1) gives (0,1). The result's length is
    // multiplied by other's length, so a pure turn needs a unit vector such as forAngle gives.
    CCPoint rotate(const CCPoint& other) const { return CCPoint(x * other.x - y * other.y, x * other.y + y * other.x); }
    // Multiplies by the conjugate, which undoes rotate for a unit vector: (0,1) unrotated by (0,1)
    // gives (1,0).
    CCPoint unrotate(const CCPoint& other) const { return CCPoint(x * other.x + y * other.y, y * other.x - x * other.y); }
    /** Unit vector; the zero vector stays zero. */
    CCPoint normalize() const;
    // alpha 0 gives this point, 1 gives other and 0.5 the midpoint; values outside 0..1
    // extrapolate.
    CCPoint lerp(const CCPoint& other, float alpha) const { return *this * (1.f - alpha) + other * alpha; }
    CCPoint rotateByAngle(const CCPoint& pivot, float angle) const;
    // Takes the angle in radians and returns a unit vector.
    static CCPoint forAngle(float a) { return CCPoint(std::cos(a), std::sin(a)); }
};

class CC_DLL CCSize
{
public:
    float width;
    float height;

    CCSize() : width(0), height(0) {}
    CCSize(float w, float h) : width(w), height(h) {}
    explicit CCSize(const CCPoint& point) : width(point.x), height(point.y) {}

    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const CCSize& target) const { return width == target.width && height == target.height; }

    CCSize operator+(const CCSize& r) const { return CCSize(width + r.width, height + r.height); }
    CCSize operator-(const CCSize& r) const { return CCSize(width - r.width, height - r.height); }
    CCSize operator*(float a) const { return CCSize(width * a, height * a); }
    CCSize operator/(float a) const;
    bool operator==(const CCSize& r) const { return equals(r); }
    bool operator!=(const CCSize& r) const { return !equals(r); }
};

class CC_DLL CCRect
{
public:
    CCPoint origin;
    CCSize size;

    // Both members start at zero through their own default constructors.
    CCRect() {}
    CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    void setRect(float x, float y, float w, float h) { origin.setPoint(x, y); size.setSize(w, h); }
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const CCRect& rect) const { return origin.equals(rect.origin) && size.equals(rect.size); }
    bool containsPoint(const CCPoint& point) const;
    bool intersectsRect(const CCRect& rect) const;
    CCRect unionWithRect(const CCRect& rect) const;
    bool operator==(const CCRect& r) const { return equals(r); }
};

// The casts turn any numeric argument into float before construction.
#define CCPointMake(x, y) ::cocos2d::CCPoint((float)(x), (float)(y))
#define CCSizeMake(width, height) ::cocos2d::CCSize((float)(width), (float)(height))
#define CCRectMake(x, y, width, height) ::cocos2d::CCRect((float)(x), (float)(y), (float)(width), (float)(height))

extern const CCPoint CCPointZero;
extern const CCSize CCSizeZero;
extern const CCRect CCRectZero;

NS_CC_END

#endif // __CC_GEOMETRY_H__
