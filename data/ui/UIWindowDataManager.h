#ifndef DATA_UI_UIWINDOWDATAMANAGER_H
#define DATA_UI_UIWINDOWDATAMANAGER_H

#include <string>

#include "TableColumns.h"

// One window: its layout, script, parent node, z-order and sprite sheets.
class UIWindowItemData : public TableRow<UIWindowItemData>
{
public:
    char mWindowName[128] = {};
    unsigned char mCreateAfterUpdate = 0;  // script window made when the update has finished
    int mZOrder = -1;
    unsigned char mTakeTouch = 0;
    unsigned char mIsScriptWindow = 0;
    char mScriptFile[128] = {};
    char mParentName[128] = {};
    char mLayoutFile[128] = {};   // layout text file (file mode)
    char mLayoutName[128] = {};   // layout record (database mode)
    char mPlistFile1[128] = {};
    unsigned char mUnloadTexture1 = 0;
    char mPlistFile2[128] = {};
    unsigned char mUnloadTexture2 = 0;
    char mOpenSound[128] = {};

    static const TableColumns<UIWindowItemData>& Columns();
};

// The windows ("resource/data/uiwindow.txt", database table "uiwindow"),
// keyed by window name in byte order.
class UIWindowDataManager
    : public TableDataManager<UIWindowDataManager, MapStore<&UIWindowItemData::mWindowName>>
{
public:
    UIWindowDataManager(bool loadFromDB, bool encrypted);

    UIWindowItemData* GetUIWindowItemByName(const std::string& name) const { return m_Store.Find(name); }
    int GetItemCount() const { return static_cast<int>(m_Store.Count()); }
    // The row at that position in name order; null past the end.
    UIWindowItemData* GetItemByIndex(int index) const { return m_Store.At(index); }

    // With row checks on, a script window needs its script file.
    bool Varify(IData* row) override;
};

#endif
