/*
 * Tests reference counting and the autorelease pool, then the array, dictionary and string
 * containers and the geometry helpers. Counted tracks live instances, so a test can see when a
 * release from the pool deletes an object. frame runs one main-loop pass, after which the pool has
 * been drained, and drain pops the pool directly. Container misuse is reported through the
 * recorded assertions.
 */
#include "../EngineTestSupport.h"

#include <string>

USING_NS_CC;

namespace {

// Counts live instances so that tests can see exactly when objects die.
struct Counted : public CCObject
{
    static int live;
    Counted() { ++live; }
    ~Counted() { --live; }
};
int Counted::live = 0;

// Autoreleases another object from its destructor, as nodes do when torn down.
struct AutoreleasingOnDeath : public CCObject
{
    // This destructor runs while the pool is draining, so the pool must also release objects
    // autoreleased during the drain.
    ~AutoreleasingOnDeath() { (new Counted())->autorelease(); }
};

class ObjectTest : public EngineTest
{
};

} // namespace

TEST_F(ObjectTest, AutoreleasedObjectsLiveUntilTheFrameEnds)
{
    Counted::live = 0;
    Counted* kept = new Counted();
    kept->autorelease();
    kept->retain();                     // someone holds it
    (new Counted())->autorelease();     // nobody holds it
    Counted* twice = new Counted();
    twice->retain();
    twice->autorelease();
    twice->autorelease();               // two references handed to the pool

    // kept holds two references with one pending, the unheld object one with one pending, and
    // twice two with two pending. The drain leaves kept at 1 and deletes the other two.
    EXPECT_EQ(3, Counted::live);
    frame(1.0f / 60);
    EXPECT_EQ(1, Counted::live);        // only the retained one survives
    EXPECT_EQ(1u, kept->retainCount());
    kept->release();
    EXPECT_EQ(0, Counted::live);
    EXPECT_EQ(0u, CCPoolManager::sharedPoolManager()->pendingCount());
}

TEST_F(ObjectTest, DrainingReleasesObjectsAutoreleasedByDestructors)
{
    Counted::live = 0;
    (new AutoreleasingOnDeath())->autorelease();
    drain();
    EXPECT_EQ(0, Counted::live);
    EXPECT_EQ(0u, CCPoolManager::sharedPoolManager()->pendingCount());
}

TEST_F(ObjectTest, ObjectDeletedWhilePendingIsForgottenByThePool)
{
    Counted::live = 0;
    Counted* obj = new Counted();
    obj->retain();
    obj->autorelease();
    // Over-released by its owner: deleted while the pool still lists it.
    delete obj;
    // Deleting the object removes it from the pool's pending list at once.
    EXPECT_EQ(0u, CCPoolManager::sharedPoolManager()->pendingCount());
    drain();   // must not touch the deleted object
    EXPECT_EQ(0, Counted::live);
}

TEST_F(ObjectTest, InnerPoolIsDrainedWhenPopped)
{
    Counted::live = 0;
    CCPoolManager::sharedPoolManager()->push();
    (new Counted())->autorelease();
    // Popping the pushed pool releases what it holds, here the one Counted.
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(0, Counted::live);
}

TEST_F(ObjectTest, ArrayIndexErrorsAreReportedAndHarmless)
{
    CCArray* array = CCArray::create(CCString::create("a"), CCString::create("b"), NULL);
    ASSERT_EQ(2u, array->count());
    EXPECT_EQ(NULL, array->objectAtIndex(2));
    array->removeObjectAtIndex(5);
    array->insertObject(CCString::create("c"), 3);
    array->addObject(NULL);
    // Four reports: reading index 2 of two, removing at 5, inserting at 3, and adding NULL; none
    // of them changes the array.
    EXPECT_EQ(4u, assertCount());
    EXPECT_EQ(2u, array->count());
    EXPECT_EQ(UINT_MAX, array->indexOfObject(NULL));
}

TEST_F(ObjectTest, ArrayForeachSurvivesRemovalInTheBody)
{
    CCArray* array = CCArray::create();
    for (int i = 0; i < 5; ++i)
    {
        array->addObject(CCInteger::create(i));
    }
    int visited = 0;
    CCObject* obj = NULL;
    // Each pass advances the index while the body shrinks the array: index 0 leaves 4, index 1
    // leaves 3, index 2 leaves 2, and index 3 is past the end, so three passes run.
    CCARRAY_FOREACH(array, obj)
    {
        ++visited;
        array->removeLastObject();
    }
    EXPECT_EQ(3, visited);
    EXPECT_EQ(2u, array->count());
}

