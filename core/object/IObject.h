#ifndef CORE_OBJECT_IOBJECT_H
#define CORE_OBJECT_IOBJECT_H

#include <string>

#include "cocos2d.h"

// A scene object: the player's figure, an item, a pop-up text, a battle unit
// or effect. The object node itself is never added to a scene; it carries the
// identity and the flags, and the subclass builds the visible display node.
// ObjectManager owns every inserted object.
class IObject : public cocos2d::CCNode
{
public:
    enum ObjectType
    {
        OBJECT_UNKOWN = 0,
        OBJECT_PLAYER = 1,
        OBJECT_POPTEXT = 2,
        OBJECT_ITEM = 3,
        OBJECT_BOSS = 4,
        OBJECT_MONSTER = 5,
        OBJECT_SOLIDER = 6,
        OBJECT_EFFECT = 7,
        OBJECT_BATTLEEFFECT = 8,
        OBJECT_CCBIEFFECT = 9,
        OBJECT_SHOOTEFFECT = 10,
        OBJECT_BATTLEPOPTEXT = 11,
        OBJECT_BATTLEPOPEXPDOUBLE = 12,
        OBJECT_BATTLEPOPSURRENDER = 13,
    };

    IObject();
    virtual ~IObject();

    void SetObjectId(const std::string& id) { m_ObjectId = id; }
    std::string GetObjectId() const { return m_ObjectId; }
    void SetObjectType(int type) { m_ObjectType = type; }
    int GetObjectType() const { return m_ObjectType; }
    void SetObjectSubType(int subType) { m_ObjectSubType = subType; }
    int GetObjectSubType() const { return m_ObjectSubType; }
    void SetIsValid(bool valid) { m_bValid = valid; }
    bool GetIsValid() const { return m_bValid; }
    void SetIsCollision(bool collision) { m_bCollision = collision; }
    bool GetIsCollision() const { return m_bCollision; }
    void SetOwnerWindowName(const std::string& name) { m_OwnerWindowName = name; }
    std::string GetOwnerWindowName() const { return m_OwnerWindowName; }

    unsigned long long GetTickCount() const { return m_TickCount; }
    unsigned long long GetAnimationClock() const { return m_AnimationClock; }

    virtual std::string GetName();
    virtual void SetXPosition(float x);
    virtual float GetXPosition();
    virtual void SetYPosition(float y);
    virtual float GetYPosition();
    virtual int GetZOrder();
    virtual void SetRotation(float rotation);
    virtual void SetScale(float scale);
    virtual void SetVisible(bool visible);
    virtual void SetZOrder(int zOrder);
    virtual float GetWidth();
    virtual float GetHeight();
    virtual float GetXOffset();
    virtual float GetYOffset();
    virtual cocos2d::CCNode* GetDisplayNode();
    // Builds the display node and adds it where the subclass wants it.
    virtual void Create() = 0;
    virtual void Tick();
    virtual void TickAnimations();
    // Stops the object's actions and timers; called before deletion.
    virtual void Destroy();
    virtual void OnCommand(int kind, void* data);
    virtual void UpdateAnimations();
    virtual void OnTickUpdate();
    virtual void OnTickLateUpdate();
    virtual void OnCommand1(void* data);
    virtual void OnCommand2(void* data);

protected:
    std::string m_ObjectId;
    int m_ObjectType;
    int m_ObjectSubType;
    std::string m_OwnerWindowName;
    unsigned long long m_TickCount;
    unsigned long long m_AnimationClock;
    bool m_bValid;
    bool m_bCollision;
    cocos2d::CCNode* m_pDisplayNode; // not owned
};

#endif
