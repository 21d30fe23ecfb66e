/*
 * Declares GL scalar type names so engine headers need no GL header. It defines byte and float
 * colour structs with constructors, converters, equality tests and named constants. It also
 * declares a blend-function pair with its default factors and the horizontal and vertical text
 * alignment enums.
 */
#ifndef __CC_TYPES_H__
#define __CC_TYPES_H__

#include "CCGeometry.h"

typedef unsigned char GLubyte;
typedef signed char GLbyte;
typedef short GLshort;
typedef unsigned short GLushort;
typedef int GLint;
typedef unsigned int GLuint;
typedef unsigned int GLenum;
typedef float GLfloat;
typedef int GLsizei;
typedef unsigned char GLboolean;

NS_CC_BEGIN

struct ccColor3B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;
};

static inline ccColor3B ccc3(const GLubyte r, const GLubyte g, const GLubyte b)
{
    ccColor3B c = {r, g, b};
    return c;
}

static inline bool ccc3BEqual(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Each static const in a header gives every translation unit its own copy.
static const ccColor3B ccWHITE = {255, 255, 255};
static const ccColor3B ccYELLOW = {255, 255, 0};
static const ccColor3B ccBLUE = {0, 0, 255};
static const ccColor3B ccGREEN = {0, 255, 0};
static const ccColor3B ccRED = {255, 0, 0};
static const ccColor3B ccMAGENTA = {255, 0, 255};
static const ccColor3B ccBLACK = {0, 0, 0};
static const ccColor3B ccORANGE = {255, 127, 0};
static const ccColor3B ccGRAY = {166, 166, 166};

struct ccColor4B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;
    GLubyte a;
};

static inline ccColor4B ccc4(const GLubyte r, const GLubyte g, const GLubyte b, const GLubyte o)
{
    ccColor4B c = {r, g, b, o};
    return c;
}

struct ccColor4F
{
    GLfloat r;
    GLfloat g;
    GLfloat b;
    GLfloat a;
};

static inline ccColor4F ccc4f(const GLfloat r, const GLfloat g, const GLfloat b, const GLfloat a)
{
    ccColor4F c = {r, g, b, a};
    return c;
}

static inline ccColor4F ccc4FFromccc3B(ccColor3B c)
{
    // Each byte is divided by 255, so 255 becomes 1.0 and 128 about 0.502; alpha is always 1.
    ccColor4F c4 = {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f};
    return c4;
}

static inline ccColor4F ccc4FFromccc4B(ccColor4B c)
{
    ccColor4F c4 = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    return c4;
}

static inline ccColor4B ccc4BFromccc4F(ccColor4F c)
{
    // Scaling truncates: 0.5 gives 127.5, stored as 127, so a byte-float-byte round trip can drift
    // downward by one.
    ccColor4B ret = {(GLubyte)(c.r * 255), (GLubyte)(c.g * 255), (GLubyte)(c.b * 255), (GLubyte)(c.a * 255)};
    return ret;
}

static inline bool ccc4FEqual(ccColor4F a, ccColor4F b)
{
    // Exact float equality, so colours reached by different arithmetic may compare unequal.
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

struct ccBlendFunc
{
    // src and dst are GL factors. The defaults below add the source to the destination scaled by
    // one minus source alpha, the rule for premultiplied alpha.
    GLenum src;
    GLenum dst;
};

#define CC_BLEND_SRC 1          /* GL_ONE */
#define CC_BLEND_DST 0x0303     /* GL_ONE_MINUS_SRC_ALPHA */

enum CCTextAlignment
{
    // Enumerators take the values 0, 1 and 2 in order.
    kCCTextAlignmentLeft,
    kCCTextAlignmentCenter,
    kCCTextAlignmentRight,
};

enum CCVerticalTextAlignment
{
    kCCVerticalTextAlignmentTop,
    kCCVerticalTextAlignmentCenter,
    kCCVerticalTextAlignmentBottom,
};

NS_CC_END

#endif // __CC_TYPES_H__
