// By-tweens keep their mid-leg writes back until something reads or writes the object. Every
// case runs the same scene in two worlds, one writing every frame and one keeping the writes
// back, does the same things to both, and compares every pose bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Subsystem.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace mw::test {
namespace {

constexpr double kFrame = 0.01;

// Records the pose its object has as it goes: a farewell that reads a pose still pending.
class PoseAtDestroy : public Component {
public:
    std::vector<float>* out = nullptr;
    void onDestroy() override {
        const Quat q = object().localRotation();
        const Vec3 p = object().position();
        out->insert(out->end(), {q.w, q.x, q.y, q.z, p.x, p.y, p.z});
    }
};

// An engine part made after the tweens, so that it hears of a destroyed object after they do.
class PoseAtRemoval : public Subsystem {
public:
    explicit PoseAtRemoval(World&) {}
    std::vector<float> seen;
    void objectDestroyed(SceneObject& o) override {
        if (o.name() != "Axle") return;
        const Quat q = o.localRotation();
        const Vec3 s = o.localScale();
        seen.insert(seen.end(), {q.w, q.x, q.y, q.z, s.x, s.y, s.z});
    }
};

// A car with a spinning axle and tyre below it, the axle also pulsing and bobbing (two by-tweens
// on one object, three channels), the car driving (a tween on the parent), a shake on a crate,
// and a tyre on the unscaled clock.
struct Stage {
    explicit Stage(bool deferred) {
        tweens.setWritesDeferred(deferred);
        car = &world.createObject("Car");
        car->setLocalPosition({1, 0, 2});
        car->setLocalEulerAngles({0, 30, 0});
        axle = &world.createObject("Axle", car);
        axle->setLocalPosition({0.5f, 0.2f, 0});
        tyre = &world.createObject("Tyre", axle);
        tyre->setLocalPosition({0, 0, 0.3f});
        tyre->setLocalScale({1, 0.8f, 0.8f});
        crate = &world.createObject("Crate");
        spin = tweens.rotateBy(*axle, {1, 0, 0}).duration(0.37).curve(Ease::Linear).loop(Loop::Restart);
        tweens.rotateBy(*axle, {0, 0.25f, 0}).duration(0.23).curve(Ease::InOutSine).loop(Loop::PingPong);
        tweens.scaleBy(*axle, 1.3f).duration(0.5).curve(Ease::OutQuad).loop(Loop::PingPong);
        tweens.moveBy(*axle, {0, 0.1f, 0}).duration(0.3).curve(Ease::InOutSine).loop(Loop::PingPong);
        tweens.rotateBy(*tyre, {0, 0, -2}).duration(0.41).curve(Ease::Linear).loop(Loop::Restart).unscaledTime();
        tweens.moveBy(*car, {3, 0, 0}).duration(0.9).curve(Ease::Linear).loop(Loop::Restart);
        tweens.shake(*crate, {0.2f, 0.1f, 0}).duration(0.33).loop(Loop::Restart);
    }
    void frame() { world.frame(kFrame); }

