#ifndef CORE_SYSTEM_DEBUGERSYSTEM_H
#define CORE_SYSTEM_DEBUGERSYSTEM_H

#include "common/Singleton2.h"

// A debug monitor, ticked once per frame by DebugerSystem.
class IDebuger
{
public:
    enum
    {
        KIND_NET = 1,
        KIND_RENDER = 2,
        KIND_LOGIC = 3,
    };

    explicit IDebuger(int iKind) : m_iKind(iKind), m_iTickCount(0) {}
    virtual ~IDebuger() {}

    virtual bool Init() = 0;
    virtual void Tick() = 0;
    virtual void Destroy() = 0;

    int GetKind() const { return m_iKind; }
    long long GetTickCount() const { return m_iTickCount; }

protected:
    int m_iKind;
    long long m_iTickCount;
};

// Counts the network traffic; every 2 x frames-per-second ticks it pushes
// event 10 so that a display can show the figures (only while
// SYS/DebugerEnabled is set).
class NetDebuger : public IDebuger
{
public:
    enum { EVENT_UPDATE_NET_DEBUGER = 10 };

    NetDebuger();

    bool Init() override;
    void Tick() override;
    void Destroy() override;

    void SendPacket(int iBytes) { m_AllUpLoadBytes += iBytes; }
    void RecvPacket(int iBytes) { m_AllDownLoadBytes += iBytes; }
    void SetNetDelayTime(int iDelay) { m_NetDelayTime = iDelay; }

    long long m_AllDownLoadBytes;
    long long m_AllUpLoadBytes;
    int m_NetDelayTime;

private:
    long long m_iMark; // tick count of the last report
};

class RenderDebuger : public IDebuger
{
public:
    RenderDebuger() : IDebuger(KIND_RENDER) {}

    bool Init() override { return true; }
    void Tick() override { ++m_iTickCount; }
    void Destroy() override {}
};

class LogicDebuger : public IDebuger
{
public:
    LogicDebuger() : IDebuger(KIND_LOGIC) {}

    bool Init() override { return true; }
    void Tick() override { ++m_iTickCount; }
    void Destroy() override {}
};

class DebugerSystem : public cobra_win::Singleton2<DebugerSystem>
{
public:
    DebugerSystem();
    virtual ~DebugerSystem();

    bool Init();
    void Tick();
    void Destroy();

    NetDebuger* m_pNetDebuger;
    LogicDebuger* m_pLogicDebuger;
    RenderDebuger* m_pRenderDebuger;

private:
    void FreeMonitors();
};

#endif
