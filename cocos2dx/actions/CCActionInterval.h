/*
 * Declares the interval actions: a base class that tracks elapsed time and a first-tick flag,
 * container actions (sequence, repeat, repeat-forever, spawn) that hold pointers to child actions,
 * and property actions for rotation, movement, scale, visibility, opacity, tint, jumps and Bezier
 * paths. Each property action pairs an initWithDuration that takes its goal with startWithTarget
 * and update overrides, and keeps fields for start, delta or end values. Several "To" actions
 * derive from their "By" counterparts and inherit update and fields, overriding only setup,
 * copying and reversal. Static create functions are the declared way to build each action.
 */
#ifndef __CC_ACTION_INTERVAL_H__
#define __CC_ACTION_INTERVAL_H__

#include "CCAction.h"
#include "CCArray.h"
#include "ccTypes.h"

#include <cstdarg>

// Opens the namespace that NS_CC_END at the end of this header closes; every declaration in
// between belongs to it.
NS_CC_BEGIN

/**
 * An action that runs over a duration. step() accumulates the frame deltas
 * (the first step counts as zero) and calls update() with the progress
 * clamped to [0, 1]; the action is done once the elapsed time reaches the
 * duration. The last update is always update(1), which sets the exact end
 * values, so a finished action's target can be compared with ==.
 */
class CC_DLL CCActionInterval : public CCFiniteTimeAction
{
public:
    // A new action reports getElapsed() as 0 and has m_bFirstTick set until something clears it.
    CCActionInterval() : m_elapsed(0), m_bFirstTick(true) {}

    // Returns accumulated time in the same units as the duration, not a fraction; dividing by the
    // duration gives the progress.
    float getElapsed(void) { return m_elapsed; }
    bool initWithDuration(float d);

    virtual bool isDone(void);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void step(float dt);
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse(void);

    static CCActionInterval* create(float d);

    // Non-virtual and ignores its argument, so a call through a CCActionInterval pointer reaches
    // this empty body even if a subclass declares its own version.
    void setAmplitudeRate(float amp) { CC_UNUSED_PARAM(amp); }
    // Also non-virtual, and always returns 0 in this class.
    float getAmplitudeRate(void) { return 0; }
protected:
    float m_elapsed;
    bool m_bFirstTick;
};

/** Runs two actions one after the other; longer lists nest pairs. */
class CC_DLL CCSequence : public CCActionInterval
{
public:
    // Both child slots start NULL; m_last starts at -1, a value that matches neither index 0 nor 1
    // of m_pActions.
    CCSequence() : m_split(0), m_last(-1) { m_pActions[0] = m_pActions[1] = NULL; }
    ~CCSequence(void);

    bool initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    virtual void update(float t);
    virtual CCActionInterval* reverse(void);

    /** A NULL-terminated list. */
    static CCSequence* create(CCFiniteTimeAction* pAction1, ...) __attribute__((sentinel));
    static CCSequence* create(CCArray* arrayOfActions);
    // Takes an already started va_list, so the caller does va_start before this call and va_end
    // after it; the list is read until a NULL entry.
    static CCSequence* createWithVariableList(CCFiniteTimeAction* pAction1, va_list args);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);
protected:
    // Exactly two child slots; any extra actions have to be packed into nested sequences in one of
    // them.
    CCFiniteTimeAction* m_pActions[2];
    float m_split;
    int m_last;
};

/** Repeats an action a number of times. */
class CC_DLL CCRepeat : public CCActionInterval
{
public:
    // Every counter starts at zero, the instant flag false and the inner pointer NULL.
    CCRepeat() : m_uTimes(0), m_uTotal(0), m_fNextDt(0), m_bActionInstant(false), m_pInnerAction(NULL) {}
    ~CCRepeat(void);

    bool initWithAction(CCFiniteTimeAction* pAction, unsigned int times);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    virtual void update(float dt);
    // Overridden, unlike CCSequence and CCSpawn, which rely on the base isDone.
    virtual bool isDone(void);
    virtual CCActionInterval* reverse(void);

    // Replaces the inner action after construction; getInnerAction hands back the same raw
    // pointer.
    void setInnerAction(CCFiniteTimeAction* pAction);
    CCFiniteTimeAction* getInnerAction() { return m_pInnerAction; }

    static CCRepeat* create(CCFiniteTimeAction* pAction, unsigned int times);
protected:
    // Unsigned, so a repeat count can never be negative.
    unsigned int m_uTimes;
    unsigned int m_uTotal;
    float m_fNextDt;
    // False by default; kept apart from the inner pointer so the repeat can tell instant inner
    // actions from interval ones.
    bool m_bActionInstant;
    CCFiniteTimeAction* m_pInnerAction;
};

/** Repeats an interval action until it is stopped; never done. */
class CC_DLL CCRepeatForever : public CCActionInterval
{
public:
    CCRepeatForever() : m_pInnerAction(NULL) {}
    virtual ~CCRepeatForever();

