#pragma once
// How many fixed steps the physics benchmark and its bare-Bullet floor time, by world size.
// Both time exactly these steps after the same 50 settling ones: left to Google Benchmark's
// clock, each side ran as many as fit its time (the engine 1,000 at 1x where the floor ran
// 1,614), so the two averaged different stretches of the worlds' motion.
constexpr int kTimedSteps1x = 1000;
constexpr int kTimedSteps8x = 200;
