#ifndef DATA_GAME_STORYBATTLEDATAMANAGER_H
#define DATA_GAME_STORYBATTLEDATAMANAGER_H

#include <list>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One staging step of the story battle window: type 1 starts a guide step,
// type 2 brings a fighter onto the field.
class StoryBattleData : public TableRow<StoryBattleData>
{
public:
    int groupId = 0;
    int stepValue = 0;
    int stepType = 0;
    int guideStepId = 0;
    unsigned char isOwnSide = 0;
    int row = 0;
    int cloum = 0;

    static const TableColumns<StoryBattleData>& Columns();
};

// The story battle steps ("resource/data/storybattle.txt", database table
// "storybattle"), rows in file order, read by group.
class StoryBattleDataManager : public TableDataManager<StoryBattleDataManager, ListStore<StoryBattleData>>
{
public:
    StoryBattleDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "storybattle")
    {
    }

    // The rows of that group in file order (empty when none); the table keeps
    // the rows.
    std::list<StoryBattleData*> GetStoryBattleDataListById(int group);
};

#endif
