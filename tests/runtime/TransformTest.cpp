/*
 * Checks placement through chains of parents, sibling order, lookup by path, component search and
 * activation, all on real objects in a running engine. World values are compared with matrices
 * rebuilt from the local values alone, so a stale cached matrix shows up as a difference, and some
 * results worked out by hand stand beside that. Activation is observed by counting the callbacks a
 * component receives. Forbidden moves must change nothing and add one entry to the fixture's list
 * of problems.
 */
#include "runtime/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Scene.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::GameObject;
using rt::Quat;
using rt::Transform;
using rt::Vec3;

::testing::AssertionResult NearVec(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    // The tolerance is absolute and applies to each component. A NaN fails every comparison and so
    // ends in the failure branch.
    if (std::fabs(actual.x - expected.x) <= eps && std::fabs(actual.y - expected.y) <= eps &&
        std::fabs(actual.z - expected.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// q and -q are the same rotation, so compare what they do to the axes.
::testing::AssertionResult SameRotation(Quat a, Quat b) {
    // A rotation is linear, so agreement on the three axes means agreement on every vector.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
        if (auto r = NearVec(a * axis, b * axis); !r) return r;
    return ::testing::AssertionSuccess();
}

// The world matrix built from scratch from the local values, bypassing every cache.
rt::Mat4 ReferenceWorld(const Transform* t) {
    rt::Mat4 m = rt::Mat4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    // Each ancestor is multiplied on from the left, so for D under C under B under A the result is
    // A * B * C * D.
    for (const Transform* p = t->parent(); p; p = p->parent())
        m = rt::Mat4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

::testing::AssertionResult MatchesReference(const Transform* t) {
    const rt::Mat4 expected = ReferenceWorld(t);
    // The origin and the tips of the three axes fix an affine matrix completely, so four points
    // cover translation, rotation and scale together.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
        if (auto r = NearVec(t->TransformPoint(p), expected.MultiplyPoint(p)); !r) return r << " at '" << t->name() << "'";
    return ::testing::AssertionSuccess();
}

std::vector<std::string> Names(const std::vector<Transform*>& list) {
    std::vector<std::string> out;
    for (Transform* t : list) out.push_back(t->name());
    return out;
}

class Tag : public rt::Component {
public:
    explicit Tag(std::string label) : label(std::move(label)) {}
    std::string label;
};

// Carries no data. It gives the searches a second type to tell apart from Tag.
class Mark : public rt::Component {};

// Counts callbacks instead of noting a state, so a needless extra OnEnable or OnDisable shows up
// as well as a missing one.
class Counter : public rt::Component {
public:
    int enables = 0;
    int disables = 0;
    int updates = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Update() override { ++updates; }
};

template <class T>
std::vector<std::string> Labels(const std::vector<T*>& tags) {
    std::vector<std::string> out;
    for (const T* t : tags) out.push_back(t->label);
    return out;
}

class TransformTest : public brimtest::HeadlessFixture {
protected:
    // A grandparent turned about z and moved, and a parent turned about y, moved and scaled
    // uniformly (so world scale stays exact), with a free object at the root to move under it.
    void BuildPlacedParent() {
        grand = GameObject::Create("Grand")->transform();
        grand->SetLocalPosition({-4, 1, 2});
        grand->SetLocalRotation(Quat::AngleAxis(90, {0, 0, 1}));
        parent = GameObject::Create("Parent", grand)->transform();
        parent->SetLocalPosition({10, 2, -3});
        parent->SetLocalRotation(Quat::AngleAxis(90, {0, 1, 0}));
        parent->SetLocalScale({2, 2, 2});
        // Created at the root and not under the parent, so its local values are its world values
        // until a test moves it. It alone is scaled unevenly, and nothing hangs below it to be
        // skewed by that.
        child = GameObject::Create("Child")->transform();
        child->SetLocalPosition({1, 1, 1});
        child->SetLocalRotation(Quat::AngleAxis(30, {1, 0, 0}));
        child->SetLocalScale({1, 2, 3});
    }

    Transform* grand = nullptr;
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

class GameObjectTest : public brimtest::HeadlessFixture {};

// ---- re-parenting ----------------------------------------------------------------------------

TEST_F(TransformTest, ReparentKeepingWorldValuesKeepsWorldPlacementBothWays) {
    BuildPlacedParent();
    // The last point lies off all axes, so mistakes that cancel out on the axes still show.
    const std::vector<Vec3> probes = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, -3, 5}};
    std::vector<Vec3> worldBefore;
    for (Vec3 p : probes) worldBefore.push_back(child->TransformPoint(p));
    const Quat rotationBefore = child->rotation();

    child->SetParent(parent, true);
    ASSERT_EQ(child->parent(), parent);
    EXPECT_TRUE(NearVec(child->position(), {1, 1, 1}));
    EXPECT_TRUE(SameRotation(child->rotation(), rotationBefore));
    EXPECT_TRUE(NearVec(child->lossyScale(), {1, 2, 3}));
    // The parent doubles everything, so the local scale has to be half the world scale: (1, 2, 3)
    // becomes (0.5, 1, 1.5).
    EXPECT_TRUE(NearVec(child->localScale(), {0.5f, 1, 1.5f}));
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_TRUE(NearVec(child->TransformPoint(probes[i]), worldBefore[i]));
    EXPECT_TRUE(MatchesReference(child));

    // Back to the root: the local values are the world values again.
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(NearVec(child->localPosition(), {1, 1, 1}));
    EXPECT_TRUE(SameRotation(child->localRotation(), Quat::AngleAxis(30, {1, 0, 0})));
    EXPECT_TRUE(NearVec(child->localScale(), {1, 2, 3}));
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_TRUE(NearVec(child->TransformPoint(probes[i]), worldBefore[i]));
    EXPECT_TRUE(problems().empty());
}

TEST_F(TransformTest, ReparentKeepingLocalValuesMovesTheObjectWithItsParent) {
    BuildPlacedParent();
    grand->SetLocalPosition({0, 0, 0});
    grand->SetLocalRotation({});  // one placed parent, so the expected numbers stay readable

    // The point (1, 1, 1) becomes (2, 2, 2) by the parent's scale, (2, 2, -2) by its turn and (12,
    // 4, -5) by its move.
    child->SetParent(parent, false);
    // Compared exactly, not within a tolerance: the local values must stay untouched and not be
    // worked out anew.
    EXPECT_EQ(child->localPosition(), (Vec3{1, 1, 1}));
    EXPECT_EQ(child->localScale(), (Vec3{1, 2, 3}));
    EXPECT_EQ(child->localRotation(), Quat::AngleAxis(30, {1, 0, 0}));
    // Scaled by 2, turned 90 degrees about y ((x, y, z) -> (z, y, -x)), then moved by (10, 2, -3).
    EXPECT_TRUE(NearVec(child->position(), {12, 4, -5}));
    EXPECT_TRUE(NearVec(child->lossyScale(), {2, 4, 6}));
    // The parent's turn stands on the left because it is applied after the child's own; the other
    // order would give a different rotation.
    EXPECT_TRUE(SameRotation(child->rotation(), Quat::AngleAxis(90, {0, 1, 0}) * Quat::AngleAxis(30, {1, 0, 0})));
    EXPECT_TRUE(MatchesReference(child));
}

TEST_F(TransformTest, WorldValuesFollowAncestorsThroughSeveralLevels) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B", a)->transform();
    Transform* c = GameObject::Create("C", b)->transform();
    Transform* d = GameObject::Create("D", c)->transform();
    Transform* other = GameObject::Create("Other")->transform();
    // With no turns or scales yet, the positions simply add up to (1, 1, 1) at d.
    b->SetLocalPosition({0, 1, 0});
    c->SetLocalPosition({0, 0, 1});
    d->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(NearVec(d->position(), {1, 1, 1}));  // every level cached from here on

    // Each step changes one ancestor after the deepest matrix was read, in orders that leave
    // different parts of the chain cached.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"move the root", [&] { a->SetLocalPosition({5, 0, 0}); }},
        {"turn a middle level", [&] { b->SetLocalRotation(Quat::AngleAxis(90, {0, 0, 1})); }},
        {"scale the root after reading only the middle",
         [&] {
             (void)b->position();
             a->SetLocalScale({2, 2, 2});
         }},
        {"set a world position in the middle",
         [&] {
             // By now the ancestors are moved, turned and scaled, so the world position has to be
             // converted into c's local space. Reading it back must give the same numbers.
             c->SetPosition({-1, -2, -3});
             EXPECT_TRUE(NearVec(c->position(), {-1, -2, -3}));
         }},
        {"re-parent the middle keeping local values, then move the new parent",
         [&] {
             c->SetParent(other, false);
             (void)d->position();
             // Other has only just become an ancestor of d, and d has been read since, so this
             // move must reach a value computed under the new chain.
             other->SetLocalPosition({0, 7, 0});
         }},
        {"turn the new parent after re-parenting back keeping world values",
         [&] {
             c->SetParent(b, true);
             (void)d->position();
             // The chain runs through b again, and its turn must reach d through c, whose local
             // values were recomputed by the move back.
             b->SetLocalRotation(Quat::AngleAxis(45, {0, 1, 0}));
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        // All four levels are checked after each step, so a change that reached the deepest object
        // but skipped one in between would be noticed.
        for (const Transform* t : {a, b, c, d}) EXPECT_TRUE(MatchesReference(t));
        // Reads the position directly, while the check above goes through TransformPoint.
        EXPECT_TRUE(NearVec(d->position(), ReferenceWorld(d).Translation()));
    }
    // A known value for the first kind of step, so the reference itself is not the only witness.
    a->SetLocalScale(Vec3::One());
    b->SetLocalRotation({});
    c->SetLocalPosition({0, 0, 1});
    c->SetLocalRotation({});
    c->SetLocalScale(Vec3::One());
    // All turns and scales are reset by now, so the positions add up: (3, 0, 0) + (0, 1, 0) + (0,
    // 0, 1) + (1, 0, 0) = (4, 1, 1).
    a->SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(NearVec(d->position(), {4, 1, 1}));
}

TEST_F(TransformTest, RefusesToParentUnderItselfOrADescendant) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B", a)->transform();
    Transform* c = GameObject::Create("C", b)->transform();
    a->SetLocalPosition({1, 2, 3});
    rt::Scene* scene = a->gameObject()->scene();
    const int rootsBefore = scene->rootCount();
    const int indexBefore = a->GetSiblingIndex();

    struct Case {
        Transform* mover;
        Transform* target;
    };
    // The pairs name a grandchild, a child and the object itself as the new parent, both for the
    // root a and for objects further down.
    const Case cases[] = {{a, c}, {a, b}, {a, a}, {b, c}, {c, c}};
    size_t expectedProblems = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mover->name() + " under " + k.target->name());
        for (bool keepWorld : {true, false}) {
            k.mover->SetParent(k.target, keepWorld);
            // Each refused call reports exactly one problem, which makes ten over the five pairs
            // and two modes. The tree is not rebuilt in between, so a move that got through would
            // also upset the later cases.
            EXPECT_EQ(problems().size(), ++expectedProblems);
            EXPECT_EQ(a->parent(), nullptr);
            EXPECT_EQ(b->parent(), a);
            EXPECT_EQ(c->parent(), b);
            EXPECT_EQ(Names(a->children()), std::vector<std::string>{"B"});
            EXPECT_EQ(Names(b->children()), std::vector<std::string>{"C"});
            EXPECT_EQ(c->childCount(), 0);
            EXPECT_EQ(scene->rootCount(), rootsBefore);
            EXPECT_EQ(a->GetSiblingIndex(), indexBefore);
            EXPECT_EQ(a->localPosition(), (Vec3{1, 2, 3}));
        }
    }
}

