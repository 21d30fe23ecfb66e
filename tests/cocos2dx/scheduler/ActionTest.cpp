/*
 * Runs actions on nodes under a running stage node and checks the values and callbacks they
 * produce, frame by frame. Recorder is a colour-capable node whose callbacks log a tag with the
 * current frameNo. The fixture's step raises frameNo before each frame(dt), so an entry like
 * plain@5 names the step it ran in. SetUp creates the stage with new and marks it running, so
 * children added to it run their actions. TearDown cleans the stage up before releasing it. Cases
 * cover exact end values, colour clamping, callback arguments, removing or stopping from inside a
 * callback, repeats, speed, follow and sequence construction.
 */
#include "../EngineTestSupport.h"

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// Records callbacks with the frame number they ran in.
struct Recorder : public CCNodeRGBA
{
    std::vector<std::string> calls;
    // Set by step before each frame, so a callback can record which step it ran in.
    int frameNo = 0;
    CCObject* lastObject = nullptr;
    void* lastData = nullptr;

    static Recorder* make()
    {
        Recorder* r = new Recorder();
        r->init();
        r->autorelease();
        return r;
    }
    void note(const std::string& what) { calls.push_back(what + "@" + std::to_string(frameNo)); }
    void onPlain() { note("plain"); }
    void onNode(CCNode* n) { note(n == this ? "node:self" : "node:other"); }
    void onNodeData(CCNode*, void* d)
    {
        lastData = d;
        note("data");
    }
    void onObject(CCObject* o)
    {
        lastObject = o;
        note("object");
    }
    // Cleanup true also stops the node's actions, including the sequence that called this method.
    void removeSelf() { note("remove"); removeFromParentAndCleanup(true); }
    // Stops every action of this node, the calling sequence too.
    void stopEverything() { note("stop"); stopAllActions(); }
};

class ActionTest : public EngineTest
{
protected:
    CCNode* stage = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        stage = new CCNode();   // outlives the per-frame pool drains
        stage->setRunning(true);
    }
    void TearDown() override
    {
        // Stops the actions of the stage and of the Recorders added to it before the stage is
        // released.
        stage->cleanup();
        stage->setRunning(false);
        stage->release();
        EngineTest::TearDown();
    }
    void step(Recorder* r, int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Raised before the frame, so a call during step n is tagged @n; frameNo keeps
            // counting across calls to step.
            ++r->frameNo;
            frame(dt);
        }
    }
};

} // namespace

TEST_F(ActionTest, SequenceWithCallbacksEndsExactlyOnItsValues)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    r->setPosition(ccp(0.1f, 0.7f));
    r->setScale(0.3f);
    // Ends that are not reachable by start + delta * t in floating point.
    CCPoint target(0.3f, 123.456f);
    // Timeline with 0.125 s steps and a zero first step. The move ends at step 5 (4 x 0.125 =
    // 0.5), and plain runs in the same step. The spawn then lasts 0.5 s, steps 6 to 9, with its
    // 0.25 s scale done after two of them. onNode runs at step 9.
    CCAction* seq = CCSequence::create(
        CCMoveTo::create(0.5f, target),
        CCCallFunc::create(r, callfunc_selector(Recorder::onPlain)),
        CCSpawn::create(CCScaleTo::create(0.25f, 0.7f), CCRotateTo::create(0.5f, 33.3f), NULL),
        CCCallFuncN::create(r, callfuncN_selector(Recorder::onNode)),
        NULL);
    r->runAction(seq);

    step(r, 1, 0.125f);   // the first step counts as zero
    step(r, 4, 0.125f);   // half a second: the move is complete
    EXPECT_TRUE(r->getPosition() == target);
    ASSERT_EQ(1u, r->calls.size());
    EXPECT_EQ("plain@5", r->calls[0]);
    step(r, 3, 0.125f);
    EXPECT_EQ(1u, r->calls.size());
    EXPECT_EQ(0.7f, r->getScaleX());   // the shorter part of the spawn is over
    step(r, 1, 0.125f);
    ASSERT_EQ(2u, r->calls.size());
    EXPECT_EQ("node:self@9", r->calls[1]);
    EXPECT_EQ(33.3f, r->getRotation());
    EXPECT_EQ(0.7f, r->getScaleY());
    // Position is still exactly the target, since nothing in the spawn touches it.
    EXPECT_TRUE(r->getPosition() == target);
    EXPECT_EQ(0u, r->numberOfRunningActions());
}

