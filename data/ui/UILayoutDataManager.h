#ifndef DATA_UI_UILAYOUTDATAMANAGER_H
#define DATA_UI_UILAYOUTDATAMANAGER_H

#include <string>
#include <vector>

#include "IDataManager.h"

class UIWindowItemData;

// The layout text of one window, read from the file or the layout-database
// record that the window's row names. Not a singleton: the table system
// keeps one per window row, under the window name.
class UILayoutDataManager : public IDataManager
{
public:
    UILayoutDataManager(bool loadFromDB, bool encrypted, const std::string& windowName, bool loadEveryTime);
    ~UILayoutDataManager() override;

    bool Init() override;
    void Destroy() override;
    // Reads into a fresh buffer; the old text stays when the read fails.
    bool Reload() override;
    bool LoadFromFile() override;
    bool LoadFromDB() override;
    // The row's layout file in file mode, its layout record name in database
    // mode; empty when the window has no row.
    std::string GetName() override;
    // The length of the layout text.
    unsigned GetSize() override;
    bool Varify(IData*) override { return true; }
    bool VarifyAfterLoadAll() override { return true; }
    bool ParseLine(char*, int) override { return true; }

    // The layout text, zero-terminated, or null. A plain layout file is read
    // again first when "load every time" is set.
    virtual const char* GetLayoutBuffer();
    virtual std::string GetWindowName() const { return m_WindowName; }
    virtual std::string GetPlistFile1() const;
    virtual unsigned char IsUnloadTexture1() const;
    virtual std::string GetPlistFile2() const;
    virtual unsigned char IsUnloadTexture2() const;

private:
    const UIWindowItemData* WindowRow() const;
    bool Read(std::vector<char>& out);

    std::string m_WindowName;
    std::vector<char> m_LayoutBuffer;  // text plus one zero byte; empty = none
    unsigned char m_LoadEveryTime;
};

#endif
