/*
 * Small helpers for comparing, swapping, random numbers and angle conversion, plus pixel and point
 * conversion through the director's content scale factor.
 */
#ifndef __CC_MACROS_H__
#define __CC_MACROS_H__

#include "CCCommon.h"
#include <climits>
#include <cstdlib>

#ifndef MIN
// Each argument can be evaluated twice, so pass expressions without side effects.
#define MIN(x, y) (((x) > (y)) ? (y) : (x))
#endif
#ifndef MAX
#define MAX(x, y) (((x) < (y)) ? (y) : (x))
#endif

#define CC_SWAP(x, y, type) { type temp = (x); x = y; y = temp; }

// rand() / RAND_MAX lies in [0, 1], so this gives [-1, 1] with both ends reachable.
#define CCRANDOM_MINUS1_1() ((2.0f * ((float)rand() / RAND_MAX)) - 1.0f)
#define CCRANDOM_0_1() ((float)rand() / RAND_MAX)

#define CC_DEGREES_TO_RADIANS(__ANGLE__) ((__ANGLE__) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(__ANGLE__) ((__ANGLE__) * 57.29577951f)

#define kCCRepeatForever (UINT_MAX - 1)

// Calls the shared director on every use, so a director must exist.
#define CC_CONTENT_SCALE_FACTOR() ::cocos2d::CCDirector::sharedDirector()->getContentScaleFactor()

// With scale 2, pixel (100, 40) becomes point (50, 20); the points-to-pixels forms multiply
// instead.
#define CC_POINT_PIXELS_TO_POINTS(__pixels__) \
    ::cocos2d::CCPoint((__pixels__).x / CC_CONTENT_SCALE_FACTOR(), (__pixels__).y / CC_CONTENT_SCALE_FACTOR())
#define CC_POINT_POINTS_TO_PIXELS(__points__) \
    ::cocos2d::CCPoint((__points__).x * CC_CONTENT_SCALE_FACTOR(), (__points__).y * CC_CONTENT_SCALE_FACTOR())
#define CC_SIZE_PIXELS_TO_POINTS(__size_in_pixels__) \
    ::cocos2d::CCSize((__size_in_pixels__).width / CC_CONTENT_SCALE_FACTOR(), (__size_in_pixels__).height / CC_CONTENT_SCALE_FACTOR())
#define CC_SIZE_POINTS_TO_PIXELS(__size_in_points__) \
    ::cocos2d::CCSize((__size_in_points__).width * CC_CONTENT_SCALE_FACTOR(), (__size_in_points__).height * CC_CONTENT_SCALE_FACTOR())

#endif // __CC_MACROS_H__
