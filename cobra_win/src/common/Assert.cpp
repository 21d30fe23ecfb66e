/*
 * Prints the report that COBRA_ASSERT asks for to standard error, flushing it first so the text is
 * not lost when abort ends the process.
 */
#include "common/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace cobra_win {

void assert_fail(const char* expr, const char* func, const char* file, int line)
{
    std::fprintf(stderr, "Assertion failed: (%s), function %s, file %s, line %d.\n",
                 expr, func, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace cobra_win
