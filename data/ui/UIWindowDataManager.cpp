/*
 * Maps window rows onto UIWindowItemData, stored by window name. When row checks are on, it
 * rejects a script window that has no script file.
 */
#include "UIWindowDataManager.h"

#include "TableSource.h"

const TableColumns<UIWindowItemData>& UIWindowItemData::Columns()
{
    // The script file and the trailing sheet, unload and sound columns are marked kOptional,
    // unlike the others.
    static const TableColumns<UIWindowItemData> columns = {
        SkipInt(),
        Col<&UIWindowItemData::mWindowName>(),
        Col<&UIWindowItemData::mCreateAfterUpdate>(),
        Col<&UIWindowItemData::mZOrder>(),
        Col<&UIWindowItemData::mTakeTouch>(),
        Col<&UIWindowItemData::mIsScriptWindow>(),
        Col<&UIWindowItemData::mScriptFile>(kOptional),
        Col<&UIWindowItemData::mParentName>(),
        Col<&UIWindowItemData::mLayoutFile>(),
        Col<&UIWindowItemData::mLayoutName>(),
        Col<&UIWindowItemData::mPlistFile1>(kOptional),
        Col<&UIWindowItemData::mUnloadTexture1>(kOptional),
        Col<&UIWindowItemData::mPlistFile2>(kOptional),
        Col<&UIWindowItemData::mUnloadTexture2>(kOptional),
        Col<&UIWindowItemData::mOpenSound>(kOptional),
    };
    return columns;
}

UIWindowDataManager::UIWindowDataManager(bool loadFromDB, bool encrypted)
    : TableDataManager(loadFromDB, encrypted, "uiwindow")
{
}

bool UIWindowDataManager::Varify(IData* data)
{
    // With checks off, a script window may have an empty script file.
    if (!table_source::IsDataNeedVerify()) {
        return true;
    }
    const UIWindowItemData* row = static_cast<const UIWindowItemData*>(data);
    // Example: mIsScriptWindow 1 with an empty mScriptFile fails, while mIsScriptWindow 0 passes
    // whatever the script column holds.
    if (row->mIsScriptWindow != 0 && row->mScriptFile[0] == 0) {
        table_source::LogError("Table %s: script window %s has no script file\n", GetName().c_str(),
                               row->mWindowName);
        return false;
    }
    return true;
}
