/*
 * Parses the server list as an XML document and rebuilds the local player's list of servers from
 * it. Groups under the root are filtered by application version, and each server element in them
 * is read into a ServerEntry. Each entry then gets a login-history rank from the account file, and
 * default and last-used servers are preselected as the player's server. The new list replaces the
 * old one in a single swap before the choose-server window is shown.
 */
#include <cstring>
#include <string>
#include <vector>

#include "HandlerSupport.h"
#include "LocalPlayerDataManager.h"
#include "LoginPacketFactories.h"
#include "xml/TinyXml.h"

namespace {

// Every server element must carry all of these; ReadServer checks them all before reading any.
const char* const kAttributes[] = {"id", "name", "ip", "port", "state", "default", "flag"};

struct ServerEntry
{
    server_url record;
    // The "default" attribute, kept outside server_url and used only for ranking and preselection.
    int isDefault = 0;
};

// Reads the seven attributes of a server element; false (logged) when one
// is missing, so the server is left out.
bool ReadServer(const TiXmlElement* element, ServerEntry& entry)
{
    for (const char* name : kAttributes) {
        if (element->Attribute(name) == nullptr) {
            GetNetHost().LogF(NetHost::kLogError, "NET:\tServerList server without attribute \"%s\" skipped\n", name);
            return false;
        }
    }
    // Numbers are read from at most 127 characters, with 0 as the fallback passed to ReadDecimal.
    auto number = [element](const char* name) {
        return handlers::ReadDecimal(std::string(element->Attribute(name)).substr(0, 127), 0);
    };
    entry.record.serverId = number("id");
    // Text fields are cut to 1023 characters, and the flag to 127.
    entry.record.name = std::string(element->Attribute("name")).substr(0, 1023);
    entry.record.ip = std::string(element->Attribute("ip")).substr(0, 1023);
    entry.record.port = number("port");
    entry.record.state = number("state");
    entry.isDefault = number("default");
    entry.record.flag = std::string(element->Attribute("flag")).substr(0, 127);
    return true;
}

// A group named "version<text>" is read only for the application version
// <text>; any other group always.
bool GroupApplies(const char* elementName, const std::string& version)
{
    // E.g. a group named "version1.2.0" applies only when GetVersion returns "1.2.0", while
    // "servers" always applies. The text after the first "version" is what is compared, wherever
    // that word appears in the name.
    const std::string name = std::string(elementName).substr(0, 1023);
    const size_t at = name.find("version");
    if (at == std::string::npos) {
        return true;
    }
    return name.substr(at + std::strlen("version")) == version;
}

} // namespace

void GCServerInfoPacketFactory::Handle(const void* data, int length)
{
    NetHost& host = GetNetHost();
    host.Log(NetHost::kLogInfo, "NET: Finish DownLoad ServerList Success");
    host.RecordClientEvent(16);

    vexotinyxml::TiXmlDocument document;
    // LoadBuffer is only tried on a non-empty, non-null buffer; otherwise parsed stays false and
    // the error path runs.
    const bool parsed = length > 0 && data != nullptr &&
                        document.LoadBuffer(static_cast<const char*>(data), static_cast<size_t>(length));
    const TiXmlElement* root = document.RootElement();
    if (!parsed || root == nullptr) {
        host.LogF(NetHost::kLogError, "NET:\tServerList document unreadable (%s)\n",
                  document.Error() ? document.ErrorDesc() : "no root element");
        // An unreadable document takes the same path as a failed packet: the waiting window is
        // hidden and the alert is shown.
        OnException();
        return;
    }
    LocalPlayerDataManager* player = handlers::PlayerData(GetPacketType());
    if (player == nullptr) {
        // With no player data, this returns without hiding the waiting window.
        return;
    }

    const std::string version = host.GetVersion();
    std::vector<ServerEntry> entries;
    // Only two levels are read, root to groups to servers, and every child of a group is treated
    // as a server whatever its tag name.
    for (const TiXmlElement* group = root->FirstChildElement(); group != nullptr;
         group = group->NextSiblingElement()) {
        if (!GroupApplies(group->Value(), version)) {
            continue;
        }
        for (const TiXmlElement* server = group->FirstChildElement(); server != nullptr;
             server = server->NextSiblingElement()) {
            ServerEntry entry;
            // A server missing an attribute is skipped on its own; the rest of its group is still
            // read.
            if (ReadServer(server, entry)) {
                entries.push_back(entry);
            }
        }
    }

    std::string lastText;
    // hasLast separates "no last server stored" from a stored id; -1 is only the fallback for text
    // that does not parse.
    const bool hasLast = host.GetVariable(NetHost::kAccountFile, "ServerId", "LastServerId", lastText);
    const int lastServerId = handlers::ReadDecimal(lastText, -1);
    std::vector<server_url> servers;
    // Later checks overwrite earlier ones: default gives 3, visited gives 2, last used gives 1.
    // E.g. a default server that was also last used ends at 1. Each entry that is default or last
    // used overwrites the preselection, so the last such entry in list order becomes the player's
    // server.
    for (ServerEntry& entry : entries) {
        server_url& record = entry.record;
        // A rank of 0 means none of the three conditions applied.
        record.loginHistory = 0;
        auto preselect = [&]() {
            player->serverId = std::to_string(record.serverId);
            player->serverIp = record.ip;
            player->serverPort = record.port;
            player->serverFlag = record.flag;
        };
        if (entry.isDefault != 0) {
            record.loginHistory = 3;
            preselect();
        }
        const std::string passKey = "PassServerId" + std::to_string(record.serverId);
        // Any stored PassServerId value other than -1 counts as visited; the login handler writes
        // these keys.
        if (host.GetIntVariable(NetHost::kAccountFile, "ServerId", passKey.c_str(), -1) != -1) {
            record.loginHistory = 2;
        }
        if (hasLast && lastServerId == record.serverId) {
            record.loginHistory = 1;
            preselect();
        }
        servers.push_back(record);
    }
    // The swap replaces the whole list at once, and the old entries go out with the local vector.
    player->servers.swap(servers);

    host.PushEvent(kEventHideWaitingWindow);
    host.PushEvent(kEventShowChooseServerWindow);
    host.HideToolBar();
}

// Logs the failure, hides the waiting window and shows the alert; the player's server list is left
// as it was.
void GCServerInfoPacketFactory::OnException()
{
    NetHost& host = GetNetHost();
    host.Log(NetHost::kLogInfo, "NET: Finish DownLoad ServerList Failed");
    host.PushEvent(kEventHideWaitingWindow);
    host.PushEvent(kEventShowAlertWindow);
}
