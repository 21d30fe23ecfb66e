/*
 * Gives scene objects their default behaviour: each geometric accessor forwards to the display
 * node a subclass sets, with setters doing nothing and getters returning zero while it is null.
 * Tick and TickAnimations only count frames, the second then calling UpdateAnimations, and
 * OnCommand routes kinds 1 and 2 to two empty hooks.
 */
#include "IObject.h"

IObject::IObject()
    : m_ObjectType(OBJECT_UNKOWN),
      m_ObjectSubType(-1),
      m_TickCount(0),
      m_AnimationClock(0),
      m_bValid(true),
      m_bCollision(true),
      m_pDisplayNode(nullptr)
{
    // never part of a scene, yet its actions and timers must run
    setRunning(true);
}

IObject::~IObject() {}

std::string IObject::GetName()
{
    // An empty name for any object whose subclass does not override this.
    return std::string();
}

void IObject::SetXPosition(float x)
{
    if (m_pDisplayNode != nullptr) {
        m_pDisplayNode->setPositionX(x);
    }
}

float IObject::GetXPosition()
{
    return m_pDisplayNode != nullptr ? m_pDisplayNode->getPositionX() : 0.0f;
}

void IObject::SetYPosition(float y)
{
    if (m_pDisplayNode != nullptr) {
        m_pDisplayNode->setPositionY(y);
    }
}

float IObject::GetYPosition()
{
    return m_pDisplayNode != nullptr ? m_pDisplayNode->getPositionY() : 0.0f;
}

int IObject::GetZOrder()
{
    return m_pDisplayNode != nullptr ? m_pDisplayNode->getZOrder() : 0;
}

void IObject::SetRotation(float rotation)
{
    if (m_pDisplayNode != nullptr) {
        m_pDisplayNode->setRotation(rotation);
    }
}

void IObject::SetScale(float scale)
{
    if (m_pDisplayNode != nullptr) {
        m_pDisplayNode->setScale(scale);
    }
}

void IObject::SetVisible(bool visible)
{
    if (m_pDisplayNode != nullptr) {
        m_pDisplayNode->setVisible(visible);
    }
}

void IObject::SetZOrder(int zOrder)
{
    if (m_pDisplayNode != nullptr) {
        m_pDisplayNode->setZOrder(zOrder);
    }
}

float IObject::GetWidth()
{
    return m_pDisplayNode != nullptr ? m_pDisplayNode->getContentSize().width : 0.0f;
}

float IObject::GetHeight()
{
    return m_pDisplayNode != nullptr ? m_pDisplayNode->getContentSize().height : 0.0f;
}

float IObject::GetXOffset()
{
    // Offsets are zero unless a subclass overrides them; they are not read from the display node.
    return 0.0f;
}

float IObject::GetYOffset()
{
    return 0.0f;
}

cocos2d::CCNode* IObject::GetDisplayNode()
{
    return m_pDisplayNode;
}

void IObject::Tick()
{
    ++m_TickCount;
}

void IObject::TickAnimations()
{
    // The clock advances before UpdateAnimations runs, so the first call sees 1.
    ++m_AnimationClock;
    UpdateAnimations();
}

void IObject::Destroy()
{
    // Clears only the actions and timers on this node itself; the display node's own actions are
    // left alone.
    stopAllActions();
    unscheduleAllSelectors();
}

void IObject::OnCommand(int kind, void* data)
{
    // Any kind other than 1 or 2 is ignored.
    if (kind == 1) {
        OnCommand1(data);
    } else if (kind == 2) {
        OnCommand2(data);
    }
}

void IObject::UpdateAnimations() {}

void IObject::OnTickUpdate() {}

void IObject::OnTickLateUpdate() {}

void IObject::OnCommand1(void*) {}

void IObject::OnCommand2(void*) {}
