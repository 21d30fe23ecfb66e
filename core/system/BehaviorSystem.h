#ifndef CORE_SYSTEM_BEHAVIORSYSTEM_H
#define CORE_SYSTEM_BEHAVIORSYSTEM_H

#include "common/Singleton2.h"

// A system slot with no behaviour of its own yet: the application calls
// Start at the end of its start-up and Stop first in its shut-down.
class BehaviorSystem : public cobra_win::Singleton2<BehaviorSystem>
{
public:
    BehaviorSystem();
    virtual ~BehaviorSystem();

    bool Init();
    void Tick();
    void Destroy();

    void Start();
    void Stop();
};

#endif
