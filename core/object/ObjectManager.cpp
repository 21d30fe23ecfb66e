/*
 * Keeps the scene objects in a list, in insertion order, for ticking, and in a map from id to
 * object for lookup, plus a pointer to the last player inserted. InsertObject adds an object to
 * all three. Tick runs each valid object and, in the same pass, removes and disposes of the
 * invalid ones. The delete methods erase the list entry first and then call Dispose, which clears
 * the index entry and the player slot, then destroys and releases the object. DisposeAll empties
 * every container before destroying anything, so the manager is already empty while each object's
 * Destroy runs.
 */
#include "ObjectManager.h"

#include <algorithm>
#include <cstdio>

#include "IObject.h"
#include "LoggerSystem.h"

// Shared by all managers and all types, and it counts up from 0 for the life of the process, so
// every id generated in one run is distinct.
long long ObjectManager::ms_Serial = 0;

ObjectManager::ObjectManager() : m_pPlayerObject(nullptr) {}

ObjectManager::~ObjectManager() {}

bool ObjectManager::Init()
{
    m_Objects.clear();
    m_Index.clear();
    LoggerSystem::LogInfo("Init ObjectManager Success\n");
    return true;
}

std::string ObjectManager::GenerateObjectId(int type)
{
    char text[64];
    // Type 5 at serial 12 gives "5_12". 64 bytes hold any int and long long with the separator.
    std::snprintf(text, sizeof(text), "%d_%lld", type, ms_Serial);
    ++ms_Serial;
    return text;
}

void ObjectManager::InsertObject(IObject* pObject)
{
    if (pObject == nullptr) {
        return;
    }
    m_Objects.push_back(pObject);
    // A later object with an id that is already indexed replaces the earlier one in the map, while
    // both stay in the list. Dispose relies on this.
    m_Index[pObject->GetObjectId()] = pObject;
    // The slot holds the player inserted last.
    if (pObject->GetObjectType() == IObject::OBJECT_PLAYER) {
        m_pPlayerObject = pObject;
    }
}

IObject* ObjectManager::GetObjectById(const std::string& id)
{
    std::map<std::string, IObject*>::iterator it = m_Index.find(id);
    // Objects still listed but marked invalid are hidden from lookup until Tick removes them.
    if (it == m_Index.end() || !it->second->GetIsValid()) {
        return nullptr;
    }
    return it->second;
}

void ObjectManager::Dispose(IObject* pObject)
{
    if (pObject == m_pPlayerObject) {
        m_pPlayerObject = nullptr;
    }
    // an older object under the same id as a newer one is no longer in the
    // index: leave the newer one's entry alone
    std::map<std::string, IObject*>::iterator it = m_Index.find(pObject->GetObjectId());
    if (it != m_Index.end() && it->second == pObject) {
        m_Index.erase(it);
    }
    // The list entry is already gone, so neither Tick nor the delete methods reach the object
    // after this.
    pObject->Destroy();
    pObject->release();
}

void ObjectManager::DeleteObject(IObject* pObject)
{
    // A pointer that is not in the list returns here without touching the index or the player
    // slot.
    ObjectList::iterator it = std::find(m_Objects.begin(), m_Objects.end(), pObject);
    if (it == m_Objects.end()) {
        return;
    }
    m_Objects.erase(it);
    Dispose(pObject);
}

void ObjectManager::DeleteBattleObjects()
{
    for (ObjectList::iterator it = m_Objects.begin(); it != m_Objects.end();) {
        IObject* object = *it;
        const int type = object->GetObjectType();
        // Boss, monster and soldier, plus every type in the closed range from OBJECT_BATTLEEFFECT
        // to OBJECT_BATTLEPOPSURRENDER.
        const bool battle = type == IObject::OBJECT_BOSS || type == IObject::OBJECT_MONSTER ||
                            type == IObject::OBJECT_SOLIDER ||
                            (type >= IObject::OBJECT_BATTLEEFFECT && type <= IObject::OBJECT_BATTLEPOPSURRENDER);
        if (battle) {
            // erase hands back the following iterator before Dispose frees the object.
            it = m_Objects.erase(it);
            Dispose(object);
        } else {
            ++it;
        }
    }
}

void ObjectManager::DisposeAll()
{
    ObjectList objects;
    // The list is swapped out first, so m_Objects is empty before any Destroy runs.
    objects.swap(m_Objects);
    m_Index.clear();
    m_pPlayerObject = nullptr;
    for (IObject* object : objects) {
        object->Destroy();
        object->release();
    }
}

void ObjectManager::DeleteAllObject()
{
    DisposeAll();
}

void ObjectManager::Tick()
{
    for (ObjectList::iterator it = m_Objects.begin(); it != m_Objects.end();) {
        // The successor is taken before a possible erase, which invalidates only the erased
        // iterator.
        ObjectList::iterator next = it;
        ++next;
        IObject* object = *it;
        if (object->GetIsValid()) {
            object->Tick();
            object->TickAnimations();
        } else {
            m_Objects.erase(it);
            Dispose(object);
        }
        it = next;
    }
}

void ObjectManager::Destroy()
{
    DisposeAll();
    LoggerSystem::LogInfo("Destroy ObjectManager Success\n");
}
