/*
 * Tests ObjectManager with journal objects that record their ticks, animation ticks, destroys and
 * deletions into a shared vector, so tests can assert on order. It covers the id serial shared
 * across types, removal of invalid objects during Tick, tracking of the player object, entries for
 * objects that share an id, battle cleanup, and the defaults and command dispatch of a bare
 * IObject.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "IObject.h"
#include "ObjectManager.h"

namespace {

// An object that reports its ticks and its end into a shared journal.
class JournalObject : public IObject
{
public:
    // The id is generated from the type, in the form "type_serial".
    JournalObject(int type, std::vector<std::string>* journal, const std::string& name)
        : m_pJournal(journal), m_Name(name)
    {
        SetObjectType(type);
        SetObjectId(ObjectManager::GenerateObjectId(type));
    }
    // The journal must outlive the object, because deletion writes into it.
    ~JournalObject() override { m_pJournal->push_back("delete " + m_Name); }

    void Create() override {}
    void Tick() override
    {
        // The base Tick runs first, so the object's tick count still advances.
        IObject::Tick();
        m_pJournal->push_back("tick " + m_Name);
    }
    void TickAnimations() override
    {
        // The base call advances the animation clock before the journal entry is written.
        IObject::TickAnimations();
        m_pJournal->push_back("anim " + m_Name);
    }
    void Destroy() override
    {
        IObject::Destroy();
        m_pJournal->push_back("destroy " + m_Name);
    }

private:
    std::vector<std::string>* m_pJournal;
    std::string m_Name;
};

class ObjectManagerTest : public ::testing::Test
{
protected:
    // Each test gets a freshly initialised manager, and TearDown destroys whatever objects are
    // still listed.
    void SetUp() override { ASSERT_TRUE(manager.Init()); }
    void TearDown() override { manager.Destroy(); }

    JournalObject* Insert(int type, const std::string& name)
    {
        JournalObject* object = new JournalObject(type, &journal, name);
        manager.InsertObject(object);
        return object;
    }

    std::vector<std::string> journal;
    ObjectManager manager;
};

TEST_F(ObjectManagerTest, IdsShareOneSerialAcrossTypes)
{
    const std::string a = ObjectManager::GenerateObjectId(3);
    const std::string b = ObjectManager::GenerateObjectId(5);
    const std::string c = ObjectManager::GenerateObjectId(3);
    // The serial starts after "3_", which is two characters here because the type has one digit.
    // Each call increases it by one, whatever the type.
    const long long first = std::stoll(a.substr(2));
    EXPECT_EQ("3_" + std::to_string(first), a);
    EXPECT_EQ("5_" + std::to_string(first + 1), b);
    EXPECT_EQ("3_" + std::to_string(first + 2), c);
}

TEST_F(ObjectManagerTest, TickRunsValidObjectsAndRemovesInvalidOnes)
{
    JournalObject* a = Insert(IObject::OBJECT_ITEM, "a");
    JournalObject* b = Insert(IObject::OBJECT_ITEM, "b");
    Insert(IObject::OBJECT_ITEM, "c");
    const std::string idB = b->GetObjectId();

    b->SetIsValid(false);
    // An invalid object is no longer found by id but stays in the list until the next Tick.
    EXPECT_EQ(nullptr, manager.GetObjectById(idB)); // still listed, no longer found
    EXPECT_EQ(3u, manager.GetObjectList().size());
    EXPECT_EQ(a, manager.GetObjectById(a->GetObjectId()));

    manager.Tick();
    // Tick walks the list in insertion order. Valid objects tick and then animate. An invalid one
    // is destroyed and deleted at its place in the list.
    EXPECT_EQ((std::vector<std::string>{"tick a", "anim a", "destroy b", "delete b", "tick c", "anim c"}), journal);
    EXPECT_EQ(2u, manager.GetObjectList().size());
    // One Tick advances both the tick count and the animation clock by one.
    EXPECT_EQ(1u, a->GetTickCount());
    EXPECT_EQ(1u, a->GetAnimationClock());
}

TEST_F(ObjectManagerTest, PlayerObjectFollowsTheLatestPlayer)
{
    JournalObject* first = Insert(IObject::OBJECT_PLAYER, "first");
    JournalObject* second = Insert(IObject::OBJECT_PLAYER, "second");
    // The most recently inserted player is the player object.
    EXPECT_EQ(second, manager.GetPlayerObject());
    manager.DeleteObject(second);
    // Deleting the current player leaves no player object; it does not fall back to the older one.
    EXPECT_EQ(nullptr, manager.GetPlayerObject());
    EXPECT_EQ(first, manager.GetObjectById(first->GetObjectId()));

    // deleting an object that is not listed does nothing
    JournalObject* stray = new JournalObject(IObject::OBJECT_ITEM, &journal, "stray");
    // An object that is not listed is neither removed nor deleted, so the test releases it itself.
    manager.DeleteObject(stray);
    EXPECT_EQ(1u, manager.GetObjectList().size());
    EXPECT_EQ("delete second", journal.back());
    stray->release();

    // deleting an older player figure leaves the current one in place
    JournalObject* third = Insert(IObject::OBJECT_PLAYER, "third");
    manager.DeleteObject(first);
    EXPECT_EQ(third, manager.GetPlayerObject());
}

TEST_F(ObjectManagerTest, DeletingAnOlderObjectKeepsTheNewerOneUnderTheSameId)
{
    JournalObject* older = Insert(IObject::OBJECT_ITEM, "older");
    JournalObject* newer = new JournalObject(IObject::OBJECT_ITEM, &journal, "newer");
    newer->SetObjectId(older->GetObjectId());
    manager.InsertObject(newer);
    // A later insert with the same id takes over the id lookup.
    EXPECT_EQ(newer, manager.GetObjectById(newer->GetObjectId()));

    manager.DeleteObject(older);
    // Deleting the older object does not erase the id entry that now belongs to the newer one.
    EXPECT_EQ(newer, manager.GetObjectById(newer->GetObjectId()));

    // an invalid older object removed by the tick leaves the newer one's entry too
    JournalObject* newest = new JournalObject(IObject::OBJECT_ITEM, &journal, "newest");
    newest->SetObjectId(newer->GetObjectId());
    manager.InsertObject(newest);
    newer->SetIsValid(false);
    manager.Tick();
    EXPECT_EQ(newest, manager.GetObjectById(newest->GetObjectId()));

    // A null object is ignored. Only "newest" remains listed, because "older" was deleted and
    // "newer" was removed by the tick.
    manager.InsertObject(nullptr);
    EXPECT_EQ(1u, manager.GetObjectList().size());
}

TEST_F(ObjectManagerTest, BattleObjectsGoWhenTheBattleEnds)
{
    const int kept[] = {1, 2, 3, 7};
    // Types 4, 5, 6 and 8 to 13 are removed at battle end. Types 1, 2, 3 and 7 stay, in insertion
    // order, and the player object survives.
    const int removed[] = {4, 5, 6, 8, 9, 10, 11, 12, 13};
    for (int type : kept) {
        Insert(type, "kept" + std::to_string(type));
    }
    for (int type : removed) {
        Insert(type, "battle" + std::to_string(type));
    }
    manager.DeleteBattleObjects();
    std::vector<int> left;
    for (IObject* object : manager.GetObjectList()) {
        left.push_back(object->GetObjectType());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 7}), left);
    EXPECT_NE(nullptr, manager.GetPlayerObject());

    manager.DeleteAllObject();
    EXPECT_TRUE(manager.GetObjectList().empty());
    EXPECT_EQ(nullptr, manager.GetPlayerObject());
    // DeleteAllObject deletes in list order, so the last deletion is the last kept object.
    EXPECT_EQ("delete kept7", journal.back());
}

TEST(IObjectTest, AFreshObjectAndItsCommands)
{
    struct Probe : IObject
    {
        void Create() override {}
        void OnCommand1(void* data) override { got1 = data; }
        void OnCommand2(void* data) override { got2 = data; }
        void* got1 = nullptr;
        void* got2 = nullptr;
    };
    Probe* object = new Probe;
    EXPECT_EQ(0, object->GetObjectType());
    // A fresh object has type 0, subtype -1, is valid and collidable, and has no display node.
    EXPECT_EQ(-1, object->GetObjectSubType());
    EXPECT_TRUE(object->GetIsValid());
    EXPECT_TRUE(object->GetIsCollision());
    EXPECT_EQ(nullptr, object->GetDisplayNode());
    // setters without a display node do nothing
    object->SetXPosition(5);
    object->SetZOrder(3);
    // Without a display node, position setters are dropped, so the position still reads 0.
    EXPECT_FLOAT_EQ(0.0f, object->GetXPosition());

    int data = 0;
    // OnCommand sends id 1 to OnCommand1 and id 2 to OnCommand2. Id 3 reaches neither.
    object->OnCommand(3, &data);
    EXPECT_EQ(nullptr, object->got1);
    object->OnCommand(1, &data);
    object->OnCommand(2, &data);
    EXPECT_EQ(&data, object->got1);
    EXPECT_EQ(&data, object->got2);
    // The object is reference counted, so it is released rather than deleted.
    object->release();
}

} // namespace
