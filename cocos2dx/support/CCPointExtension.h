/*
 * Declares the ccp macro and free functions for 2D point arithmetic; the small ones are inline
 * wrappers over CCPoint operators and methods, and the rest are defined out of line.
 */
#ifndef __CC_POINT_EXTENSION_H__
#define __CC_POINT_EXTENSION_H__

#include "CCGeometry.h"

NS_CC_BEGIN

#define ccp(__X__, __Y__) ::cocos2d::CCPoint((float)(__X__), (float)(__Y__))

static inline CCPoint ccpNeg(const CCPoint& v) { return -v; }
static inline CCPoint ccpAdd(const CCPoint& v1, const CCPoint& v2) { return v1 + v2; }
static inline CCPoint ccpSub(const CCPoint& v1, const CCPoint& v2) { return v1 - v2; }
static inline CCPoint ccpMult(const CCPoint& v, const float s) { return v * s; }
// Average of the two points: ccp(0, 0) and ccp(4, 2) give ccp(2, 1).
static inline CCPoint ccpMidpoint(const CCPoint& v1, const CCPoint& v2) { return (v1 + v2) * 0.5f; }
static inline float ccpDot(const CCPoint& v1, const CCPoint& v2) { return v1.dot(v2); }
static inline float ccpCross(const CCPoint& v1, const CCPoint& v2) { return v1.cross(v2); }
static inline CCPoint ccpPerp(const CCPoint& v) { return v.getPerp(); }
static inline CCPoint ccpRPerp(const CCPoint& v) { return v.getRPerp(); }
static inline CCPoint ccpProject(const CCPoint& v1, const CCPoint& v2) { return v1.project(v2); }
static inline CCPoint ccpRotate(const CCPoint& v1, const CCPoint& v2) { return v1.rotate(v2); }
static inline CCPoint ccpUnrotate(const CCPoint& v1, const CCPoint& v2) { return v1.unrotate(v2); }
static inline float ccpLengthSQ(const CCPoint& v) { return v.getLengthSq(); }
// Skips the square root; compare it with a squared radius, so points 3 units apart give 9.
static inline float ccpDistanceSQ(const CCPoint p1, const CCPoint p2) { return (p1 - p2).getLengthSq(); }
float ccpLength(const CCPoint& v);
float ccpDistance(const CCPoint& v1, const CCPoint& v2);
CCPoint ccpNormalize(const CCPoint& v);
CCPoint ccpForAngle(const float a);
float ccpToAngle(const CCPoint& v);
// Accepts bounds in either order and returns the value pinned inside them.
float clampf(float value, float min_inclusive, float max_inclusive);
CCPoint ccpClamp(const CCPoint& p, const CCPoint& from, const CCPoint& to);
CCPoint ccpFromSize(const CCSize& s);
CCPoint ccpCompOp(const CCPoint& p, float (*opFunc)(float));
CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha);
bool ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float variance);
CCPoint ccpCompMult(const CCPoint& a, const CCPoint& b);
float ccpAngleSigned(const CCPoint& a, const CCPoint& b);
float ccpAngle(const CCPoint& a, const CCPoint& b);
CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle);

NS_CC_END

#endif // __CC_POINT_EXTENSION_H__