TEST_F(ActionTest, EndValuesAreExact)
{
    struct Case
    {
        const char* name;
        CCFiniteTimeAction* (*make)();
        void (*check)(CCNode*);
    };
    // Each row builds a fresh action and compares the end state with an exact value. Every row
    // starts from position (0.1,0.1), scale 1.7 and rotation 350. For RotateTo, 350 to 10 is 20
    // degrees forward, giving 370. Repeat adds three moves of 1 to 0.1, so 3.1 is checked with a
    // float tolerance.
    const Case cases[] = {
        {"MoveBy", [] { return (CCFiniteTimeAction*)CCMoveBy::create(0.3f, ccp(0.2f, -0.7f)); },
         [](CCNode* n) { EXPECT_TRUE(n->getPosition() == ccp(0.1f, 0.1f) + ccp(0.2f, -0.7f)); }},
        {"JumpTo", [] { return (CCFiniteTimeAction*)CCJumpTo::create(0.3f, ccp(7.7f, 3.3f), 50, 3); },
         [](CCNode* n) { EXPECT_TRUE(n->getPosition() == ccp(7.7f, 3.3f)); }},
        {"BezierTo",
         [] {
             ccBezierConfig c;
             c.controlPoint_1 = ccp(1, 50);
             c.controlPoint_2 = ccp(2, 60);
             c.endPosition = ccp(9.9f, 0.3f);
             return (CCFiniteTimeAction*)CCBezierTo::create(0.3f, c);
         },
         [](CCNode* n) { EXPECT_TRUE(n->getPosition() == ccp(9.9f, 0.3f)); }},
        {"ScaleBy", [] { return (CCFiniteTimeAction*)CCScaleBy::create(0.3f, 3.3f); },
         [](CCNode* n) { EXPECT_EQ(1.7f * 3.3f, n->getScaleX()); }},
        {"RotateTo wraps", [] { return (CCFiniteTimeAction*)CCRotateTo::create(0.3f, 10.0f); },
         [](CCNode* n) { EXPECT_EQ(370.0f, n->getRotation()); }},   // from 350 the short way round
        {"RotateBy", [] { return (CCFiniteTimeAction*)CCRotateBy::create(0.3f, -45.5f); },
         [](CCNode* n) { EXPECT_EQ(350.0f - 45.5f, n->getRotation()); }},
        {"Repeat", [] { return (CCFiniteTimeAction*)CCRepeat::create(CCMoveBy::create(0.1f, ccp(1, 0)), 3); },
         [](CCNode* n) { EXPECT_FLOAT_EQ(3.1f, n->getPositionX()); }},
        {"Place", [] { return (CCFiniteTimeAction*)CCPlace::create(ccp(5, 6)); },
         [](CCNode* n) { EXPECT_TRUE(n->getPosition() == ccp(5, 6)); }},
    };
    for (const Case& c : cases)
    {
        Recorder* r = Recorder::make();
        stage->addChild(r);
        r->setPosition(ccp(0.1f, 0.1f));
        r->setScale(1.7f);
        r->setRotation(350.0f);
        r->runAction(c.make());
        // 40 steps of 1/60 s with a zero first step give 0.65 s, longer than every 0.3 s action.
        step(r, 40, 1.0f / 60);
        // Names the case in any failure reported below.
        SCOPED_TRACE(c.name);
        c.check(r);
        EXPECT_EQ(0u, r->numberOfRunningActions());
    }
}

TEST_F(ActionTest, ColourActionsStayInRange)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    r->setColor(ccc3(250, 10, 128));
    // Worked: r 250 + 100 clamps to 255, g 10 - 100 clamps to 0, b stays 128.
    r->runAction(CCTintBy::create(0.5f, 100, -100, 0));
    step(r, 10, 0.125f);
    EXPECT_EQ(255, r->getColor().r);
    EXPECT_EQ(0, r->getColor().g);
    EXPECT_EQ(128, r->getColor().b);

    // The 0.25 s fade out is done within three 0.125 steps, and the fade to 77 within three more.
    r->runAction(CCSequence::create(CCFadeOut::create(0.25f), CCFadeTo::create(0.25f, 77), NULL));
    step(r, 3, 0.125f);
    EXPECT_EQ(0, r->getOpacity());
    step(r, 3, 0.125f);
    EXPECT_EQ(77, r->getOpacity());
    r->runAction(CCTintTo::create(0.25f, 1, 2, 3));
    step(r, 4, 0.125f);
    EXPECT_TRUE(ccc3BEqual(ccc3(1, 2, 3), r->getColor()));
}

TEST_F(ActionTest, CallbacksCarryTheirArguments)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    int payload = 5;
    CCString* object = CCString::create("o");
    // The null-target CCCallFunc runs no method, so two calls are logged. The data pointer and the
    // object reach their callbacks unchanged.
    r->runAction(CCSequence::create(CCCallFuncND::create(r, callfuncND_selector(Recorder::onNodeData), &payload),
                                    CCCallFuncO::create(r, callfuncO_selector(Recorder::onObject), object),
                                    CCCallFunc::create(NULL, NULL), NULL));
    step(r, 3, 0.1f);
    EXPECT_EQ(&payload, r->lastData);
    EXPECT_EQ(object, r->lastObject);
    EXPECT_EQ(2u, r->calls.size());
}

