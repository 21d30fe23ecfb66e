/*
 * Implements actions that have no duration and apply their whole effect in one update(1) call:
 * showing, hiding or toggling the target node, placing it at a position, and calling a member
 * function on a selector target. step ignores its delta and calls update, and each subclass's
 * update acts on m_pTarget only when it is set. Copies go through CC_INSTANT_COPY, which lets the
 * base copyWithZone fill tag and duration into the subclass object before the subclass sets its
 * own fields. The callback actions retain their selector target, and CCCallFuncO also retains its
 * argument object.
 */
#include "CCActionInstant.h"
#include "CCNode.h"

NS_CC_BEGIN

CCActionInstant::CCActionInstant() {}

CCObject* CCActionInstant::copyWithZone(CCZone* pZone)
{
    // When the zone carries a copy object, it is an already constructed subclass instance that
    // only gets the base fields filled in here; otherwise a plain CCActionInstant is made. Either
    // way the result is not autoreleased.
    CCActionInstant* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<CCActionInstant*>(pZone->m_pCopyObject)
                                                           : new CCActionInstant();
    pRet->m_nTag = m_nTag;
    pRet->m_fDuration = m_fDuration;
    return pRet;
}

// Always true: an instant action has no time left once it has been started.
bool CCActionInstant::isDone() { return true; }

// The delta plays no part; any step applies the full effect through update(1).
void CCActionInstant::step(float dt)
{
    CC_UNUSED_PARAM(dt);
    update(1);
}

// The base effect is empty; each subclass puts its effect in its own update.
void CCActionInstant::update(float time) { CC_UNUSED_PARAM(time); }

CCFiniteTimeAction* CCActionInstant::reverse()
{
    // A plain instant action reverses to a copy of itself. copy() hands back an object that is not
    // autoreleased, so autorelease makes the result match the other reverse() results, which come
    // from create().
    CCFiniteTimeAction* pRet = static_cast<CCFiniteTimeAction*>(copy());
    pRet->autorelease();
    return pRet;
}

// Declares pRet as either the zone's copy object or a new object of the given type, then wraps
// pRet in a local zone so that CCActionInstant::copyWithZone fills tag and duration into that same
// object instead of allocating another. Code after the macro must still copy the subclass's own
// fields.
#define CC_INSTANT_COPY(__TYPE__) \
    __TYPE__* pRet = (pZone && pZone->m_pCopyObject) ? static_cast<__TYPE__*>(pZone->m_pCopyObject) : new __TYPE__(); \
    CCZone zone(pRet); \
    CCActionInstant::copyWithZone(&zone);

// CCShow

CCShow* CCShow::create()
{
    // new gives the object its first reference, and autorelease hands that reference to the pool,
    // so the caller must retain the action to keep it. The create functions below follow the same
    // pattern.
    CCShow* pRet = new CCShow();
    pRet->autorelease();
    return pRet;
}

void CCShow::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        m_pTarget->setVisible(true);
    }
}

// Each call makes a new autoreleased CCHide, and CCHide::reverse gives a CCShow in the same way.
CCFiniteTimeAction* CCShow::reverse() { return CCHide::create(); }

CCObject* CCShow::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCShow)
    return pRet;
}

// CCHide

CCHide* CCHide::create()
{
    CCHide* pRet = new CCHide();
    pRet->autorelease();
    return pRet;
}

void CCHide::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        m_pTarget->setVisible(false);
    }
}

CCFiniteTimeAction* CCHide::reverse() { return CCShow::create(); }

CCObject* CCHide::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCHide)
    return pRet;
}

// CCToggleVisibility

CCToggleVisibility* CCToggleVisibility::create()
{
    CCToggleVisibility* pRet = new CCToggleVisibility();
    pRet->autorelease();
    return pRet;
}

void CCToggleVisibility::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        // Visibility is flipped from whatever it is at the time of the update, so running the
        // action twice brings the node back to its first state.
        m_pTarget->setVisible(!m_pTarget->isVisible());
    }
}

// CCToggleVisibility has no reverse of its own, so the base reverse returns a copy, which flips
// visibility again.
CCObject* CCToggleVisibility::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCToggleVisibility)
    return pRet;
}

// CCPlace

CCPlace* CCPlace::create(const CCPoint& pos)
{
    CCPlace* pRet = new CCPlace();
    // initWithPosition always returns true, so its result is not checked.
    pRet->initWithPosition(pos);
    pRet->autorelease();
    return pRet;
}

bool CCPlace::initWithPosition(const CCPoint& pos)
{
    m_tPosition = pos;
    return true;
}

void CCPlace::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        // The position is absolute, so the result does not depend on where the node was before.
        m_pTarget->setPosition(m_tPosition);
    }
}

CCObject* CCPlace::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCPlace)
    pRet->initWithPosition(m_tPosition);
    return pRet;
}

// CCCallFunc

CCCallFunc::CCCallFunc()
    : m_pSelectorTarget(NULL), m_pCallFunc(NULL), m_pCallFuncN(NULL), m_pCallFuncND(NULL), m_pCallFuncO(NULL)
{
}

