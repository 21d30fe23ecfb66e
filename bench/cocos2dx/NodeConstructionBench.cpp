// Construction and destruction of nodes with their property table, and one
// property set by name; items_per_second is nodes per second.

#include "cocos2d.h"

#include <benchmark/benchmark.h>

USING_NS_CC;

namespace {

void BM_NodeConstruction(benchmark::State& state)
{
    CCDirector::sharedDirector();
    for (auto _ : state)
    {
        CCNode* node = new CCNode();
        benchmark::DoNotOptimize(node);
        node->release();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NodeConstruction);

void BM_NodeConstructionWithProperties(benchmark::State& state)
{
    CCDirector::sharedDirector();
    for (auto _ : state)
    {
        CCNode* node = new CCNode();
        node->setProperty("Position", "{{0.5,0}, {0.5,-40}}");
        node->setProperty("Anchor", "{0.5,0.5}");
        node->setProperty("Visible", "true");
        node->release();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NodeConstructionWithProperties);

} // namespace
