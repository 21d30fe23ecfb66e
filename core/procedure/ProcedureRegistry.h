#ifndef CORE_PROCEDURE_PROCEDUREREGISTRY_H
#define CORE_PROCEDURE_PROCEDUREREGISTRY_H

class IProcedure;

// The list from which the application builds its procedures: each part of
// the game registers the procedure classes it provides under their type.
// A type nobody registered stays absent.
class ProcedureRegistry
{
public:
    typedef IProcedure* (*Factory)();

    // Registering a type again replaces its factory.
    static void Register(int type, const char* className, Factory factory);
    // A new procedure of that type, or null when the type is absent.
    static IProcedure* Create(int type);
    static bool IsRegistered(int type);
    // The registered class name, or a name made from the type when absent.
    static const char* GetClassName(int type);
    static void Clear();

    enum { MAX_TYPE = 64 };
};

// Registers the procedures of the application core (the login and logo
// states and the thin screen states).
void RegisterCoreProcedures();

#endif