CCCallFunc::~CCCallFunc()
{
    // Balances the retain taken in setTargetCallback.
    CC_SAFE_RELEASE(m_pSelectorTarget);
}

CCCallFunc* CCCallFunc::create(CCObject* pSelectorTarget, SEL_CallFunc selector)
{
    CCCallFunc* pRet = new CCCallFunc();
    // The selector target is retained before the selector is stored; m_pCallFunc is the only
    // selector slot that plain CCCallFunc fills.
    pRet->initWithTarget(pSelectorTarget);
    pRet->m_pCallFunc = selector;
    pRet->autorelease();
    return pRet;
}

bool CCCallFunc::initWithTarget(CCObject* pSelectorTarget)
{
    setTargetCallback(pSelectorTarget);
    return true;
}

void CCCallFunc::setTargetCallback(CCObject* pSel)
{
    // Passing the pointer that is already held changes nothing. Otherwise the new object is
    // retained before the old one is released, and NULL is accepted on either side.
    if (pSel != m_pSelectorTarget)
    {
        CC_SAFE_RETAIN(pSel);
        CC_SAFE_RELEASE(m_pSelectorTarget);
        m_pSelectorTarget = pSel;
    }
}

CCObject* CCCallFunc::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCCallFunc)
    pRet->initWithTarget(m_pSelectorTarget);
    pRet->m_pCallFunc = m_pCallFunc;
    return pRet;
}

void CCCallFunc::update(float time)
{
    CC_UNUSED_PARAM(time);
    // Dispatches through the virtual execute, so subclasses change only execute and keep this
    // update.
    execute();
}

void CCCallFunc::execute()
{
    // A NULL target or selector makes the call a no-op.
    if (m_pSelectorTarget && m_pCallFunc)
    {
        (m_pSelectorTarget->*m_pCallFunc)();
    }
}

// CCCallFuncN

CCCallFuncN* CCCallFuncN::create(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    CCCallFuncN* pRet = new CCCallFuncN();
    pRet->initWithTarget(pSelectorTarget, selector);
    pRet->autorelease();
    return pRet;
}

bool CCCallFuncN::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    CCCallFunc::initWithTarget(pSelectorTarget);
    m_pCallFuncN = selector;
    return true;
}

CCObject* CCCallFuncN::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCCallFuncN)
    pRet->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
    return pRet;
}

void CCCallFuncN::execute()
{
    CCObject* target = m_pSelectorTarget;
    SEL_CallFuncN selector = m_pCallFuncN;
    // The node argument is the node this action was started with, so the selector receives the
    // node running the action.
    CCNode* node = m_pTarget;
    if (target && selector)
    {
        (target->*selector)(node);
    }
}

// CCCallFuncND

CCCallFuncND* CCCallFuncND::create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d)
{
    CCCallFuncND* pRet = new CCCallFuncND();
    pRet->initWithTarget(pSelectorTarget, selector, d);
    pRet->autorelease();
    return pRet;
}

bool CCCallFuncND::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d)
{
    CCCallFunc::initWithTarget(pSelectorTarget);
    m_pData = d;
    m_pCallFuncND = selector;
    return true;
}

CCObject* CCCallFuncND::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCCallFuncND)
    pRet->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
    return pRet;
}

void CCCallFuncND::execute()
{
    CCObject* target = m_pSelectorTarget;
    SEL_CallFuncND selector = m_pCallFuncND;
    CCNode* node = m_pTarget;
    // The data pointer is passed along as given and is neither retained nor freed by the action.
    void* data = m_pData;
    if (target && selector)
    {
        (target->*selector)(node, data);
    }
}

// CCCallFuncO

CCCallFuncO::CCCallFuncO() : m_pObject(NULL) {}

CCCallFuncO::~CCCallFuncO()
{
    // Releases the argument object; the selector target is released by the CCCallFunc destructor.
    CC_SAFE_RELEASE(m_pObject);
}

CCCallFuncO* CCCallFuncO::create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject)
{
    CCCallFuncO* pRet = new CCCallFuncO();
    pRet->initWithTarget(pSelectorTarget, selector, pObject);
    pRet->autorelease();
    return pRet;
}

bool CCCallFuncO::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject)
{
    CCCallFunc::initWithTarget(pSelectorTarget);
    // The object is retained by setObject before the selector is stored.
    setObject(pObject);
    m_pCallFuncO = selector;
    return true;
}

void CCCallFuncO::setObject(CCObject* pObj)
{
    // The same retain-before-release pattern as setTargetCallback: an identical pointer is a no-op
    // and NULL is accepted.
    if (pObj != m_pObject)
    {
        CC_SAFE_RETAIN(pObj);
        CC_SAFE_RELEASE(m_pObject);
        m_pObject = pObj;
    }
}

CCObject* CCCallFuncO::copyWithZone(CCZone* pZone)
{
    CC_INSTANT_COPY(CCCallFuncO)
    pRet->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
    return pRet;
}

void CCCallFuncO::execute()
{
    CCObject* target = m_pSelectorTarget;
    SEL_CallFuncO selector = m_pCallFuncO;
    CCObject* object = m_pObject;
    if (target && selector)
    {
        (target->*selector)(object);
    }
}

NS_CC_END