TEST_F(ObjectTest, DictionaryKeepsOrderAndKeyKind)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCString::create("1"), "one");
    dict->setObject(CCString::create("2"), "two");
    dict->setObject(CCString::create("3"), "three");
    dict->setObject(CCString::create("II"), "two");   // replaced in place
    dict->setObject(CCString::create("x"), 7);          // integer key on a text dictionary: ignored

    // Replacing "two" keeps its place, and the ignored integer key adds nothing, so three entries
    // remain.
    EXPECT_EQ(3u, dict->count());
    EXPECT_STREQ("II", dict->valueForKey("two")->getCString());
    // A missing key yields an empty string, not NULL.
    EXPECT_STREQ("", dict->valueForKey("missing")->getCString());
    EXPECT_EQ(NULL, dict->objectForKey(7));

    std::string order;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(dict, element)
    {
        order += element->getStrKey();
        order += ",";
        dict->removeObjectForElememt(element);   // removing the current element is allowed
    }
    // Iteration follows insertion order.
    EXPECT_EQ("one,two,three,", order);
    EXPECT_EQ(0u, dict->count());

    CCDictionary* byId = CCDictionary::create();
    byId->setObject(CCInteger::create(5), 42);
    EXPECT_EQ(5, static_cast<CCInteger*>(byId->objectForKey(42))->getValue());
    // Integer and text keys do not match each other: 42 and "42" are different keys.
    EXPECT_EQ(NULL, byId->objectForKey(std::string("42")));
    CCArray* keys = byId->allKeys();
    ASSERT_EQ(1u, keys->count());
    EXPECT_EQ(42, static_cast<CCInteger*>(keys->objectAtIndex(0))->getValue());
}

TEST_F(ObjectTest, StringConversions)
{
    struct Case
    {
        const char* text;
        bool boolValue;
        int intValue;
    };
    // boolValue is false for the empty text, "0" and "false", and true for the other rows.
    // intValue reads leading digits, so "12abc" gives 12 and "true" gives 0.
    const Case cases[] = {
        {"", false, 0}, {"0", false, 0}, {"false", false, 0}, {"1", true, 1},
        {"true", true, 0}, {"12abc", true, 12}, {"-3", true, -3},
    };
    for (const Case& c : cases)
    {
        CCString* s = CCString::create(c.text);
        EXPECT_EQ(c.boolValue, s->boolValue()) << c.text;
        EXPECT_EQ(c.intValue, s->intValue()) << c.text;
    }
    std::string longText(5000, 'x');
    // The formatted result keeps all 5000 characters plus the "!".
    EXPECT_EQ(5001u, CCString::createWithFormat("%s!", longText.c_str())->length());
    const unsigned char bytes[] = {'a', 'b', 0, 'c'};
    // The text stops at the first 0 byte of the data.
    EXPECT_STREQ("ab", CCString::createWithData(bytes, sizeof(bytes))->getCString());
}

TEST_F(ObjectTest, GeometryHelpers)
{
    CCRect rect(10, 20, 100, 50);
    // Both edges count as inside: x runs from 10 to 110 and y from 20 to 70, so x = 111 is
    // outside.
    EXPECT_TRUE(rect.containsPoint(ccp(10, 20)));
    EXPECT_TRUE(rect.containsPoint(ccp(110, 70)));
    EXPECT_FALSE(rect.containsPoint(ccp(111, 70)));
    EXPECT_TRUE(rect.intersectsRect(CCRectMake(100, 60, 5, 5)));
    EXPECT_FALSE(rect.intersectsRect(CCRectMake(200, 60, 5, 5)));
    EXPECT_TRUE(ccpNormalize(CCPointZero).equals(CCPointZero));   // no division by zero
    EXPECT_FLOAT_EQ(5.0f, ccpDistance(ccp(0, 0), ccp(3, 4)));
    CCAffineTransform singular = CCAffineTransformMake(0, 0, 0, 0, 5, 5);
    // Inverting a transform that has no inverse gives the identity instead of dividing by zero.
    EXPECT_TRUE(CCAffineTransformEqualToTransform(CCAffineTransformIdentity, CCAffineTransformInvert(singular)));
}
