#ifndef NET_HANDLERS_LOGINACCOUNT_H
#define NET_HANDLERS_LOGINACCOUNT_H

#include <string>

// The account facts that the game-server login presents, kept by the login
// procedure and the account reply in the local player's state.
struct LoginAccountFacts
{
    std::string uuid;
    std::string sessionId;
    std::string jyappId;
    std::string jyappKey;
    std::string channelId;
    std::string channelData;
};

LoginAccountFacts ReadLoginAccountFacts();

#endif
