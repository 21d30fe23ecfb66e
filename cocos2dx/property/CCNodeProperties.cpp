/*
 * Binds the sixteen keys every node understands to CCNode getters and setters. Each class parses a
 * value text with a preset through the CCPropertyValue readers and applies it, and formats the
 * current value on getValue; rootpath, Size and ccbi write only the empty text.
 * ccRegisterNodeProperties gives every node pointers to one function-local static instance per
 * class. The ccbi key loads through a process-wide loader installed with setLoader and reads the
 * node's root path at the moment it is set.
 */
#include "CCNodeProperties.h"
#include "CCPropertyValue.h"
#include "CCNode.h"
#include "CCDirector.h"

NS_CC_BEGIN

CCAnchorProperty::CCAnchorProperty() : CCProperty("Anchor", "ccnode's anchor value", "{0.0,0.0}") {}
std::string CCAnchorProperty::getValue(CCNode* pNode)
{
    return ccPropertyWritePair(pNode->getAnchorPoint());
}
void CCAnchorProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // Numbers the text lacks become 0, not the current anchor: "{0.5" gives (0.5, 0).
    pNode->setAnchorPoint(ccPropertyReadPair(value, CCPoint(0, 0)));
}

CCPositionProperty::CCPositionProperty() : CCProperty("Position", "ccnode's potion value", "{{0.0,0.0}, {0.0,0.0}}") {}
std::string CCPositionProperty::getValue(CCNode* pNode)
{
    // Written with fraction 0, so reading it back restores the same point whatever the window
    // size.
    return ccPropertyWriteWindowPosition(pNode->getPosition());
}
void CCPositionProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // Fractions are taken of the window size at the time of the call: in a 480x320 window
    // "{{0.5,10}, {0.25,0}}" puts the node at (250, 80).
    pNode->setPosition(ccPropertyReadWindowPosition(value, CCDirector::sharedDirector()->getWinSize()));
}

CCVisibleProperty::CCVisibleProperty() : CCProperty("Visible", "ccnode's visible value", "1") {}
std::string CCVisibleProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteBool(pNode->isVisible());
}
void CCVisibleProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // Any text other than "true" or "1" hides the node, including "TRUE" and the empty text.
    pNode->setVisible(ccPropertyReadBool(value));
}

CCXScaleProperty::CCXScaleProperty() : CCProperty("XScale", "ccnode's x scale value", "1.0f") {}
std::string CCXScaleProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteFloat(pNode->getScaleX());
}
void CCXScaleProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // A text that does not start with a number sets 1, not the node's current scale.
    pNode->setScaleX(ccPropertyReadFloat(value, 1.0f));
}

CCYScaleProperty::CCYScaleProperty() : CCProperty("YScale", "ccnode's y scale value", "1.0f") {}
std::string CCYScaleProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteFloat(pNode->getScaleY());
}
void CCYScaleProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    pNode->setScaleY(ccPropertyReadFloat(value, 1.0f));
}

CCXRotationProperty::CCXRotationProperty() : CCProperty("XRotation", "ccnode's x rotation value", "0.0f") {}
std::string CCXRotationProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteFloat(pNode->getRotationX());
}
void CCXRotationProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // A text that does not start with a number sets 0, not the current rotation.
    pNode->setRotationX(ccPropertyReadFloat(value, 0.0f));
}

CCYRotationProperty::CCYRotationProperty() : CCProperty("YRotation", "ccnode's y rotation value", "0.0f") {}
std::string CCYRotationProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteFloat(pNode->getRotationY());
}
void CCYRotationProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    pNode->setRotationY(ccPropertyReadFloat(value, 0.0f));
}

CCPriorityProperty::CCPriorityProperty() : CCProperty("Priority", "ccnode's priority value", "0") {}
std::string CCPriorityProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteInt(pNode->getPriority());
}
void CCPriorityProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // An unreadable text sets priority 0, not the current one.
    pNode->setPriority(ccPropertyReadInt(value, 0));
}

CCTagProperty::CCTagProperty() : CCProperty("Tag", "ccnode's tag value", "0") {}
std::string CCTagProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteInt(pNode->getTag());
}
void CCTagProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    pNode->setTag(ccPropertyReadInt(value, 0));
}

CCScaleProperty::CCScaleProperty() : CCProperty("Scale", "ccnode's x&y scale value", "1.0f") {}
std::string CCScaleProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteFloat(pNode->getScale());
}
void CCScaleProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    pNode->setScale(ccPropertyReadFloat(value, 1.0f));
}

CCRotationProperty::CCRotationProperty() : CCProperty("Rotation", "ccnode's x&y rotation value", "0.0f") {}
std::string CCRotationProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteFloat(pNode->getRotation());
}
void CCRotationProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    pNode->setRotation(ccPropertyReadFloat(value, 0.0f));
}

CCSwallowsTouchesProperty::CCSwallowsTouchesProperty()
    : CCProperty("SwallowsTouches", "ccnode's Swallows Touches", "true") {}
