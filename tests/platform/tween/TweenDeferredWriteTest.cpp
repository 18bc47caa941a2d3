// By-tweens, and to-tweens of a whole local channel, keep their mid-leg writes back until
// something reads or writes the object. Every case runs the same scene in two worlds, one
// writing every frame and one keeping the writes back, does the same things to both, and
// compares every pose bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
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
// and a tyre on the unscaled clock. On the car too: a head turning, pulsing and bobbing with
// to-tweens on all three axes of each channel (each kept back), an eye below it; and to-tweens
// that must write every frame: a paddle turned on one axis (the others are read back), a fin
// turned by a to-tween and a by-tween at once (the by-tween's ledger takes the to-tween's value
// as its base), a flag moved to a world position (what it writes depends on the moving car). And
// a sail scaled on one axis and moved on two by to-tweens (kept back: the axes they do not drive
// stay as they are), a rope below it.
enum class Subject { Axle, Head, Sail };

struct Stage {
    explicit Stage(bool deferred, Subject of = Subject::Axle) {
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

        head = &world.createObject("Head", car);
        head->setLocalPosition({0, 0.4f, 0.6f});
        head->setLocalEulerAngles({5, -10, 0});
        eye = &world.createObject("Eye", head);
        eye->setLocalPosition({0.1f, 0.1f, 0.2f});
        turn = tweens.rotateTo(*head, {-15, 25, 8}).duration(0.43).curve(Ease::Linear).loop(Loop::PingPong);
        tweens.scaleTo(*head, {1.2f, 0.9f, 1.1f}).duration(0.31).curve(Ease::OutQuad).loop(Loop::PingPong);
        tweens.moveLocalTo(*head, {0.1f, 0.5f, 0.7f}).duration(0.27).curve(Ease::InOutSine).loop(Loop::PingPong).delay(0.05);
        paddle = &world.createObject("Paddle", car);
        paddle->setLocalEulerAngles({20, 0, 35});
        tweens.rotateTo(*paddle, {0, 40, 0}, Axis::Y).duration(0.47).curve(Ease::Linear).loop(Loop::PingPong);
        fin = &world.createObject("Fin", car);
        tweens.rotateBy(*fin, {0, 1, 0}).duration(0.53).curve(Ease::Linear).loop(Loop::Restart);
        tweens.rotateTo(*fin, {10, 0, -30}).duration(0.39).curve(Ease::Linear).loop(Loop::PingPong).delay(0.04);
        flag = &world.createObject("Flag", car);
        tweens.moveTo(*flag, {4, 1, 2}).duration(0.61).curve(Ease::Linear).loop(Loop::PingPong);
        sail = &world.createObject("Sail", car);
        sail->setLocalPosition({0.2f, 0.9f, -0.4f});
        sail->setLocalScale({1.1f, 0.7f, 1.3f});
        rope = &world.createObject("Rope", sail);
        rope->setLocalPosition({0, -0.5f, 0.1f});
        billow = tweens.scaleTo(*sail, 1.4f, Axis::X).duration(0.35).curve(Ease::OutQuad).loop(Loop::PingPong);
        tweens.moveLocalTo(*sail, {0, 1.2f, -0.1f}, Axis::Y | Axis::Z).duration(0.29).loop(Loop::PingPong);

        subject = of == Subject::Axle ? axle : of == Subject::Head ? head : sail;
        child = of == Subject::Axle ? tyre : of == Subject::Head ? eye : rope;
        handle = of == Subject::Axle ? spin : of == Subject::Head ? turn : billow;
    }
    void frame() { world.frame(kFrame); }

    World world;
    Tweens& tweens = world.subsystem<Tweens>();
    SceneObject* car = nullptr;
    SceneObject* axle = nullptr;
    SceneObject* tyre = nullptr;
    SceneObject* crate = nullptr;
    TweenHandle spin;
    SceneObject* head = nullptr;
    SceneObject* eye = nullptr;
    SceneObject* paddle = nullptr;
    SceneObject* fin = nullptr;
    SceneObject* flag = nullptr;
    SceneObject* sail = nullptr;
    SceneObject* rope = nullptr;
    TweenHandle turn;
    TweenHandle billow;
    // What the readers below read and change: the axle (by-tweens), the head (to-tweens on all
    // axes) or the sail (to-tweens on some), its child and one of its tweens.
    SceneObject* subject = nullptr;
    SceneObject* child = nullptr;
    TweenHandle handle;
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
    EXPECT_EQ(everything(*deferred.head), everything(*eager.head)) << "head";
    EXPECT_EQ(everything(*deferred.eye), everything(*eager.eye)) << "eye";
    EXPECT_EQ(everything(*deferred.paddle), everything(*eager.paddle)) << "paddle";
    EXPECT_EQ(everything(*deferred.fin), everything(*eager.fin)) << "fin";
    EXPECT_EQ(everything(*deferred.flag), everything(*eager.flag)) << "flag";
    EXPECT_EQ(everything(*deferred.sail), everything(*eager.sail)) << "sail";
    EXPECT_EQ(everything(*deferred.rope), everything(*eager.rope)) << "rope";
}

// What a reader does to the subject (or, for the child, through it) and what it sees. Writers
// are readers too: they see the value they leave.
struct Reader {
    const char* name;
    std::function<float(Stage&)> read;
};

