/*
 * Implements the scene-graph node. A node holds position, scale, rotation, skew and anchor, and
 * builds its parent-space affine transform and inverse lazily, guarded by dirty flags that every
 * setter raises. Children sit in a retained array that is sorted lazily by z order and then by a
 * global arrival counter just before visit draws them. onEnter and onExit run through the subtree
 * and resume or pause the node's timers and actions; these and all action and scheduling calls go
 * to the director's scheduler and action manager, which each node retains. Named properties live
 * in a name-sorted vector searched by binary search, and free functions pass opacity and colour
 * down through nodes that implement CCRGBAProtocol.
 */
#include "CCNode.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCActionManager.h"
#include "CCAction.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCKeypadDispatcher.h"
#include "CCAccelerometer.h"
#include "CCProperty.h"
#include "CCNodeProperties.h"
#include "ccRGBACascade.h"
#include "CCPointExtension.h"
#include "ccMacros.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

NS_CC_BEGIN

static unsigned int s_globalOrderOfArrival = 1;

CCNode::CCNode(void)
    : m_fRotationX(0.0f)
    , m_fRotationY(0.0f)
    , m_fScaleX(1.0f)
    , m_fScaleY(1.0f)
    , m_fVertexZ(0.0f)
    , m_obPosition(CCPointZero)
    , m_fSkewX(0.0f)
    , m_fSkewY(0.0f)
    , m_obAnchorPointInPoints(CCPointZero)
    , m_obAnchorPoint(CCPointZero)
    , m_obContentSize(CCSizeZero)
    , m_sTransform(CCAffineTransformIdentity)
    , m_sInverse(CCAffineTransformIdentity)
    , m_nZOrder(0)
    , m_pChildren(NULL)
    , m_pParent(NULL)
    , m_nTag(kCCNodeTagInvalid)
    , m_pUserData(NULL)
    , m_pUserObject(NULL)
    , m_uOrderOfArrival(0)
    , m_pScheduler(NULL)
    , m_pActionManager(NULL)
    , m_bRunning(false)
    , m_bTransformDirty(true)
    , m_bInverseDirty(true)
    , m_bVisible(true)
    , m_bIgnoreAnchorPointForPosition(false)
    , m_bReorderChildDirty(false)
    , m_bPriorityFromParent(true)
    , m_nPriority(INT_MAX)
    , m_bSwallowsTouches(true)
{
    // The first node brings the director (and its scheduler) to life.
    CCDirector* director = CCDirector::sharedDirector();
    // Both services are retained so the node can reach them until its destructor releases them.
    m_pActionManager = director->getActionManager();
    CC_SAFE_RETAIN(m_pActionManager);
    m_pScheduler = director->getScheduler();
    CC_SAFE_RETAIN(m_pScheduler);

    m_szNodeType[0] = '\0';
    m_szNodeName[0] = '\0';
    m_szRootPath[0] = '\0';
    m_properties.reserve(16);
    // Runs last, after the text fields are empty and the property list has room reserved.
    ccRegisterNodeProperties(this);
}

CCNode::~CCNode(void)
{
    // A node deleted directly (not through release) may still be known to the
    // engine's services: make them forget it rather than keep a dangling pointer.
    if (m_pScheduler)
    {
        // Each service forgets the node before its pointer is released below, because forgetTarget
        // needs the live manager.
        m_pScheduler->forgetTarget(this);
    }
    if (m_pActionManager)
    {
        m_pActionManager->forgetTarget(this);
    }
    if (CCDirector::hasSharedDirector())
    {
        CCDirector* director = CCDirector::sharedDirector();
        director->getTouchDispatcher()->forgetObject(this);
        director->getKeypadDispatcher()->forgetObject(this);
        director->getAccelerometer()->forgetObject(this);
    }

    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pUserObject);

    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            CCNode* pChild = static_cast<CCNode*>(child);
            // Surviving children lose their parent link, so they never point at this freed node.
            pChild->m_pParent = NULL;
        }
    }
    CC_SAFE_RELEASE(m_pChildren);
}

bool CCNode::init()
{
    return true;
}

CCNode* CCNode::create(void)
{
    CCNode* pRet = new CCNode();
    // A failed init deletes the object and returns NULL. On success the caller gets an
    // autoreleased node.
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

const char* CCNode::description()
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "<CCNode | Tag = %d>", m_nTag);
    // The text is kept in a member, so the returned pointer stays valid until the next call or
    // until the node is destroyed.
    m_strDescription = buf;
    return m_strDescription.c_str();
}

