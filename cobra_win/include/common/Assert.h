#ifndef COBRA_WIN_COMMON_ASSERT_H
#define COBRA_WIN_COMMON_ASSERT_H

// Precondition checks of the base library.
//
// A violated precondition is a programming error: the program prints
//   Assertion failed: (<expression>), function <function>, file <file>, line <line>.
// on standard error and aborts. The expression text, file and line are given
// by the caller so that the report stays stable whatever the build does to
// the source (they name the check, not the physical line). The checks stay on
// in every build type.

namespace cobra_win {

[[noreturn]] void assert_fail(const char* expr, const char* func, const char* file, int line);

} // namespace cobra_win

#define COBRA_ASSERT(cond, text, file, line)                              \
    do {                                                                  \
        if (!(cond)) {                                                    \
            ::cobra_win::assert_fail((text), __func__, (file), (line));  \
        }                                                                 \
    } while (0)

#endif
