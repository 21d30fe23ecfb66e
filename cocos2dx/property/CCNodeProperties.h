#ifndef __CC_NODE_PROPERTIES_H__
#define __CC_NODE_PROPERTIES_H__

#include "CCProperty.h"

NS_CC_BEGIN

class CCNode;

#define CC_DECLARE_NODE_PROPERTY(__CLASS__) \
class CC_DLL __CLASS__ : public CCProperty \
{ \
public: \
    __CLASS__(); \
    virtual std::string getValue(CCNode* pNode); \
    virtual void setValue(CCNode* pNode, std::string value, CCObject* pOwner); \
};

/** "Anchor": pair text, preset (0, 0). */
CC_DECLARE_NODE_PROPERTY(CCAnchorProperty)
/** "Position": window-relative position text. */
CC_DECLARE_NODE_PROPERTY(CCPositionProperty)
/** "Visible": boolean text. */
CC_DECLARE_NODE_PROPERTY(CCVisibleProperty)
/** "XScale": float text, preset 1. */
CC_DECLARE_NODE_PROPERTY(CCXScaleProperty)
/** "YScale": float text, preset 1. */
CC_DECLARE_NODE_PROPERTY(CCYScaleProperty)
/** "XRotation": float text in degrees, preset 0. */
CC_DECLARE_NODE_PROPERTY(CCXRotationProperty)
/** "YRotation": float text in degrees, preset 0. */
CC_DECLARE_NODE_PROPERTY(CCYRotationProperty)
/** "Priority": integer text, preset 0; the touch priority. */
CC_DECLARE_NODE_PROPERTY(CCPriorityProperty)
/** "Tag": integer text, preset 0. */
CC_DECLARE_NODE_PROPERTY(CCTagProperty)
/** "Scale": float text, preset 1; both axes. */
CC_DECLARE_NODE_PROPERTY(CCScaleProperty)
/** "Rotation": float text in degrees, preset 0. */
CC_DECLARE_NODE_PROPERTY(CCRotationProperty)
/** "SwallowsTouches": boolean text. */
CC_DECLARE_NODE_PROPERTY(CCSwallowsTouchesProperty)
/** "PriorityFromParent": boolean text. */
CC_DECLARE_NODE_PROPERTY(CCPriorityFromParentProperty)
/** "rootpath": plain text, the folder of .ccbi images; written as the empty text. */
CC_DECLARE_NODE_PROPERTY(CCCCBRootPathProperty)
/** "Size": pair text (width, height); a number the text lacks keeps the current one; written as the empty text. */
CC_DECLARE_NODE_PROPERTY(CCContentSizeProperty)

/**
 * "ccbi": loads the node graph of a .ccbi file and adds it as a child; written
 * as the empty text. The reader is installed by the layer that provides it;
 * until then the key logs and does nothing.
 */
class CC_DLL CCCCBIProperty : public CCProperty
{
public:
    /** Reads the file with the given image folder and owner; returns the root node or NULL. */
    typedef CCNode* (*Loader)(const char* file, const char* rootPath, CCObject* owner);

    /** The folder used when the node has no root path. */
    static const char* const kDefaultRootPath;

    CCCCBIProperty();
    virtual std::string getValue(CCNode* pNode);
    virtual void setValue(CCNode* pNode, std::string value, CCObject* pOwner);

    /** Installs the reader (NULL removes it); returns the previous one. */
    static Loader setLoader(Loader loader);
};

#undef CC_DECLARE_NODE_PROPERTY

/** Registers the sixteen keys every node has. */
void ccRegisterNodeProperties(CCNode* pNode);

NS_CC_END

#endif // __CC_NODE_PROPERTIES_H__