void CCNode::setZOrder(int z)
{
    _setZOrder(z);
    if (m_pParent)
    {
        // Through reorderChild the node also gets a new arrival number, so it sorts after siblings
        // that already have the same z.
        m_pParent->reorderChild(this, z);
    }
}

// Changes only the field. Neither the parent's dirty flag nor the sort is touched.
void CCNode::_setZOrder(int z) { m_nZOrder = z; }
int CCNode::getZOrder() { return m_nZOrder; }
void CCNode::setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; }
float CCNode::getVertexZ() { return m_fVertexZ; }

void CCNode::setScaleX(float fScaleX)
{
    m_fScaleX = fScaleX;
    // Raising both flags makes nodeToParentTransform and parentToNodeTransform rebuild on their
    // next call.
    m_bTransformDirty = m_bInverseDirty = true;
}
float CCNode::getScaleX() { return m_fScaleX; }

void CCNode::setScaleY(float fScaleY)
{
    m_fScaleY = fScaleY;
    m_bTransformDirty = m_bInverseDirty = true;
}
float CCNode::getScaleY() { return m_fScaleY; }

void CCNode::setScale(float scale)
{
    m_fScaleX = m_fScaleY = scale;
    m_bTransformDirty = m_bInverseDirty = true;
}
// Reports the X scale only, so after setScaleX and setScaleY differ it does not show the Y value.
float CCNode::getScale() { return m_fScaleX; }

void CCNode::setPosition(const CCPoint& newPosition)
{
    m_obPosition = newPosition;
    m_bTransformDirty = m_bInverseDirty = true;
}
const CCPoint& CCNode::getPosition() { return m_obPosition; }
void CCNode::setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
void CCNode::getPosition(float* x, float* y)
{
    if (x) *x = m_obPosition.x;
    if (y) *y = m_obPosition.y;
}
void CCNode::setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
float CCNode::getPositionX() { return m_obPosition.x; }
void CCNode::setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
float CCNode::getPositionY() { return m_obPosition.y; }

void CCNode::setSkewX(float fSkewX)
{
    m_fSkewX = fSkewX;
    m_bTransformDirty = m_bInverseDirty = true;
}
float CCNode::getSkewX() { return m_fSkewX; }
void CCNode::setSkewY(float fSkewY)
{
    m_fSkewY = fSkewY;
    m_bTransformDirty = m_bInverseDirty = true;
}
float CCNode::getSkewY() { return m_fSkewY; }

void CCNode::setAnchorPoint(const CCPoint& point)
{
    if (!point.equals(m_obAnchorPoint))
    {
        m_obAnchorPoint = point;
        // The anchor is kept in points too. For example, size 100x50 with anchor (0.5, 0.5) gives
        // (50, 25). Flags are raised only when the value really changes.
        m_obAnchorPointInPoints = ccp(m_obContentSize.width * m_obAnchorPoint.x, m_obContentSize.height * m_obAnchorPoint.y);
        m_bTransformDirty = m_bInverseDirty = true;
    }
}
const CCPoint& CCNode::getAnchorPoint() { return m_obAnchorPoint; }
const CCPoint& CCNode::getAnchorPointInPoints() { return m_obAnchorPointInPoints; }

void CCNode::setContentSize(const CCSize& size)
{
    if (!size.equals(m_obContentSize))
    {
        m_obContentSize = size;
        m_obAnchorPointInPoints = ccp(m_obContentSize.width * m_obAnchorPoint.x, m_obContentSize.height * m_obAnchorPoint.y);
        m_bTransformDirty = m_bInverseDirty = true;
    }
}
const CCSize& CCNode::getContentSize() const { return m_obContentSize; }

void CCNode::setVisible(bool var) { m_bVisible = var; }
bool CCNode::isVisible() { return m_bVisible; }

void CCNode::setRotation(float newRotation)
{
    m_fRotationX = m_fRotationY = newRotation;
    m_bTransformDirty = m_bInverseDirty = true;
}
// Reports the X rotation only.
float CCNode::getRotation() { return m_fRotationX; }
void CCNode::setRotationX(float fRotationX)
{
    m_fRotationX = fRotationX;
    m_bTransformDirty = m_bInverseDirty = true;
}
float CCNode::getRotationX() { return m_fRotationX; }
void CCNode::setRotationY(float fRotationY)
{
    m_fRotationY = fRotationY;
    m_bTransformDirty = m_bInverseDirty = true;
}
float CCNode::getRotationY() { return m_fRotationY; }

