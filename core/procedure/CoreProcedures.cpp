#include "LoginProcedure.h"
#include "LogoProcedure.h"
#include "ProcedureRegistry.h"

namespace {

template <class T>
IProcedure* Make()
{
    return new T;
}

} // namespace

void RegisterCoreProcedures()
{
    ProcedureRegistry::Register(IProcedure::PROCEDURE_LOGO, "LogoProcedure", &Make<LogoProcedure>);
    ProcedureRegistry::Register(IProcedure::PROCEDURE_LOGIN, "LoginProcedure", &Make<LoginProcedure>);
}