// ---- siblings and lookup ---------------------------------------------------------------------

TEST_F(TransformTest, SiblingIndexAmongChildrenAndAmongRoots) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* kids[4];
    for (int i = 0; i < 4; ++i) kids[i] = GameObject::Create(std::string(1, char('a' + i)), parent)->transform();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kids[i]->GetSiblingIndex(), i);
    EXPECT_EQ(parent->GetChild(2), kids[2]);
    // Four children have indices 0 to 3; one past the end and a negative index both give null.
    EXPECT_EQ(parent->GetChild(4), nullptr);
    EXPECT_EQ(parent->GetChild(-1), nullptr);

    struct Case {
        const char* what;
        std::function<void()> op;
        std::vector<std::string> order;
    };
    // Each case starts from the order the one before it left, so they cannot be reordered or
    // dropped one by one. The array goes by creation: kids[2] is "c" wherever it stands. An index
    // means the place after the move: "c" going from 0 to 2 in c a b d gives a b c d.
    const std::vector<Case> cases = {
        {"to the front", [&] { kids[2]->SetSiblingIndex(0); }, {"c", "a", "b", "d"}},
        {"into the middle", [&] { kids[2]->SetSiblingIndex(2); }, {"a", "b", "c", "d"}},
        {"past the end clamps", [&] { kids[0]->SetSiblingIndex(99); }, {"b", "c", "d", "a"}},
        {"below zero clamps", [&] { kids[3]->SetSiblingIndex(-5); }, {"d", "b", "c", "a"}},
        {"own index", [&] { kids[1]->SetSiblingIndex(1); }, {"d", "b", "c", "a"}},
        {"last", [&] { kids[3]->SetAsLastSibling(); }, {"b", "c", "a", "d"}},
        {"first", [&] { kids[0]->SetAsFirstSibling(); }, {"a", "b", "c", "d"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.op();
        EXPECT_EQ(Names(parent->children()), k.order);
        // The index each child reports must agree with its place in the parent's list, also for
        // the siblings that were only pushed aside.
        for (int i = 0; i < parent->childCount(); ++i) EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i);
    }

    // Roots are ordered within their scene the same way.
    Transform* r2 = GameObject::Create("R2")->transform();
    rt::Scene* scene = parent->gameObject()->scene();
    // Taken after R2 was created, so this is the index of R2 itself.
    const int last = scene->rootCount() - 1;
    EXPECT_EQ(r2->GetSiblingIndex(), last);
    r2->SetAsFirstSibling();
    EXPECT_EQ(r2->GetSiblingIndex(), 0);
    EXPECT_EQ(scene->GetRootGameObjects().front(), r2->gameObject());
    // Moving R2 to the front pushes the other roots back by one, so P, created just before it,
    // takes over the index R2 had.
    EXPECT_EQ(parent->GetSiblingIndex(), last);
    EXPECT_EQ(scene->rootCount(), last + 1);
}

