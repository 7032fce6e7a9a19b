#pragma once
// Uniform random integers in [min, max) from an injectable source: unseeded in the game, scripted
// (a queue of values) or seeded in tests.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Next(int min, int max) = 0;  // uniform in [min, max); min when max <= min
};

// std::mt19937 seeded once, from the device when no seed is given.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int Next(int min, int max) override;

private:
    std::mt19937 engine_;
};

// Hands out the queued values in order (each clamped into the asked range); once the queue is
// empty it answers `fallback` clamped likewise. Tests script exact draws with it.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> queue;
    int fallback = 0;
    int calls = 0;
    void Push(std::initializer_list<int> values) { queue.insert(queue.end(), values); }
    int Next(int min, int max) override;
};

class Random {
public:
    static int Range(int min, int max);  // [min, max)
    static void SetSource(std::shared_ptr<RandomSource> source);
    static RandomSource& Source();
};

}  // namespace platform
