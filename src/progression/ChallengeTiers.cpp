/*
 * Holds the reward table and finds the row for a zoo value. TierOf scans from the top down and
 * relies on the rows being sorted by their starting value.
 */
#include "progression/ChallengeTiers.h"

namespace challenge_tiers {

// Each row's next fossils and badges repeat the following row's own, so a changed reward must be
// edited in both rows. The last row has no successor and carries its next values alone.
const Tier kTiers[kCount] = {
    {0.0f, 0, 0, "$ 0", "$ 1 Mil", 0, 1},
    {1e6f, 0, 1, "$ 1 Mil", "$ 10 Mil", 5, 1},
    {1e7f, 5, 1, "$ 10 Mil", "$ 100 Mil", 5, 2},
    {1e8f, 5, 2, "$ 100 Mil", "$ 1 Bil", 10, 2},
    {1e9f, 10, 2, "$ 1 Bil", "$ 10 Bil", 10, 3},
    {1e10f, 10, 3, "$ 10 Bil", "$ 100 Bil", 15, 3},
    {1e11f, 15, 3, "$ 100 Bil", "$ 1 Tri", 15, 4},
    {1e12f, 15, 4, "$ 1 Tri", "$ 10 Tri", 20, 4},
    {1e13f, 20, 4, "$ 10 Tri", "$ 100 Tri", 25, 5},
    {1e14f, 25, 5, "$ 100 Tri", "$ 1 q", 30, 5},
    {1e15f, 30, 5, "$ 1 q", "$ 10 q", 35, 6},
    {1e16f, 35, 6, "$ 10 q", "$ 100 q", 40, 6},
    {1e17f, 40, 6, "$ 100 q", "$ 1 Q", 45, 7},
    {1e18f, 45, 7, "$ 1 Q", "$ 10 Q", 50, 7},
    {1e19f, 50, 7, "$ 10 Q", "$ 100 Q", 55, 8},
    {1e20f, 55, 8, "$ 100 Q", "$ 1 s", 60, 8},
    {1e21f, 60, 8, "$ 1 s", "$ 10 s", 65, 9},
    {1e22f, 65, 9, "$ 10 s", "$ 100 s", 70, 9},
    {1e23f, 70, 9, "$ 100 s", "$ 1 S", 75, 10},
    {1e24f, 75, 10, "$ 1 S (Max)", "$ Max", 80, 10},
};

// For 5e7 the scan fails from tier 19 down to tier 3 (1e8) and stops at tier 2 (1e7).
int TierOf(float zooValue) {
    if (zooValue < kTiers[1].from) return 0;  // negative values too
    for (int t = kCount - 1; t >= 1; --t)
        if (zooValue >= kTiers[t].from) return t;
    // Not-a-number fails the first test and each comparison in the loop, which is how it gets
    // here. The result must not be used as an index into kTiers.
    return -1;
}

}  // namespace challenge_tiers