    // Accepts only CCActionInterval, so instant actions cannot be passed here; the type check
    // happens at compile time.
    bool initWithAction(CCActionInterval* pAction);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    // Overrides step rather than update, unlike CCRepeat, so it handles the raw frame delta
    // itself.
    virtual void step(float dt);
    virtual bool isDone(void);
    virtual CCActionInterval* reverse(void);

    void setInnerAction(CCActionInterval* pAction);
    CCActionInterval* getInnerAction() { return m_pInnerAction; }

    static CCRepeatForever* create(CCActionInterval* pAction);
protected:
    CCActionInterval* m_pInnerAction;
};

/** Runs two actions at the same time; the shorter one is padded with a delay. */
class CC_DLL CCSpawn : public CCActionInterval
{
public:
    // Both child pointers start NULL until initWithTwoActions sets them.
    CCSpawn() : m_pOne(NULL), m_pTwo(NULL) {}
    ~CCSpawn(void);

    bool initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop(void);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);

    // The sentinel attribute makes GCC and Clang warn when the final variadic argument is not a
    // null pointer.
    static CCSpawn* create(CCFiniteTimeAction* pAction1, ...) __attribute__((sentinel));
    static CCSpawn* createWithVariableList(CCFiniteTimeAction* pAction1, va_list args);
    static CCSpawn* create(CCArray* arrayOfActions);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);
protected:
    // Only two children, like CCSequence; longer lists have to nest.
    CCFiniteTimeAction* m_pOne;
    CCFiniteTimeAction* m_pTwo;
};

/** Rotates to an angle by the shorter way round. */
class CC_DLL CCRotateTo : public CCActionInterval
{
public:
    // The single-angle overload and the X/Y overload both feed the same pair of X and Y field
    // groups.
    bool initWithDuration(float fDuration, float fDeltaAngle);
    bool initWithDuration(float fDuration, float fDeltaAngleX, float fDeltaAngleY);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

    static CCRotateTo* create(float fDuration, float fDeltaAngle);
    static CCRotateTo* create(float fDuration, float fDeltaAngleX, float fDeltaAngleY);
protected:
    // No constructor initializes these floats, so they hold indeterminate values until the init
    // and start functions assign them.
    float m_fDstAngleX;
    float m_fStartAngleX;
    float m_fDiffAngleX;
    float m_fEndAngleX;
    float m_fDstAngleY;
    float m_fStartAngleY;
    float m_fDiffAngleY;
    float m_fEndAngleY;
};

// Rotates by a relative angle, with separate X and Y amounts when the three-argument overload is
// used.
class CC_DLL CCRotateBy : public CCActionInterval
{
public:
    bool initWithDuration(float fDuration, float fDeltaAngle);
    bool initWithDuration(float fDuration, float fDeltaAngleX, float fDeltaAngleY);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);

    static CCRotateBy* create(float fDuration, float fDeltaAngle);
    static CCRotateBy* create(float fDuration, float fDeltaAngleX, float fDeltaAngleY);
protected:
    // As in CCRotateTo, nothing initializes these before initWithDuration.
    float m_fAngleX;
    float m_fStartAngleX;
    float m_fAngleY;
    float m_fStartAngleY;
};

// Moves by a relative offset; it holds the update logic and fields that CCMoveTo reuses.
class CC_DLL CCMoveBy : public CCActionInterval
{
public:
    bool initWithDuration(float duration, const CCPoint& deltaPosition);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse(void);
    virtual void update(float time);

    static CCMoveBy* create(float duration, const CCPoint& deltaPosition);
protected:
    CCPoint m_positionDelta;
    CCPoint m_startPosition;
    CCPoint m_endPosition;
};

// Declares no update of its own, so it runs CCMoveBy::update over the inherited start, delta and
// end points; only initWithDuration, startWithTarget, copying and reversal differ.
class CC_DLL CCMoveTo : public CCMoveBy
{
public:
    bool initWithDuration(float duration, const CCPoint& position);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse(void);

    static CCMoveTo* create(float duration, const CCPoint& position);
};

// Scales to an absolute scale; the one-value overloads give the same value to X and Y.
class CC_DLL CCScaleTo : public CCActionInterval
{
public:
    bool initWithDuration(float duration, float s);
    bool initWithDuration(float duration, float sx, float sy);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);

    static CCScaleTo* create(float duration, float s);
    static CCScaleTo* create(float duration, float sx, float sy);
protected:
    // Goal scale for X and Y, with start, end and delta fields kept alongside.
    float m_fScaleX;
    float m_fScaleY;
    float m_fStartScaleX;
    float m_fStartScaleY;
    float m_fEndScaleX;
    float m_fEndScaleY;
    float m_fDeltaX;
    float m_fDeltaY;
};

/** Scales by a factor of the scale at the start. */
class CC_DLL CCScaleBy : public CCScaleTo
{
public:
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCActionInterval* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCScaleBy* create(float duration, float s);
    static CCScaleBy* create(float duration, float sx, float sy);
};

