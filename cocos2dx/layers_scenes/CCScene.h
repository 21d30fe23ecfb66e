#ifndef __CC_SCENE_H__
#define __CC_SCENE_H__

#include "CCNode.h"

NS_CC_BEGIN

/** The root of a scene graph: window-sized, anchor in the middle, placed by its corner. */
class CC_DLL CCScene : public CCNode
{
public:
    CCScene();
    virtual ~CCScene();
    bool init();
    static CCScene* create(void);
};

NS_CC_END

#endif // __CC_SCENE_H__