TEST_F(TransformTest, FindByNameAndPath) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* panel = GameObject::Create("Panel", root)->transform();
    Transform* button = GameObject::Create("Button", panel)->transform();
    Transform* label = GameObject::Create("Label", button)->transform();
    Transform* second = GameObject::Create("Panel", root)->transform();  // same name, later sibling
    Transform* secondButton = GameObject::Create("Button", second)->transform();
    Transform* hidden = GameObject::Create("Hidden", root)->transform();
    hidden->gameObject()->SetActive(false);

    struct Case {
        const Transform* from;
        const char* path;
        const Transform* expected;
    };
    // A path is followed from the children of the starting object, one name per level, and each
    // level has to match. "Panel/Missing/Label" gives null although a Label exists deeper down,
    // and a path that runs on past the last object gives null too.
    const Case cases[] = {
        {root, "Panel", panel},  // the first sibling of that name
        {root, "Panel/Button", button},
        {root, "Panel/Button/Label", label},
        {panel, "Button/Label", label},
        {second, "Button", secondButton},
        {root, "Hidden", hidden},  // inactive children are found too
        {root, "Missing", nullptr},
        {root, "Panel/Missing/Label", nullptr},
        {root, "Panel/Button/Missing", nullptr},
        {root, "Panel/Button/Label/Extra", nullptr},
        {root, "Root", nullptr},  // the object itself is not its own child
        {label, "Label", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        EXPECT_EQ(k.from->Find(k.path), k.expected);
    }
}