TEST_F(ActionTest, CallbackRemovingItsNodeInTheMiddleOfASequence)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    // At 0.1 s steps, removeSelf is due after the first delay and onPlain after the second, both
    // well inside five steps.
    r->runAction(CCSequence::create(CCDelayTime::create(0.1f),
                                    CCCallFunc::create(r, callfunc_selector(Recorder::removeSelf)),
                                    CCDelayTime::create(0.1f),
                                    CCCallFunc::create(r, callfunc_selector(Recorder::onPlain)), NULL));
    // Keeps r alive after its removal from the stage, so it can still be inspected.
    r->retain();
    step(r, 5, 0.1f);
    // The sequence was stopped with the node: the later callback never ran.
    ASSERT_EQ(1u, r->calls.size());
    EXPECT_EQ(0u, stage->getChildrenCount());
    EXPECT_EQ(0u, r->numberOfRunningActions());
    r->release();
}

TEST_F(ActionTest, CallbackStoppingAllActionsOfItsNode)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    // Three actions run together: a 1 s move, a sequence that stops everything after 0.1 s, and an
    // endless rotation.
    r->runAction(CCMoveBy::create(1.0f, ccp(100, 0)));
    r->runAction(CCSequence::create(CCDelayTime::create(0.1f),
                                    CCCallFunc::create(r, callfunc_selector(Recorder::stopEverything)), NULL));
    r->runAction(CCRepeatForever::create(CCRotateBy::create(0.1f, 10)));
    step(r, 4, 0.1f);
    EXPECT_EQ(0u, r->numberOfRunningActions());
    float x = r->getPositionX();
    // Position stays frozen because the move was stopped before it finished.
    step(r, 4, 0.1f);
    EXPECT_EQ(x, r->getPositionX());
}

TEST_F(ActionTest, TagsReverseAndSpeed)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    // One swing is -5, +10, -5 over 0.25 + 0.5 + 0.25 = 1 s, so each whole swing brings x back to
    // where it started.
    CCAction* forever = CCRepeatForever::create(CCSequence::create(
        CCMoveBy::create(0.25f, ccp(-5, 0)), CCMoveBy::create(0.5f, ccp(10, 0)), CCMoveBy::create(0.25f, ccp(-5, 0)), NULL));
    forever->setTag(7);
    r->runAction(forever);
    step(r, 1 + 8 * 3, 0.125f);   // three whole swings
    EXPECT_FLOAT_EQ(0.0f, r->getPositionX());
    EXPECT_EQ(forever, r->getActionByTag(7));
    r->stopActionByTag(7);
    EXPECT_EQ(NULL, r->getActionByTag(7));

    CCActionInterval* move = CCMoveBy::create(1.0f, ccp(8, 4));
    // The reverse of the move by (8,4) undoes it, so the pair ends back at the origin.
    CCActionInterval* back = move->reverse();
    r->runAction(CCSequence::create(move, back, NULL));
    step(r, 20, 0.125f);
    EXPECT_TRUE(r->getPosition() == ccp(0, 0));

    EXPECT_EQ(NULL, CCMoveTo::create(1, ccp(0, 0))->reverse());   // no reverse, no crash

    // Speed 2 makes the 1 s move finish in 0.5 s, four steps after the zero step.
    r->runAction(CCSpeed::create(CCMoveBy::create(1.0f, ccp(10, 0)), 2.0f));
    step(r, 1 + 4, 0.125f);
    EXPECT_FLOAT_EQ(10.0f, r->getPositionX());
    EXPECT_EQ(0u, r->numberOfRunningActions());
}

TEST_F(ActionTest, InstantRepeatsAndVisibility)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    // Three steps are enough for the three repetitions of the instant call.
    r->runAction(CCRepeat::create(CCCallFunc::create(r, callfunc_selector(Recorder::onPlain)), 3));
    step(r, 3, 0.1f);
    EXPECT_EQ(3u, r->calls.size());

    // Hide, then two toggles, leaves the node hidden.
    r->runAction(CCSequence::create(CCHide::create(), CCToggleVisibility::create(), CCToggleVisibility::create(), NULL));
    step(r, 3, 0.1f);
    EXPECT_FALSE(r->isVisible());
    r->runAction(CCShow::create());
    step(r, 1, 0.1f);
    EXPECT_TRUE(r->isVisible());

    // A blink leaves the node as it found it.
    r->runAction(CCBlink::create(0.5f, 3));
    step(r, 10, 0.1f);
    EXPECT_TRUE(r->isVisible());
    r->runAction(CCBlink::create(0.5f, 0));   // no blinks: no division by zero
    step(r, 10, 0.1f);
    EXPECT_TRUE(r->isVisible());
}

