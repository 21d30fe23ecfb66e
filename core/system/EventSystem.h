#ifndef CORE_SYSTEM_EVENTSYSTEM_H
#define CORE_SYSTEM_EVENTSYSTEM_H

#include <list>
#include <map>
#include <string>

#include "common/Singleton2.h"

// A listener: (event id, the name given at registration, the arguments).
// The argument list is the listener's own copy.
typedef void (*EventCallback)(int iEventId, const std::string& name, std::list<std::string>& args);

// Publish and subscribe by integer event id, with up to nine text arguments.
//
// PushEvent calls the listeners at once; PushEvent2 queues the event for the
// next Tick. Inside one id the listeners are heard in the order of their
// callback's rank (lower first), callbacks of equal rank in the order they
// first registered with the system, and the listeners of one callback in
// registration order.
class EventSystem : public cobra_win::Singleton2<EventSystem>
{
public:
    // Ranks of the callbacks whose order the game relies on.
    enum ListenerRank
    {
        RANK_TABLE_RELOAD = 10,        // the table reload after an update
        RANK_WINDOW = 20,              // delivery that loads the window on demand
        RANK_LOADED_WINDOW = 30,       // delivery to loaded windows only
        RANK_WINDOW_MANAGER = 40,      // the window manager
        RANK_DEFAULT = 100,
    };

    enum { MAX_ARGUMENTS = 9 };

    EventSystem();
    virtual ~EventSystem();

    bool Init();
    void Tick();
    void Destroy();

    // Adds a listener; registering the same pair twice makes it heard twice.
    // A callback keeps the rank it was first registered with.
    void RegisterEvent(int iEventId, EventCallback callback, const std::string& name, int iRank = RANK_DEFAULT);

    void PushEvent(int iEventId);
    void PushEvent(int iEventId, const std::string& a1);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                   const std::string& a4);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                   const std::string& a4, const std::string& a5);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                   const std::string& a4, const std::string& a5, const std::string& a6);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                   const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                   const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
                   const std::string& a8);
    void PushEvent(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                   const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
                   const std::string& a8, const std::string& a9);

    void PushEvent2(int iEventId);
    void PushEvent2(int iEventId, const std::string& a1);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                    const std::string& a4);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                    const std::string& a4, const std::string& a5);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                    const std::string& a4, const std::string& a5, const std::string& a6);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                    const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                    const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
                    const std::string& a8);
    void PushEvent2(int iEventId, const std::string& a1, const std::string& a2, const std::string& a3,
                    const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
                    const std::string& a8, const std::string& a9);

private:
    struct ListenerKey
    {
        int rank;
        unsigned int order; // when the callback first registered
        EventCallback callback;

        bool operator<(const ListenerKey& other) const
        {
            return rank != other.rank ? rank < other.rank : order < other.order;
        }
    };

    struct QueuedEvent
    {
        int id;
        std::list<std::string> args;
    };

    typedef std::multimap<ListenerKey, std::string> ListenerMap;

    void Deliver(int iEventId, const std::string* const* ppArgs, int iCount);
    void Queue(int iEventId, const std::string* const* ppArgs, int iCount);

    std::map<int, ListenerMap> m_Listeners;
    std::list<QueuedEvent> m_Queue;
    std::map<EventCallback, ListenerKey> m_CallbackKeys;
};

#endif
