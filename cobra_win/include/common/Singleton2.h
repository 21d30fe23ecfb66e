#ifndef COBRA_WIN_COMMON_SINGLETON2_H
#define COBRA_WIN_COMMON_SINGLETON2_H

namespace cobra_win {

// Base of a class with one live instance that someone else owns.
//
//   class TimeSystem : public cobra_win::Singleton2<TimeSystem> { ... };
//   new TimeSystem;                                   // owner creates it
//   TimeSystem* p = Singleton2<TimeSystem>::GetSingletonPtr();
//
// The constructor records the object, the destructor clears the record, so
// GetSingletonPtr() is null before the object is created and after it is
// deleted. Nothing is created on demand and a second instance is not
// detected (the latest one wins).
template <class T>
class Singleton2
{
public:
    Singleton2() { ms_pSingleton = this; }
    virtual ~Singleton2()
    {
        if (ms_pSingleton == this) {
            ms_pSingleton = nullptr;
        }
    }

    // The live instance, or null. The pointer is converted to T only here,
    // once the object is built, never inside the base constructor.
    static T* GetSingletonPtr() { return static_cast<T*>(ms_pSingleton); }

private:
    static inline Singleton2* ms_pSingleton = nullptr;
};

} // namespace cobra_win

#endif