TEST_F(ActionTest, FollowKeepsTheFollowedNodeCentred)
{
    CCNode* world = CCNode::create();
    CCNode* hero = CCNode::create();
    stage->addChild(world);
    world->addChild(hero);
    hero->setPosition(ccp(1000, 300));
    // The world is moved so the hero sits at x 320 on screen: 320 - 1000. The 2000 x 960 boundary
    // keeps the world's y at 0.
    world->runAction(CCFollow::create(hero, CCRectMake(0, 0, 2000, 960)));
    frame(0.1f);
    EXPECT_FLOAT_EQ(320.0f - 1000.0f, world->getPositionX());
    EXPECT_FLOAT_EQ(0.0f, world->getPositionY());   // clamped by the world's bottom edge
    hero->removeFromParent();                         // no longer running: the follow ends
    frame(0.1f);
    EXPECT_EQ(0u, world->numberOfRunningActions());
}

TEST_F(ActionTest, RunningTheSameActionTwiceIsIgnored)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    CCAction* move = CCMoveBy::create(1.0f, ccp(10, 0));
    r->runAction(move);
    r->runAction(move);
    EXPECT_EQ(1u, r->numberOfRunningActions());
    // A null action trips one engine assertion, which the fixture counts through assertCount.
    r->runAction(NULL);
    EXPECT_EQ(1u, assertCount());
}

TEST_F(ActionTest, RepeatProgressesThroughEachRound)
{
    Recorder* r = Recorder::make();
    stage->addChild(r);
    r->runAction(CCRepeat::create(CCMoveBy::create(1.0f, ccp(10, 0)), 2));
    // Worked: the zero step then 4 x 0.125 = 0.5 s of the first 1 s round gives 5. Eight more
    // steps reach 1.5 s, half of the second round, giving 15. Four more finish both rounds at 20.
    step(r, 1 + 4, 0.125f);
    EXPECT_FLOAT_EQ(5.0f, r->getPositionX());    // half of the first round
    step(r, 8, 0.125f);
    EXPECT_FLOAT_EQ(15.0f, r->getPositionX());   // half of the second round
    step(r, 4, 0.125f);
    EXPECT_FLOAT_EQ(20.0f, r->getPositionX());
    EXPECT_EQ(0u, r->numberOfRunningActions());
}

TEST_F(ActionTest, SequencesAndSpawnsFromArraysAndLists)
{
    // Durations tell how the actions were paired: a sequence adds them up,
    // a spawn takes the longest; a single action is padded to a pair.
    struct Case
    {
        std::vector<float> durations;
        float sequence;
        float spawn;
    };
    const Case cases[] = {
        {{0.5f}, 0.5f, 0.5f},
        {{0.5f, 0.25f}, 0.75f, 0.5f},
        {{0.25f, 1.0f, 0.5f}, 1.75f, 1.0f},
    };
    for (const Case& c : cases)
    {
        // The same array feeds both the sequence and the spawn below.
        CCArray* actions = CCArray::create();
        for (float d : c.durations)
        {
            actions->addObject(CCDelayTime::create(d));
        }
        CCSequence* seq = CCSequence::create(actions);
        CCSpawn* spawn = CCSpawn::create(actions);
        ASSERT_NE(nullptr, seq);
        ASSERT_NE(nullptr, spawn);
        EXPECT_FLOAT_EQ(c.sequence, seq->getDuration()) << c.durations.size();
        EXPECT_FLOAT_EQ(c.spawn, spawn->getDuration()) << c.durations.size();
    }
    CCSequence* listed = CCSequence::create(CCDelayTime::create(0.5f), CCDelayTime::create(0.25f),
                                            CCDelayTime::create(1.0f), NULL);
    ASSERT_NE(nullptr, listed);
    EXPECT_FLOAT_EQ(1.75f, listed->getDuration());
    CCSpawn* spawned = CCSpawn::create(CCDelayTime::create(0.5f), CCDelayTime::create(0.25f), NULL);
    ASSERT_NE(nullptr, spawned);
    EXPECT_FLOAT_EQ(0.5f, spawned->getDuration());

    // Nothing to pair gives nothing.
    EXPECT_EQ(nullptr, CCSequence::create(CCArray::create()));
    EXPECT_EQ(nullptr, CCSpawn::create(static_cast<CCArray*>(NULL)));
    EXPECT_EQ(nullptr, CCSequence::create(static_cast<CCFiniteTimeAction*>(NULL), NULL));
    EXPECT_EQ(nullptr, CCSpawn::create(static_cast<CCFiniteTimeAction*>(NULL), NULL));
    // None of the empty or null inputs raised an engine assertion.
    EXPECT_EQ(0u, assertCount());
}
