/*
 * Provides the shared fixture for the engine tests. SetUp clears the recorded failures, installs
 * AssertRecorder::record as the engine's assertion handler and gives the director a 640 x 960
 * view. TearDown drains the autorelease pool, purges the director if one exists, drains again and
 * reinstalls the earlier handler. Tests call assertCount to see how many contract violations the
 * engine reported.
 */
#ifndef TESTS_COCOS2DX_ENGINE_TEST_SUPPORT_H
#define TESTS_COCOS2DX_ENGINE_TEST_SUPPORT_H

#include "cocos2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Collects engine contract violations instead of aborting.
struct AssertRecorder
{
    static std::vector<std::string>& failures()
    {
        // Kept inside a function so the list is built on first use; it lives for the whole process
        // and is cleared in each SetUp.
        static std::vector<std::string> s_failures;
        return s_failures;
    }
    static void record(const char* expr, const char* msg, const char*, int)
    {
        failures().push_back(std::string(expr) + " | " + msg);
    }
};

// A fresh director per test, a 640 x 960 window, recorded assertions; the
// director is purged and the autorelease pool drained afterwards.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssertRecorder::failures().clear();
        m_previousAssert = cocos2d::CCSetAssertHandler(&AssertRecorder::record);
        cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
        view->setFrameSize(640, 960);
        view->setDesignResolutionSize(640, 960, cocos2d::kResolutionShowAll);
        director()->setOpenGLView(view);
    }

    void TearDown() override
    {
        cocos2d::CCPoolManager::sharedPoolManager()->pop();
        if (cocos2d::CCDirector::hasSharedDirector())
        {
            cocos2d::CCDirector::sharedDirector()->purgeDirector();
        }
        // Purging the director can autorelease more objects, so the pool is drained a second time.
        cocos2d::CCPoolManager::sharedPoolManager()->pop();
        cocos2d::CCSetAssertHandler(m_previousAssert);
    }

    static cocos2d::CCDirector* director() { return cocos2d::CCDirector::sharedDirector(); }
    static void drain() { cocos2d::CCPoolManager::sharedPoolManager()->pop(); }
    static size_t assertCount() { return AssertRecorder::failures().size(); }

    // One frame with a fixed delta.
    static void frame(float dt) { director()->mainLoop(dt); }

private:
    cocos2d::CCAssertHandler m_previousAssert = nullptr;
};

#endif
