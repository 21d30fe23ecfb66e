/*
 * Implements 2D affine transforms that map a point (x, y) to (a·x + c·y + tx, b·x + d·y + ty),
 * each function returning a new value without changing its arguments. Translate, Scale and Rotate
 * apply their step in the transform's input space, before t, while Concat composes two finished
 * transforms.
 */
#include "CCAffineTransform.h"

#include <algorithm>
#include <cmath>

NS_CC_BEGIN

CCAffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty)
{
    CCAffineTransform t;
    t.a = a; t.b = b; t.c = c; t.d = d; t.tx = tx; t.ty = ty;
    return t;
}

CCPoint __CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t)
{
    return CCPoint(t.a * point.x + t.c * point.y + t.tx, t.b * point.x + t.d * point.y + t.ty);
}

// Only the linear part applies, since a size is the difference of two points and the translation
// cancels: with a = 2 and tx = 100, width 3 becomes 6.
CCSize __CCSizeApplyAffineTransform(const CCSize& size, const CCAffineTransform& t)
{
    return CCSize(t.a * size.width + t.c * size.height, t.b * size.width + t.d * size.height);
}

CCAffineTransform CCAffineTransformMakeIdentity()
{
    return __CCAffineTransformMake(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
}

const CCAffineTransform CCAffineTransformIdentity = CCAffineTransformMakeIdentity();

// All four corners are mapped because a rotation or skew can make any of them an extreme; the
// result is the axis-aligned box around them. With a = -1, d = 1 and rect (1, 0, 2, 3), x runs
// from -1 to -3, giving (-3, 0, 2, 3).
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t)
{
    float top = rect.getMinY();
    float left = rect.getMinX();
    float right = rect.getMaxX();
    float bottom = rect.getMaxY();

    CCPoint topLeft = CCPointApplyAffineTransform(CCPoint(left, top), t);
    CCPoint topRight = CCPointApplyAffineTransform(CCPoint(right, top), t);
    CCPoint bottomLeft = CCPointApplyAffineTransform(CCPoint(left, bottom), t);
    CCPoint bottomRight = CCPointApplyAffineTransform(CCPoint(right, bottom), t);

    float minX = std::min(std::min(topLeft.x, topRight.x), std::min(bottomLeft.x, bottomRight.x));
    float maxX = std::max(std::max(topLeft.x, topRight.x), std::max(bottomLeft.x, bottomRight.x));
    float minY = std::min(std::min(topLeft.y, topRight.y), std::min(bottomLeft.y, bottomRight.y));
    float maxY = std::max(std::max(topLeft.y, topRight.y), std::max(bottomLeft.y, bottomRight.y));
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

// The offset passes through t's linear part first: with a = d = 2 and tx = 0, translating by (1,
// 0) gives tx = 2.
CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty)
{
    return __CCAffineTransformMake(t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty);
}

CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy)
{
    return __CCAffineTransformMake(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

// The angle is in radians, as std::sin and std::cos take it, and the translation is left as it is.
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float anAngle)
{
    float fSin = std::sin(anAngle);
    float fCos = std::cos(anAngle);
    return __CCAffineTransformMake(t.a * fCos + t.c * fSin, t.b * fCos + t.d * fSin,
                                   t.c * fCos - t.a * fSin, t.d * fCos - t.b * fSin, t.tx, t.ty);
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    return __CCAffineTransformMake(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                                   t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                                   t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                                   t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

// A zero or non-finite determinant skips the division, so a node scaled to zero maps back through
// the identity instead of producing infinities.
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t)
{
    float det = t.a * t.d - t.b * t.c;
    if (det == 0.0f || !std::isfinite(det))
    {
        return CCAffineTransformMakeIdentity();
    }
    float determinant = 1.0f / det;
    return __CCAffineTransformMake(determinant * t.d, -determinant * t.b, -determinant * t.c, determinant * t.a,
                                   determinant * (t.c * t.ty - t.d * t.tx), determinant * (t.b * t.tx - t.a * t.ty));
}

NS_CC_END
