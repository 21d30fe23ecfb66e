#ifndef COBRA_WIN_COMMON_NONCOPYABLE_H
#define COBRA_WIN_COMMON_NONCOPYABLE_H

namespace cobra_win {

// Base of classes whose objects must not be copied.
class NonCopyable
{
protected:
    NonCopyable() = default;
    ~NonCopyable() = default;

public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

} // namespace cobra_win

#endif
