#ifndef __CC_FRAME_DRIVER_H__
#define __CC_FRAME_DRIVER_H__

#include "CCPlatformMacros.h"

NS_CC_BEGIN

/** Pumps the director's frames: at the animation interval in real time, or a counted number with a fixed delta. */
class CC_DLL CCFrameDriver
{
public:
    /**
     * Runs frames with the wall clock, one per animation interval (read
     * again every frame, so pause() slows the loop to 4 frames per second),
     * until the director has ended or stop() is called.
     */
    static void run();
    /** Makes run() return after the current frame. */
    static void stop();
    /** Runs n frames with the given delta in seconds; returns how many ran before the director ended. */
    static unsigned int runFrames(unsigned int n, float dt);
};

NS_CC_END

#endif // __CC_FRAME_DRIVER_H__
