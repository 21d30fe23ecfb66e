#ifndef __COCOS2D_H__
#define __COCOS2D_H__

// The engine layer in one include.

#include "CCPlatformMacros.h"
#include "CCCommon.h"
#include "ccMacros.h"

// values and the object model
#include "CCObject.h"
#include "CCAutoreleasePool.h"
#include "CCArray.h"
#include "CCSet.h"
#include "CCDictionary.h"
#include "CCString.h"
#include "CCInteger.h"
#include "CCData.h"
#include "CCGeometry.h"
#include "CCAffineTransform.h"
#include "ccTypes.h"
#include "CCPointExtension.h"

// scene graph
#include "CCProtocols.h"
#include "CCNode.h"
#include "CCScene.h"
#include "CCLayer.h"
#include "CCProperty.h"
#include "CCPropertyValue.h"
#include "CCNodeProperties.h"

// time
#include "CCScheduler.h"
#include "CCAction.h"
#include "CCActionInterval.h"
#include "CCActionInstant.h"
#include "CCActionManager.h"

// director, view, application
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCApplication.h"
#include "CCFrameDriver.h"

// input
#include "CCTouch.h"
#include "CCTouchDelegateProtocol.h"
#include "CCTouchDispatcher.h"
#include "CCKeypadDelegate.h"
#include "CCKeypadDispatcher.h"
#include "CCAccelerometerDelegate.h"
#include "CCAccelerometer.h"

// files and settings
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "CCNotificationCenter.h"

#endif // __COCOS2D_H__
