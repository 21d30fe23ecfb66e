#ifndef __CC_ACTION_H__
#define __CC_ACTION_H__

#include "CCObject.h"
#include "CCGeometry.h"

NS_CC_BEGIN

class CCNode;
class CCActionInterval;

enum {
    kCCActionTagInvalid = -1,
};

/** Base of every action: something a node does over time, run by the action manager. */
class CC_DLL CCAction : public CCObject
{
public:
    CCAction(void);
    virtual ~CCAction(void);

    const char* description();
    virtual CCObject* copyWithZone(CCZone* pZone);

    virtual bool isDone(void);
    /** Called before the action starts, with the node it acts on. */
    virtual void startWithTarget(CCNode* pTarget);
    /** Called after the action ends or is stopped; the target is forgotten. */
    virtual void stop(void);
    /** Called once per frame with the frame's delta. */
    virtual void step(float dt);
    /** Applies the progress, 0 at the start and 1 at the end. */
    virtual void update(float time);

    CCNode* getTarget(void) { return m_pTarget; }
    void setTarget(CCNode* pTarget) { m_pTarget = pTarget; }
    CCNode* getOriginalTarget(void) { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* pOriginalTarget) { m_pOriginalTarget = pOriginalTarget; }
    int getTag(void) { return m_nTag; }
    void setTag(int nTag) { m_nTag = nTag; }

    static CCAction* create();
protected:
    CCNode* m_pOriginalTarget;
    CCNode* m_pTarget;
    int m_nTag;
};

/** An action with a duration. */
class CC_DLL CCFiniteTimeAction : public CCAction
{
public:
    CCFiniteTimeAction() : m_fDuration(0) {}
    virtual ~CCFiniteTimeAction() {}

    float getDuration(void) { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    /** The action that undoes this one, or NULL when there is none (autoreleased). */
    virtual CCFiniteTimeAction* reverse(void);
protected:
    float m_fDuration;
};

/** Runs an interval action faster or slower. */
class CC_DLL CCSpeed : public CCAction
{
public:
    CCSpeed() : m_fSpeed(0.0), m_pInnerAction(NULL) {}
    virtual ~CCSpeed(void);

    float getSpeed(void) { return m_fSpeed; }
    void setSpeed(float fSpeed) { m_fSpeed = fSpeed; }
    bool initWithAction(CCActionInterval* pAction, float fSpeed);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void startWithTarget(CCNode* pTarget);
    virtual void stop();
    virtual void step(float dt);
    virtual bool isDone(void);
    /** The reverse of the inner action at the same speed, or NULL. */
    virtual CCSpeed* reverse(void);

    void setInnerAction(CCActionInterval* pAction);
    CCActionInterval* getInnerAction() { return m_pInnerAction; }

    static CCSpeed* create(CCActionInterval* pAction, float fSpeed);
protected:
    float m_fSpeed;
    CCActionInterval* m_pInnerAction;
};

/**
 * Moves the target so that the followed node stays in the middle of the
 * window, within an optional world boundary. Done when the followed node
 * stops running.
 */
class CC_DLL CCFollow : public CCAction
{
public:
    CCFollow();
    virtual ~CCFollow(void);

    bool isBoundarySet(void) { return m_bBoundarySet; }
    void setBoudarySet(bool bValue) { m_bBoundarySet = bValue; }
    bool initWithTarget(CCNode* pFollowedNode, const CCRect& rect = CCRectZero);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void step(float dt);
    virtual bool isDone(void);
    virtual void stop(void);

    static CCFollow* create(CCNode* pFollowedNode, const CCRect& rect = CCRectZero);
protected:
    CCNode* m_pobFollowedNode;
    bool m_bBoundarySet;
    bool m_bBoundaryFullyCovered;
    CCPoint m_obHalfScreenSize;
    CCPoint m_obFullScreenSize;
    float m_fLeftBoundary;
    float m_fRightBoundary;
    float m_fTopBoundary;
    float m_fBottomBoundary;
};

NS_CC_END

#endif // __CC_ACTION_H__
