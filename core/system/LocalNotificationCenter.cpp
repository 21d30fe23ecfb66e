/*
 * Picks the notification service: Get returns the installed one if there is one. Otherwise it
 * returns a function-local in-memory default, built on first use.
 */
#include "LocalNotificationCenter.h"

namespace {

// Set only by Install and not owned. Get falls back to the default while it is null.
ILocalNotificationCenter* g_pInstalled = nullptr;

} // namespace

ILocalNotificationCenter& LocalNotificationCenter::Get()
{
    static LocalNotificationCenter s_Default;
    return g_pInstalled ? *g_pInstalled : s_Default;
}

void LocalNotificationCenter::Install(ILocalNotificationCenter* pCenter)
{
    g_pInstalled = pCenter;
}
