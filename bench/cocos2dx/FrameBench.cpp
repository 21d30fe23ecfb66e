// One director frame (scheduler, actions, visit, pool drain) over a scene of
// N nodes, each running a repeating sequence of moves and a callback.
// items_per_second counts node-frames: microseconds per node per frame =
// 1e6 / items_per_second.

#include "cocos2d.h"

#include <benchmark/benchmark.h>

#include <vector>

USING_NS_CC;

namespace {

struct Mover : public CCNode
{
    int ticks = 0;
    void onStep() { ++ticks; }
};

void BM_Frame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setDesignResolutionSize(640, 960, kResolutionShowAll);
    director->setOpenGLView(view);
    CCScene* scene = CCScene::create();
    std::vector<Mover*> movers;
    for (int i = 0; i < count; ++i)
    {
        Mover* node = new Mover();
        node->setPosition(ccp(i % 640, i % 960));
        node->runAction(CCRepeatForever::create(CCSequence::create(
            CCMoveBy::create(0.5f, ccp(10, 0)), CCCallFunc::create(node, callfunc_selector(Mover::onStep)),
            CCMoveBy::create(0.5f, ccp(-10, 0)), CCScaleTo::create(0.25f, 1.5f), CCScaleTo::create(0.25f, 1.0f),
            NULL)));
        scene->addChild(node, i % 7);
        movers.push_back(node);
        node->release();
    }
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);   // the scene enters
    for (auto _ : state)
    {
        director->mainLoop(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * count);
    long callbacks = 0;
    for (Mover* m : movers)
    {
        callbacks += m->ticks;
    }
    // One callback per node per 1.5 s of frames shows the actions really ran.
    state.counters["callbacks_per_node_second"] =
        static_cast<double>(callbacks) / count / (static_cast<double>(state.iterations()) / 60.0);
    director->purgeDirector();
    CCPoolManager::sharedPoolManager()->pop();
}

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
