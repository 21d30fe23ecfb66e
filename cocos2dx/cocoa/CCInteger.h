/*
 * Boxes an int, float, double or bool in a CCObject so plain values can live in the engine's
 * reference-counted containers. Each class takes its value once at construction and has no setter.
 * create returns an autoreleased instance. copyWithZone returns a fresh instance whose single
 * reference belongs to the caller.
 */
#ifndef __CC_INTEGER_H__
#define __CC_INTEGER_H__

#include "CCObject.h"

NS_CC_BEGIN

class CC_DLL CCInteger : public CCObject
{
public:
    // explicit keeps an int from turning into a CCInteger implicitly.
    explicit CCInteger(int v) : m_nValue(v) {}
    int getValue() const { return m_nValue; }
    static CCInteger* create(int v)
    {
        CCInteger* pRet = new CCInteger(v);
        // The object starts with one reference and autorelease hands it to the current pool, so a
        // caller that keeps the pointer beyond the drain must retain it.
        pRet->autorelease();
        return pRet;
    }
    // The zone is ignored, and the copy is not autoreleased.
    virtual CCObject* copyWithZone(CCZone*) { return new CCInteger(m_nValue); }
private:
    int m_nValue;
};

class CC_DLL CCFloat : public CCObject
{
public:
    explicit CCFloat(float v) : m_fValue(v) {}
    float getValue() const { return m_fValue; }
    static CCFloat* create(float v)
    {
        CCFloat* pRet = new CCFloat(v);
        pRet->autorelease();
        return pRet;
    }
    virtual CCObject* copyWithZone(CCZone*) { return new CCFloat(m_fValue); }
private:
    float m_fValue;
};

class CC_DLL CCDouble : public CCObject
{
public:
    explicit CCDouble(double v) : m_dValue(v) {}
    double getValue() const { return m_dValue; }
    static CCDouble* create(double v)
    {
        CCDouble* pRet = new CCDouble(v);
        pRet->autorelease();
        return pRet;
    }
    virtual CCObject* copyWithZone(CCZone*) { return new CCDouble(m_dValue); }
private:
    double m_dValue;
};

class CC_DLL CCBool : public CCObject
{
public:
    explicit CCBool(bool v) : m_bValue(v) {}
    bool getValue() const { return m_bValue; }
    static CCBool* create(bool v)
    {
        CCBool* pRet = new CCBool(v);
        pRet->autorelease();
        return pRet;
    }
    virtual CCObject* copyWithZone(CCZone*) { return new CCBool(m_bValue); }
private:
    bool m_bValue;
};

NS_CC_END

#endif // __CC_INTEGER_H__
