#ifndef __CC_NODE_H__
#define __CC_NODE_H__

#include "CCObject.h"
#include "CCArray.h"
#include "CCGeometry.h"
#include "CCAffineTransform.h"
#include "CCProtocols.h"
#include "ccTypes.h"

#include <climits>
#include <string>
#include <vector>

NS_CC_BEGIN

class CCScheduler;
class CCActionManager;
class CCAction;
class CCTouch;
class CCProperty;

enum {
    kCCNodeTagInvalid = -1,
};

enum {
    kCCNodeOnEnter,
    kCCNodeOnExit,
    kCCNodeOnEnterTransitionDidFinish,
    kCCNodeOnExitTransitionDidStart,
    kCCNodeOnCleanup
};

/**
 * The base of everything in the scene graph.
 *
 * Children are kept in an array sorted by z-order, ties in order of arrival
 * (the order in which they were added or last reordered); the array is sorted
 * lazily, before a visit or by sortAllChildren().
 *
 * Every node also carries a node type, a node name, a root path for .ccbi
 * images, three touch fields and a table of named properties through which
 * layouts and scripts set attributes from text (setProperty).
 *
 * Timers and actions of a node that is not running are paused; onEnter
 * resumes them. setRunning(true) gives a node that never joins a scene the
 * same running state.
 */
class CC_DLL CCNode : public CCObject
{
public:
    /** Longest node type, node name and root path; longer texts are cut. */
    static const unsigned int kMaxNodeText = 127;

    CCNode(void);
    virtual ~CCNode(void);

    virtual bool init();
    static CCNode* create(void);

    const char* description(void);

    // z-order, transform
    virtual void setZOrder(int zOrder);
    virtual void _setZOrder(int z);
    virtual int getZOrder();
    virtual void setVertexZ(float vertexZ);
    virtual float getVertexZ();
    virtual void setScaleX(float fScaleX);
    virtual float getScaleX();
    virtual void setScaleY(float fScaleY);
    virtual float getScaleY();
    virtual void setScale(float scale);
    /** The x scale (both are equal when set through setScale). */
    virtual float getScale();
    virtual void setPosition(const CCPoint& position);
    virtual const CCPoint& getPosition();
    virtual void setPosition(float x, float y);
    virtual void getPosition(float* x, float* y);
    virtual void setPositionX(float x);
    virtual float getPositionX(void);
    virtual void setPositionY(float y);
    virtual float getPositionY(void);
    virtual void setSkewX(float fSkewX);
    virtual float getSkewX();
    virtual void setSkewY(float fSkewY);
    virtual float getSkewY();
    virtual void setAnchorPoint(const CCPoint& anchorPoint);
    virtual const CCPoint& getAnchorPoint();
    virtual const CCPoint& getAnchorPointInPoints();
    virtual void setContentSize(const CCSize& contentSize);
    virtual const CCSize& getContentSize() const;
    virtual void setVisible(bool visible);
    virtual bool isVisible();
    /** Sets the rotation of both axes, in degrees, clockwise. */
    virtual void setRotation(float fRotation);
    /** The x-axis rotation. */
    virtual float getRotation();
    virtual void setRotationX(float fRotaionX);
    virtual float getRotationX();
    virtual void setRotationY(float fRotationY);
    virtual float getRotationY();
    virtual void setOrderOfArrival(unsigned int uOrderOfArrival);
    virtual unsigned int getOrderOfArrival();
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition();

