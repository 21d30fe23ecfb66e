#ifndef DATA_DBTABLEREGISTRY_H
#define DATA_DBTABLEREGISTRY_H

#include <cstddef>

class IDataManager;

// One entry of the table load order: the manager's class stem and its
// factory, null while that manager is not built.
struct DBTableEntry {
    const char* stem;
    IDataManager* (*create)(bool loadFromDB, bool encrypted);
};

// Every manager in load order (DBTableRegistry.cpp); count set to the size.
const DBTableEntry* GetDBTableEntries(size_t* count);

template <class Manager>
IDataManager* CreateDBTable(bool loadFromDB, bool encrypted)
{
    return new Manager(loadFromDB, encrypted);
}

#endif
