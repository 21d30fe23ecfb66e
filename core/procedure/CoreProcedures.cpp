/*
 * Fills the procedure registry with one entry for each core game state: its type constant, its
 * class name and a factory that builds a fresh instance. Make is instantiated once per class, so
 * each registered pointer is a distinct function that returns its state as an IProcedure.
 * RegisterCoreProcedures has to run before anything asks the registry for these types.
 */
#include "GameProcedures.h"
#include "LoginProcedure.h"
#include "LogoProcedure.h"
#include "ProcedureRegistry.h"

namespace {

// Returns a new default-constructed T. Nothing here keeps the pointer, so the caller takes
// ownership of it.
template <class T>
IProcedure* Make()
{
    return new T;
}

} // namespace

// Registers eighteen states. Update, world, PVP, arena and the other types without a line here get
// no entry from this function.
void RegisterCoreProcedures()
{
    // Each name string is written to match the class handed to Make.
    ProcedureRegistry::Register(IProcedure::PROCEDURE_LOGO, "LogoProcedure", &Make<LogoProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_LOGIN, "LoginProcedure", &Make<LoginProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_SELECTSERVER, "SelectServerProcedure",
                                &Make<SelectServerProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_LOADING, "LoadingProcedure", &Make<LoadingProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_LOBBY, "LobbyProcedure", &Make<LobbyProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_STORE, "StoreProcedure", &Make<StoreProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_CULTIVATE, "CultivateProcedure", &Make<CultivateProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_EXCHANGE, "ExchangeAttendantProcedure",
                                &Make<ExchangeAttendantProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_SELECT, "SelectSceneProcedure", &Make<SelectSceneProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_INFORMATION, "InformationProcedure",
                                &Make<InformationProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_EMAIL, "EmailProcedure", &Make<EmailProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_ADVENTURE, "AdventureProcedure", &Make<AdventureProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_EXERCISE, "ExerciseProcedure", &Make<ExerciseProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_EQUIP, "EquipProcedure", &Make<EquipProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_SHOULDERBAG, "ShoulderBagProcedure",
                                &Make<ShoulderBagProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_VANISH, "VanishProcedure", &Make<VanishProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_HEROBOOK, "HeroBookProcedure", &Make<HeroBookProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_DESTINY, "DestinyProcedure", &Make<DestinyProcedure>);
}