    // children
    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child, int zOrder, int tag);
    CCNode* getChildByTag(int tag);
    virtual CCArray* getChildren();
    unsigned int getChildrenCount(void) const;
    virtual void setParent(CCNode* parent);
    virtual CCNode* getParent();
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child);
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag);
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(CCNode* child, int zOrder);
    virtual void sortAllChildren();

    // tag and user data
    virtual int getTag() const;
    virtual void setTag(int nTag);
    virtual void* getUserData();
    virtual void setUserData(void* pUserData);
    virtual CCObject* getUserObject();
    virtual void setUserObject(CCObject* pUserObject);

    // touch fields
    virtual bool isPriorityFromParent();
    virtual void setPriorityFromParent(bool bFromParent);
    virtual int getPriority();
    virtual void setPriority(int nPriority);
    virtual bool isSwallowsTouches();
    virtual void setSwallowsTouches(bool bSwallowsTouches);

    // life cycle
    virtual bool isRunning();
    /**
     * Entering the running scene. When the priority comes from the parent
     * and there is a parent, the touch priority becomes the parent's minus
     * one first; then the children enter, timers and actions resume and the
     * node is marked running.
     */
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    /** Stops every action and timer of the node and of its children. */
    virtual void cleanup(void);
    /**
     * Gives a node that is never added to a scene the running state:
     * true runs onEnter when the node is not running, false runs onExit
     * when it is.
     */
    void setRunning(bool bRunning);

    // drawing
    virtual void draw(void);
    virtual void visit(void);
    CCRect boundingBox(void);

    // actions
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCActionManager* getActionManager();
    CCAction* runAction(CCAction* action);
    void stopAllActions(void);
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag);
    unsigned int numberOfRunningActions(void);

    // timers
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCScheduler* getScheduler();
    bool isScheduled(SEL_SCHEDULE selector);
    void scheduleUpdate(void);
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate(void);
    /** repeat = kCCRepeatForever runs for ever; otherwise the selector runs repeat + 1 times. */
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void schedule(SEL_SCHEDULE selector, float interval);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(SEL_SCHEDULE selector);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors(void);
    void resumeSchedulerAndActions(void);
    void pauseSchedulerAndActions(void);
    virtual void update(float delta);

    // transforms
    void updateTransform(void);
    virtual CCAffineTransform nodeToParentTransform(void);
    virtual CCAffineTransform parentToNodeTransform(void);
    virtual CCAffineTransform nodeToWorldTransform(void);
    virtual CCAffineTransform worldToNodeTransform(void);
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
    CCPoint convertTouchToNodeSpace(CCTouch* touch);
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);

    // properties
    /** Registers a property under its name; a name already registered is a contract violation. */
    void addProperty(CCProperty* property);
    /** Sets the named attribute from a value text; a name the node lacks is a contract violation. */
    void setProperty(const std::string& name, const std::string& value, CCObject* owner = NULL);
    /** The property registered under the name, or NULL. */
    CCProperty* getPropertyByName(const std::string& name) const;
    /** The table, ordered by key text. */
    const std::vector<CCProperty*>& getProperties() const { return m_properties; }

    const char* getRootPath() const { return m_szRootPath; }
    /** Copies at most kMaxNodeText characters; NULL clears it. */
    void setRootPath(const char* path);

    virtual const char* getNodeType();
    /** Non-null, non-empty; cut at kMaxNodeText characters. */
    virtual void setNodeType(const char* type);
    virtual const char* getNodeName();
    /** Non-null, non-empty; cut at kMaxNodeText characters. */
    virtual void setNodeName(const char* name);

private:
    void childrenAlloc(void);
    void insertChild(CCNode* child, int z);
    void detachChild(CCNode* child, bool doCleanup);
    static void copyNodeText(char* field, const char* text);

protected:
    float m_fRotationX;
    float m_fRotationY;
    float m_fScaleX;
    float m_fScaleY;
    float m_fVertexZ;
    CCPoint m_obPosition;
    float m_fSkewX;
    float m_fSkewY;
    CCPoint m_obAnchorPointInPoints;
    CCPoint m_obAnchorPoint;
    CCSize m_obContentSize;
    CCAffineTransform m_sTransform;
    CCAffineTransform m_sInverse;
    int m_nZOrder;
    CCArray* m_pChildren;
    CCNode* m_pParent;
    int m_nTag;
    void* m_pUserData;
    CCObject* m_pUserObject;
    unsigned int m_uOrderOfArrival;
    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
    bool m_bRunning;
    bool m_bTransformDirty;
    bool m_bInverseDirty;
    bool m_bVisible;
    bool m_bIgnoreAnchorPointForPosition;
    bool m_bReorderChildDirty;
    std::string m_strDescription;

    bool m_bPriorityFromParent;
    int m_nPriority;
    bool m_bSwallowsTouches;
    char m_szNodeType[kMaxNodeText + 1];
    char m_szNodeName[kMaxNodeText + 1];
    char m_szRootPath[kMaxNodeText + 1];
    std::vector<CCProperty*> m_properties;   // sorted by name, not owned
};

/** A node with colour and opacity that can cascade to its children. */
class CC_DLL CCNodeRGBA : public CCNode, public CCRGBAProtocol
{
public:
    CCNodeRGBA();
    virtual ~CCNodeRGBA();

    virtual bool init();
    static CCNodeRGBA* create(void);

    virtual GLubyte getOpacity();
    virtual GLubyte getDisplayedOpacity();
    virtual void setOpacity(GLubyte opacity);
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual bool isCascadeOpacityEnabled();
    virtual void setCascadeOpacityEnabled(bool cascadeOpacityEnabled);

    virtual const ccColor3B& getColor(void);
    virtual const ccColor3B& getDisplayedColor();
    virtual void setColor(const ccColor3B& color);
    virtual void updateDisplayedColor(const ccColor3B& parentColor);
    virtual bool isCascadeColorEnabled();
    virtual void setCascadeColorEnabled(bool cascadeColorEnabled);

    virtual void setOpacityModifyRGB(bool bValue) { CC_UNUSED_PARAM(bValue); }
    virtual bool isOpacityModifyRGB() { return false; }

protected:
    GLubyte _displayedOpacity;
    GLubyte _realOpacity;
    ccColor3B _displayedColor;
    ccColor3B _realColor;
    bool _cascadeColorEnabled;
    bool _cascadeOpacityEnabled;
};

NS_CC_END

#endif // __CC_NODE_H__
