#ifndef DATA_PLAYER_PLAYERBRIDGES_H
#define DATA_PLAYER_PLAYERBRIDGES_H

// The few calls the local player state makes out of the data layer. The
// script system and the application install their implementations at
// start-up (LocalPlayerDataManager::SetScriptBridge / SetAppBridge); while
// none is installed the calls are skipped.

// What the player state asks of the script engine.
class IPlayerScriptBridge
{
public:
    virtual ~IPlayerScriptBridge() {}

    // Calls the global script function of that name without arguments.
    virtual void CallGlobalFunction(const char* pName) = 0;

    // The number held by the script global of that name; 0 when the global
    // is missing or not a number.
    virtual int GetGlobalInt(const char* pName) = 0;
};

// What the player state asks of the application and the platform shell.
class IPlayerAppBridge
{
public:
    virtual ~IPlayerAppBridge() {}

    // Forgets the running tutorial guide (no guide, step -1).
    virtual void ResetGuide() = 0;

    // Sets the scheduler's time scale (the count-down step is rescheduled so
    // that it still runs once per real second).
    virtual void SetTimeScale(float scale) = 0;

    // Opens the address in the platform's web dialog.
    virtual void OpenUrl(const char* pUrl) = 0;

    // Plays the movie file full screen.
    virtual void PlayVideo(const char* pPath) = 0;
};

#endif