void CCNode::setOrderOfArrival(unsigned int uOrderOfArrival) { m_uOrderOfArrival = uOrderOfArrival; }
unsigned int CCNode::getOrderOfArrival() { return m_uOrderOfArrival; }

void CCNode::ignoreAnchorPointForPosition(bool newValue)
{
    if (newValue != m_bIgnoreAnchorPointForPosition)
    {
        m_bIgnoreAnchorPointForPosition = newValue;
        m_bTransformDirty = m_bInverseDirty = true;
    }
}
bool CCNode::isIgnoreAnchorPointForPosition() { return m_bIgnoreAnchorPointForPosition; }

// children

void CCNode::childrenAlloc(void)
{
    m_pChildren = CCArray::createWithCapacity(4);
    // The array stays owned by the node until the destructor releases it.
    m_pChildren->retain();
}

CCNode* CCNode::getChildByTag(int aTag)
{
    CCAssert(aTag != kCCNodeTagInvalid, "Invalid tag");
    if (m_pChildren)
    {
        CCObject* child = NULL;
        // Returns the first child with the tag, in array order, which is not re-sorted here.
        CCARRAY_FOREACH(m_pChildren, child)
        {
            CCNode* pNode = static_cast<CCNode*>(child);
            if (pNode && pNode->m_nTag == aTag)
            {
                return pNode;
            }
        }
    }
    return NULL;
}

CCArray* CCNode::getChildren() { return m_pChildren; }
unsigned int CCNode::getChildrenCount(void) const { return m_pChildren ? m_pChildren->count() : 0; }

void CCNode::addChild(CCNode* child, int zOrder, int tag)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (!child)
    {
        return;
    }
    // A child that already has a parent, or the node itself, is rejected. Asserts catch this in
    // debug builds and the return catches it otherwise.
    CCAssert(child->m_pParent == NULL, "child already added. It can't be added again");
    CCAssert(child != this, "a node cannot be its own child");
    if (child->m_pParent != NULL || child == this)
    {
        return;
    }
    if (!m_pChildren)
    {
        childrenAlloc();
    }
    insertChild(child, zOrder);
    // The tag argument overwrites whatever tag the child had.
    child->m_nTag = tag;
    child->setParent(this);
    // The global counter gives every insertion a distinct, rising number that breaks ties between
    // equal z orders.
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    // A child added to a running parent enters at once. Otherwise it enters when the parent does.
    if (m_bRunning)
    {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void CCNode::addChild(CCNode* child, int zOrder)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (child)
    {
        addChild(child, zOrder, child->m_nTag);
    }
}

void CCNode::addChild(CCNode* child)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (child)
    {
        // Keeps the child's own z order and tag.
        addChild(child, child->m_nZOrder, child->m_nTag);
    }
}

void CCNode::setParent(CCNode* var) { m_pParent = var; }
CCNode* CCNode::getParent() { return m_pParent; }

void CCNode::removeFromParent() { removeFromParentAndCleanup(true); }

void CCNode::removeFromParentAndCleanup(bool cleanup)
{
    if (m_pParent != NULL)
    {
        m_pParent->removeChild(this, cleanup);
    }
}

void CCNode::removeChild(CCNode* child) { removeChild(child, true); }

void CCNode::removeChild(CCNode* child, bool cleanup)
{
    if (m_pChildren == NULL || child == NULL)
    {
        return;
    }
    // Nothing happens unless the child belongs to this node.
    if (m_pChildren->containsObject(child))
    {
        detachChild(child, cleanup);
    }
}

void CCNode::removeChildByTag(int tag) { removeChildByTag(tag, true); }

void CCNode::removeChildByTag(int tag, bool cleanup)
{
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    CCNode* child = getChildByTag(tag);
    if (child == NULL)
    {
        CCLog("cocos2d: removeChildByTag(tag = %d): child not found!", tag);
    }
    else
    {
        removeChild(child, cleanup);
    }
}

void CCNode::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void CCNode::removeAllChildrenWithCleanup(bool cleanup)
{
    if (!m_pChildren || m_pChildren->count() == 0)
    {
        return;
    }
    // Keep the children alive while they exit: an exit handler may drop references.
    CCArray* children = m_pChildren;
    // While the handlers run, m_pChildren is NULL, so removeChild calls from them do nothing and
    // addChild calls start a new array.
    m_pChildren = NULL;
    CCObject* child = NULL;
    // The detached array still holds every child until removeAllObjects, so each one stays alive
    // through its callbacks.
    CCARRAY_FOREACH(children, child)
    {
        CCNode* pNode = static_cast<CCNode*>(child);
        if (m_bRunning)
        {
            pNode->onExitTransitionDidStart();
            pNode->onExit();
        }
        if (cleanup)
        {
            pNode->cleanup();
        }
        pNode->setParent(NULL);
    }
    // Children added by exit handlers meanwhile are kept.
    CCArray* added = m_pChildren;
    m_pChildren = children;
    m_pChildren->removeAllObjects();
    if (added)
    {
        m_pChildren->addObjectsFromArray(added);
        // Balances the retain taken when addChild created that array.
        added->release();
    }
}

