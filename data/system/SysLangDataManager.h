#ifndef DATA_SYSTEM_SYSLANGDATAMANAGER_H
#define DATA_SYSTEM_SYSLANGDATAMANAGER_H

#include <string>

#include "TableColumns.h"

// One system text: its id and the text of language 0.
class SysLangItemData : public TableRow<SysLangItemData>
{
public:
    int mId = 0;
    std::string mText;

    static const TableColumns<SysLangItemData>& Columns();
};

// The system texts ("resource/data/syslang.txt", database table "syslang"),
// keyed by id.
class SysLangDataManager
    : public TableDataManager<SysLangDataManager, MapStore<&SysLangItemData::mId>>
{
public:
    SysLangDataManager(bool loadFromDB, bool encrypted);

    // The text of id in the language of the setting SYS/SysLangType (read on
    // every call); the shared empty text when the id has no row or the
    // language is not 0.
    const std::string& GetSysLangById(int id);
    // The same with the language given by the caller.
    const std::string& GetSysLangById(int id, int language);

    // One empty text that lives as long as the program.
    static const std::string& EmptyText();
};

#endif
