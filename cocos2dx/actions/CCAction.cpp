/*
 * Implements the base action and two actions that run every frame against a target node. CCSpeed
 * forwards each step to an inner interval action with the delta multiplied by a factor. CCFollow
 * repositions its target so a followed node stays at the window centre, clamped to a world
 * rectangle. Each create() builds, initializes and autoreleases the action, or deletes it and
 * returns NULL when init fails. copyWithZone fills the zone's copy object when one is given, so
 * subclasses can copy base fields into the same instance; otherwise it allocates a new one.
 */
#include "CCAction.h"
#include "CCActionInterval.h"
#include "CCNode.h"
#include "CCDirector.h"
#include "CCPointExtension.h"

#include <cstdio>

NS_CC_BEGIN

CCAction::CCAction() : m_pOriginalTarget(NULL), m_pTarget(NULL), m_nTag(kCCActionTagInvalid) {}

CCAction::~CCAction() {}

CCAction* CCAction::create()
{
    CCAction* pRet = new CCAction();
    pRet->autorelease();
    return pRet;
}

const char* CCAction::description()
{
    // The returned text lives in one static buffer shared by every action, so the next call
    // overwrites it.
    static char s_buf[64];
    std::snprintf(s_buf, sizeof(s_buf), "<CCAction | Tag = %d>", m_nTag);
    return s_buf;
}

CCObject* CCAction::copyWithZone(CCZone* pZone)
{
    // Only the tag is copied; targets are set again by startWithTarget.
    CCAction* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<CCAction*>(pZone->m_pCopyObject) : new CCAction();
    pRet->m_nTag = m_nTag;
    return pRet;
}

// The base action is finished as soon as it is asked.
bool CCAction::isDone() { return true; }

void CCAction::startWithTarget(CCNode* aTarget)
{
    m_pOriginalTarget = m_pTarget = aTarget;
}

// Only the current target is cleared; m_pOriginalTarget keeps the node.
void CCAction::stop() { m_pTarget = NULL; }

void CCAction::step(float dt) { CC_UNUSED_PARAM(dt); }

void CCAction::update(float time) { CC_UNUSED_PARAM(time); }

// Actions without a reverse return NULL, which CCSpeed::reverse passes on.
CCFiniteTimeAction* CCFiniteTimeAction::reverse()
{
    CCLog("cocos2d: FiniteTimeAction#reverse: not implemented by this action");
    return NULL;
}

// CCSpeed

CCSpeed::~CCSpeed()
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCSpeed* CCSpeed::create(CCActionInterval* pAction, float fSpeed)
{
    CCSpeed* pRet = new CCSpeed();
    if (pRet->initWithAction(pAction, fSpeed))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

bool CCSpeed::initWithAction(CCActionInterval* pAction, float fSpeed)
{
    CCAssert(pAction != NULL, "CCSpeed: action is NULL");
    if (!pAction)
    {
        return false;
    }
    // The new action is retained before the old one is released, so passing the inner action
    // already held does not free it.
    pAction->retain();
    CC_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = pAction;
    m_fSpeed = fSpeed;
    return true;
}

CCObject* CCSpeed::copyWithZone(CCZone* pZone)
{
    CCSpeed* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<CCSpeed*>(pZone->m_pCopyObject) : new CCSpeed();
    pRet->m_nTag = m_nTag;
    // copy() hands back a reference the caller owns. initWithAction takes its own, and the release
    // leaves the new CCSpeed as the only owner.
    CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInnerAction->copy());
    pRet->initWithAction(inner, m_fSpeed);
    inner->release();
    return pRet;
}

