#include <climits>

#include "HandlerSupport.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"

namespace {

// A count-down passed through a 32-bit float. The float of a value near the
// top of the range is 2^63, which no long long holds: it stays at the top.
long long ThroughFloat(long long milliseconds)
{
    const float value = static_cast<float>(milliseconds);
    if (value >= 9223372036854775808.0f) {
        return LLONG_MAX;
    }
    return static_cast<long long>(value);
}

} // namespace

void GCLoginPacketFactory::Handle(const void* data, int length)
{
    SC20004 message;
    if (!handlers::ParsePayload(message, data, length, GetPacketType())) {
        return;
    }
    LocalPlayerDataManager* player = handlers::PlayerData(GetPacketType());
    if (player == nullptr) {
        return;
    }
    NetHost& host = GetNetHost();
    host.SetBoolVariable(NetHost::kMemory, "NET", "isLogined", true);

    // The server entered: marked as visited and as the last one.
    const int serverId = handlers::ReadDecimal(player->serverId, -1);
    const std::string passKey = "PassServerId" + std::to_string(serverId);
    host.SetIntVariable(NetHost::kAccountFile, "ServerId", passKey.c_str(), serverId);
    host.SetIntVariable(NetHost::kAccountFile, "ServerId", "LastServerId", serverId);

    const PB_Player& record = message.player();
    player->m_PlayerLoginInfo.nickName = record.nickname();
    player->m_PlayerLoginInfo.mainAttendantId = record.mainattendantid();
    player->m_PlayerLoginInfo.formationId = record.formationid();
    player->m_PlayerLoginInfo.troops.troopPve.formationId = record.formationid();
    player->m_LoginMainAttendantId = record.mainattendantid();

    // The count-downs pass through a 32-bit float on their way.
    player->SetCountDownValue("NeedRecoverEnergyNumTime", ThroughFloat(message.needrecoverenergynumtime()));
    player->SetCountDownValue("NeedRecoverPhysicalNumTime", ThroughFloat(message.needrecoverphysicalnumtime()));

    host.SetLoginState(kLoginLogining);
    host.PushEvent(kEventPopSysText, host.GetSysText(2), "1");
    if (player->m_IsNewRole) {
        host.StartStoryBattleProcedure();
    } else {
        host.StartNextUnfinishedGuide();
        host.ChangeToLobbyProcedure();
    }
}

void GCLoginPacketFactory::OnException()
{
    GetNetHost().SetLoginState(kLoginUnknown);
}