/** Toggles visibility a number of times; restores the original visibility when stopped. */
class CC_DLL CCBlink : public CCActionInterval
{
public:
    // The blink count starts at 0 and the saved visibility at false until initWithDuration and
    // startWithTarget run.
    CCBlink() : m_nTimes(0), m_bOriginalState(false) {}
    // uBlinks is unsigned, so a negative count cannot be passed.
    bool initWithDuration(float duration, unsigned int uBlinks);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop();

    static CCBlink* create(float duration, unsigned int uBlinks);
protected:
    unsigned int m_nTimes;
    bool m_bOriginalState;
};

/** Opacity from 0 to 255 (targets with CCRGBAProtocol). */
class CC_DLL CCFadeIn : public CCActionInterval
{
public:
    // No fields and no startWithTarget override: everything comes from the base timing and the
    // progress passed to update.
    virtual void update(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual CCActionInterval* reverse(void);
    static CCFadeIn* create(float d);
};

/** Opacity from 255 to 0. */
class CC_DLL CCFadeOut : public CCActionInterval
{
public:
    virtual void update(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual CCActionInterval* reverse(void);
    static CCFadeOut* create(float d);
};

// Fades to a given opacity; both the goal and the start value are GLubyte, so each lies in 0..255.
class CC_DLL CCFadeTo : public CCActionInterval
{
public:
    bool initWithDuration(float duration, GLubyte opacity);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    static CCFadeTo* create(float duration, GLubyte opacity);
protected:
    GLubyte m_toOpacity;
    GLubyte m_fromOpacity;
};

// Tints to absolute red, green and blue values, each a GLubyte in 0..255.
class CC_DLL CCTintTo : public CCActionInterval
{
public:
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    static CCTintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
protected:
    // Goal color and start color, both three-byte colors.
    ccColor3B m_to;
    ccColor3B m_from;
};

/** Tints by component deltas; components stay within 0..255. */
class CC_DLL CCTintBy : public CCActionInterval
{
public:
    // Deltas are signed GLshort, so they can be negative, for example -255 to take a full channel
    // down to 0.
    bool initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    static CCTintBy* create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
protected:
    GLshort m_deltaR;
    GLshort m_deltaG;
    GLshort m_deltaB;
    // Start components are widened to GLshort so they can be combined with the signed deltas
    // without byte wraparound.
    GLshort m_fromR;
    GLshort m_fromG;
    GLshort m_fromB;
};

/** Does nothing for a while. */
class CC_DLL CCDelayTime : public CCActionInterval
{
public:
    // Overrides update but has no fields, so nothing but the base elapsed time changes while it
    // runs.
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);
    static CCDelayTime* create(float d);
};

/** Parabolic jumps by a delta. */
class CC_DLL CCJumpBy : public CCActionInterval
{
public:
    // jumps is unsigned, and height is a separate float from the position offset.
    bool initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    static CCJumpBy* create(float duration, const CCPoint& position, float height, unsigned int jumps);
protected:
    CCPoint m_startPosition;
    CCPoint m_delta;
    CCPoint m_endPosition;
    float m_height;
    unsigned int m_nJumps;
};

// Reuses CCJumpBy's update and fields; only start, copying and reversal are overridden.
class CC_DLL CCJumpTo : public CCJumpBy
{
public:
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual CCActionInterval* reverse(void);
    static CCJumpTo* create(float duration, const CCPoint& position, float height, unsigned int jumps);
protected:
    // Absolute destination, kept next to the inherited m_delta.
    CCPoint m_targetPosition;
};

// Plain aggregate of three points with no constructor, so brace initialization sets end point,
// first control point and second control point in that order.
struct ccBezierConfig
{
    CCPoint endPosition;
    CCPoint controlPoint_1;
    CCPoint controlPoint_2;
};

/** Cubic Bezier path relative to the start position. */
class CC_DLL CCBezierBy : public CCActionInterval
{
public:
    // t is the duration here, not a progress value.
    bool initWithDuration(float t, const ccBezierConfig& c);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void update(float time);
    virtual CCActionInterval* reverse(void);
    static CCBezierBy* create(float t, const ccBezierConfig& c);
protected:
    ccBezierConfig m_sConfig;
    CCPoint m_startPosition;
    CCPoint m_endPosition;
};

/** Cubic Bezier path in absolute coordinates. */
class CC_DLL CCBezierTo : public CCBezierBy
{
public:
    // Declares its own initWithDuration, which hides the CCBezierBy one of the same signature when
    // called on a CCBezierTo.
    bool initWithDuration(float t, const ccBezierConfig& c);
    virtual void startWithTarget(CCNode* pTarget);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual CCActionInterval* reverse(void);
    static CCBezierTo* create(float t, const ccBezierConfig& c);
protected:
    // Kept separate from the inherited m_sConfig so the absolute points given at init are held
    // apart from the config the base update reads.
    ccBezierConfig m_sToConfig;
};

// Closes the namespace opened after the includes.
NS_CC_END

#endif // __CC_ACTION_INTERVAL_H__
