// Random integers: the scripted queue with clamping, and a seeded generator.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/Random.h"

namespace {

using platform::Random;

TEST(Random, ScriptedDrawsComeInOrderClampedIntoTheRange) {
    auto scripted = std::make_shared<platform::ScriptedRandom>();
    scripted->Push({5, 100, -3, 7, 42});
    scripted->fallback = 9;
    Random::SetSource(scripted);
    struct Draw {
        int min, max, result;
    };
    const Draw draws[] = {
        {0, 10, 5},     // as queued
        {0, 10, 9},     // 100 clamped below the excluded upper bound
        {0, 10, 0},     // -3 clamped to min
        {3, 3, 3},      // empty range answers min, still uses a value
        {40, 50, 42},
        {0, 100, 9},    // queue empty: the fallback
        {0, 5, 4},      // fallback clamped
    };
    for (const Draw& d : draws) EXPECT_EQ(Random::Range(d.min, d.max), d.result);
    EXPECT_EQ(scripted->calls, 7);
    EXPECT_TRUE(scripted->queue.empty());
    EXPECT_EQ(&Random::Source(), scripted.get());
    Random::SetSource(nullptr);  // back to an unseeded generator
    EXPECT_NE(&Random::Source(), scripted.get());
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 2}, {0, 100}, {-50, 50}, {7, 8}, {1000, 1000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        platform::SeededRandom a(1234), b(1234), other(99);
        std::vector<int> fromA, fromB, fromOther;
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            fromA.push_back(a.Next(c.min, c.max));
            fromB.push_back(b.Next(c.min, c.max));
            fromOther.push_back(other.Next(c.min, c.max));
            EXPECT_GE(fromA.back(), c.min);
            EXPECT_LT(fromA.back(), c.max);
            seen.insert(fromA.back());
        }
        EXPECT_EQ(fromA, fromB);
        if (c.max - c.min > 1) {
            EXPECT_NE(fromA, fromOther);
            EXPECT_GT(seen.size(), 1u);
        }
        if (c.max - c.min <= 100) {
            EXPECT_EQ(seen.size(), std::size_t(c.max - c.min));  // every value comes up
        }
    }
    platform::SeededRandom r(5);
    EXPECT_EQ(r.Next(4, 4), 4);
    EXPECT_EQ(r.Next(4, 2), 4);
}

}  // namespace