// ---- components in the hierarchy -------------------------------------------------------------

TEST_F(GameObjectTest, ComponentsInChildrenDepthFirstWithAndWithoutInactive) {
    // R -> { A [a1, a2] -> { A1 [a3] }, I (inactive) [i1] -> { I1 [i2] }, B [b] -> { Bx (inactive) [bx] } }
    GameObject* r = GameObject::Create("R");
    r->AddComponent<Mark>();
    GameObject* a = GameObject::Create("A", r->transform());
    a->AddComponent<Tag>("a1");
    a->AddComponent<Tag>("a2");
    GameObject* a1 = GameObject::Create("A1", a->transform());
    a1->AddComponent<Tag>("a3");
    GameObject* i = GameObject::Create("I", r->transform());
    i->AddComponent<Tag>("i1");
    GameObject* i1 = GameObject::Create("I1", i->transform());
    i1->AddComponent<Tag>("i2");
    GameObject* b = GameObject::Create("B", r->transform());
    b->AddComponent<Tag>("b");
    GameObject* bx = GameObject::Create("Bx", b->transform());
    bx->AddComponent<Tag>("bx");
    i->SetActive(false);
    bx->SetActive(false);

    using V = std::vector<std::string>;
    EXPECT_EQ(r->GetComponentInChildren<Tag>()->label, "a1");
    EXPECT_EQ(Labels(r->GetComponentsInChildren<Tag>()), (V{"a1", "a2", "a3", "b"}));
    EXPECT_EQ(Labels(r->GetComponentsInChildren<Tag>(true)), (V{"a1", "a2", "a3", "i1", "i2", "b", "bx"}));
    EXPECT_EQ(r->GetComponentInChildren<Mark>(), r->GetComponent<Mark>());  // the object itself first
    // The active objects are R, A, A1 and B; the second count adds I, I1 and Bx.
    EXPECT_EQ(r->GetComponentsInChildren<Transform>().size(), 4u);
    EXPECT_EQ(r->GetComponentsInChildren<Transform>(true).size(), 7u);

    // Starting from an inactive object finds nothing unless asked.
    EXPECT_EQ(i->GetComponentInChildren<Tag>(), nullptr);
    EXPECT_TRUE(i->GetComponentsInChildren<Tag>().empty());
    EXPECT_EQ(i->GetComponentInChildren<Tag>(true)->label, "i1");
    // I1 is active by its own flag but lies under an inactive parent, so it too needs the flag to
    // be found.
    EXPECT_EQ(i1->GetComponentInChildren<Tag>(true)->label, "i2");
    EXPECT_EQ(Labels(b->GetComponentsInChildren<Tag>()), V{"b"});
    EXPECT_EQ(bx->GetComponentInChildren<Tag>(), nullptr);

    // A Mark deep in the inactive branch is found only with inactive objects included.
    i1->AddComponent<Mark>();
    EXPECT_EQ(r->GetComponentsInChildren<Mark>().size(), 1u);
    EXPECT_EQ(r->GetComponentsInChildren<Mark>(true).size(), 2u);
    EXPECT_EQ(i->GetComponentInChildren<Mark>(true), i1->GetComponent<Mark>());

    // Re-activating brings the branch back.
    i->SetActive(true);
    EXPECT_EQ(Labels(r->GetComponentsInChildren<Tag>()), (V{"a1", "a2", "a3", "i1", "i2", "b"}));
}

