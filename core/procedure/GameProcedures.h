#ifndef CORE_PROCEDURE_GAMEPROCEDURES_H
#define CORE_PROCEDURE_GAMEPROCEDURES_H

#include <list>
#include <string>

#include "SimpleProcedure.h"
#include "common/Singleton2.h"

// The thin screen states: each asks for its windows on entry (events) and
// lets them go on exit.

// Entry and exit that are only events, the bottom bar page and unloading.
class ScreenProcedure : public SimpleProcedure
{
public:
    ScreenProcedure(int type, const char* className);

    bool Init() override;
    void Destroy() override;

protected:
    // What the state shows on entry and does on exit, after the shared part.
    virtual void Enter() = 0;
    virtual void Leave();
    // The id of an event that the scripts define by name; 0 when the global
    // is not a number.
    static int ScriptEventId(const char* name);
    // Releases unused memory, timed under the class name.
    void ForceFreeMemory();

    const char* m_ClassName;
    std::string m_InitChunk;
    std::string m_DestroyChunk;
    std::string m_FreeChunk;
};

class SelectServerProcedure : public ScreenProcedure
{
public:
    SelectServerProcedure();

protected:
    void Enter() override;
    void Leave() override;
};

class LobbyProcedure : public ScreenProcedure
{
public:
    LobbyProcedure();
    void ChangeToLoadingProcedure();
    void ChangeToLobbyProcedure();

protected:
    void Enter() override;
    void Leave() override;
};

// Loads what the next state needs while the loading window shows.
class LoadingProcedure : public ScreenProcedure
{
public:
    struct LoadItem
    {
        int kind; // 1 a texture, otherwise a sprite sheet
        std::string file;
    };
    enum NextProcedure
    {
        NEXT_NONE = 0,
        NEXT_WORLD = 1,
        NEXT_PVP = 2,
    };

    LoadingProcedure();
    void SetNextProcedureType(int type) { m_NextProcedureType = type; }
    int GetNextProcedureType() const { return m_NextProcedureType; }
    std::list<LoadItem>& GetLoadList() { return m_LoadList; }
    int GetLoadedCount() const { return m_LoadedCount; }
    // One item of the load list finished loading.
    void OnLoadFinished();

protected:
    void Enter() override;
    void Leave() override;

private:
    int m_NextProcedureType;
    std::list<LoadItem> m_LoadList;
    int m_LoadedCount;
};

class StoreProcedure : public ScreenProcedure, public cobra_win::Singleton2<StoreProcedure>
{
public:
    StoreProcedure();

protected:
    void Enter() override;
};

class CultivateProcedure : public ScreenProcedure, public cobra_win::Singleton2<CultivateProcedure>
{
public:
    CultivateProcedure();

protected:
    void Enter() override;
    void Leave() override;
};

class ExchangeAttendantProcedure : public ScreenProcedure
{
public:
    ExchangeAttendantProcedure();
    void SetDressArgument(int argument) { m_DressArgument = argument; }
    int GetDressArgument() const { return m_DressArgument; }

protected:
    void Enter() override;
    void Leave() override;

private:
    int m_DressArgument;
};

class SelectSceneProcedure : public ScreenProcedure, public cobra_win::Singleton2<SelectSceneProcedure>
{
public:
    enum SceneKind
    {
        SCENE_MISSION = 1,
        SCENE_BIGMAP = 2,
        SCENE_ACTIVITYMAP = 3,
    };

    SelectSceneProcedure();
    void SetSceneKind(int kind) { m_SceneKind = kind; }
    int GetSceneKind() const { return m_SceneKind; }
    int m_LastBigMapSelection;

protected:
    void Enter() override;

private:
    int m_SceneKind;
};

class InformationProcedure : public ScreenProcedure, public cobra_win::Singleton2<InformationProcedure>
{
public:
    InformationProcedure();
    bool m_bFlag;
    std::list<int> m_SenderList;

protected:
    void Enter() override;
};

class EmailProcedure : public ScreenProcedure
{
public:
    EmailProcedure();

protected:
    void Enter() override;
};

class AdventureProcedure : public ScreenProcedure, public cobra_win::Singleton2<AdventureProcedure>
{
public:
    AdventureProcedure();
    int GetUncheckNum();
    void ChangeToVanishProcedure();

    int m_iDefaultActive;
    int m_iUncheckNum;

protected:
    void Enter() override;
};

class ExerciseProcedure : public ScreenProcedure, public cobra_win::Singleton2<ExerciseProcedure>
{
public:
    ExerciseProcedure();
    int GetUncheckNum();
    // Leaves and enters again at once.
    void ReloadProcedure();

    int m_CurTargetId;
    int m_CurTypeId;
    int m_CurFightPower;
    std::string m_AgainstFightName;
    bool m_isGetPiece;
    int m_RankType;
    int m_ExperienceType;
    int m_iUncheckNum;
    int m_ShowEvent;
    int m_CurrentFloor;
    int m_MergeTreasureType;
    int m_MergeTreasureTargetId;

protected:
    void Enter() override;
};

class EquipProcedure : public ScreenProcedure, public cobra_win::Singleton2<EquipProcedure>
{
public:
    EquipProcedure();
    int m_equipType;

protected:
    void Enter() override;
    void Leave() override;
};

class ShoulderBagProcedure : public ScreenProcedure, public cobra_win::Singleton2<ShoulderBagProcedure>
{
public:
    ShoulderBagProcedure();
    int m_itemType;

protected:
    void Enter() override;
    void Leave() override;
};

class VanishProcedure : public ScreenProcedure
{
public:
    VanishProcedure();

protected:
    void Enter() override;
};

class HeroBookProcedure : public ScreenProcedure
{
public:
    HeroBookProcedure();

protected:
    void Enter() override;
};

class DestinyProcedure : public ScreenProcedure
{
public:
    DestinyProcedure();

protected:
    void Enter() override;
};

#endif