void CCNode::detachChild(CCNode* child, bool doCleanup)
{
    // The extra reference keeps the child alive through its exit callbacks and cleanup, even if
    // this array held its last reference.
    child->retain();
    if (m_bRunning)
    {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup)
    {
        child->cleanup();
    }
    child->setParent(NULL);
    if (m_pChildren)
    {
        // The child is removed from the array only after its callbacks run.
        m_pChildren->removeObject(child);
    }
    child->release();
}

void CCNode::insertChild(CCNode* child, int z)
{
    // The child is appended unsorted. The flag makes visit sort before the next draw.
    m_bReorderChildDirty = true;
    m_pChildren->addObject(child);
    child->_setZOrder(z);
}

void CCNode::reorderChild(CCNode* child, int zOrder)
{
    CCAssert(child != NULL, "Child must be non-nil");
    if (!child)
    {
        return;
    }
    m_bReorderChildDirty = true;
    // A fresh arrival number moves the child behind every sibling that has the same z.
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    child->_setZOrder(zOrder);
}

void CCNode::sortAllChildren()
{
    if (!m_bReorderChildDirty || !m_pChildren)
    {
        return;
    }
    std::vector<CCObject*>& data = m_pChildren->rawData();
    // Sorts by z, with ties going to the earlier arrival. For example, A(z 0, #3), B(z -1, #5) and
    // C(z 0, #2) become B, C, A.
    std::stable_sort(data.begin(), data.end(), [](CCObject* a, CCObject* b) {
        CCNode* na = static_cast<CCNode*>(a);
        CCNode* nb = static_cast<CCNode*>(b);
        if (na->m_nZOrder != nb->m_nZOrder)
        {
            return na->m_nZOrder < nb->m_nZOrder;
        }
        return na->m_uOrderOfArrival < nb->m_uOrderOfArrival;
    });
    m_bReorderChildDirty = false;
}

// tag, user data

int CCNode::getTag() const { return m_nTag; }
void CCNode::setTag(int var) { m_nTag = var; }
void* CCNode::getUserData() { return m_pUserData; }
void CCNode::setUserData(void* var) { m_pUserData = var; }
CCObject* CCNode::getUserObject() { return m_pUserObject; }
void CCNode::setUserObject(CCObject* pUserObject)
{
    // The new object is retained before the old one is released, so assigning the same object
    // again cannot free it.
    CC_SAFE_RETAIN(pUserObject);
    CC_SAFE_RELEASE(m_pUserObject);
    m_pUserObject = pUserObject;
}

// touch fields

bool CCNode::isPriorityFromParent() { return m_bPriorityFromParent; }
void CCNode::setPriorityFromParent(bool bFromParent) { m_bPriorityFromParent = bFromParent; }
int CCNode::getPriority() { return m_nPriority; }
void CCNode::setPriority(int nPriority) { m_nPriority = nPriority; }
bool CCNode::isSwallowsTouches() { return m_bSwallowsTouches; }
void CCNode::setSwallowsTouches(bool bSwallowsTouches) { m_bSwallowsTouches = bSwallowsTouches; }

// life cycle

bool CCNode::isRunning() { return m_bRunning; }

void CCNode::onEnter()
{
    if (isPriorityFromParent() && m_pParent)
    {
        // INT_MIN has no smaller neighbour: stay there rather than wrap.
        int parentPriority = m_pParent->getPriority();
        // Takes one below the parent's priority. For example, a parent at 10 gives 9.
        setPriority(parentPriority == INT_MIN ? INT_MIN : parentPriority - 1);
    }
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            static_cast<CCNode*>(child)->onEnter();
        }
    }
    // Children enter before this node resumes, and the running flag is set last.
    resumeSchedulerAndActions();
    m_bRunning = true;
}

void CCNode::onEnterTransitionDidFinish()
{
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            static_cast<CCNode*>(child)->onEnterTransitionDidFinish();
        }
    }
}