void CCSpeed::startWithTarget(CCNode* pTarget)
{
    CCAction::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

void CCSpeed::stop()
{
    m_pInnerAction->stop();
    CCAction::stop();
}

void CCSpeed::step(float dt)
{
    // Only the delta is scaled. With speed 2, a 0.016 frame steps the inner action by 0.032, so it
    // finishes in half its duration; a speed of 0 holds it still.
    m_pInnerAction->step(dt * m_fSpeed);
}

bool CCSpeed::isDone()
{
    return m_pInnerAction->isDone();
}

CCSpeed* CCSpeed::reverse()
{
    // NULL when the inner action has no reverse; otherwise the reverse is wrapped with the same
    // speed.
    CCActionInterval* reversed = static_cast<CCActionInterval*>(m_pInnerAction->reverse());
    return reversed ? CCSpeed::create(reversed, m_fSpeed) : NULL;
}

void CCSpeed::setInnerAction(CCActionInterval* pAction)
{
    if (m_pInnerAction != pAction)
    {
        CC_SAFE_RETAIN(pAction);
        CC_SAFE_RELEASE(m_pInnerAction);
        m_pInnerAction = pAction;
    }
}

// CCFollow

CCFollow::CCFollow()
    : m_pobFollowedNode(NULL)
    , m_bBoundarySet(false)
    , m_bBoundaryFullyCovered(false)
    , m_fLeftBoundary(0.0)
    , m_fRightBoundary(0.0)
    , m_fTopBoundary(0.0)
    , m_fBottomBoundary(0.0)
{
}

CCFollow::~CCFollow()
{
    CC_SAFE_RELEASE(m_pobFollowedNode);
}

CCFollow* CCFollow::create(CCNode* pFollowedNode, const CCRect& rect)
{
    CCFollow* pRet = new CCFollow();
    if (pRet->initWithTarget(pFollowedNode, rect))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

bool CCFollow::initWithTarget(CCNode* pFollowedNode, const CCRect& rect)
{
    CCAssert(pFollowedNode != NULL, "CCFollow: followed node is NULL");
    if (!pFollowedNode)
    {
        return false;
    }
    pFollowedNode->retain();
    CC_SAFE_RELEASE(m_pobFollowedNode);
    m_pobFollowedNode = pFollowedNode;
    // A zero rect means unbounded following; any other rect becomes limits on the target's
    // position.
    m_bBoundarySet = !rect.equals(CCRectZero);
    m_bBoundaryFullyCovered = false;

    // The window size is read once here, so later changes to it are not seen by this action.
    CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    m_obFullScreenSize = CCPointMake(winSize.width, winSize.height);
    m_obHalfScreenSize = ccpMult(m_obFullScreenSize, 0.5f);

    if (m_bBoundarySet)
    {
        // The limits are positions the target may take. With a world from x 0 to 1000 and a
        // 480-wide window, left is -520 and right is 0, so the world's right edge can reach the
        // window's right edge but no further.
        m_fLeftBoundary = -((rect.origin.x + rect.size.width) - m_obFullScreenSize.x);
        m_fRightBoundary = -rect.origin.x;
        m_fTopBoundary = -rect.origin.y;
        m_fBottomBoundary = -((rect.origin.y + rect.size.height) - m_obFullScreenSize.y);

        if (m_fRightBoundary < m_fLeftBoundary)
        {
            // The world is narrower than the window: keep it centred.
            m_fRightBoundary = m_fLeftBoundary = (m_fLeftBoundary + m_fRightBoundary) / 2;
        }
        if (m_fTopBoundary < m_fBottomBoundary)
        {
            m_fTopBoundary = m_fBottomBoundary = (m_fTopBoundary + m_fBottomBoundary) / 2;
        }
        // When both axes collapse, step leaves the target where it is. For example, a 300-wide
        // world in a 480 window gives 90 for both x limits, and a world exactly as tall as the
        // window gives 0 for both y limits.
        if (m_fTopBoundary == m_fBottomBoundary && m_fLeftBoundary == m_fRightBoundary)
        {
            m_bBoundaryFullyCovered = true;
        }
    }
    return true;
}

CCObject* CCFollow::copyWithZone(CCZone* pZone)
{
    CCFollow* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<CCFollow*>(pZone->m_pCopyObject) : new CCFollow();
    pRet->m_nTag = m_nTag;
    // A zero rect only retains the node and measures the window; the boundary fields are then
    // copied directly.
    pRet->initWithTarget(m_pobFollowedNode, CCRectZero);
    pRet->m_bBoundarySet = m_bBoundarySet;
    pRet->m_bBoundaryFullyCovered = m_bBoundaryFullyCovered;
    pRet->m_fLeftBoundary = m_fLeftBoundary;
    pRet->m_fRightBoundary = m_fRightBoundary;
    pRet->m_fTopBoundary = m_fTopBoundary;
    pRet->m_fBottomBoundary = m_fBottomBoundary;
    return pRet;
}

void CCFollow::step(float dt)
{
    CC_UNUSED_PARAM(dt);
    if (!m_pTarget)
    {
        return;
    }
    if (m_bBoundarySet)
    {
        if (m_bBoundaryFullyCovered)
        {
            return;
        }
        // Half the window minus the followed node's position puts that node at the window centre.
        // In a 480 by 320 window, a node at (600, 100) gives (-360, 60), which x limits of -520 to
        // 0 and y limits of 0 to 0 clamp to (-360, 0).
        CCPoint tempPos = ccpSub(m_obHalfScreenSize, m_pobFollowedNode->getPosition());
        m_pTarget->setPosition(ccp(clampf(tempPos.x, m_fLeftBoundary, m_fRightBoundary),
                                   clampf(tempPos.y, m_fBottomBoundary, m_fTopBoundary)));
    }
    else
    {
        m_pTarget->setPosition(ccpSub(m_obHalfScreenSize, m_pobFollowedNode->getPosition()));
    }
}

bool CCFollow::isDone()
{
    // The action ends once the followed node is no longer running in the scene.
    return !m_pobFollowedNode->isRunning();
}

void CCFollow::stop()
{
    m_pTarget = NULL;
    CCAction::stop();
}

NS_CC_END