TEST_F(GameObjectTest, ComponentInParentLooksAtItselfThenUpward) {
    GameObject* r = GameObject::Create("R");
    Mark* rootMark = r->AddComponent<Mark>();
    GameObject* a = GameObject::Create("A", r->transform());
    Tag* aTag = a->AddComponent<Tag>("a");
    GameObject* a1 = GameObject::Create("A1", a->transform());
    GameObject* a2 = GameObject::Create("A2", a1->transform());
    Tag* a2Tag = a2->AddComponent<Tag>("a2");

    EXPECT_EQ(a2->GetComponentInParent<Tag>(), a2Tag);
    // A1 has no Tag of its own, so the search goes one level up; for A2 above it stops at once at
    // the object itself.
    EXPECT_EQ(a1->GetComponentInParent<Tag>(), aTag);
    // Climbs past three objects without a Mark to reach the one on the root.
    EXPECT_EQ(a2->GetComponentInParent<Mark>(), rootMark);
    EXPECT_EQ(a->GetComponentInParent<Tag>(), aTag);
    EXPECT_EQ(r->GetComponentInParent<Tag>(), nullptr);
    // Nothing in the whole chain carries a Counter, and the search ends in null.
    EXPECT_EQ(a2->GetComponentInParent<Counter>(), nullptr);

    // It follows re-parenting.
    a1->transform()->SetParent(nullptr);
    EXPECT_EQ(a1->GetComponentInParent<Tag>(), nullptr);
    // The move took A2 along, so the Mark on the old root is out of its reach as well.
    EXPECT_EQ(a2->GetComponentInParent<Mark>(), nullptr);
}

