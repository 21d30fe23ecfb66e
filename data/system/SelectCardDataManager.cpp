/*
 * Tears down the holder: the destructor and Destroy delete each owned row and empty the list, and
 * GetSize reports pointer storage.
 */
#include "SelectCardDataManager.h"

SelectCardDataManager::SelectCardDataManager(bool loadFromDB, bool encrypted) : IDataManager(loadFromDB, encrypted)
{
}

SelectCardDataManager::~SelectCardDataManager()
{
    Destroy();
}

void SelectCardDataManager::Destroy()
{
    for (IData* row : m_Items) {
        delete row;
    }
    m_Items.clear();
}

unsigned SelectCardDataManager::GetSize()
{
    // Counts pointer bytes only, so an empty list gives 0.
    return static_cast<unsigned>(m_Items.size() * sizeof(IData*));
}
