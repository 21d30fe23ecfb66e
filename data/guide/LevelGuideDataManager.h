#ifndef DATA_GUIDE_LEVELGUIDEDATAMANAGER_H
#define DATA_GUIDE_LEVELGUIDEDATAMANAGER_H

#include <string>

#include "TableColumns.h"

// What to do next from a player level on, and the guide step it leads to.
class LevelGuideData : public TableRow<LevelGuideData>
{
public:
    int mLevel = 0;
    std::string mText;
    unsigned char mStartGuide = 0;
    int mGuideId = 0;
    int mGuideStep = 0;

    static const TableColumns<LevelGuideData>& Columns();
};

// The level guide ("resource/data/levelguide.txt", database table
// "levelguide"), in file order (ascending level).
class LevelGuideDataManager : public TableDataManager<LevelGuideDataManager, VectorStore<LevelGuideData>>
{
public:
    LevelGuideDataManager(bool loadFromDB, bool encrypted);

    int GetItemCount() const { return static_cast<int>(m_Store.Count()); }
    // The row at that position; null past the end.
    LevelGuideData* GetItemByIndex(int index) const { return m_Store.At(index); }
    const std::vector<LevelGuideData*>& GetItems() const { return m_Store.Items(); }
};

#endif