// ---- activation ------------------------------------------------------------------------------

TEST_F(GameObjectTest, ParentDeactivationDisablesChildrenWithoutChangingTheirOwnFlag) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    GameObject* g = GameObject::Create("G", c->transform());
    Counter* cc = c->AddComponent<Counter>();
    Counter* gc = g->AddComponent<Counter>();
    // Adding a component to an active object enables it at once, with no frame needed.
    EXPECT_EQ(cc->enables, 1);
    AdvanceFrames(1);
    EXPECT_EQ(cc->updates, 1);

    p->SetActive(false);
    EXPECT_FALSE(p->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    // The effect passes through C to its child, although neither of their own flags changed.
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_FALSE(cc->isActiveAndEnabled());
    EXPECT_EQ(cc->disables, 1);
    EXPECT_EQ(gc->disables, 1);
    p->SetActive(false);  // no change, no callback
    EXPECT_EQ(cc->disables, 1);
    AdvanceFrames(2);
    // Two frames went by without an Update, since the component was not enabled.
    EXPECT_EQ(cc->updates, 1);

    p->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_TRUE(g->activeInHierarchy());
    EXPECT_TRUE(cc->isActiveAndEnabled());
    EXPECT_EQ(cc->enables, 2);
    EXPECT_EQ(gc->enables, 2);
    AdvanceFrames(1);
    EXPECT_EQ(cc->updates, 2);

    // A child switched off on its own stays off while the parent goes off and on again.
    c->SetActive(false);
    EXPECT_EQ(cc->disables, 2);
    // Switching off C alone reaches the component on its child too.
    EXPECT_EQ(gc->disables, 2);
    p->SetActive(false);
    p->SetActive(true);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_FALSE(g->activeInHierarchy());
    // C is still off by its own flag, so toggling the parent sends no callbacks to it or to
    // anything below it.
    EXPECT_EQ(cc->enables, 2);
    EXPECT_EQ(cc->disables, 2);
    EXPECT_EQ(gc->enables, 2);
    c->SetActive(true);
    EXPECT_EQ(cc->enables, 3);
    EXPECT_EQ(gc->enables, 3);

    // A component added under an inactive parent is awake but not enabled until the parent is.
    p->SetActive(false);
    Counter* late = GameObject::Create("Late", p->transform())->AddComponent<Counter>();
    // OnEnable is held back while the parent is inactive and arrives exactly once when the parent
    // comes on below.
    EXPECT_EQ(late->enables, 0);
    EXPECT_FALSE(late->gameObject()->activeInHierarchy());
    p->SetActive(true);
    EXPECT_EQ(late->enables, 1);
    EXPECT_TRUE(problems().empty());
}

