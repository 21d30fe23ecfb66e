/*
 * Checks two singleton templates. Singleton2 exposes a pointer that is set while a System object
 * exists and cleared once it is deleted. Singleton builds one Registry on first use, even when
 * that use is a static initialiser that runs before main. g_constructions is constant-initialised
 * to zero, so an increment made before main is kept.
 */
#include <gtest/gtest.h>

#include "common/Singleton.h"
#include "common/Singleton2.h"

namespace {

class Base
{
public:
    virtual ~Base() {}
    int base_value = 1;
};

// The singleton base is not the first base, so its address differs from
// the object's.
class System : public Base, public cobra_win::Singleton2<System>
{
public:
    int value = 42;
};

int g_constructions = 0;

struct Registry
{
    Registry() { ++g_constructions; }
    int count = 0;
};

// Reached from a static initialiser, before main.
const int g_early = (cobra_win::Singleton<Registry>::m_Instance->count += 5, 0);

} // namespace

TEST(Singleton2Test, PointerLivesWithTheObject)
{
    EXPECT_EQ(nullptr, cobra_win::Singleton2<System>::GetSingletonPtr());
    System* system = new System;
    // The pointer must equal the address of the whole System object, not that of its Singleton2
    // base.
    ASSERT_EQ(system, cobra_win::Singleton2<System>::GetSingletonPtr());
    EXPECT_EQ(42, cobra_win::Singleton2<System>::GetSingletonPtr()->value);
    delete system;
    EXPECT_EQ(nullptr, cobra_win::Singleton2<System>::GetSingletonPtr());
}

TEST(SingletonTest, OneObjectBuiltOnFirstUse)
{
    (void)g_early;
    Registry& a = cobra_win::Singleton<Registry>::instance();
    Registry& b = cobra_win::Singleton<Registry>::m_Instance;
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&a, &*cobra_win::Singleton<Registry>::m_Instance);
    EXPECT_EQ(5, a.count);
    EXPECT_EQ(1, g_constructions);
}
