/*
 * Keeps one factory and class name per procedure type in a fixed table of MAX_TYPE slots. Register
 * fills a slot, Create calls its factory, and Clear empties every slot. Register ignores types
 * outside 0 to MAX_TYPE-1, and the lookups report them as absent.
 */
#include "ProcedureRegistry.h"

#include <cstdio>

namespace {

struct Entry
{
    const char* className;
    ProcedureRegistry::Factory factory;
};

// Zero-initialised, so every slot starts with a null name and factory, which is exactly what
// IsRegistered tests.
Entry s_Entries[ProcedureRegistry::MAX_TYPE] = {};

} // namespace

void ProcedureRegistry::Register(int type, const char* className, Factory factory)
{
    if (type < 0 || type >= MAX_TYPE) {
        return;
    }
    s_Entries[type].className = className;
    s_Entries[type].factory = factory;
}

IProcedure* ProcedureRegistry::Create(int type)
{
    // Returns whatever the factory builds; the registry keeps no pointer to it.
    if (!IsRegistered(type)) {
        return nullptr;
    }
    return s_Entries[type].factory();
}

bool ProcedureRegistry::IsRegistered(int type)
{
    return type >= 0 && type < MAX_TYPE && s_Entries[type].factory != nullptr;
}

const char* ProcedureRegistry::GetClassName(int type)
{
    if (type >= 0 && type < MAX_TYPE && s_Entries[type].className != nullptr) {
        return s_Entries[type].className;
    }
    // Fallback names indexed by type, used when no class name was registered. Type 5 gives
    // "LoginProcedure"; type 40 is past the 30 names and gives "UnknownProcedure".
    static const char* const kNames[] = {
        "UnknownProcedure",       "LogoProcedure",       "UpdateProcedure",      "SelectServerProcedure",
        "LoadingProcedure",       "LoginProcedure",      "LobbyProcedure",       "ArenaProcedure",
        "WorldProcedure",         "StoreProcedure",      "CultivateProcedure",   "LotteryProcedure",
        "ExchangeAttendantProcedure", "SelectSceneProcedure", "InformationProcedure", "RewardProcedure",
        "PVPProcedure",           "MarketProcedure",     "ShopProcedure",        "FriendProcedure",
        "EmailProcedure",         "HeroProcedure",       "AdventureProcedure",   "ExerciseProcedure",
        "EquipProcedure",         "ShoulderBagProcedure", "VanishProcedure",     "StoryBattleProcedure",
        "HeroBookProcedure",      "DestinyProcedure",
    };
    if (type >= 0 && type < static_cast<int>(sizeof(kNames) / sizeof(kNames[0]))) {
        return kNames[type];
    }
    return "UnknownProcedure";
}

void ProcedureRegistry::Clear()
{
    for (Entry& entry : s_Entries) {
        // Resets both fields, so each type must be registered again before Create returns
        // anything.
        entry = Entry();
    }
}
