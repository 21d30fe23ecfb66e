#ifndef COBRA_WIN_MEM_MALLOC_H
#define COBRA_WIN_MEM_MALLOC_H

#include <new>

#include "common/Assert.h"

namespace cobra_win {

// Allocation guard: a byte array or a stopped program, never a null buffer.
class Malloc
{
public:
    static char* new_buff(unsigned long n)
    {
        char* p = new (std::nothrow) char[n];
        COBRA_ASSERT(p != nullptr, "0", "cobra_win/src/mem/../../include/mem/Malloc", 46);
        return p;
    }
};

} // namespace cobra_win

#endif
