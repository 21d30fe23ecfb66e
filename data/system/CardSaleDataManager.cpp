#include "CardSaleDataManager.h"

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
    return static_cast<unsigned>(m_Items.size() * sizeof(CardSaleSelectedData));
}
