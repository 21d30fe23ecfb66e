#ifndef CORE_OBJECT_OBJECTMANAGER_H
#define CORE_OBJECT_OBJECTMANAGER_H

#include <list>
#include <map>
#include <string>

#include "common/Singleton2.h"

class IObject;

// Owns every scene object: ticks the valid ones each frame, removes the ones
// that turned invalid, finds objects by id and destroys them on request.
class ObjectManager : public cobra_win::Singleton2<ObjectManager>
{
public:
    typedef std::list<IObject*> ObjectList;

    ObjectManager();
    virtual ~ObjectManager();

    bool Init();
    void Tick();
    void Destroy();

    // "<type>_<serial>"; the serial is shared by all types and counts up.
    static std::string GenerateObjectId(int type);

    void InsertObject(IObject* pObject);
    // The object when its id is known and it is valid; else null.
    IObject* GetObjectById(const std::string& id);
    IObject* GetPlayerObject() { return m_pPlayerObject; }
    void DeleteObject(IObject* pObject);
    // Removes the objects of the battle (types 4, 5, 6 and 8 to 13).
    void DeleteBattleObjects();
    void DeleteAllObject();

    const ObjectList& GetObjectList() const { return m_Objects; }

private:
    // Unlinks the object from the index and the player slot, destroys and
    // frees it; the caller removes the list entry.
    void Dispose(IObject* pObject);
    void DisposeAll();

    ObjectList m_Objects;
    std::map<std::string, IObject*> m_Index;
    IObject* m_pPlayerObject;

    static long long ms_Serial;
};

#endif
