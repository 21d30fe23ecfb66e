#ifndef NET_NETHOST_H
#define NET_NETHOST_H

#include <string>
#include <vector>

// What the network layer needs from the application around it.
//
// NetSystem and the packet handlers reach the event, variable, logger and
// time systems, the procedures, the platform bridge, the layout registry and
// the scripts only through this interface. The default implementation
// (NetHost itself) forwards to the core systems where they live and does
// nothing for the parts that belong to the application object; the
// application installs a subclass that completes those, and the tests install
// one that records what happened.
class NetHost
{
public:
    // Sources of VariableSystem used here.
    enum VariableSource {
        kSystemConfig = 3,  // the system configuration
        kAccountFile = 4,   // "account.xml" in the writable folder
        kMemory = 5,        // in-memory variables
    };

    enum LogLevel { kLogInfo, kLogError, kLogFatal };

    struct DeviceFacts
    {
        std::string imei;          // empty on this platform
        std::string mac;           // empty on recent systems
        std::string vendorUUID;
        std::string advertisingId;
    };

    NetHost() = default;
    virtual ~NetHost() = default;
    NetHost(const NetHost&) = delete;
    NetHost& operator=(const NetHost&) = delete;

    // --- events, settings, logging, time (the core systems) ---
    // Calls every listener of the event at once with the given texts.
    virtual void PushEvent(int id, const std::vector<std::string>& args);
    // False and `out` untouched when the entry is absent.
    virtual bool GetVariable(int source, const char* section, const char* key, std::string& out);
    virtual void SetVariable(int source, const char* section, const char* key, const std::string& value);
    virtual void Log(LogLevel level, const std::string& line);
    // Wall-clock microseconds.
    virtual long long GetCurrentMicroSecond();

    // --- application and procedures ---
    virtual std::string GetVersion();
    // Address of the account service that game-packet POSTs go to.
    virtual std::string GetServerURL();
    // The request-failed operation of the active procedure.
    virtual void OnRequestFailed();
    virtual void SetLoginState(int state);
    virtual void RequestServerList();
    virtual void ChangeToLobbyProcedure();
    // Makes the story-battle procedure (type 27) the next active procedure.
    virtual void StartStoryBattleProcedure();
    // Starts the lowest unfinished guide at step 0.
    virtual void StartNextUnfinishedGuide();
    virtual void StopBackgroundMusic();
    virtual void SaveUserId(const std::string& userId, const std::string& token, const std::string& oid);
    // 1 an iPhone, 2 a 4-inch iPhone, 3 an iPad, 4 an Android device.
    virtual int GetDeviceType();

    // --- platform bridge ---
    virtual void RecordClientEvent(int id);
    virtual void PostLoginFailed();
    virtual void PostLoginSuccess();
    virtual void HideToolBar();
    virtual DeviceFacts GetDeviceFacts();

    // --- texts, layouts and scripts ---
    // System text by number (empty when unknown).
    virtual std::string GetSysText(int id);
    // Sets the text of the label "prompt/message" when that node exists.
    virtual void SetPromptMessage(const std::string& text);
    // Numeric value of a script global; 0 when absent or not a number.
    virtual int GetScriptGlobalInt(const char* name);
    // Calls the script function `handlerRef` with (type, payload, length).
    virtual void ExecutePacketHandler(int handlerRef, int packetType, const char* data, int length);

    // --- network debugger ---
    virtual void NetDebugSend(long long bytes);
    virtual void NetDebugRecv(long long bytes);
    virtual void NetDebugDelay(float seconds);

    // Helpers built on the virtual operations.
    void PushEvent(int id) { PushEvent(id, std::vector<std::string>()); }
    void PushEvent(int id, const std::string& a) { PushEvent(id, std::vector<std::string>{a}); }
    void PushEvent(int id, const std::string& a, const std::string& b)
    {
        PushEvent(id, std::vector<std::string>{a, b});
    }
    int GetIntVariable(int source, const char* section, const char* key, int defaultValue);
    // The value cut to `maxChars` characters; empty when absent.
    std::string GetTextVariable(int source, const char* section, const char* key, size_t maxChars = 127);
    void SetIntVariable(int source, const char* section, const char* key, int value);
    void SetBoolVariable(int source, const char* section, const char* key, bool value);
    void LogF(LogLevel level, const char* format, ...) __attribute__((format(printf, 3, 4)));
};

// Event ids fired by the network layer.
enum NetEventId {
    kEventUpdateNetDebuger = 10,
    kEventPopSysText = 16,            // _TYPED_EVENT_POP_SYS_TEXT_
    kEventShowAlertWindow = 17,       // _TYPED_EVENT_SHOW_ALERTWINDOW_
    kEventHideLogoWindow = 26,        // _TYPED_EVENT_HIDE_LOGOWINDOW_
    kEventHideLoginWindow = 58,       // _TYPED_EVENT_HIDE_LOGINWINDOW_
    kEventShowPromptWindow = 126,     // _TYPED_EVENT_SHOW_PROMPTWINDOW_
    kEventShowWaitingWindow = 138,    // _TYPED_EVENT_SHOW_WAITINGWINDOW_
    kEventHideWaitingWindow = 139,    // _TYPED_EVENT_HIDE_WAITINGWINDOW_
    kEventShowChooseServerWindow = 277,  // _TYPED_EVENT_SHOW_CHOOSESERVERWINDOW_
    kEventHideChooseServerWindow = 278,  // _TYPED_EVENT_HIDE_CHOOSESERVERWINDOW_
    kEventUpdateNickNameWindow = 424,    // _TYPED_EVENT_UPDATE_NICKNAMEWINDOW_
};

// Login states of the login procedure.
enum NetLoginState {
    kLoginUnknown = 0,     // _TYPED_LOGIN_UNKOWN_
    kLoginRegistering = 1, // _TYPED_LOGIN_REGISTERING_
    kLoginLogining = 2,    // _TYPED_LOGIN_LOGINING_
};

#endif
