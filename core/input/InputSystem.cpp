/*
 * Keeps the input queue: Init and Destroy empty it, Tick does nothing, and PushInputCommand packs
 * each callback's arguments into one InputCommand at the list's end.
 */
#include "InputSystem.h"

#include "LoggerSystem.h"

InputSystem::InputSystem() : m_LastTouchBegan(0.0f, 0.0f) {}

InputSystem::~InputSystem() {}

bool InputSystem::Init()
{
    m_Commands.clear();
    LoggerSystem::LogInfo("Init InputSystem Success\n");
    return true;
}

void InputSystem::Tick() {}

void InputSystem::Destroy()
{
    m_Commands.clear();
    LoggerSystem::LogInfo("Destroy InputSystem Success\n");
}

void InputSystem::PushInputCommand(int kind, float previousX, float previousY, float x, float y, float z,
                                   double timeStamp, int flag)
{
    InputCommand command;
    command.kind = kind;
    command.previousX = previousX;
    command.previousY = previousY;
    command.x = x;
    command.y = y;
    command.z = z;
    command.timeStamp = timeStamp;
    command.flag = flag;
    m_Commands.push_back(command);
    // Only a began touch moves the remembered point, so moved and ended touches leave it where
    // that touch started.
    if (kind == InputCommand::KIND_TOUCH_BEGAN) {
        m_LastTouchBegan = cocos2d::CCPoint(x, y);
    }
}