void CCNode::onExitTransitionDidStart()
{
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            static_cast<CCNode*>(child)->onExitTransitionDidStart();
        }
    }
}

void CCNode::onExit()
{
    // The node pauses itself first, then its children exit.
    pauseSchedulerAndActions();
    m_bRunning = false;
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            static_cast<CCNode*>(child)->onExit();
        }
    }
}

void CCNode::cleanup()
{
    // Stops actions and timers for the whole subtree.
    stopAllActions();
    unscheduleAllSelectors();
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            static_cast<CCNode*>(child)->cleanup();
        }
    }
}

void CCNode::setRunning(bool bRunning)
{
    // Acts only on a change, so repeated calls never enter or exit twice.
    if (bRunning && !m_bRunning)
    {
        onEnter();
    }
    else if (!bRunning && m_bRunning)
    {
        onExit();
    }
}

// drawing

void CCNode::draw() {}

void CCNode::visit()
{
    if (!m_bVisible)
    {
        // An invisible node skips its whole subtree, not just its own draw.
        return;
    }
    if (m_pChildren && m_pChildren->count() > 0)
    {
        sortAllChildren();
        // Children below zero first, then the node, then the rest.
        unsigned int i = 0;
        // For example, children with z [-2, -1, 0, 3] visit -2 and -1, then this node draws, then
        // 0 and 3.
        for (; i < m_pChildren->count(); ++i)
        {
            CCNode* pNode = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
            if (pNode->m_nZOrder < 0)
            {
                pNode->visit();
            }
            else
            {
                break;
            }
        }
        draw();
        // The array and its count are read again on every step rather than cached.
        for (; m_pChildren && i < m_pChildren->count(); ++i)
        {
            static_cast<CCNode*>(m_pChildren->objectAtIndex(i))->visit();
        }
    }
    else
    {
        draw();
    }
}

