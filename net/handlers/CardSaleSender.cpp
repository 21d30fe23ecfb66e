/*
 * Plugs a function into CardSaleDataManager that builds a CS20221 sale request from a player id
 * and attendant ids and sends it through the network singleton. Removing it sets the sender back
 * to null.
 */
#include "CardSaleSender.h"

#include "CardSaleDataManager.h"
#include "NetSystem.h"
#include "PBMessage.pb.h"

namespace {

void SendCardSale(const std::string& playerId, const std::vector<long long>& attendantIds)
{
    NetSystem* net = NetSystem::GetSingletonPtr();
    // With no network instance, the request is dropped without notice.
    if (net == nullptr) {
        return;
    }
    CS20221 request;
    request.set_playerid(playerId);
    for (long long id : attendantIds) {
        request.add_sellattendantids(id);
    }
    net->SendPacket(20221, 20222, request);
}

} // namespace

void InstallCardSaleSender()
{
    CardSaleDataManager::SetSender(&SendCardSale);
}

void RemoveCardSaleSender()
{
    CardSaleDataManager::SetSender(nullptr);
}
