// Immediate delivery of an event to ten listeners.

#include <list>
#include <string>

#include <benchmark/benchmark.h>

#include "EventSystem.h"

namespace {

// Listener output goes here, so every delivery has an effect the compiler must keep.
size_t g_Sink = 0;

// Mixes the listener's id, its name length and the argument count into the sink.
void Listener(int id, const std::string& name, std::list<std::string>& args)
{
    g_Sink += static_cast<size_t>(id) + name.size() + args.size();
}

void Register(EventSystem& events)
{
    for (int i = 0; i < 10; ++i) {
        // Ten listeners on event 42, named Window0 to Window9.
        events.RegisterEvent(42, Listener, "Window" + std::to_string(i));
    }
}

void BM_PushEventNoArguments(benchmark::State& state)
{
    EventSystem events;
    Register(events);
    for (auto _ : state) {
        events.PushEvent(42);
    }
    benchmark::DoNotOptimize(g_Sink);
}
BENCHMARK(BM_PushEventNoArguments);

void BM_PushEventTwoArguments(benchmark::State& state)
{
    EventSystem events;
    Register(events);
    const std::string a1 = "1001";
    // 46 characters, past the small-string capacity of the common standard libraries, so copying
    // it allocates.
    const std::string a2 = "a longer argument than the small-string buffer";
    for (auto _ : state) {
        events.PushEvent(42, a1, a2);
    }
    benchmark::DoNotOptimize(g_Sink);
}
BENCHMARK(BM_PushEventTwoArguments);

void BM_PushEvent2ThenTick(benchmark::State& state)
{
    EventSystem events;
    Register(events);
    const std::string a1 = "1001";
    for (auto _ : state) {
        // Each push is followed by a Tick in the same iteration, so the time of both is measured
        // together.
        events.PushEvent2(42, a1);
        events.Tick();
    }
    benchmark::DoNotOptimize(g_Sink);
}
BENCHMARK(BM_PushEvent2ThenTick);

} // namespace