CCRect CCNode::boundingBox()
{
    CCRect rect = CCRectMake(0, 0, m_obContentSize.width, m_obContentSize.height);
    // The content rectangle is mapped into the parent's space, so the box includes rotation, scale
    // and skew.
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

// actions

void CCNode::setActionManager(CCActionManager* actionManager)
{
    if (actionManager != m_pActionManager)
    {
        // Actions on the old manager are stopped before the switch, so none keep running where the
        // node can no longer reach them.
        stopAllActions();
        CC_SAFE_RETAIN(actionManager);
        CC_SAFE_RELEASE(m_pActionManager);
        m_pActionManager = actionManager;
    }
}
CCActionManager* CCNode::getActionManager() { return m_pActionManager; }

CCAction* CCNode::runAction(CCAction* action)
{
    CCAssert(action != NULL, "Argument must be non-nil");
    // Without a manager the action is returned but never started.
    if (!action || !m_pActionManager)
    {
        return action;
    }
    // A node that is not running gets the action paused. onEnter resumes it.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions()
{
    if (m_pActionManager)
    {
        m_pActionManager->removeAllActionsFromTarget(this);
    }
}

void CCNode::stopAction(CCAction* action)
{
    if (m_pActionManager)
    {
        m_pActionManager->removeAction(action);
    }
}

void CCNode::stopActionByTag(int tag)
{
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    if (m_pActionManager)
    {
        m_pActionManager->removeActionByTag(tag, this);
    }
}

CCAction* CCNode::getActionByTag(int tag)
{
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    return m_pActionManager ? m_pActionManager->getActionByTag(tag, this) : NULL;
}

unsigned int CCNode::numberOfRunningActions()
{
    return m_pActionManager ? m_pActionManager->numberOfRunningActionsInTarget(this) : 0;
}

// timers

void CCNode::setScheduler(CCScheduler* scheduler)
{
    if (scheduler != m_pScheduler)
    {
        // Timers on the old scheduler are removed before the switch.
        unscheduleAllSelectors();
        CC_SAFE_RETAIN(scheduler);
        CC_SAFE_RELEASE(m_pScheduler);
        m_pScheduler = scheduler;
    }
}
CCScheduler* CCNode::getScheduler() { return m_pScheduler; }

bool CCNode::isScheduled(SEL_SCHEDULE selector)
{
    return m_pScheduler && m_pScheduler->isScheduled(selector, this);
}

void CCNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void CCNode::scheduleUpdateWithPriority(int priority)
{
    if (m_pScheduler)
    {
        m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
    }
}

void CCNode::unscheduleUpdate()
{
    if (m_pScheduler)
    {
        m_pScheduler->unscheduleUpdateForTarget(this);
    }
}

void CCNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, kCCRepeatForever, 0.0f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kCCRepeatForever, 0.0f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    CCAssert(selector, "Argument must be non-nil");
    CCAssert(interval >= 0, "Argument must be positive");
    if (!selector || !m_pScheduler)
    {
        return;
    }
    m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

// Zero interval and zero repeats with a delay means one call after the delay.
void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void CCNode::unschedule(SEL_SCHEDULE selector)
{
    if (selector && m_pScheduler)
    {
        m_pScheduler->unscheduleSelector(selector, this);
    }
}

void CCNode::unscheduleAllSelectors()
{
    if (m_pScheduler)
    {
        m_pScheduler->unscheduleAllForTarget(this);
    }
}

void CCNode::resumeSchedulerAndActions()
{
    if (m_pScheduler)
    {
        m_pScheduler->resumeTarget(this);
    }
    if (m_pActionManager)
    {
        m_pActionManager->resumeTarget(this);
    }
}

void CCNode::pauseSchedulerAndActions()
{
    if (m_pScheduler)
    {
        m_pScheduler->pauseTarget(this);
    }
    if (m_pActionManager)
    {
        m_pActionManager->pauseTarget(this);
    }
}

void CCNode::update(float fDelta) { CC_UNUSED_PARAM(fDelta); }

// transforms

void CCNode::updateTransform()
{
    if (m_pChildren)
    {
        CCObject* child = NULL;
        CCARRAY_FOREACH(m_pChildren, child)
        {
            static_cast<CCNode*>(child)->updateTransform();
        }
    }
}

CCAffineTransform CCNode::nodeToParentTransform(void)
{
    // The cached matrix is rebuilt only after a setter raises the flag.
    if (m_bTransformDirty)
    {
        float x = m_obPosition.x;
        float y = m_obPosition.y;
        if (m_bIgnoreAnchorPointForPosition)
        {
            x += m_obAnchorPointInPoints.x;
            y += m_obAnchorPointInPoints.y;
        }

        float cx = 1, sx = 0, cy = 1, sy = 0;
        if (m_fRotationX || m_fRotationY)
        {
            // The angles are negated, so a positive rotation turns clockwise in a y-up space.
            float radiansX = -CC_DEGREES_TO_RADIANS(m_fRotationX);
            float radiansY = -CC_DEGREES_TO_RADIANS(m_fRotationY);
            cx = cosf(radiansX);
            sx = sinf(radiansX);
            cy = cosf(radiansY);
            sy = sinf(radiansY);
        }

        bool needsSkewMatrix = (m_fSkewX || m_fSkewY);
        // With no skew, the rotated and scaled anchor offset is folded straight into the
        // translation.
        if (!needsSkewMatrix && !m_obAnchorPointInPoints.equals(CCPointZero))
        {
            x += cy * -m_obAnchorPointInPoints.x * m_fScaleX + -sx * -m_obAnchorPointInPoints.y * m_fScaleY;
            y += sy * -m_obAnchorPointInPoints.x * m_fScaleX + cx * -m_obAnchorPointInPoints.y * m_fScaleY;
        }

        m_sTransform = CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);

        if (needsSkewMatrix)
        {
            CCAffineTransform skewMatrix = CCAffineTransformMake(1.0f, tanf(CC_DEGREES_TO_RADIANS(m_fSkewY)),
                                                                 tanf(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1.0f, 0.0f, 0.0f);
            // With skew, the anchor offset is applied after the skew as a translation, so the
            // skewed shape still pivots on the anchor.
            m_sTransform = CCAffineTransformConcat(skewMatrix, m_sTransform);
            if (!m_obAnchorPointInPoints.equals(CCPointZero))
            {
                m_sTransform = CCAffineTransformTranslate(m_sTransform, -m_obAnchorPointInPoints.x, -m_obAnchorPointInPoints.y);
            }
        }
        m_bTransformDirty = false;
    }
    return m_sTransform;
}

CCAffineTransform CCNode::parentToNodeTransform(void)
{
    if (m_bInverseDirty)
    {
        // The inverse has its own flag, so it is rebuilt only when it is used after a change.
        m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

CCAffineTransform CCNode::nodeToWorldTransform()
{
    CCAffineTransform t = nodeToParentTransform();
    // Each parent's transform is applied in turn up to the root. The combined result is not
    // cached.
    for (CCNode* p = m_pParent; p != NULL; p = p->getParent())
    {
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    }
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform(void)
{
    return CCAffineTransformInvert(nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint)
{
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint)
{
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint)
{
    // The result is measured from the anchor point rather than from the node's bottom-left corner.
    return ccpSub(convertToNodeSpace(worldPoint), m_obAnchorPointInPoints);
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint)
{
    return convertToWorldSpace(ccpAdd(nodePoint, m_obAnchorPointInPoints));
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch)
{
    // A NULL touch maps to the origin.
    if (!touch)
    {
        return CCPointZero;
    }
    return convertToNodeSpace(touch->getLocation());
}

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch)
{
    if (!touch)
    {
        return CCPointZero;
    }
    return convertToNodeSpaceAR(touch->getLocation());
}

// properties

namespace {
struct PropertyNameLess
{
    // Compares an element's name with the key, which lets lower_bound search by name alone.
    bool operator()(const CCProperty* p, const std::string& name) const { return p->name() < name; }
};
} // namespace

void CCNode::addProperty(CCProperty* property)
{
    CCAssert(property != NULL, "CCNode::addProperty: property is NULL");
    if (!property)
    {
        return;
    }
    // lower_bound keeps m_properties sorted by name, so lookups can use binary search.
    std::vector<CCProperty*>::iterator it =
        std::lower_bound(m_properties.begin(), m_properties.end(), property->name(), PropertyNameLess());
    bool taken = it != m_properties.end() && (*it)->name() == property->name();
    CCAssert(!taken, "CCNode::addProperty: the key is already registered");
    // A second property with a name already registered is not inserted.
    if (taken)
    {
        return;
    }
    m_properties.insert(it, property);
}

CCProperty* CCNode::getPropertyByName(const std::string& name) const
{
    std::vector<CCProperty*>::const_iterator it =
        std::lower_bound(m_properties.begin(), m_properties.end(), name, PropertyNameLess());
    if (it != m_properties.end() && (*it)->name() == name)
    {
        return *it;
    }
    return NULL;
}

void CCNode::setProperty(const std::string& name, const std::string& value, CCObject* owner)
{
    CCProperty* property = getPropertyByName(name);
    CCAssert(property != NULL, "CCNode::setProperty: the node has no such key");
    if (!property)
    {
        return;
    }
    // The node and the owner go to the property, which applies the text value.
    property->setValue(this, value, owner);
}

void CCNode::copyNodeText(char* field, const char* text)
{
    size_t n = text ? std::strlen(text) : 0;
    // Longer text keeps only its first kMaxNodeText characters, so the field needs room for
    // kMaxNodeText plus the terminator.
    if (n > kMaxNodeText)
    {
        n = kMaxNodeText;
    }
    if (n > 0)
    {
        std::memcpy(field, text, n);
    }
    // A NULL or empty text leaves the field empty.
    field[n] = '\0';
}

// Unlike setNodeType and setNodeName, this accepts NULL or empty text and clears the path.
void CCNode::setRootPath(const char* path) { copyNodeText(m_szRootPath, path); }

const char* CCNode::getNodeType() { return m_szNodeType; }

void CCNode::setNodeType(const char* type)
{
    CCAssert(type != NULL, "CCNode::setNodeType: type is NULL");
    CCAssert(type == NULL || type[0] != '\0', "CCNode::setNodeType: type is empty");
    // NULL or empty text is ignored and the old type kept.
    if (!type || type[0] == '\0')
    {
        return;
    }
    copyNodeText(m_szNodeType, type);
}

const char* CCNode::getNodeName() { return m_szNodeName; }

void CCNode::setNodeName(const char* name)
{
    CCAssert(name != NULL, "CCNode::setNodeName: name is NULL");
    CCAssert(name == NULL || name[0] != '\0', "CCNode::setNodeName: name is empty");
    if (!name || name[0] == '\0')
    {
        return;
    }
    copyNodeText(m_szNodeName, name);
}

// Colour and opacity cascade

GLubyte ccCascadeParentOpacity(CCNode* pParent)
{
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(pParent);
    // A parent that does not implement CCRGBAProtocol, or that does not cascade, gives full
    // opacity.
    return (parent && parent->isCascadeOpacityEnabled()) ? parent->getDisplayedOpacity() : 255;
}

ccColor3B ccCascadeParentColor(CCNode* pParent)
{
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(pParent);
    return (parent && parent->isCascadeColorEnabled()) ? parent->getDisplayedColor() : ccWHITE;
}

void ccCascadeDisplayedOpacity(GLubyte& displayed, GLubyte real, GLubyte parentOpacity, bool cascade, CCArray* pChildren)
{
    // Multiplies the two opacities and truncates the result. For example, 200 with a parent at 128
    // gives 200 * 128 / 255 = 100.39, stored as 100.
    displayed = static_cast<GLubyte>(real * parentOpacity / 255.0);
    if (cascade && pChildren)
    {
        CCObject* obj = NULL;
        CCARRAY_FOREACH(pChildren, obj)
        {
            // Only children that implement CCRGBAProtocol are updated, and each one passes the
            // value on to its own children.
            if (CCRGBAProtocol* item = dynamic_cast<CCRGBAProtocol*>(obj))
            {
                item->updateDisplayedOpacity(displayed);
            }
        }
    }
}

void ccCascadeDisplayedColor(ccColor3B& displayed, const ccColor3B& real, const ccColor3B& parentColor, bool cascade,
                             CCArray* pChildren)
{
    // Each channel is scaled on its own. A white parent (255) leaves the real colour unchanged.
    displayed.r = static_cast<GLubyte>(real.r * parentColor.r / 255.0);
    displayed.g = static_cast<GLubyte>(real.g * parentColor.g / 255.0);
    displayed.b = static_cast<GLubyte>(real.b * parentColor.b / 255.0);
    if (cascade && pChildren)
    {
        CCObject* obj = NULL;
        CCARRAY_FOREACH(pChildren, obj)
        {
            if (CCRGBAProtocol* item = dynamic_cast<CCRGBAProtocol*>(obj))
            {
                item->updateDisplayedColor(displayed);
            }
        }
    }
}

// CCNodeRGBA

CCNodeRGBA::CCNodeRGBA()
    : _displayedOpacity(255)
    , _realOpacity(255)
    , _displayedColor(ccWHITE)
    , _realColor(ccWHITE)
    , _cascadeColorEnabled(false)
    , _cascadeOpacityEnabled(false)
{
}

CCNodeRGBA::~CCNodeRGBA() {}

bool CCNodeRGBA::init()
{
    if (CCNode::init())
    {
        // Resets the colour state, so a subclass calling init starts from opaque white with no
        // cascade.
        _displayedOpacity = _realOpacity = 255;
        _displayedColor = _realColor = ccWHITE;
        _cascadeOpacityEnabled = _cascadeColorEnabled = false;
        return true;
    }
    return false;
}

CCNodeRGBA* CCNodeRGBA::create(void)
{
    CCNodeRGBA* pRet = new CCNodeRGBA();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

GLubyte CCNodeRGBA::getOpacity(void) { return _realOpacity; }
GLubyte CCNodeRGBA::getDisplayedOpacity(void) { return _displayedOpacity; }

void CCNodeRGBA::setOpacity(GLubyte opacity)
{
    _displayedOpacity = _realOpacity = opacity;
    // Without cascading, the displayed value simply equals the real one and the children are not
    // updated.
    if (_cascadeOpacityEnabled)
    {
        // With cascading, the displayed value is recomputed from the parent's displayed opacity
        // and passed on to the children.
        updateDisplayedOpacity(ccCascadeParentOpacity(m_pParent));
    }
}

void CCNodeRGBA::updateDisplayedOpacity(GLubyte parentOpacity)
{
    ccCascadeDisplayedOpacity(_displayedOpacity, _realOpacity, parentOpacity, _cascadeOpacityEnabled, m_pChildren);
}

bool CCNodeRGBA::isCascadeOpacityEnabled(void) { return _cascadeOpacityEnabled; }
void CCNodeRGBA::setCascadeOpacityEnabled(bool cascadeOpacityEnabled) { _cascadeOpacityEnabled = cascadeOpacityEnabled; }

const ccColor3B& CCNodeRGBA::getColor(void) { return _realColor; }
const ccColor3B& CCNodeRGBA::getDisplayedColor() { return _displayedColor; }

void CCNodeRGBA::setColor(const ccColor3B& color)
{
    _displayedColor = _realColor = color;
    if (_cascadeColorEnabled)
    {
        // Same rule as setOpacity, applied to colour.
        updateDisplayedColor(ccCascadeParentColor(m_pParent));
    }
}

void CCNodeRGBA::updateDisplayedColor(const ccColor3B& parentColor)
{
    ccCascadeDisplayedColor(_displayedColor, _realColor, parentColor, _cascadeColorEnabled, m_pChildren);
}

bool CCNodeRGBA::isCascadeColorEnabled(void) { return _cascadeColorEnabled; }
void CCNodeRGBA::setCascadeColorEnabled(bool cascadeColorEnabled) { _cascadeColorEnabled = cascadeColorEnabled; }

NS_CC_END
