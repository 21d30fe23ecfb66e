#ifndef __CC_ACTION_MANAGER_H__
#define __CC_ACTION_MANAGER_H__

#include "CCAction.h"
#include "CCSet.h"

#include <unordered_map>
#include <vector>

NS_CC_BEGIN

/**
 * Steps every running action once per frame (it is the scheduler's system
 * update). Targets are stepped in the order in which they got their first
 * action, and each target's actions in the order they were added. An action
 * that is done after its step is stopped and removed in the same frame.
 * Actions and targets are retained while they run; actions may be added or
 * removed from inside an action's callback.
 */
class CC_DLL CCActionManager : public CCObject
{
public:
    CCActionManager(void);
    ~CCActionManager(void);

    /** Starts the action on the target; paused applies when the target has no running action yet. */
    void addAction(CCAction* pAction, CCNode* pTarget, bool paused);
    void removeAllActions(void);
    void removeAllActionsFromTarget(CCObject* pTarget);
    void removeAction(CCAction* pAction);
    void removeActionByTag(unsigned int tag, CCObject* pTarget);
    CCAction* getActionByTag(unsigned int tag, CCObject* pTarget);
    unsigned int numberOfRunningActionsInTarget(CCObject* pTarget);
    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);
    CCSet* pauseAllRunningActions();
    /** Drops the actions of a target that is being destroyed, without releasing the target. */
    void forgetTarget(CCObject* pTarget);
    void resumeTargets(CCSet* targetsToResume);

    virtual void update(float dt);

private:
    struct Entry
    {
        CCObject* target;
        std::vector<CCAction*> actions;
        int actionIndex;
        CCAction* currentAction;
        bool currentActionSalvaged;
        bool paused;
        bool removed;
    };

    Entry* findEntry(CCObject* pTarget);
    void removeActionAtIndex(unsigned int uIndex, Entry* pElement);
    void deleteEntry(Entry* pElement);
    void compact();

    std::vector<Entry*> m_entries;
    std::unordered_map<CCObject*, Entry*> m_map;
    Entry* m_pCurrentTarget;
    bool m_bCurrentTargetSalvaged;
    bool m_bLocked;
    bool m_bDirty;
};

NS_CC_END

#endif // __CC_ACTION_MANAGER_H__
