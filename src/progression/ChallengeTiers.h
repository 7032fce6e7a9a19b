#pragma once
// The challenge's reward tiers: tier 0 below 1 million, tier t from 10^(5+t) to below 10^(6+t),
// tier 19 from 10^24 on. Each pays fossils and badges and names its zoo value and the next tier's.
namespace challenge_tiers {

struct Tier {
    float from;  // the zoo value the tier starts at
    int fossils, badges;
    const char* label;
    const char* nextLabel;
    int nextFossils, nextBadges;
};

inline constexpr int kCount = 20;
extern const Tier kTiers[kCount];

// The tier of a zoo value; -1 for a value that compares with none (not a number).
int TierOf(float zooValue);

}  // namespace challenge_tiers
