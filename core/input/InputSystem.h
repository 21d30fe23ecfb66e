#ifndef CORE_INPUT_INPUTSYSTEM_H
#define CORE_INPUT_INPUTSYSTEM_H

#include <list>

#include "cocos2d.h"
#include "common/Singleton2.h"

// One touch, accelerometer sample or key that no window claimed.
struct InputCommand
{
    enum Kind
    {
        KIND_TOUCH_MOVED = 1,
        KIND_TOUCH_BEGAN = 2,
        KIND_TOUCH_ENDED = 3, // ended or cancelled
        KIND_ACCELERATION = 5,
        KIND_BACK_KEY = 6,
        KIND_MENU_KEY = 7,
    };

    int kind;
    float previousX; // kind 1: the touch's previous location
    float previousY;
    float x;         // kinds 1, 2, 3: the touch location; kind 5: acceleration
    float y;
    float z;         // kind 5: acceleration z
    double timeStamp; // kind 5: the sample's time stamp
    int flag;
};

// The queue between the platform's input callbacks and the game states: the
// root layer appends, the active procedure takes the whole list in its tick
// and empties it.
class InputSystem : public cobra_win::Singleton2<InputSystem>
{
public:
    typedef std::list<InputCommand> CommandList;

    InputSystem();
    virtual ~InputSystem();

    bool Init();
    void Tick();
    void Destroy();

    void PushInputCommand(int kind, float previousX, float previousY, float x, float y, float z, double timeStamp,
                          int flag);
    // The list itself; the caller reads it in order and empties it.
    CommandList& GetInputCommandList() { return m_Commands; }
    const cocos2d::CCPoint& GetLastTouchBeganPoint() const { return m_LastTouchBegan; }

private:
    cocos2d::CCPoint m_LastTouchBegan;
    CommandList m_Commands;
};

#endif