TEST_F(GameObjectTest, MovingUnderAnInactiveParentDisablesAndMovingOutEnables) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* mover = GameObject::Create("Mover");
    GameObject* inner = GameObject::Create("Inner", mover->transform());
    Counter* mc = mover->AddComponent<Counter>();
    Counter* ic = inner->AddComponent<Counter>();

    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "keeping world values" : "keeping local values");
        // Taken anew in each pass, because the counts keep growing. Both counters started together
        // and are switched together, so the numbers of mc serve for ic as well.
        const int enables = mc->enables;
        const int disables = mc->disables;
        mover->transform()->SetParent(off->transform(), keepWorld);
        EXPECT_TRUE(mover->activeSelf());
        EXPECT_FALSE(mover->activeInHierarchy());
        EXPECT_FALSE(inner->activeInHierarchy());
        EXPECT_EQ(mc->disables, disables + 1);
        EXPECT_EQ(ic->disables, disables + 1);
        // Going under the inactive parent disables once and must not enable in passing.
        EXPECT_EQ(mc->enables, enables);

        mover->transform()->SetParent(nullptr, keepWorld);
        EXPECT_TRUE(mover->activeInHierarchy());
        EXPECT_TRUE(inner->activeInHierarchy());
        EXPECT_EQ(mc->enables, enables + 1);
        EXPECT_EQ(ic->enables, enables + 1);
        EXPECT_EQ(mc->disables, disables + 1);
    }

    // An object that is off by itself gets no callbacks either way.
    mover->SetActive(false);
    // Taken after the switch-off above, whose own OnDisable would otherwise be counted as a result
    // of the moves.
    const int enables = mc->enables;
    const int disables = mc->disables;
    mover->transform()->SetParent(off->transform());
    mover->transform()->SetParent(nullptr);
    EXPECT_EQ(mc->enables, enables);
    EXPECT_EQ(mc->disables, disables);
    // The inner object is still active by its own flag; it is the mover above it that keeps it
    // off.
    EXPECT_FALSE(inner->activeInHierarchy());

    // Between two active parents nothing changes.
    mover->SetActive(true);
    GameObject* on = GameObject::Create("On");
    // The two counts are added up because a brief disable and enable during the move would raise
    // the sum by two, even though the object ends up enabled as before.
    const int before = mc->enables + mc->disables;
    mover->transform()->SetParent(on->transform());
    EXPECT_EQ(mc->enables + mc->disables, before);
    EXPECT_TRUE(problems().empty());
}

TEST_F(GameObjectTest, FindSkipsInactiveObjects) {
    GameObject* first = GameObject::Create("Target");
    GameObject* second = GameObject::Create("Target");
    GameObject* holder = GameObject::Create("Holder");
    GameObject* deep = GameObject::Create("Deep", holder->transform());
    GameObject* nested = GameObject::Create("Nested", deep->transform());

    // Of two roots with the same name, the one created first is found.
    EXPECT_EQ(GameObject::Find("Target"), first);
    // A plain name reaches objects at any depth, unlike a path, which starts from a known parent.
    EXPECT_EQ(GameObject::Find("Nested"), nested);
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);

    first->SetActive(false);
    // An inactive object does not hide a later one of the same name; the search goes on to the
    // next match.
    EXPECT_EQ(GameObject::Find("Target"), second);
    second->SetActive(false);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);

    holder->SetActive(false);  // the whole branch is out of reach, though each is active itself
    EXPECT_EQ(GameObject::Find("Holder"), nullptr);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(GameObject::Find("Nested"), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(GameObject::Find("Nested"), nested);

    first->SetActive(true);
    EXPECT_EQ(GameObject::Find("Target"), first);
    // An object being destroyed is out of reach at once, before it is freed.
    engine().Destroy(first);
    // The destroyed object stood first and would still win if it could be found, so getting the
    // second one shows that it was skipped. No frame passes between Destroy and this lookup.
    second->SetActive(true);
    EXPECT_EQ(GameObject::Find("Target"), second);
}

}  // namespace