    World world;
    Tweens& tweens = world.subsystem<Tweens>();
    SceneObject* car = nullptr;
    SceneObject* axle = nullptr;
    SceneObject* tyre = nullptr;
    SceneObject* crate = nullptr;
    TweenHandle spin;
};

std::vector<std::uint32_t> bits(std::initializer_list<float> values) {
    std::vector<std::uint32_t> out;
    for (float v : values) out.push_back(std::bit_cast<std::uint32_t>(v));
    return out;
}

// Everything a reader can see of an object, as bits; the last entry is the pose version.
std::vector<std::uint32_t> everything(const SceneObject& o) {
    const Vec3 lp = o.localPosition(), ls = o.localScale(), p = o.position(), s = o.lossyScale();
    const Quat lq = o.localRotation(), q = o.rotation();
    std::vector<std::uint32_t> out = bits({lp.x, lp.y, lp.z, lq.w, lq.x, lq.y, lq.z, ls.x, ls.y, ls.z, p.x, p.y, p.z,
                                           q.w, q.x, q.y, q.z, s.x, s.y, s.z});
    const glm::mat4& m = o.localToWorld();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out.push_back(std::bit_cast<std::uint32_t>(m[c][r]));
    out.push_back(static_cast<std::uint32_t>(o.poseVersion()));
    return out;
}

void expectSame(const Stage& eager, const Stage& deferred, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(everything(*deferred.car), everything(*eager.car)) << "car";
    EXPECT_EQ(everything(*deferred.axle), everything(*eager.axle)) << "axle";
    EXPECT_EQ(everything(*deferred.tyre), everything(*eager.tyre)) << "tyre";
    EXPECT_EQ(everything(*deferred.crate), everything(*eager.crate)) << "crate";
}

// What a reader does to the axle (or, for the child, through it) and what it sees. Writers are
// readers too: they see the value they leave.
struct Reader {
    const char* name;
    std::function<float(Stage&)> read;
};

const std::vector<Reader> kReaders = {
    {"local position", [](Stage& s) { return s.axle->localPosition().y; }},
    {"local rotation", [](Stage& s) { return s.axle->localRotation().x; }},
    {"local scale", [](Stage& s) { return s.axle->localScale().x; }},
    {"local Euler angles", [](Stage& s) { return s.axle->localEulerAngles().x; }},
    {"world position", [](Stage& s) { return s.axle->position().y; }},
    {"world rotation", [](Stage& s) { return s.axle->rotation().x; }},
    {"lossy scale", [](Stage& s) { return s.axle->lossyScale().y; }},
    {"forward", [](Stage& s) { return s.axle->forward().y; }},
    {"local to world", [](Stage& s) { return s.axle->localToWorld()[1][1]; }},
    {"world to local", [](Stage& s) { return s.axle->worldToLocal()[1][1]; }},
    {"pose version", [](Stage& s) { return float(s.axle->poseVersion()); }},
    {"a child's world pose", [](Stage& s) { return s.tyre->position().y; }},
    {"the parent's world pose", [](Stage& s) { return s.car->position().x; }},
    {"set local position", [](Stage& s) {
         s.axle->setLocalPosition({0.5f, 0.3f, 0.1f});
         return s.axle->localPosition().y;
     }},
    {"set local rotation", [](Stage& s) {
         s.axle->setLocalRotation(quatFromEuler({10, 0, 0}));
         return s.axle->localRotation().x;
     }},
    {"set local scale", [](Stage& s) {
         s.axle->setLocalScale({1, 1, 1});
         return s.axle->localScale().x;
     }},
    {"set world position", [](Stage& s) {
         s.axle->setPosition({2, 0.3f, 2});
         return s.axle->localPosition().y;
     }},
    {"set world rotation", [](Stage& s) {
         s.axle->setRotation(quatFromEuler({0, 45, 5}));
         return s.axle->localRotation().x;
     }},
    {"a new parent", [](Stage& s) {
         s.axle->setParent(s.axle->parent() == s.car ? nullptr : s.car);
         return s.axle->localRotation().x;
     }},
    {"its tweens killed", [](Stage& s) {
         s.tweens.killAll(*s.axle);
         return s.axle->localRotation().x;
     }},
    {"a to-tween on the same object", [](Stage& s) {
         s.tweens.moveLocalTo(*s.axle, {0.5f, 0.5f, 0}).duration(0.05);
         s.tweens.rotateTo(*s.axle, {0, 20, 0}, Axis::Y).duration(0.07);
         return 0.0f;
     }},
    {"a new by-tween", [](Stage& s) {
         s.tweens.rotateBy(*s.axle, {0.5f, 0, 0}).duration(0.11).curve(Ease::Linear);
         return 0.0f;
     }},
    {"a by-tween's duration changed", [](Stage& s) {
         s.spin.duration(0.53);
         return 0.0f;
     }},
    {"a by-tween's curve changed", [](Stage& s) {
         s.spin.curve(Ease::OutQuad);
         return 0.0f;
     }},
    {"the clock paused and started", [](Stage& s) {
         s.world.time().timeScale = s.world.time().timeScale == 0 ? 1 : 0;
         return 0.0f;
     }},
};

TEST(TweenDeferredWrite, EveryReaderSeesWhatTheFrameByFrameWritesWouldHaveLeft) {
    // Frames in the middle of every leg (a leg's end writes at once anyway), two running, and
    // long gaps: whole loops go by unread.
    const std::vector<int> readFrames = {31, 32, 34, 58, 101, 127};
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        Stage eager(false), deferred(true);
        for (int frame = 1; frame <= 160; ++frame) {
            eager.frame();
            deferred.frame();
            if (std::find(readFrames.begin(), readFrames.end(), frame) == readFrames.end()) continue;
            const float seen = reader.read(deferred);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(seen), std::bit_cast<std::uint32_t>(reader.read(eager)))
                << "at frame " << frame;
            expectSame(eager, deferred, "after the read at frame " + std::to_string(frame));
        }
        expectSame(eager, deferred, "after 160 frames");
    }
}

TEST(TweenDeferredWrite, AnUnreadObjectIsLeftPendingAndStaleAndItsChildrenStale) {
    Stage eager(false), deferred(true);
    for (int i = 0; i < 5; ++i) {
        eager.frame();
        deferred.frame();
    }
    // The child's world pose was worked out, so it must be marked stale by the kept-back move.
    expectSame(eager, deferred, "first read");
    const std::uint64_t version = deferred.tyre->poseVersion();
    eager.frame();
    deferred.frame();
    EXPECT_TRUE(deferred.axle->posePending());
    EXPECT_FALSE(eager.axle->posePending());
    EXPECT_GT(deferred.tyre->poseVersion(), version);
    expectSame(eager, deferred, "one frame on");
}

