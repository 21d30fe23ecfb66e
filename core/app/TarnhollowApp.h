#ifndef CORE_APP_TARNHOLLOWAPP_H
#define CORE_APP_TARNHOLLOWAPP_H

#include <functional>
#include <string>

#include "cocos2d.h"
#include "common/Singleton2.h"

class IProcedure;

// The one application object. It creates, initialises, ticks and finally
// destroys every game system, owns the game states (procedures), performs the
// switch from one procedure to the next and ends the process. It is a node
// only so that it can own scheduler timers; it never joins a scene.
class TarnhollowApp : public cocos2d::CCNode,
                      public cocos2d::CCApplication,
                      public cobra_win::Singleton2<TarnhollowApp>
{
public:
    enum AppChannel
    {
        APP_CHANNEL_UNKOWN = 0,
        APP_CHANNEL_WIN32 = 1,
        APP_CHANNEL_IOS = 2,
        APP_CHANNEL_HUAWEI = 3,
        APP_CHANNEL_GFAN = 4,
        APP_CHANNEL_XIAOMI = 5,
        APP_CHANNEL_91 = 6,
    };

    // Ends the process; tests replace it.
    typedef void (*ExitHook)(int status);
    // Sees each step of start-up, the frame and shut-down by name; tests
    // install one to check the order.
    typedef std::function<void(const std::string&)> TraceHook;

    TarnhollowApp();
    virtual ~TarnhollowApp();

    // what the platform bridge reports
    virtual void OnQuit();
    virtual void onWebDialogClose(int type);
    virtual void onNetworkAvailable();
    virtual void onNetworkUnavailable();
    virtual void onReserved();
    virtual void onVideoPlayEnd();
    virtual void applicationWillResignActive();
    virtual void applicationDidBecomeActive();
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    virtual void onSurfaceCreated();

    // Start-up; false when a step failed (GetFailedStep names it).
    bool Init();
    // One frame: the pending switch, the active procedure's tick, the systems'
    // ticks, and the shut-down once the run flag is cleared.
    void Update(float dt);
    // Shuts everything down and ends the process through the exit hook.
    void Destroy();

    // Requests a switch at the start of the next frame. Null (an absent
    // procedure) is refused with a log line; naming the procedure that is
    // already active changes nothing.
    void SetActiveProcedure(IProcedure* pProcedure);
    IProcedure* GetActiveProcedure() { return m_pActiveProcedure; }
    IProcedure* GetLastProcedure() { return m_pLastProcedure; }
    void SetRun(bool bRun) { m_bRun = bRun; }
    bool IsRun() const { return m_bRun; }
    void SetTimeScale(float fScale);

    std::string GetVersion();
    static int CompareVersion(const char* a, const char* b);
    int GetFPS();
    int GetAppChannel();
    int GetAppWidth();
    int GetAppHeight();
    void ForceFreeMemory();

    void OnCountdownTimer(float dt);
    void OnLocalPlayerTimer(float dt);

    const std::string& GetFailedStep() const { return m_FailedStep; }

    static void SetExitHook(ExitHook hook);
    static void SetTraceHook(const TraceHook& hook);
    static void Trace(const std::string& what);

    IProcedure* m_pLogoProcedure;
    IProcedure* m_pUpdateProcedure;
    IProcedure* m_pSelServerProcedure;
    IProcedure* m_pLoadingProcedure;
    IProcedure* m_pLoginProcedure;
    IProcedure* m_pLobbyProcedure;
    IProcedure* m_pArenaProcedure;
    IProcedure* m_pWorldProcedure;
    IProcedure* m_pStoreProcedure;
    IProcedure* m_pCultivateProcedure;
    IProcedure* m_pSelectProcedure;
    IProcedure* m_pExchangeProcedure;
    IProcedure* m_pInformationProcedure;
    IProcedure* m_pRewardProcedure;
    IProcedure* m_pPVPProcedure;
    IProcedure* m_pMarketProcedure;
    IProcedure* m_pHeroProcedure;
    IProcedure* m_pShopProcedure;
    IProcedure* m_pFriendProcedure;
    IProcedure* m_pEmailProcedure;
    IProcedure* m_pAdventureProcedure;
    IProcedure* m_pExerciseProcedure;
    IProcedure* m_pDestinyProcedure;
    IProcedure* m_pEquipProcedure;
    IProcedure* m_pShoulderBagProcedure;
    IProcedure* m_pVanishProcedure;
    IProcedure* m_pStoryBattleProcedure;
    IProcedure* m_pHeroBookProcedure;
    IProcedure* m_pLastProcedure;
    IProcedure* m_pActiveProcedure;
    bool m_bRun;

private:
    bool Fail(const char* step);
    bool InitSystems();
    void CreateProcedures();
    void DestroyProcedures();
    void DestroySystems();

    std::string m_FailedStep;
    float m_fTimeScale;
    bool m_bDestroyed;
};

#endif
