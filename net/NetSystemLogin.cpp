/*
 * Builds the game login request CS20001 from the account facts, device facts and configuration,
 * and sends it with SendPacket, which is also passed 20002. Which fields are filled depends on the
 * configured login channel type.
 */
#include "NetSystem.h"
#include "PBMessage.pb.h"
#include "handlers/LoginAccount.h"

void NetSystem::SendGameLogin()
{
    NetHost& host = GetHost();
    host.RecordClientEvent(11);
    // An unset LoginChannelType reads as 0. Only 0, 1 and 2 are accepted; any other value logs an
    // error and nothing is sent.
    const int channel = host.GetIntVariable(NetHost::kSystemConfig, "SYS", "LoginChannelType", 0);
    if (channel < 0 || channel > 2) {
        host.LogF(NetHost::kLogError, "NET:\tLoginChannelType=%d, no game login sent\n", channel);
        return;
    }
    const LoginAccountFacts account = ReadLoginAccountFacts();
    const NetHost::DeviceFacts device = host.GetDeviceFacts();
    CS20001 login;
    login.set_uuid(account.uuid);
    login.set_version(host.GetVersion());
    // The IMEI, MAC and vendor UUID are joined in that order with no separator.
    login.set_mid(device.imei + device.mac + device.vendorUUID);
    // Types 0 and 1 carry the channel number as the platform type plus the session and app fields.
    // Type 2 carries the channel data, versions and per-platform device identifiers instead.
    if (channel != 2) {
        login.set_platformtype(channel);
        login.set_sessionid(account.sessionId);
        login.set_jyappid(account.jyappId);
        login.set_jyappkey(account.jyappKey);
    } else {
        login.set_platformtype(2);
        login.set_channalid(account.channelId);
        login.set_data(account.channelData);
        login.set_sdkversion(host.GetTextVariable(NetHost::kMemory, "SYS", "VEXOVersion"));
        login.set_clienttype(host.GetTextVariable(NetHost::kSystemConfig, "SYS", "AppChannelType"));
        login.set_tuiguanid(host.GetTextVariable(NetHost::kMemory, "SYS", "PromotionID"));
        login.set_iosuuid(device.advertisingId);
        login.set_iosmac(device.mac);
        login.set_androidimei(device.imei);
        login.set_androidmac(device.mac);
    }
    SendPacket(20001, 20002, login);
}
