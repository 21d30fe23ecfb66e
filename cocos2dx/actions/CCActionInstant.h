/*
 * Declares the zero-duration actions: a base class whose step applies its whole effect at once,
 * actions that set the target's visibility or position, and four callback actions that differ only
 * in the arguments given to the selector. All callback classes share one base that has a selector
 * slot for each signature; each class fills and calls only the slot that matches it.
 */
#ifndef __CC_ACTION_INSTANT_H__
#define __CC_ACTION_INSTANT_H__

#include "CCAction.h"

NS_CC_BEGIN

/** An action without duration: its whole effect happens in one step. */
class CC_DLL CCActionInstant : public CCFiniteTimeAction
{
public:
    CCActionInstant();
    virtual ~CCActionInstant() {}
    // Copies only tag and duration; subclasses copy the rest after calling it.
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual bool isDone(void);
    virtual void step(float dt);
    virtual void update(float time);
    // Returns an autoreleased copy of the action itself.
    virtual CCFiniteTimeAction* reverse(void);
};

// Reverses to CCHide.
class CC_DLL CCShow : public CCActionInstant
{
public:
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);
    static CCShow* create();
};

// Reverses to CCShow.
class CC_DLL CCHide : public CCActionInstant
{
public:
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);
    static CCHide* create();
};

// With no reverse override, its reverse is a copy of itself.
class CC_DLL CCToggleVisibility : public CCActionInstant
{
public:
    virtual void update(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);
    static CCToggleVisibility* create();
};

class CC_DLL CCPlace : public CCActionInstant
{
public:
    bool initWithPosition(const CCPoint& pos);
    virtual void update(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);
    static CCPlace* create(const CCPoint& pos);
protected:
    // Absolute position set on the target by update.
    CCPoint m_tPosition;
};

/**
 * Calls a member function of a target object. The target object is retained
 * while the action exists. A NULL target or selector calls nothing.
 */
class CC_DLL CCCallFunc : public CCActionInstant
{
public:
    CCCallFunc();
    virtual ~CCCallFunc();

    static CCCallFunc* create(CCObject* pSelectorTarget, SEL_CallFunc selector);
    // Subclasses declare overloads with other parameters; each one calls this version to retain
    // the selector target.
    virtual bool initWithTarget(CCObject* pSelectorTarget);
    // The single hook that update calls; subclasses override it to pass their own arguments.
    virtual void execute();
    virtual void update(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);

    CCObject* getTargetCallback() { return m_pSelectorTarget; }
    // Retains the new target and releases the old one.
    void setTargetCallback(CCObject* pSel);
protected:
    CCObject* m_pSelectorTarget;
    // Only the slot that matches the concrete class is set: m_pCallFunc here, and the N, ND and O
    // slots by the subclasses.
    SEL_CallFunc m_pCallFunc;
    SEL_CallFuncN m_pCallFuncN;
    SEL_CallFuncND m_pCallFuncND;
    SEL_CallFuncO m_pCallFuncO;
};

/** Calls target->selector(node running the action). */
class CC_DLL CCCallFuncN : public CCCallFunc
{
public:
    static CCCallFuncN* create(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void execute();
};

/** Calls target->selector(node running the action, data). */
class CC_DLL CCCallFuncND : public CCCallFuncN
{
public:
    // Derives from CCCallFuncN but stores and calls its own m_pCallFuncND slot, not m_pCallFuncN.
    CCCallFuncND() : m_pData(NULL) {}
    static CCCallFuncND* create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void execute();
protected:
    // Not owned; the action never retains or frees it.
    void* m_pData;
};

/** Calls target->selector(object); the object is retained. */
class CC_DLL CCCallFuncO : public CCCallFunc
{
public:
    CCCallFuncO();
    virtual ~CCCallFuncO();
    static CCCallFuncO* create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void execute();

    CCObject* getObject() { return m_pObject; }
    void setObject(CCObject* pObj);
protected:
    // Retained while the action holds it, and released on replacement or destruction.
    CCObject* m_pObject;
};

NS_CC_END

#endif // __CC_ACTION_INSTANT_H__
