/*
 * Implements the event hub. PushEvent passes pointers to its arguments to Deliver, which calls
 * every listener of the id before returning. PushEvent2 copies the arguments into m_Queue for Tick
 * to deliver later. Listeners are stored per id in a multimap keyed by the callback's rank and
 * first-registration order. m_CallbackKeys keeps that key for each callback, so every registration
 * of one callback sorts the same way.
 */
#include "EventSystem.h"

#include "LoggerSystem.h"

EventSystem::EventSystem()
{
}

EventSystem::~EventSystem()
{
}

bool EventSystem::Init()
{
    LoggerSystem::LogInfo("Init EventSystem Success\n");
    return true;
}

void EventSystem::Destroy()
{
    // Clearing m_CallbackKeys together with the listeners restarts the order numbers at 0 and lets
    // a callback take a new rank when it registers again.
    m_Listeners.clear();
    m_CallbackKeys.clear();
    m_Queue.clear();
    LoggerSystem::LogInfo("Destroy EventSystem Success\n");
}

void EventSystem::RegisterEvent(int iEventId, EventCallback callback, const std::string& name, int iRank)
{
    // A null callback is dropped here, so Deliver never calls through a null pointer.
    if (callback == nullptr) {
        return;
    }
    // The first registration of a callback fixes its key. Later registrations reuse that key and
    // ignore their own rank: a callback registered with rank 40 and then with 10 sorts at 40 under
    // both ids.
    std::map<EventCallback, ListenerKey>::iterator known = m_CallbackKeys.find(callback);
    if (known == m_CallbackKeys.end()) {
        // The order number is the count of distinct callbacks seen so far: the first callback gets
        // 0, the second 1, so between equal ranks the earlier callback is heard first.
        const ListenerKey key = {iRank, static_cast<unsigned int>(m_CallbackKeys.size()), callback};
        known = m_CallbackKeys.emplace(callback, key).first;
    }
    // Equal keys keep their insertion order, so one callback's listeners
    // are heard in the order they registered.
    m_Listeners[iEventId].emplace(known->second, name);
}

void EventSystem::Deliver(int iEventId, const std::string* const* ppArgs, int iCount)
{
    // find rather than operator[], so pushing an id with no listeners is a no-op and adds no empty
    // entry.
    std::map<int, ListenerMap>::iterator found = m_Listeners.find(iEventId);
    if (found == m_Listeners.end()) {
        return;
    }
    // A listener registered during the walk behind the current one is heard
    // in the same walk (multimap iterators stay valid on insertion).
    ListenerMap& listeners = found->second;
    for (ListenerMap::iterator it = listeners.begin(); it != listeners.end(); ++it) {
        // The argument list is rebuilt for each listener, so one listener editing its list cannot
        // change what the next one receives. Pushing event 5 with "a" to three listeners builds
        // three separate one-element lists.
        std::list<std::string> args;
        for (int i = 0; i < iCount; ++i) {
            args.push_back(*ppArgs[i]);
        }
        const std::string name = it->second;
        it->first.callback(iEventId, name, args);
    }
}

void EventSystem::Queue(int iEventId, const std::string* const* ppArgs, int iCount)
{
    // The arguments are copied because the caller's strings may no longer exist by the next Tick.
    QueuedEvent event;
    event.id = iEventId;
    for (int i = 0; i < iCount; ++i) {
        event.args.push_back(*ppArgs[i]);
    }
    m_Queue.push_back(std::move(event));
}

void EventSystem::Tick()
{
    // Events queued by listeners during the walk are delivered in this walk,
    // after those already waiting.
    for (std::list<QueuedEvent>::iterator it = m_Queue.begin(); it != m_Queue.end(); ++it) {
        // Pointers into the queued entry's own list, which stays alive until the clear below. An
        // entry holding more than MAX_ARGUMENTS (9) arguments is skipped rather than delivered.
        const std::string* args[MAX_ARGUMENTS];
        int count = 0;
        for (const std::string& arg : it->args) {
            if (count == MAX_ARGUMENTS) {
                count = -1;
                break;
            }
            args[count++] = &arg;
        }
        if (count >= 0) {
            Deliver(it->id, args, count);
        }
    }
    // Clearing once after the walk, rather than erasing entry by entry, keeps the iterator valid.
    // An event a listener queues during the walk is delivered in this walk and then cleared with
    // the rest, so it is never carried to the next Tick.
    m_Queue.clear();
}

void EventSystem::PushEvent(int id)
{
    // Synchronous: every listener has run before this returns. A listener that calls PushEvent
    // again is served nested inside this call.
    Deliver(id, nullptr, 0);
}

void EventSystem::PushEvent(int id, const std::string& a1)
{
    // The array points at the caller's strings, which stay alive until Deliver returns.
    const std::string* args[] = {&a1};
    Deliver(id, args, 1);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2)
{
    const std::string* args[] = {&a1, &a2};
    Deliver(id, args, 2);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2, const std::string& a3)
{
    const std::string* args[] = {&a1, &a2, &a3};
    Deliver(id, args, 3);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                            const std::string& a4)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4};
    Deliver(id, args, 4);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                            const std::string& a4, const std::string& a5)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5};
    Deliver(id, args, 5);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                            const std::string& a4, const std::string& a5, const std::string& a6)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6};
    Deliver(id, args, 6);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                            const std::string& a4, const std::string& a5, const std::string& a6,
                            const std::string& a7)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7};
    Deliver(id, args, 7);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                            const std::string& a4, const std::string& a5, const std::string& a6,
                            const std::string& a7, const std::string& a8)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8};
    Deliver(id, args, 8);
}

void EventSystem::PushEvent(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                            const std::string& a4, const std::string& a5, const std::string& a6,
                            const std::string& a7, const std::string& a8, const std::string& a9)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9};
    Deliver(id, args, 9);
}

void EventSystem::PushEvent2(int id)
{
    // Only queued: no listener hears it until the next Tick, and listeners registered before that
    // Tick will hear it too.
    Queue(id, nullptr, 0);
}

void EventSystem::PushEvent2(int id, const std::string& a1)
{
    const std::string* args[] = {&a1};
    Queue(id, args, 1);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2)
{
    const std::string* args[] = {&a1, &a2};
    Queue(id, args, 2);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2, const std::string& a3)
{
    const std::string* args[] = {&a1, &a2, &a3};
    Queue(id, args, 3);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                             const std::string& a4)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4};
    Queue(id, args, 4);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                             const std::string& a4, const std::string& a5)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5};
    Queue(id, args, 5);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                             const std::string& a4, const std::string& a5, const std::string& a6)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6};
    Queue(id, args, 6);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                             const std::string& a4, const std::string& a5, const std::string& a6,
                             const std::string& a7)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7};
    Queue(id, args, 7);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                             const std::string& a4, const std::string& a5, const std::string& a6,
                             const std::string& a7, const std::string& a8)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8};
    Queue(id, args, 8);
}

void EventSystem::PushEvent2(int id, const std::string& a1, const std::string& a2, const std::string& a3,
                             const std::string& a4, const std::string& a5, const std::string& a6,
                             const std::string& a7, const std::string& a8, const std::string& a9)
{
    const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9};
    Queue(id, args, 9);
}
