/*
 * Declares a table-shaped singleton holder that reads no source: each load and check hook returns
 * true at once, so rows can only enter through GetItems.
 */
#ifndef DATA_SYSTEM_SELECTCARDDATAMANAGER_H
#define DATA_SYSTEM_SELECTCARDDATAMANAGER_H

#include <list>
#include <string>

#include "IData.h"
#include "IDataManager.h"
#include "common/Singleton2.h"

// Holder of the selected cards: a list that stays empty.
class SelectCardDataManager : public IDataManager, public cobra_win::Singleton2<SelectCardDataManager>
{
public:
    SelectCardDataManager(bool loadFromDB, bool encrypted);
    ~SelectCardDataManager() override;

    bool Init() override { return true; }
    void Destroy() override;
    std::string GetName() override { return "selectcarddata"; }
    unsigned GetSize() override;
    bool Varify(IData*) override { return true; }
    bool VarifyAfterLoadAll() override { return true; }
    bool ParseLine(char*, int) override { return true; }

    // Returns the list by reference, and any row pushed through it is owned by the holder and
    // deleted by Destroy.
    std::list<IData*>& GetItems() { return m_Items; }

private:
    std::list<IData*> m_Items;
};

#endif
