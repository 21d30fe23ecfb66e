#ifndef DATA_SYSTEM_CARDSALEDATAMANAGER_H
#define DATA_SYSTEM_CARDSALEDATAMANAGER_H

#include <list>
#include <string>
#include <vector>

#include "IData.h"
#include "IDataManager.h"
#include "common/Singleton2.h"

// A card chosen for sale.
class CardSaleSelectedData : public IData
{
public:
    long long mAttendantId = 0;
    unsigned char mIsSelected = 0;

    bool ParseBuffer(char*, int) override { return true; }
};

// Holder of the cards chosen for sale. It has the shape of a table but reads
// no source: Init succeeds at once and the rows are added at run time.
class CardSaleDataManager : public IDataManager, public cobra_win::Singleton2<CardSaleDataManager>
{
public:
    CardSaleDataManager(bool loadFromDB, bool encrypted);
    ~CardSaleDataManager() override;

    bool Init() override { return true; }
    void Destroy() override;
    std::string GetName() override { return "cardsaledata"; }
    unsigned GetSize() override;
    bool Varify(IData*) override { return true; }
    bool VarifyAfterLoadAll() override { return true; }
    bool ParseLine(char*, int) override { return true; }

    // Rows in insertion order, owned by the holder.
    std::list<CardSaleSelectedData*>& GetItems() { return m_Items; }

    // Sends the sale request (packet 20221, reply 20222) for the player's id
    // and the attendant id of every selected row, in list order. The network
    // layer installs the sender that builds and sends the message.
    void SendCardSalePacket();

    using Sender = void (*)(const std::string& playerId, const std::vector<long long>& attendantIds);
    static void SetSender(Sender sender);

private:
    std::list<CardSaleSelectedData*> m_Items;
};

#endif
