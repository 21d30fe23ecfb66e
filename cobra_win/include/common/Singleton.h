#ifndef COBRA_WIN_COMMON_SINGLETON_H
#define COBRA_WIN_COMMON_SINGLETON_H

namespace cobra_win {

// Process-wide object of type T, created on first use and destroyed at exit.
//
// The object is a function-local static, so it is built the first time any
// code (including another static initialiser in any source file) reaches
// it; the order in which source files are initialised does not matter.
// Two equivalent ways in:
//
//   cobra_win::Singleton<Registry>::instance().Add(...);
//   cobra_win::Singleton<Registry>::m_Instance->Add(...);
//   Registry& r = cobra_win::Singleton<Registry>::m_Instance;
//
// m_Instance is a stateless handle (constant-initialised, so it is usable at
// any time) whose ->, * and conversion to T& all yield the one object.
// T needs a default constructor.
template <class T>
class Singleton
{
public:
    static T& instance()
    {
        static T s_object;
        return s_object;
    }

    struct Handle
    {
        T* operator->() const { return &instance(); }
        T& operator*() const { return instance(); }
        operator T&() const { return instance(); }
        T& get() const { return instance(); }
    };

    static constexpr Handle m_Instance{};
};

} // namespace cobra_win

#endif
