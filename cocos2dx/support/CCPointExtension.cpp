/*
 * Out-of-line point helpers, mostly thin wrappers over CCPoint methods, plus float clamping and
 * the unsigned angle between two vectors.
 */
#include "CCPointExtension.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

NS_CC_BEGIN

float ccpLength(const CCPoint& v) { return v.getLength(); }
float ccpDistance(const CCPoint& v1, const CCPoint& v2) { return v1.getDistance(v2); }
CCPoint ccpNormalize(const CCPoint& v) { return v.normalize(); }
CCPoint ccpForAngle(const float a) { return CCPoint::forAngle(a); }
float ccpToAngle(const CCPoint& v) { return v.getAngle(); }

float clampf(float value, float min_inclusive, float max_inclusive)
{
    // Reversed bounds are swapped first: clampf(5, 10, 0) returns 5 and clampf(12, 10, 0) returns
    // 10.
    if (min_inclusive > max_inclusive)
    {
        std::swap(min_inclusive, max_inclusive);
    }
    return value < min_inclusive ? min_inclusive : value < max_inclusive ? value : max_inclusive;
}

CCPoint ccpClamp(const CCPoint& p, const CCPoint& from, const CCPoint& to)
{
    return CCPoint(clampf(p.x, from.x, to.x), clampf(p.y, from.y, to.y));
}

CCPoint ccpFromSize(const CCSize& s) { return CCPoint(s); }

CCPoint ccpCompOp(const CCPoint& p, float (*opFunc)(float)) { return CCPoint(opFunc(p.x), opFunc(p.y)); }

CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha) { return a.lerp(b, alpha); }

bool ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float var) { return a.fuzzyEquals(b, var); }

CCPoint ccpCompMult(const CCPoint& a, const CCPoint& b) { return CCPoint(a.x * b.x, a.y * b.y); }

float ccpAngleSigned(const CCPoint& a, const CCPoint& b) { return a.getAngle(b); }

float ccpAngle(const CCPoint& a, const CCPoint& b)
{
    CCPoint na = a.normalize();
    CCPoint nb = b.normalize();
    // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos returns
    // NaN; clamping keeps it in range.
    float d = std::max(-1.0f, std::min(1.0f, na.dot(nb)));
    float angle = std::acos(d);
    // Angles smaller than FLT_EPSILON are reported as exactly 0, so nearly parallel vectors
    // compare equal to zero.
    if (std::fabs(angle) < FLT_EPSILON)
    {
        return 0.f;
    }
    return angle;
}

CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle) { return v.rotateByAngle(pivot, angle); }

NS_CC_END
