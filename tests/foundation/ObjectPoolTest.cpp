/*
 * Checks the three pools: ObjectPool for plain records, ObjectPoolGameObject for components in the
 * scene, and PoolGroup, which hands out containers grown from a named template. The first two keep
 * one list of free objects and one of objects in use, and Get and Release move entries between
 * them. PoolGroup instead parks released objects, deactivated, under its own container object.
 */
#include "foundation/ObjectPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ResourceManager.h"
#include "foundation/PoolGroup.h"
#include "runtime/Transform.h"
#include "support/HeadlessFixture.h"

namespace {

struct Record {
    int id = 0;
};
using RecordPool = Brimlet::ObjectPool<Record>;
using RecordPtr = std::shared_ptr<Record>;

std::vector<int> Ids(const std::vector<RecordPtr>& list) {
    std::vector<int> ids;
    // A null entry is shown as -1, so that it stands out from a new record, whose id is 0.
    for (const RecordPtr& r : list) ids.push_back(r ? r->id : -1);
    return ids;
}

struct PoolCase {
    const char* name;
    // Works on three records 1, 2, 3 handed out in that order.
    std::function<void(RecordPool&, const std::vector<RecordPtr>&)> steps;
    std::vector<int> available, use;
};

TEST(ObjectPoolTest, SequencesOfGetAndRelease) {
    // Both lists are compared in order, because Get takes from the front of the free list and each
    // move appends at the back. Releasing 2 and then 1 leaves 2, 1 free and 3 in use; Get then
    // returns 2, which leaves 1 free and 3, 2 in use.
    const std::vector<PoolCase> cases = {
        {"release returns to the free list in release order",
         [](RecordPool& p, auto& r) { p.Release(r[2]); p.Release(r[0]); }, {3, 1}, {2}},
        {"a second release changes nothing",
         [](RecordPool& p, auto& r) { p.Release(r[1]); p.Release(r[1]); }, {2}, {1, 3}},
        {"get reuses the first free object",
         [](RecordPool& p, auto& r) { p.Release(r[1]); p.Release(r[0]); EXPECT_EQ(p.Get(), r[1]); }, {1}, {3, 2}},
        {"an object the pool never handed out is taken and served",
         [](RecordPool& p, auto&) { auto foreign = std::make_shared<Record>(Record{9}); p.Release(foreign); EXPECT_EQ(p.Get(), foreign); },
         {}, {1, 2, 3, 9}},
        {"release all frees every object in use",
         [](RecordPool& p, auto&) { p.ReleaseAll(); }, {1, 2, 3}, {}},
        {"remove forgets a free object first, else one in use",
         [](RecordPool& p, auto& r) { p.Release(r[0]); p.Remove(r[0]); p.Remove(r[2]); }, {}, {2}},
        {"an empty free entry is skipped and a new object made",
         [](RecordPool& p, auto&) { RecordPool::available().push_back(nullptr); EXPECT_EQ(p.Get()->id, 0); },
         {}, {1, 2, 3, 0}},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordPool& pool = RecordPool::Instance();
        // The pool is a single shared instance, so it is emptied before each case; otherwise
        // records of the previous case would be handed out instead of new ones.
        pool.Clear();
        std::vector<RecordPtr> records;
        for (int id = 1; id <= 3; ++id) records.push_back(pool.Get()), records.back()->id = id;
        c.steps(pool, records);
        EXPECT_EQ(Ids(RecordPool::available()), c.available);
        EXPECT_EQ(Ids(RecordPool::use()), c.use);
    }
}

class Item : public rt::Component {};

class PoolSceneTest : public brimtest::HeadlessFixture {
protected:
    static Brimlet::Template ItemTemplate(std::string name) {
        // The name is captured by value because the template may build objects long after this
        // function has returned. The position is neither zero nor the 9, 9, 9 set later, so a
        // restored placement can be recognised.
        return Brimlet::Template(name, [name](rt::Transform* parent) {
            rt::GameObject* go = rt::GameObject::Create(name, parent);
            go->AddComponent<Item>();
            go->transform()->SetLocalPosition({1, 2, 3});
            go->transform()->SetLocalScale({2, 2, 2});
            return go;
        });
    }
};

// DestroyAll destroys the objects but leaves both lists alone: dead a stays in the free list and
// dead b in the list in use. The next Get discards a, builds c from the template and adds it, so
// the list in use has two entries.
TEST_F(PoolSceneTest, GetAfterDestroyAllSkipsTheDeadAndCopiesTheTemplate) {
    auto& pool = Brimlet::ObjectPoolGameObject<Item>::Instance();
    pool.Clear();
    Item* a = pool.Get(ItemTemplate("item"));
    Item* b = pool.Get();
    pool.Release(a);
    pool.DestroyAll();
    AdvanceFrames(1);
    EXPECT_EQ(Brimlet::ObjectPoolGameObject<Item>::available().size(), 1u);  // dead entries stay listed
    Item* c = pool.Get(ItemTemplate("item"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name(), "item");
    EXPECT_TRUE(Brimlet::ObjectPoolGameObject<Item>::available().empty());
    EXPECT_EQ(Brimlet::ObjectPoolGameObject<Item>::use().size(), 2u);  // b's dead entry and c
    (void)b;
    pool.Clear();
}

TEST_F(PoolSceneTest, GroupGrowsByItsStepAndRestoresThePlacement) {
    rt::GameObject* manager = rt::GameObject::Create("pools");
    Brimlet::ResourceManager::Instance()->resourceList = {ItemTemplate("CELL")};
    Brimlet::ResourceManager::Instance()->BrimAwake();
    Brimlet::PoolGroup group(manager->transform());
    // The group starts with 0 containers and grows by 1, so the first GetItem has to create one,
    // which ToString then counts.
    group.SetItem("CELL", 0, 1);
    EXPECT_EQ(group.container()->transform()->parent(), manager->transform());
    EXPECT_EQ(group.container()->name(), "CELL");

    std::shared_ptr<Brimlet::PoolItemContainer> item = group.GetItem();
    EXPECT_EQ(group.ToString(), "+CELL:1+");
    rt::GameObject* go = item->GetItem();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeSelf());
    // The object is moved away from its parent and position, as a borrower might do. Release must
    // deactivate it and bring it back under the group's container.
    go->transform()->SetParent(nullptr);
    go->transform()->SetLocalPosition({9, 9, 9});
    item->Release();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), group.container()->transform());

    // Listing one container twice would hand its object to two owners.
    item->Release();
    // The second release is refused with one logged problem. The next two GetItem calls prove that
    // the container was listed once: the first returns it and the second has to make another.
    EXPECT_EQ(problems().size(), 1u);
    std::shared_ptr<Brimlet::PoolItemContainer> again = group.GetItem();
    EXPECT_EQ(again, item);
    // The x of 9 set by the borrower is gone and the template's 1 is back.
    EXPECT_EQ(again->GetItem()->transform()->localPosition().x, 1.0f);
    EXPECT_NE(group.GetItem(), item);  // the list was empty, so it grew
}

// A name without a template still yields a container, but its object is null, so callers have to
// check the inner GetItem. The problem is logged once and names the missing template.
TEST_F(PoolSceneTest, UnknownTemplateNameLeavesTheContainerEmpty) {
    Brimlet::PoolGroup group(nullptr);
    group.SetItem("NOPE", 1, 1);
    EXPECT_EQ(group.GetItem()->GetItem(), nullptr);
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("NOPE"), std::string::npos);
}

}  // namespace
