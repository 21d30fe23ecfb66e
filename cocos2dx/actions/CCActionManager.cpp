/*
 * Keeps, for each target object, an ordered list of retained actions and steps them every frame in
 * update. Each entry sits both in m_entries, which fixes the stepping order, and in m_map, which
 * findEntry uses to look up a target. deleteEntry removes the map link at once. While update holds
 * m_bLocked, though, it only flags the entry as removed, and compact frees it after the loop. The
 * salvage flags on the current target and current action let a step remove things without freeing
 * the object being stepped or skipping a later action.
 */
#include "CCActionManager.h"
#include "CCNode.h"

#include <algorithm>

NS_CC_BEGIN

CCActionManager::CCActionManager(void)
    : m_pCurrentTarget(NULL), m_bCurrentTargetSalvaged(false), m_bLocked(false), m_bDirty(false)
{
}

// Clearing the lock first makes deleteEntry free entries at once. compact then frees any entry
// that is already flagged as removed.
CCActionManager::~CCActionManager(void)
{
    m_bLocked = false;
    removeAllActions();
    compact();
}

CCActionManager::Entry* CCActionManager::findEntry(CCObject* pTarget)
{
    std::unordered_map<CCObject*, Entry*>::iterator it = m_map.find(pTarget);
    return it == m_map.end() ? NULL : it->second;
}

void CCActionManager::deleteEntry(Entry* pElement)
{
    if (pElement->removed)
    {
        return;
    }
    // The removed flag turns a second call into a no-op. Erasing the map link hides the entry from
    // findEntry, so a later addAction for the same target creates a new entry.
    pElement->removed = true;
    m_map.erase(pElement->target);
    CCObject* target = pElement->target;
    std::vector<CCAction*> actions;
    // The action list is taken out before any release. Destructors run by those releases therefore
    // see the entry already empty and unlinked.
    actions.swap(pElement->actions);
    if (m_bLocked)
    {
        // update walks m_entries by index, so the entry stays in place and compact frees it after
        // the loop.
        m_bDirty = true;
    }
    else
    {
        m_entries.erase(std::find(m_entries.begin(), m_entries.end(), pElement));
        delete pElement;
    }
    for (size_t i = 0; i < actions.size(); ++i)
    {
        actions[i]->release();
    }
    // Drops the reference taken in addAction, and does it last, once the manager's own state is
    // consistent.
    target->release();
}

// Does work only after deferred deletions, and keeps the order. For example, [A, B(removed), C]
// becomes [A, C] and B is deleted.
void CCActionManager::compact()
{
    if (!m_bDirty)
    {
        return;
    }
    std::vector<Entry*> kept;
    kept.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries[i]->removed)
        {
            delete m_entries[i];
        }
        else
        {
            kept.push_back(m_entries[i]);
        }
    }
    m_entries.swap(kept);
    m_bDirty = false;
}

void CCActionManager::pauseTarget(CCObject* pTarget)
{
    if (Entry* e = findEntry(pTarget))
    {
        e->paused = true;
    }
}

void CCActionManager::resumeTarget(CCObject* pTarget)
{
    if (Entry* e = findEntry(pTarget))
    {
        e->paused = false;
    }
}

CCSet* CCActionManager::pauseAllRunningActions()
{
    // Collects only the targets this call pauses. Targets that were already paused stay out, so
    // resumeTargets on the result leaves them paused.
    CCSet* idsWithActions = CCSet::create();
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        Entry* e = m_entries[i];
        if (!e->removed && !e->paused)
        {
            e->paused = true;
            idsWithActions->addObject(e->target);
        }
    }
    return idsWithActions;
}

void CCActionManager::resumeTargets(CCSet* targetsToResume)
{
    if (!targetsToResume)
    {
        return;
    }
    for (CCSetIterator it = targetsToResume->begin(); it != targetsToResume->end(); ++it)
    {
        resumeTarget(*it);
    }
}

void CCActionManager::addAction(CCAction* pAction, CCNode* pTarget, bool paused)
{
    CCAssert(pAction != NULL, "CCActionManager::addAction: action is NULL");
    CCAssert(pTarget != NULL, "CCActionManager::addAction: target is NULL");
    if (!pAction || !pTarget)
    {
        return;
    }
    // The paused argument only counts here, when the target gets its first entry. An existing
    // entry keeps its own paused state.
    Entry* e = findEntry(pTarget);
    if (!e)
    {
        e = new Entry();
        e->target = pTarget;
        e->actionIndex = 0;
        e->currentAction = NULL;
        e->currentActionSalvaged = false;
        e->paused = paused;
        e->removed = false;
        pTarget->retain();
        m_entries.push_back(e);
        m_map[pTarget] = e;
    }
    // Adding the same action twice to one target is logged and ignored, so no action is stepped
    // twice per frame.
    if (std::find(e->actions.begin(), e->actions.end(), pAction) != e->actions.end())
    {
        CCLog("cocos2d: CCActionManager: the action already runs on this target; ignored");
        return;
    }
    pAction->retain();
    e->actions.push_back(pAction);
    // The action is started only after it is retained and listed, so startWithTarget may already
    // remove it.
    pAction->startWithTarget(pTarget);
}

void CCActionManager::removeAllActions(void)
{
    // Targets are gathered and retained first, because each removal may release a target's last
    // reference or change m_entries.
    std::vector<CCObject*> targets;
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        if (!m_entries[i]->removed)
        {
            targets.push_back(m_entries[i]->target);
            targets.back()->retain();
        }
    }
    for (size_t i = 0; i < targets.size(); ++i)
    {
        removeAllActionsFromTarget(targets[i]);
        targets[i]->release();
    }
}

