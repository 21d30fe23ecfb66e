#ifndef DATA_UI_COMMONBUTTONDATAMANAGER_H
#define DATA_UI_COMMONBUTTONDATAMANAGER_H

#include <string>

#include "TableColumns.h"

// The click sound of a button, by the button's node name.
class CommonButtonItemData : public TableRow<CommonButtonItemData>
{
public:
    int mButtonId = 0;
    char mButtonName[128] = {};
    char mSoundFile[128] = {};

    static const TableColumns<CommonButtonItemData>& Columns();
};

// The button sounds ("resource/data/commonbutton.txt", database table
// "commonbutton"), keyed by button name.
class CommonButtonDataManager
    : public TableDataManager<CommonButtonDataManager, MapStore<&CommonButtonItemData::mButtonName>>
{
public:
    CommonButtonDataManager(bool loadFromDB, bool encrypted);

    CommonButtonItemData* GetCommonButtonItemByName(const std::string& name) const { return m_Store.Find(name); }

    // With row checks on, an empty or repeated button name fails the table.
    bool Varify(IData* row) override;
};

#endif