const std::vector<Reader> kReaders = {
    {"local position", [](Stage& s) { return s.subject->localPosition().y; }},
    {"local rotation", [](Stage& s) { return s.subject->localRotation().x; }},
    {"local scale", [](Stage& s) { return s.subject->localScale().x; }},
    {"local Euler angles", [](Stage& s) { return s.subject->localEulerAngles().x; }},
    {"world position", [](Stage& s) { return s.subject->position().y; }},
    {"world rotation", [](Stage& s) { return s.subject->rotation().x; }},
    {"lossy scale", [](Stage& s) { return s.subject->lossyScale().y; }},
    {"forward", [](Stage& s) { return s.subject->forward().y; }},
    {"local to world", [](Stage& s) { return s.subject->localToWorld()[1][1]; }},
    {"world to local", [](Stage& s) { return s.subject->worldToLocal()[1][1]; }},
    {"pose version", [](Stage& s) { return float(s.subject->poseVersion()); }},
    {"a child's world pose", [](Stage& s) { return s.child->position().y; }},
    {"the parent's world pose", [](Stage& s) { return s.car->position().x; }},
    {"set local position", [](Stage& s) {
         s.subject->setLocalPosition({0.5f, 0.3f, 0.1f});
         return s.subject->localPosition().y;
     }},
    {"set local rotation", [](Stage& s) {
         s.subject->setLocalRotation(quatFromEuler({10, 0, 0}));
         return s.subject->localRotation().x;
     }},
    {"set local scale", [](Stage& s) {
         s.subject->setLocalScale({1, 1, 1});
         return s.subject->localScale().x;
     }},
    {"set world position", [](Stage& s) {
         s.subject->setPosition({2, 0.3f, 2});
         return s.subject->localPosition().y;
     }},
    {"set world rotation", [](Stage& s) {
         s.subject->setRotation(quatFromEuler({0, 45, 5}));
         return s.subject->localRotation().x;
     }},
    {"a new parent", [](Stage& s) {
         s.subject->setParent(s.subject->parent() == s.car ? nullptr : s.car);
         return s.subject->localRotation().x;
     }},
    {"its tweens killed", [](Stage& s) {
         s.tweens.killAll(*s.subject);
         return s.subject->localRotation().x;
     }},
    {"a to-tween on the same object", [](Stage& s) {
         s.tweens.moveLocalTo(*s.subject, {0.5f, 0.5f, 0}).duration(0.05);
         s.tweens.rotateTo(*s.subject, {0, 20, 0}, Axis::Y).duration(0.07);
         return 0.0f;
     }},
    {"a new by-tween", [](Stage& s) {
         s.tweens.rotateBy(*s.subject, {0.5f, 0, 0}).duration(0.11).curve(Ease::Linear);
         return 0.0f;
     }},
    {"a tween's duration changed", [](Stage& s) {
         s.handle.duration(0.53);
         return 0.0f;
     }},
    {"a tween's curve changed", [](Stage& s) {
         s.handle.curve(Ease::OutQuad);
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
    for (Subject subject : {Subject::Axle, Subject::Head, Subject::Sail}) {
        for (const Reader& reader : kReaders) {
            const char* of = subject == Subject::Axle ? "axle: " : subject == Subject::Head ? "head: " : "sail: ";
            SCOPED_TRACE(of + std::string(reader.name));
            Stage eager(false, subject), deferred(true, subject);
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
    EXPECT_TRUE(deferred.head->posePending());
    EXPECT_TRUE(deferred.sail->posePending());
    EXPECT_FALSE(eager.axle->posePending());
    EXPECT_FALSE(eager.head->posePending());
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

TEST(TweenDeferredWrite, TweensKilledWhileTheirWritesAreKeptBackLeaveTheirLastValuesReadLater) {
    // Killed one by one through a handle or all at once, and read only frames later, after the
    // dead tweens are gone from the tweens' lists.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "killAll" : "kill");
        Stage eager(false, Subject::Head), deferred(true, Subject::Head);
        for (int frame = 1; frame <= 40; ++frame) {
            eager.frame();
            deferred.frame();
            if (frame != 23) continue;
            ASSERT_TRUE(deferred.head->posePending());
            for (Stage* s : {&eager, &deferred}) {
                if (all)
                    s->tweens.killAll(*s->head);
                else
                    s->turn.kill();
            }
        }
        expectSame(eager, deferred, "17 frames after the kill");
    }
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

TEST(TweenDeferredWrite, ALegEndsOnTheSameFrameWhenItsTimeLandsWithinAFloatStepOfItsDuration) {
    // A kept-back tween's time is tested against the last time before its leg's end worked out
    // from its duration; the leg must end on the very frame the full test ends it. Durations
    // are made so that the time after n frames, plus the epsilon, lands exactly on the duration
    // (it ends then) or one float step below it (it ends a frame later).
    for (double dt : {0.01, 1.0 / 60, 0.0137}) {
        for (int n : {3, 7, 23, 64, 99}) {
            double elapsed = 0;
            for (int i = 0; i < n; ++i) elapsed += dt;
            const double onTheEnd = elapsed + Time::kEpsilon;
            for (double duration : {onTheEnd, std::nextafter(onTheEnd, 2 * onTheEnd)}) {
                SCOPED_TRACE("dt " + std::to_string(dt) + ", " + std::to_string(n) + " frames, duration " +
                             std::to_string(duration));
                std::vector<int> ended;
                for (bool deferred : {false, true}) {
                    World world;
                    Tweens& tweens = world.subsystem<Tweens>();
                    tweens.setWritesDeferred(deferred);
                    SceneObject& wheel = world.createObject("Wheel");
                    int frame = 0, endedAt = 0;
                    tweens.rotateBy(wheel, {0.3f, 0, 0}).duration(duration).curve(Ease::Linear).onComplete([&] {
                        endedAt = frame;
                    });
                    for (frame = 1; frame <= n + 2; ++frame) world.frame(dt); // moves from the first
                    ended.push_back(endedAt);
                }
                EXPECT_EQ(ended[1], ended[0]);
                EXPECT_EQ(ended[0], duration == onTheEnd ? n : n + 1);
            }
        }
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
