// Scene objects: handles, removal, finding, activation, hierarchy and poses.
#include <gtest/gtest.h>

#include <functional>

#include "support/Recorder.h"

using namespace mw;
using mwtest::Journal;

namespace {

// Compares each axis within 1e-4, for poses that pass through turns and scales and so pick up
// float rounding. Tests that demand the very same bits or values compare with EXPECT_EQ instead.
void expectVec(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST(Objects, HandlesReadEmptyOnceTheObjectIsGoneAndStayEmptyWhenTheSlotIsReused) {
    World world;
    SceneObject& a = world.createObject("a");
    ObjectRef ref(a);
    auto* rec = &a.addComponent<mwtest::Recorder>();
    ComponentRef<mwtest::Recorder> compRef(rec);
    // Only asks for the removal; the object and its component stay reachable until the frame below
    // ends.
    a.destroy();
    EXPECT_TRUE(ref) << "removal happens at the end of the frame";
    world.frame(0.01);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    SceneObject& b = world.createObject("b"); // takes the freed slot
    // Shows that the slot really was reused. Without this the next check would prove nothing,
    // since the index alone can no longer tell the old object from the new one.
    EXPECT_EQ(b.id().index, ref.id().index);
    EXPECT_FALSE(ref) << "a new object in the same slot is not the old one";
}

// A component handle tries first the place it found its component at last; it must find the
// component wherever it stands now, and never take another for it.
TEST(Objects, ComponentHandlesFindTheirOwnWhereverItStandsNow) {
    // Each case starts with three components of one type at places 0, 1 and 2, so neither the type
    // nor the place is enough to tell the third from the others.
    struct Case {
        const char* what;
        // Removes or adds around the three components; returns the one the handle to the
        // third must give after it (null: none).
        std::function<Component*(SceneObject&, Component& first, Component& second, Component& third)> change;
    };
    const Case cases[] = {
        {"nothing changed", [](SceneObject&, Component&, Component&, Component& third) { return &third; }},
        {"one before it removed: it moved a place down",
         [](SceneObject& o, Component& first, Component&, Component& third) {
             o.removeComponent(first);
             // The frame's end is what takes the first one out of the list; the third then stands
             // at place 1, not at the 2 where it was last found.
             o.world().frame(0.01);
             return &third;
         }},
        {"it removed, not yet gone",
         [](SceneObject& o, Component&, Component&, Component& third) {
             // Unlike an object's handle, which still reads full until the frame ends, a
             // component's handle must read empty as soon as the removal is asked for.
             o.removeComponent(third);
             return nullptr;
         }},
        {"it removed and gone, another added in its place",
         [](SceneObject& o, Component&, Component&, Component& third) {
             o.removeComponent(third);
             o.world().frame(0.01);
             // The newcomer has the same type and lands at place 2, just where the third stood, so
             // a handle that checked only place and type would wrongly return it.
             o.addComponent<mwtest::Recorder>();
             return nullptr;
         }},
        {"the two before it gone, one added after",
         [](SceneObject& o, Component& first, Component& second, Component& third) {
             o.removeComponent(first);
             o.removeComponent(second);
             // Two removals bring the third from place 2 down to 0 and the newcomer takes place 1.
             // The place last found now lies past the end of the list, so the lookup must check
             // its range before it tries it.
             o.world().frame(0.01);
             o.addComponent<mwtest::Recorder>();
             return &third;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        SceneObject& o = world.createObject("o");
        auto& first = o.addComponent<mwtest::Recorder>();
        auto& second = o.addComponent<mwtest::Recorder>();
        auto& third = o.addComponent<mwtest::Recorder>();
        const ComponentRef<mwtest::Recorder> toThird(&third);
        // This first read also matters for what follows: it makes the handle find the component at
        // place 2 before the change moves things about.
        ASSERT_EQ(toThird.get(), &third) << "found once, its place kept";
        Component* expected = c.change(o, first, second, third);
        EXPECT_EQ(toThird.get(), expected);
        // The read above may have changed the place the handle remembers, so a second one checks
        // that the new state gives the same answer.
        EXPECT_EQ(toThird.get(), expected) << "asked again";
        EXPECT_EQ(static_cast<bool>(toThird), expected != nullptr);
    }
}

TEST(Objects, RemovalDestroysChildrenFirstAndTheirCallsDie) {
    Journal j;
    World world;
    auto& parent = mwtest::addRecorder(world, j, "p");
    auto& child = mwtest::addRecorder(world, j, "c", &parent.object());
    mwtest::addRecorder(world, j, "g", &child.object());
    // Due at 0.05, while the child goes at the end of the second frame, at 0.02. The five further
    // frames below reach 0.07, so the call would have run had it outlived its object.
    child.schedule("Ping", 0.05);
    world.frame(0.01);
    j.clear();
    parent.object().destroy();
    world.frame(0.01);
    // The deepest object goes first, so a parent's hooks run when its children's are done; on each
    // object onDisable comes before onDestroy.
    EXPECT_EQ(j, (Journal{"g.onDisable", "g.onDestroy", "c.onDisable", "c.onDestroy", "p.onDisable", "p.onDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
    for (int i = 0; i < 5; ++i) world.frame(0.01);
    EXPECT_EQ(j.size(), 6u) << "the child's pending call never runs";
}

// A component removed on its own goes at the end of the frame as it would with its object:
// disabled, destroyed and freed once, while the object stays with its other components.
TEST(Objects, AComponentRemovedOnItsOwnGoesAtTheFrameEndOnce) {
    // The hooks listed are all that may be logged over the whole removal, so a second removal or
    // the object's own destruction must not add another pair.
    struct Case {
        const char* what;
        std::function<void(SceneObject&, mwtest::Recorder&)> remove;
        Journal hooks;
        bool objectStays;
    };
    const Case cases[] = {
        {"removed", [](SceneObject& o, mwtest::Recorder& r) { o.removeComponent(r); },
         {"r.onDisable", "r.onDestroy"}, true},
        {"removed twice", [](SceneObject& o, mwtest::Recorder& r) { o.removeComponent(r); o.removeComponent(r); },
         {"r.onDisable", "r.onDestroy"}, true},
        {"removed, then its object destroyed",
         [](SceneObject& o, mwtest::Recorder& r) { o.removeComponent(r); o.destroy(); },
         {"r.onDisable", "r.onDestroy"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal j;
        World world;
        mwtest::Recorder& r = mwtest::addRecorder(world, j, "r");
        SceneObject& object = r.object();
        const ObjectRef ref(object);
        // Gets no journal, so j hears from r alone, even in the case where the whole object goes
        // and this component with it.
        object.addComponent<mwtest::Recorder>().label = "other";
        world.frame(0.01);
        j.clear();
        c.remove(object, r);
        EXPECT_TRUE(j.empty()) << "nothing goes before the frame ends";
        world.frame(0.01);
        EXPECT_EQ(j, c.hooks);
        // Asked through the handle, because the plain reference may not be used once the object is
        // gone. For the same reason the loop moves on below before it touches the object again.
        ASSERT_EQ(ref.get() != nullptr, c.objectStays);
        if (!c.objectStays) continue;
        EXPECT_EQ(object.components().size(), 1u) << "the removed one is freed";
        EXPECT_EQ(object.getComponent<mwtest::Recorder>()->label, "other");
        // One more frame would run the hooks again if the component were still queued for removal;
        // the count must stay at two.
        world.frame(0.01);
        EXPECT_EQ(j.size(), 2u) << "its hooks run once";
    }
}

TEST(Objects, FindByTagAndNameSeesActiveObjectsInCreationOrder) {
    World world;
    SceneObject& first = world.createObject("car");
    first.setTag("Car");
    SceneObject& hidden = world.createObject("car");
    hidden.setTag("Car");
    // Made between the two active ones with the same tag, so a search that forgot to check
    // activity would list it second.
    hidden.setActive(false);
    SceneObject& second = world.createObject("truck");
    second.setTag("Car");
    SceneObject& wheel = world.createObject("wheel", &second);

    EXPECT_EQ(world.findWithTag("Car"), &first);
    EXPECT_EQ(world.findAllWithTag("Car"), (std::vector<SceneObject*>{&first, &second}));
    EXPECT_EQ(world.findWithTag("car"), nullptr) << "tags are case-sensitive";
    EXPECT_EQ(world.find("truck"), &second);
    // A slash steps from an object to its child by name; when the last step fails, the whole
    // search gives null rather than the truck.
    EXPECT_EQ(world.find("truck/wheel"), &wheel);
    EXPECT_EQ(world.find("truck/nope"), nullptr);
    first.destroy();
    world.frame(0.01);
    // With the first gone, the next in creation order is the inactive one, which must be passed
    // over again.
    EXPECT_EQ(world.findWithTag("Car"), &second);
}

TEST(Objects, DeactivationReachesChildrenAndReactivationRestoresThem) {
    Journal j;
    World world;
    auto& parent = mwtest::addRecorder(world, j, "p");
    auto& child = mwtest::addRecorder(world, j, "c", &parent.object());
    auto& off = mwtest::addRecorder(world, j, "off", &parent.object());
    // Switched off by itself before the journal is cleared, so its own onDisable is not in the
    // lists below, and the parent's changes must not bring it any hook.
    off.object().setActive(false);
    j.clear();

    parent.object().setActive(false);
    // Activation changes run from the parent down, the reverse of the order in which a removal
    // runs its hooks.
    EXPECT_EQ(j, (Journal{"p.onDisable", "c.onDisable"}));
    EXPECT_FALSE(child.object().activeInHierarchy());
    // The child's own switch is untouched by its parent's. That is what lets the reactivation
    // below tell it from the one that was switched off itself.
    EXPECT_TRUE(child.object().activeSelf());
    j.clear();
    parent.object().setActive(true);
    EXPECT_EQ(j, (Journal{"p.onEnable", "c.onEnable"})) << "a child switched off itself stays off";
    EXPECT_FALSE(off.object().activeInHierarchy());
}

TEST(Objects, ReparentingKeepsTheWorldPose) {
    World world;
    SceneObject& platform = world.createObject("log");
    platform.setPosition({10, 0, 5});
    platform.setEulerAngles({0, 90, 0});
    platform.setLocalScale({2, 2, 2});
    SceneObject& frog = world.createObject("frog");
    frog.setPosition({11, 1, 5});
    frog.setEulerAngles({0, 45, 0});

    // The world pose stays, so the local one is worked out anew: the offset (1, 1, 0), turned back
    // by 90 degrees about y and halved by the scale of 2, gives (0, 0.5, 0.5), and the local scale
    // becomes 0.5.
    frog.setParent(&platform);
    expectVec(frog.position(), {11, 1, 5}, "position kept");
    EXPECT_NEAR(frog.eulerAngles().y, 45, 1e-3);
    expectVec(frog.lossyScale(), {1, 1, 1}, "scale kept");

    // Five down in z for the parent is five down for the frog, from (11, 1, 5) to (11, 1, 0),
    // though its local position doesn't change.
    platform.setPosition({10, 0, 0}); // the frog rides along
    expectVec(frog.position(), {11, 1, 0}, "moves with its parent");

    frog.setParent(nullptr);
    expectVec(frog.position(), {11, 1, 0}, "kept when leaving");
    // Leaving undoes the halving: the local scale of 0.5 it had under the parent must become 1
    // again for the world scale to stay.
    expectVec(frog.localScale(), {1, 1, 1}, "scale back to its own");
}

// The world pose as a walk up through the local poses gives it, to check the kept one against.
glm::mat4 walkedLocalToWorld(const SceneObject& o) {
    // A point is scaled, then turned, then shifted, and the parent's matrix goes on the left. Only
    // local values are read, so the walk doesn't depend on any kept world pose.
    const glm::mat4 local = glm::translate(glm::mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                            glm::scale(glm::mat4(1), o.localScale());
    return o.parent() ? walkedLocalToWorld(*o.parent()) * local : local;
}

TEST(Objects, KeptWorldPosesFollowEveryChangeAboveThemAndOnlyTheMovedCountAChange) {
    World world;
    SceneObject& root = world.createObject("root");
    SceneObject& mid = world.createObject("mid", &root);
    SceneObject& leaf = world.createObject("leaf", &mid);
    SceneObject& aside = world.createObject("aside", &root);
    SceneObject& other = world.createObject("other");
    leaf.setLocalPosition({1, 2, 3});
    aside.setLocalPosition({0, 0, 4});

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool leafMoves, asideMoves;
    };
    // The changes run in this order on the same objects and build on each other: the leaf goes
    // from mid to other and then to aside, which is why the last change moves both.
    const Change changes[] = {
        {"root moves", [&] { root.setPosition({5, 0, 0}); }, true, true},
        {"root turns", [&] { root.setLocalEulerAngles({0, 90, 0}); }, true, true},
        {"mid scales", [&] { mid.setLocalScale({2, 1, 3}); }, true, false},
        {"mid turns", [&] { mid.setRotation(quatFromEuler({30, 0, 10})); }, true, false},
        {"leaf moves", [&] { leaf.setLocalPosition({-1, 0, 2}); }, true, false},
        {"mid moves twice unread", [&] { mid.setLocalPosition({0, 1, 0}); mid.setLocalPosition({0, 2, 0}); }, true, false},
        {"leaf to another parent", [&] { other.setPosition({0, 0, 9}); leaf.setParent(&other, false); }, true, false},
        {"leaf back, world pose kept", [&] { leaf.setParent(&aside); }, true, false},
        {"aside moves, carrying leaf", [&] { aside.setLocalPosition({1, 1, 1}); }, true, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Taken before the change, so that each case counts only its own effect on the two
        // objects.
        const std::uint64_t leafVersion = leaf.poseVersion(), asideVersion = aside.poseVersion();
        c.apply();
        const glm::mat4 walked = walkedLocalToWorld(leaf);
        // The position first: the matrix is then worked out after the rest of the pose.
        expectVec(leaf.position(), Vec3(walked[3]), "position");
        // Compared exactly, not within a tolerance: the kept matrix must be the same product, in
        // the same order, as the walk's.
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) EXPECT_EQ(leaf.localToWorld()[col][row], walked[col][row]);
        // Only whether the version differs is checked, not by how much, so moving twice before a
        // read may count as one change or as two.
        EXPECT_EQ(leaf.poseVersion() != leafVersion, c.leafMoves);
        EXPECT_EQ(aside.poseVersion() != asideVersion, c.asideMoves);
        EXPECT_EQ(leaf.lossyScale(), leaf.parent()->lossyScale() * leaf.localScale());
    }
}

// A move marks only children whose pose was worked out since the last move; one left unread
// through moves above it, while its parent is read in between, must still come out right.
TEST(Objects, AChildLeftUnreadThroughMovesAboveItFollowsThemWhenRead) {
    World world;
    SceneObject& root = world.createObject("root");
    SceneObject& mid = world.createObject("mid", &root);
    SceneObject& leaf = world.createObject("leaf", &mid);
    SceneObject& twin = world.createObject("twin", &mid);
    mid.setLocalPosition({0, 1, 0});
    leaf.setLocalPosition({1, 2, 3});
    twin.setLocalPosition({-1, 0, 0});
    // Works out the leaf's pose and those above it, so that the first move below has something to
    // mark: (0, 1, 0) plus (1, 2, 3) gives (1, 3, 3).
    expectVec(leaf.position(), {1, 3, 3}, "first read");
    const std::uint64_t leafVersion = leaf.poseVersion();

    root.setPosition({5, 0, 0});
    expectVec(mid.position(), {5, 1, 0}, "mid read, leaf not");
    expectVec(twin.position(), {4, 1, 0}, "twin read, leaf not");
    root.setLocalEulerAngles({0, 90, 0});
    // The turn takes x to -z, so the twin's offset from the root, (-1, 1, 0), becomes (0, 1, 1);
    // with the root at (5, 0, 0) that makes (5, 1, 1).
    expectVec(twin.position(), {5, 1, 1}, "twin follows the turn");
    mid.setLocalScale({2, 2, 2});
    // The leaf has now missed two moves and a turn of the root and a scaling of mid. Its offset
    // (1, 2, 3) doubles to (2, 4, 6), mid's shift makes it (2, 5, 6), the turn (6, 5, -2) and the
    // root's position (6, 5, 5).
    root.setPosition({0, 0, 7});

    const glm::mat4 walked = walkedLocalToWorld(leaf);
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) EXPECT_EQ(leaf.localToWorld()[col][row], walked[col][row]);
    expectVec(leaf.position(), Vec3(walked[3]), "leaf, read at last");
    expectVec(twin.position(), Vec3(walkedLocalToWorld(twin)[3]), "twin, read again");
    EXPECT_NE(leaf.poseVersion(), leafVersion);
}

// The write-back's way of moving an object keeps its world pose worked out; it must be the very
// pose a plain move and a read give, and mark what a plain move marks.
TEST(Objects, AMoveThatKeepsTheWorldPoseKnownGivesThePoseAPlainMoveAndReadGive) {
    // A write kept back (as the tweens keep theirs) is made before the move, as by any setter.
    struct KeptWrite final : PendingPoseWriter {
        // Far from both places the test moves to, so a write made after the move on one side only
        // would leave that side at (9, 9, 9) and the comparison would fail.
        void writePendingPose(SceneObject& o) override { o.setLocalPosition({9, 9, 9}); }
    } keptWrite;
    struct Case {
        const char* what;
        bool readFirst; // the world pose known before the move
        bool underParent;
        bool writeKeptBack = false;
    };
    const Case cases[] = {
        {"known, under a turned and scaled parent", true, true},
        {"not known, under it", false, true},
        {"known, a root", true, false},
        {"a write kept back on it", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        // The world is given a pointer, so the writer is declared outside the loop and outlives
        // each case's world.
        world.setPendingPoseWriter(&keptWrite);
        // Two equal hierarchies in one world: side 0 gets the plain move, side 1 the one that
        // keeps the pose worked out. They must agree in everything that can be read.
        SceneObject* sides[2];
        SceneObject* children[2];
        for (int i = 0; i < 2; ++i) {
            SceneObject& parent = world.createObject("parent");
            parent.setPosition({1, 2, 3});
            parent.setLocalEulerAngles({10, 35, -20});
            parent.setLocalScale({2, 0.5f, 3});
            SceneObject& o = world.createObject("body", c.underParent ? &parent : nullptr);
            o.setLocalEulerAngles({0, 45, 0});
            o.setLocalScale({1, 2, 1});
            children[i] = &world.createObject("child", &o);
            children[i]->setLocalPosition({0, 1, 0});
            // Reading the child needs the poses of the body and the parent above it, so this one
            // read makes the whole chain known.
            if (c.readFirst) children[i]->position();
            sides[i] = &o;
        }
        float turn = 45;
        // Two moves, because the second starts from the state the first one and its reads left
        // behind, not from a fresh object.
        for (const Vec3 to : {Vec3(0.3f, -7.1f, 2.9f), Vec3(4.4f, 0.1f, -0.7f)}) {
            const std::uint64_t before = sides[1]->poseVersion();
            // Gives 55 and then 65 degrees, a new angle each round, so the turn is a real change
            // and not a repeat of the one already set.
            turn += 10;
            if (!c.readFirst) // turned, and so stale again, before the move
                for (SceneObject* o : sides) o->setLocalEulerAngles({0, turn, 0});
            if (c.writeKeptBack)
                for (SceneObject* o : sides) o->markPoseWritePending();
            sides[0]->setLocalPosition(to);
            sides[1]->setLocalPositionWorkedOut(to);
            EXPECT_NE(sides[1]->poseVersion(), before);
            EXPECT_EQ(sides[0]->position(), sides[1]->position());
            EXPECT_EQ(sides[0]->rotation(), sides[1]->rotation());
            EXPECT_EQ(sides[0]->lossyScale(), sides[1]->lossyScale());
            EXPECT_EQ(sides[0]->localToWorld(), sides[1]->localToWorld());
            // The child was not moved itself; it comes out right only if the move also marked the
            // poses below the body as out of date.
            EXPECT_EQ(children[0]->position(), children[1]->position()) << "the child follows";
        }
    }
}

TEST(Objects, ParentCannotBecomeItsOwnDescendant) {
    World world;
    SceneObject& a = world.createObject("a");
    SceneObject& b = world.createObject("b", &a);
    // An object under itself is the shortest loop; the next call tries one of two objects. Both
    // are refused without an error and leave the hierarchy as it was, since a walk up the parents
    // would otherwise never end.
    b.setParent(&b);
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Objects, EulerAnglesApplyZThenXThenYAndReadBackInZeroTo360) {
    struct Case {
        Vec3 set;
        Vec3 readBack;
    };
    // Angles are read back from the rotation, not remembered as set, so whole turns vanish: -90
    // comes back as 270, -30 as 330 and 450 as 90.
    const Case cases[] = {
        {{0, 90, 0}, {0, 90, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{30, 0, 0}, {30, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 450}, {0, 0, 90}},
    };
    World world;
    SceneObject& o = world.createObject("o");
    for (const Case& c : cases) {
        o.setEulerAngles(c.set);
        expectVec(o.eulerAngles(), c.readBack, "euler read back");
    }
    // Order check: z first, then x, then y. The object's own forward (+z) after (90, 90, 0):
    // x tips it down to -y, then y turns it; down stays down.
    o.setEulerAngles({90, 90, 0});
    // The opposite order would show here: y first takes forward to +x, where the turn about x
    // leaves it, giving (1, 0, 0).
    expectVec(o.forward(), {0, -1, 0}, "x then y");
    o.setEulerAngles({0, 90, 90});
    // Here too the order shows: with y first, right would go to -z and stay there under the turn
    // about z, giving (0, 0, -1).
    expectVec(o.right(), {0, 1, 0} , "z rolls right to up; y leaves up alone");
}

TEST(Objects, KeptObjectsOutliveSceneLoadsAndTheRestGo) {
    Journal j;
    World world;
    world.codeContent().addScene("One", [&](World& w) {
        w.createObject("music").keepAcrossLoads();
        w.createObject("stage");
    });
    world.codeContent().addScene("Two", [](World& w) { w.createObject("stage2"); });
    ASSERT_TRUE(world.loadSceneNow("One"));
    // True means only that the scene is known and the load is accepted; the switch itself waits
    // for the frame's end, unlike loadSceneNow above.
    ASSERT_TRUE(world.loadScene("Two"));
    EXPECT_EQ(world.sceneName(), "One") << "a load happens at the end of the frame";
    world.frame(0.01);
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_NE(world.find("music"), nullptr);
    // The stage was not marked to be kept, so it goes with its scene, while the music made by the
    // same builder stays.
    EXPECT_EQ(world.find("stage"), nullptr);
    EXPECT_NE(world.find("stage2"), nullptr);
}

TEST(Objects, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    World world;
    world.codeContent().addScene("One", [](World& w) { w.createObject("stage"); });
    ASSERT_TRUE(world.loadSceneNow("One"));
    std::string error;
    EXPECT_FALSE(world.loadSceneNow("Missing", &error));
    EXPECT_NE(error.find("Missing"), std::string::npos);
    // The deferred load refuses an unknown name when it is called, not at the frame's end. The
    // frame below checks that nothing was left queued that could still clear the current scene.
    EXPECT_FALSE(world.loadScene("Missing"));
    world.frame(0.01);
    EXPECT_EQ(world.sceneName(), "One");
    EXPECT_NE(world.find("stage"), nullptr);
}

TEST(Objects, StaticMarkIsKept) {
    World world;
    SceneObject& o = world.createObject("rock");
    EXPECT_FALSE(o.isStatic());
    o.setStatic(true);
    EXPECT_TRUE(o.isStatic());
}

} // namespace