std::string CCSwallowsTouchesProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteBool(pNode->isSwallowsTouches());
}
void CCSwallowsTouchesProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    pNode->setSwallowsTouches(ccPropertyReadBool(value));
}

CCPriorityFromParentProperty::CCPriorityFromParentProperty()
    : CCProperty("PriorityFromParent", "ccnode's priority whether from parent node", "0") {}
std::string CCPriorityFromParentProperty::getValue(CCNode* pNode)
{
    return ccPropertyWriteBool(pNode->isPriorityFromParent());
}
void CCPriorityFromParentProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    pNode->setPriorityFromParent(ccPropertyReadBool(value));
}

CCCCBRootPathProperty::CCCCBRootPathProperty()
    : CCProperty("rootpath", "ccnode's rootpath value", CCProperty::kNoDefault) {}
std::string CCCCBRootPathProperty::getValue(CCNode*)
{
    // Nothing is read back, so a saved node carries no rootpath text.
    return std::string();
}
void CCCCBRootPathProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // Stored on the node and read later by the ccbi key, so rootpath must be set before ccbi for
    // that file to use this folder.
    pNode->setRootPath(value.c_str());
}

CCContentSizeProperty::CCContentSizeProperty() : CCProperty("Size", "ccnode debug", "{0.0,0.0}") {}
std::string CCContentSizeProperty::getValue(CCNode*)
{
    return std::string();
}
void CCContentSizeProperty::setValue(CCNode* pNode, std::string value, CCObject*)
{
    // The current size is the preset: for a 100x50 node, "{80" gives 80x50 and an unreadable text
    // leaves the size unchanged.
    const CCSize& current = pNode->getContentSize();
    CCPoint size = ccPropertyReadPair(value, CCPoint(current.width, current.height));
    pNode->setContentSize(CCSize(size.x, size.y));
}

// One loader for the whole process, used by every node's ccbi key.
static CCCCBIProperty::Loader s_ccbiLoader = NULL;

const char* const CCCCBIProperty::kDefaultRootPath = "resource/ccbimage/";

CCCCBIProperty::CCCCBIProperty() : CCProperty("ccbi", "ccnode's ccbi file name value", CCProperty::kNoDefault) {}
std::string CCCCBIProperty::getValue(CCNode*)
{
    return std::string();
}
void CCCCBIProperty::setValue(CCNode* pNode, std::string value, CCObject* pOwner)
{
    // Without a loader the value is only logged; no child is added.
    if (!s_ccbiLoader)
    {
        CCLog("ccbi: no reader installed, \"%s\" not loaded", value.c_str());
        return;
    }
    // An empty root path on the node falls back to kDefaultRootPath.
    const char* rootPath = pNode->getRootPath()[0] != '\0' ? pNode->getRootPath() : kDefaultRootPath;
    // The owner given to setValue is passed on to the loader unchanged.
    CCNode* pChild = s_ccbiLoader(value.c_str(), rootPath, pOwner);
    // A NULL result adds nothing and logs nothing.
    if (pChild)
    {
        pNode->addChild(pChild);
    }
}
CCCCBIProperty::Loader CCCCBIProperty::setLoader(Loader loader)
{
    // The previous loader is returned so a caller can put it back later.
    Loader previous = s_ccbiLoader;
    s_ccbiLoader = loader;
    return previous;
}

void ccRegisterNodeProperties(CCNode* pNode)
{
    // One shared object per class for the whole process.
    static CCAnchorProperty s_anchor;
    static CCPositionProperty s_position;
    static CCVisibleProperty s_visible;
    static CCXScaleProperty s_xScale;
    static CCYScaleProperty s_yScale;
    static CCXRotationProperty s_xRotation;
    static CCYRotationProperty s_yRotation;
    static CCPriorityProperty s_priority;
    static CCTagProperty s_tag;
    static CCScaleProperty s_scale;
    static CCRotationProperty s_rotation;
    static CCSwallowsTouchesProperty s_swallowsTouches;
    static CCPriorityFromParentProperty s_priorityFromParent;
    static CCCCBRootPathProperty s_rootPath;
    static CCCCBIProperty s_ccbi;
    static CCContentSizeProperty s_size;

    // The statics live until the program ends, so these pointers stay valid for every node's
    // lifetime.
    pNode->addProperty(&s_anchor);
    pNode->addProperty(&s_position);
    pNode->addProperty(&s_visible);
    pNode->addProperty(&s_xScale);
    pNode->addProperty(&s_yScale);
    pNode->addProperty(&s_xRotation);
    pNode->addProperty(&s_yRotation);
    pNode->addProperty(&s_priority);
    pNode->addProperty(&s_tag);
    pNode->addProperty(&s_scale);
    pNode->addProperty(&s_rotation);
    pNode->addProperty(&s_swallowsTouches);
    pNode->addProperty(&s_priorityFromParent);
    pNode->addProperty(&s_rootPath);
    pNode->addProperty(&s_ccbi);
    pNode->addProperty(&s_size);
}

NS_CC_END