TEST(TweenDeferredWrite, AValueSetBetweenFramesBecomesTheBaseAndTheSpinGoesOnFromIt) {
    Stage eager(false), deferred(true);
    const Quat set = quatFromEuler({0, 90, 0});
    for (int frame = 1; frame <= 40; ++frame) {
        eager.frame();
        deferred.frame();
        if (frame == 12) {
            ASSERT_TRUE(deferred.axle->posePending());
            eager.axle->setLocalRotation(set);
            deferred.axle->setLocalRotation(set);
            EXPECT_EQ(deferred.axle->localRotation(), eager.axle->localRotation());
        }
    }
    expectSame(eager, deferred, "28 frames after the set");
}

TEST(TweenDeferredWrite, TwoByTweensOnOneChannelWriteTheirSumOnceReadAtAnyFrame) {
    auto build = [](bool deferred) {
        auto w = std::make_unique<World>();
        Tweens& tweens = w->subsystem<Tweens>();
        tweens.setWritesDeferred(deferred);
        SceneObject& o = w->createObject("Wheel");
        tweens.rotateBy(o, {1, 0, 0}).duration(0.37).curve(Ease::Linear).loop(Loop::Restart);
        tweens.rotateBy(o, {0.3f, 0, 0}).duration(0.29).curve(Ease::OutCubic).loop(Loop::PingPong, 3);
        tweens.scaleBy(o, 0.5f).duration(0.61).loop(Loop::PingPong, 2);
        tweens.scaleBy(o, 1.7f).duration(0.43).curve(Ease::InQuad);
        return w;
    };
    for (int readAt = 1; readAt <= 200; readAt += 13) {
        SCOPED_TRACE("read at frame " + std::to_string(readAt));
        auto eager = build(false), deferred = build(true);
        for (int i = 0; i < readAt; ++i) {
            eager->frame(kFrame);
            deferred->frame(kFrame);
        }
        const SceneObject& a = *eager->find("Wheel");
        const SceneObject& b = *deferred->find("Wheel");
        EXPECT_EQ(everything(b), everything(a));
    }
}

TEST(TweenDeferredWrite, AnObjectDestroyedWhilePendingIsSeenAtItsLastPoseAsItGoes) {
    // Read by a component's farewell, or first by an engine part told after the tweens.
    for (bool byComponent : {true, false}) {
        SCOPED_TRACE(byComponent ? "onDestroy" : "a later engine part");
        std::vector<float> eagerSeen, deferredSeen;
        Stage eager(false), deferred(true);
        PoseAtRemoval& eagerPart = eager.world.subsystem<PoseAtRemoval>();
        PoseAtRemoval& deferredPart = deferred.world.subsystem<PoseAtRemoval>();
        if (byComponent) {
            eager.axle->addComponent<PoseAtDestroy>().out = &eagerSeen;
            deferred.axle->addComponent<PoseAtDestroy>().out = &deferredSeen;
        }
        for (int i = 0; i < 17; ++i) {
            eager.frame();
            deferred.frame();
        }
        ASSERT_TRUE(deferred.axle->posePending());
        eager.car->destroy();
        deferred.car->destroy();
        eager.frame();
        deferred.frame();
        EXPECT_EQ(deferredSeen, eagerSeen);
        EXPECT_EQ(deferredSeen.size(), byComponent ? 7u : 0u);
        ASSERT_EQ(deferredPart.seen.size(), 7u);
        EXPECT_EQ(deferredPart.seen, eagerPart.seen);
        EXPECT_EQ(deferred.tweens.count(), eager.tweens.count());
    }
}

TEST(TweenDeferredWrite, ASceneLoadEndsPendingWritesWithTheirObjects) {
    auto run = [](bool deferred) {
        World world;
        world.subsystem<Tweens>().setWritesDeferred(deferred);
        world.codeContent().addScene("Spin", [](World& w) {
            SceneObject& wheel = w.createObject("Wheel");
            w.subsystem<Tweens>().rotateBy(wheel, {1, 0, 0}).duration(0.37).curve(Ease::Linear).loop(Loop::Restart);
        });
        EXPECT_TRUE(world.loadSceneNow("Spin"));
        for (int i = 0; i < 30; ++i) world.frame(kFrame);
        EXPECT_EQ(world.find("Wheel")->posePending(), deferred);
        world.loadScene("Spin");
        for (int i = 0; i < 20; ++i) world.frame(kFrame);
        return everything(*world.find("Wheel"));
    };
    EXPECT_EQ(run(true), run(false));
}

} // namespace
} // namespace mw::test