void CCActionManager::forgetTarget(CCObject* pTarget)
{
    if (findEntry(pTarget))
    {
        pTarget->retain();   // taken back by the entry's removal
        removeAllActionsFromTarget(pTarget);
    }
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget)
{
    if (!pTarget)
    {
        return;
    }
    Entry* e = findEntry(pTarget);
    if (!e)
    {
        return;
    }
    // If this target is being stepped, its current action gets an extra reference so that step can
    // return before the action is freed. update releases that reference.
    if (e->currentAction && !e->currentActionSalvaged &&
        std::find(e->actions.begin(), e->actions.end(), e->currentAction) != e->actions.end())
    {
        e->currentAction->retain();
        e->currentActionSalvaged = true;
    }
    // deleteEntry also empties the list, so update's stepping loop ends after the current action.
    e->actionIndex = -1;
    if (m_pCurrentTarget == e)
    {
        m_bCurrentTargetSalvaged = true;
    }
    deleteEntry(e);
}

void CCActionManager::removeActionAtIndex(unsigned int uIndex, Entry* pElement)
{
    // Salvages the action if it is being stepped, whether it removes itself or something else
    // removes it.
    CCAction* pAction = pElement->actions[uIndex];
    if (pAction == pElement->currentAction && !pElement->currentActionSalvaged)
    {
        pElement->currentAction->retain();
        pElement->currentActionSalvaged = true;
    }
    pElement->actions.erase(pElement->actions.begin() + uIndex);
    // Keeps update's loop from skipping an action. With [A, B, C] and B at index 1 being stepped,
    // removing B sets the index to 0, and the loop's increment lands on C at index 1.
    if (pElement->actionIndex >= static_cast<int>(uIndex))
    {
        pElement->actionIndex--;
    }
    pAction->release();
    if (pElement->actions.empty())
    {
        // An entry that is being stepped is not deleted here. update deletes it after its loop if
        // it is still empty.
        if (m_pCurrentTarget == pElement)
        {
            m_bCurrentTargetSalvaged = true;
        }
        else
        {
            deleteEntry(pElement);
        }
    }
}

void CCActionManager::removeAction(CCAction* pAction)
{
    if (!pAction)
    {
        return;
    }
    CCObject* pTarget = pAction->getOriginalTarget();
    Entry* e = findEntry(pTarget);
    if (!e)
    {
        return;
    }
    std::vector<CCAction*>::iterator it = std::find(e->actions.begin(), e->actions.end(), pAction);
    if (it != e->actions.end())
    {
        removeActionAtIndex(static_cast<unsigned int>(it - e->actions.begin()), e);
    }
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* pTarget)
{
    Entry* e = findEntry(pTarget);
    if (!e)
    {
        return;
    }
    for (size_t i = 0; i < e->actions.size(); ++i)
    {
        CCAction* pAction = e->actions[i];
        // Removes only the first match, and only if that action's original target is pTarget.
        if (pAction->getTag() == static_cast<int>(tag) && pAction->getOriginalTarget() == pTarget)
        {
            removeActionAtIndex(static_cast<unsigned int>(i), e);
            break;
        }
    }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* pTarget)
{
    Entry* e = findEntry(pTarget);
    if (!e)
    {
        return NULL;
    }
    for (size_t i = 0; i < e->actions.size(); ++i)
    {
        // Returns the first action with the tag, in the order actions were added, whatever its
        // original target.
        if (e->actions[i]->getTag() == static_cast<int>(tag))
        {
            return e->actions[i];
        }
    }
    return NULL;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget)
{
    Entry* e = findEntry(pTarget);
    return e ? static_cast<unsigned int>(e->actions.size()) : 0;
}

void CCActionManager::update(float dt)
{
    // A nested call made from inside a step does nothing.
    if (m_bLocked)
    {
        return;
    }
    m_bLocked = true;
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        Entry* e = m_entries[i];
        if (e->removed)
        {
            continue;
        }
        m_pCurrentTarget = e;
        m_bCurrentTargetSalvaged = false;
        CCObject* target = e->target;
        // The target is held so that a release made during a step cannot destroy it before this
        // entry's turn ends.
        target->retain();

        if (!e->paused)
        {
            for (e->actionIndex = 0; e->actionIndex < static_cast<int>(e->actions.size()); ++e->actionIndex)
            {
                e->currentAction = e->actions[static_cast<size_t>(e->actionIndex)];
                e->currentActionSalvaged = false;

                e->currentAction->step(dt);

                // A salvaged action has already left the list, so only the reference added at
                // salvage time remains to drop.
                if (e->currentActionSalvaged)
                {
                    // Removed while stepping: only our extra reference is left.
                    e->currentAction->release();
                }
                else if (e->currentAction->isDone())
                {
                    // currentAction is cleared before removeAction so that removeActionAtIndex
                    // does not salvage it. The list's reference is then the one released.
                    e->currentAction->stop();
                    CCAction* pAction = e->currentAction;
                    e->currentAction = NULL;
                    removeAction(pAction);
                }
                e->currentAction = NULL;
                if (e->removed)
                {
                    break;
                }
            }
        }

        // Deletes an entry whose last action was removed during its own turn.
        if (m_bCurrentTargetSalvaged && !e->removed && e->actions.empty())
        {
            deleteEntry(e);
        }
        m_pCurrentTarget = NULL;
        target->release();
    }
    m_bLocked = false;
    // Frees the entries that were flagged while the lock was held.
    compact();
}

NS_CC_END
