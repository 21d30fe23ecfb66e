#ifndef COBRA_WIN_COMMON_THREAD_H
#define COBRA_WIN_COMMON_THREAD_H

#include <pthread.h>

#include "common/NonCopyable.h"

namespace cobra_win {

// Base of an object that runs its run() on a thread of its own.
// start() creates the thread; the base never joins, detaches or stops it:
// the subclass owns the thread's life and guards whatever it shares.
class IThread : public NonCopyable
{
public:
    IThread();
    virtual ~IThread();

    // The thread body; its result is the thread's exit value.
    virtual int run() = 0;

    // True when the thread was created.
    bool start();

    pthread_t get_handle() const { return m_hThread; }

private:
    static void* thread_entry(void* pArg);

    pthread_t m_hThread;
};

} // namespace cobra_win

#endif
