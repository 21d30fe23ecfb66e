/*
 * Declares the affine transform type and its helpers; CCAffineTransformMake and the point and size
 * appliers are macros for the double-underscore functions, so either name reaches the same code.
 */
#ifndef __CC_AFFINE_TRANSFORM_H__
#define __CC_AFFINE_TRANSFORM_H__

#include "CCGeometry.h"

NS_CC_BEGIN

struct CCAffineTransform
{
    // a, b form the x column and c, d the y column of the linear part, tx, ty the translation, so
    // the identity is 1, 0, 0, 1, 0, 0.
    float a, b, c, d;
    float tx, ty;
};

CCAffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
#define CCAffineTransformMake __CCAffineTransformMake

CCPoint __CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
#define CCPointApplyAffineTransform __CCPointApplyAffineTransform

CCSize __CCSizeApplyAffineTransform(const CCSize& size, const CCAffineTransform& t);
#define CCSizeApplyAffineTransform __CCSizeApplyAffineTransform

CCAffineTransform CCAffineTransformMakeIdentity();
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& anAffineTransform);

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty);
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& aTransform, float anAngle);
CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy);
/** t1 first, then t2. */
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2);
/** The inverse; a singular transform (a zero scale) yields the identity. */
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);

// Built once, at program start, by CCAffineTransformMakeIdentity.
extern const CCAffineTransform CCAffineTransformIdentity;

NS_CC_END

#endif // __CC_AFFINE_TRANSFORM_H__
