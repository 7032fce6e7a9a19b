/*
 * Passes each draw to one shared source, a device-seeded generator until SetSource replaces it.
 */
#include "platform/Random.h"

#include <algorithm>

namespace platform {

namespace {
std::shared_ptr<RandomSource>& Current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>();
    return source;
}
}  // namespace

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

int SeededRandom::Next(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Next(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(engine_);
}

int ScriptedRandom::Next(int min, int max) {
    ++calls;
    int v = fallback;
    if (!queue.empty()) {
        v = queue.front();
        queue.pop_front();
    }
    // Checked after the queue, so an empty range still uses up a scripted value; it also keeps
    // clamp's bounds in order.
    if (max <= min) return min;
    return std::clamp(v, min, max - 1);
}

int Random::Range(int min, int max) { return Current()->Next(min, max); }
void Random::SetSource(std::shared_ptr<RandomSource> source) {
    Current() = source ? std::move(source) : std::make_shared<SeededRandom>();
}
RandomSource& Random::Source() { return *Current(); }

}  // namespace platform
