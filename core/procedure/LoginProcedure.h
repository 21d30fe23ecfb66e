#ifndef CORE_PROCEDURE_LOGINPROCEDURE_H
#define CORE_PROCEDURE_LOGINPROCEDURE_H

#include <string>

#include "CCPlatformDelegate.h"
#include "SimpleProcedure.h"

// The state in which the player gets an account session and the client
// fetches the server list. Channel 0 (SYS/LoginChannelType) logs in with the
// account file's user name and password over HTTP; channels 1 and 2 take the
// account kit's result from the platform bridge.
class LoginProcedure : public SimpleProcedure, public cocos2d::CCPlatformDelegate
{
public:
    enum LoginState
    {
        LOGIN_UNKOWN = 0,
        LOGIN_REGISTERING = 1,
        LOGIN_LOGINING = 2,
    };

    LoginProcedure();
    ~LoginProcedure() override;

    bool Init() override;
    void Destroy() override;
    void OnRequestFailed() override;

    int GetLoginState() const { return m_LoginState; }
    void SetLoginState(int state) { m_LoginState = state; }

    // Sends the account login (CS21601) unless one is pending.
    void Login();
    void RequestServerList();
    void ChangeToLobbyProcedure();
    void ChangeToSelectServerProcedure();
    void ChangeToLoginProcedure();

    void onAccountResult(int kind, int success, std::string s1, std::string s2, std::string s3, std::string s4,
                         std::string s5, std::string s6, std::string s7, std::string s8, std::string s9,
                         std::string s10) override;
    void onLogout(int code) override;

    static const char* const kDefaultServerURL;
    static const char* const kDefaultServerListURL;
    static const char* const kLoginKitAppId;
    static const char* const kLoginKitAppKey;

private:
    bool IsActive() const;
    static void CloseConnection();

    int m_LoginState;
};

#endif
