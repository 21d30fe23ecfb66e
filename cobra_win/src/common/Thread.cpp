/*
 * Runs an IThread's virtual run method on a new POSIX thread; start hands this object to
 * thread_entry, which returns run's int as the exit value, so the object must outlive the thread.
 */
#include "common/Thread.h"

#include <cstdint>
#include <cstring>

namespace cobra_win {

IThread::IThread()
{
    std::memset(&m_hThread, 0, sizeof(m_hThread));
}

IThread::~IThread()
{
}

void* IThread::thread_entry(void* pArg)
{
    IThread* self = static_cast<IThread*>(pArg);
    const int result = self->run();
    return reinterpret_cast<void*>(static_cast<intptr_t>(result));
}

bool IThread::start()
{
    return pthread_create(&m_hThread, nullptr, &IThread::thread_entry, this) == 0;
}

} // namespace cobra_win
