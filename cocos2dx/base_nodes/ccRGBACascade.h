#ifndef __CC_RGBA_CASCADE_H__
#define __CC_RGBA_CASCADE_H__

#include "ccTypes.h"

NS_CC_BEGIN

class CCArray;
class CCNode;

/**
 * The colour and opacity cascade shared by every node class with colour and
 * opacity (CCNodeRGBA, CCLayerRGBA): a node's displayed value is its own
 * value scaled by the displayed value of a parent that cascades.
 */

/** The parent's displayed opacity when the parent cascades opacity, else 255. */
GLubyte ccCascadeParentOpacity(CCNode* pParent);
/** The parent's displayed colour when the parent cascades colour, else white. */
ccColor3B ccCascadeParentColor(CCNode* pParent);

/**
 * Sets the displayed opacity to real x parent / 255 and, when the node
 * cascades, hands the result on to every child with colour and opacity.
 */
void ccCascadeDisplayedOpacity(GLubyte& displayed, GLubyte real, GLubyte parentOpacity, bool cascade, CCArray* pChildren);
/** The same per colour component. */
void ccCascadeDisplayedColor(ccColor3B& displayed, const ccColor3B& real, const ccColor3B& parentColor, bool cascade,
                             CCArray* pChildren);

NS_CC_END

#endif // __CC_RGBA_CASCADE_H__
