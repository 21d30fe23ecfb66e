#ifndef CORE_PROCEDURE_IPROCEDURE_H
#define CORE_PROCEDURE_IPROCEDURE_H

#include "cocos2d.h"

// A game state. The application creates every procedure at start-up, makes
// one active and switches between them: Init on entry, Tick every frame while
// active, Destroy on exit.
class IProcedure : public cocos2d::CCNode
{
public:
    enum ProcedureType
    {
        PROCEDURE_UNKOWN = 0,
        PROCEDURE_LOGO = 1,
        PROCEDURE_UPDATE = 2,
        PROCEDURE_SELECTSERVER = 3,
        PROCEDURE_LOADING = 4,
        PROCEDURE_LOGIN = 5,
        PROCEDURE_LOBBY = 6,
        PROCEDURE_ARENA = 7,
        PROCEDURE_WORLD = 8,
        PROCEDURE_STORE = 9,
        PROCEDURE_CULTIVATE = 10,
        PROCEDURE_LOTTERY = 11,
        PROCEDURE_EXCHANGE = 12,
        PROCEDURE_SELECT = 13,
        PROCEDURE_INFORMATION = 14,
        PROCEDURE_REWARD = 15,
        PROCEDURE_PVP = 16,
        PROCEDURE_MARKET = 17,
        PROCEDURE_SHOP = 18,
        PROCEDURE_FRIEND = 19,
        PROCEDURE_EMAIL = 20,
        PROCEDURE_HERO = 21,
        PROCEDURE_ADVENTURE = 22,
        PROCEDURE_EXERCISE = 23,
        PROCEDURE_EQUIP = 24,
        PROCEDURE_SHOULDERBAG = 25,
        PROCEDURE_VANISH = 26,
        PROCEDURE_STORYBATTLE = 27,
        PROCEDURE_HEROBOOK = 28,
        PROCEDURE_DESTINY = 29,
    };

    IProcedure();
    virtual ~IProcedure();

    int GetType() const { return m_Type; }

    virtual bool Init() = 0;
    virtual void Tick() = 0;
    virtual void Destroy() = 0;
    // Consumes the queued input commands.
    virtual void ProcessInput() = 0;
    virtual void OnEnterBackground() = 0;
    virtual void OnEnterForeground() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    // A queued HTTP request failed.
    virtual void OnRequestFailed() = 0;

protected:
    int m_Type;
};

#endif
