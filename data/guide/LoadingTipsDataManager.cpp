/*
 * Parses the loading tip table into a vector of texts and picks one of them at random.
 */
#include "LoadingTipsDataManager.h"

#include "common/Random.h"

const TableColumns<LoadingTipsData>& LoadingTipsData::Columns()
{
    static const TableColumns<LoadingTipsData> columns = {
        SkipInt(),
        Col<&LoadingTipsData::mTip>(),
    };
    return columns;
}

LoadingTipsDataManager::LoadingTipsDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "loadingtips")
{
}

std::string LoadingTipsDataManager::GetRandomTip() const
{
    const size_t count = m_Store.Count();
    // An empty table returns empty text before the modulo, which would otherwise divide by zero.
    if (count == 0) {
        return std::string();
    }
    unsigned int value = cobra_win::xorshift_random();
    // The random value is reduced modulo the count: with 5 tips, a value of 17 picks index 2.
    return m_Store.At(static_cast<int>(value % count))->mTip;
}
