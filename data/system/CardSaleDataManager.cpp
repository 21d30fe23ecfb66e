/*
 * Keeps the card-sale rows and frees them on destroy. It turns the selected rows into a sale
 * request through a sender installed at run time, held in a file-level pointer.
 */
#include "CardSaleDataManager.h"

#include "LocalPlayerDataManager.h"
#include "TableSource.h"

namespace {
// Shared by every instance and stays null until SetSender installs one, so a request sent earlier
// is only logged.
CardSaleDataManager::Sender g_Sender = nullptr;
}

CardSaleDataManager::CardSaleDataManager(bool loadFromDB, bool encrypted) : IDataManager(loadFromDB, encrypted) {}

CardSaleDataManager::~CardSaleDataManager()
{
    Destroy();
}

void CardSaleDataManager::Destroy()
{
    for (CardSaleSelectedData* row : m_Items) {
        delete row;
    }
    m_Items.clear();
}

unsigned CardSaleDataManager::GetSize()
{
    // Counts only the row objects, not the list nodes or the pointers to them.
    return static_cast<unsigned>(m_Items.size() * sizeof(CardSaleSelectedData));
}

void CardSaleDataManager::SetSender(Sender sender)
{
    g_Sender = sender;
}

void CardSaleDataManager::SendCardSalePacket()
{
    if (g_Sender == nullptr) {
        table_source::LogError("CardSaleDataManager: no sender for the sale request\n");
        return;
    }
    std::string playerId;
    // Without a local player, the request goes out with an empty player id.
    if (LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr()) {
        playerId = player->GetPlayerId();
    }
    std::vector<long long> ids;
    for (const CardSaleSelectedData* row : m_Items) {
        // Rows with mIsSelected 0 stay in the list but are left out of the request.
        if (row->mIsSelected != 0) {
            ids.push_back(row->mAttendantId);
        }
    }
    g_Sender(playerId, ids);
}
