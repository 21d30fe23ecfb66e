#include "LoginAccount.h"

LoginAccountFacts ReadLoginAccountFacts()
{
    return LoginAccountFacts();
}
